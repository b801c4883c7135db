// SPDX-License-Identifier: GPL-3.0-or-later
// Text variables through the real window: what the pages show after page commands, the
// switch for page numbers, paste, a library drop and undo, and what the outputs show.
#include "Form1TestSupport.h"

#include "../canvas/EditorTestSupport.h"
#include "../reports/PartsListSupport.h"

#include "Bibo.h"
#include "CommandTable.h"
#include "DocumentFileIO.h"
#include "ExportSettings.h"
#include "LibraryPanel.h"
#include "LibraryWiring.h"
#include "PartsListCommand.h"
#include "SListForm.h"
#include "SafeFileWriter.h"
#include "TextRect.h"
#include "UserTexts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

namespace {
using TextVariablesWindow = MainWindowTest;

// Helpers put texts and parts on chosen pages of the running window the way the canvas does, so
// each element's ShownText holds its expanded text, while Text keeps the typed placeholders.
// MakeTwoPages builds the usual two-page document and clears the undo histories, so a test's first
// undo belongs to its own step. Tests run commands by id through the command table, answer
// questions through the prompt double and compare shown texts, lists and written files. This title
// block shows "Seite 1/2" on the first of two pages.
constexpr const char* TitleBlock = "Seite <PAGENO>/<PAGECOUNT>";

void RunCommand(TForm1& window, TCommandId id) {
  // Runs the command through its window action, as the menu or a shortcut would.
  window.Commands().Action(id).trigger();
}

// Puts the element on the page at `index` as the canvas connects its own, and sets its texts
// anew, as typing them would.
template <typename T> T& Put(TForm1& window, int index, std::unique_ptr<T> element) {
  TEditor& page = window.Pages().Editor(index);
  T& added = *element;
  // Connected first; the page then owns the element, and the returned reference refers to the
  // element it now holds.
  page.ConnectElement(added);
  page.Page().Elements.push_back(std::move(element));
  return added;
}

TText& PutText(TForm1& window, int index, const QString& text) {
  TText& label = Put(window, index, std::make_unique<TText>(ElementSettings().TextFont, text));
  // Runs after Put, once the label sits on its page, so <PAGENO> and <PAGECOUNT> resolve for that
  // page.
  label.SetText(text);
  return label;
}

TBauteil& PutPart(TForm1& window, int index, const char* identifier, const char* value) {
  TBauteil& part = Put(window, index, MakePart({identifier, QString::fromUtf8(value)}));
  part.IdentifierText.SetText(part.IdentifierText.Text);
  // The box fits what the identifier shows, as a typed one does.
  part.IdentifierText.PlaceAt(part.IdentifierText.Box.C[0]);
  return part;
}

// A document of two pages, each with its title block and a relay K1 whose identifier shows
// the page number.
struct TTwoPages {
  // Entry i belongs to the page that had index i when it was built. When a page is inserted in
  // front, the entries stay with their elements, not with their index.
  TText* Title[2];
  TBauteil* Relay[2];
};

TTwoPages MakeTwoPages(TForm1& window) {
  // Turns on the page prefix for identifiers, so K1 shows as "1K1" on page 1 and "2K1" on page 2.
  window.Pages().Document().ComponentPageNumbers = true;
  window.Pages().NewPage(QStringLiteral("Zwei"), 1);
  TTwoPages pages{};
  for (int i = 0; i < 2; ++i) {
    pages.Title[i] = &PutText(window, i, QString::fromLatin1(TitleBlock));
    pages.Relay[i] = &PutPart(window, i, "K1", "24V");
  }
  window.Pages().SwitchTo(0);
  // The setup steps are cleared from the histories, so a single undo in a test may leave Undo
  // disabled.
  window.Pages().Model().ClearHistories();
  // Refreshes the commands so that Undo's enabled state follows the cleared histories.
  window.RefreshCommands();
  return pages;
}

TEST_F(TextVariablesWindow, APageInsertedFirstRenumbersEveryPageAndUndoBringsTheOldTextsBack) {
  TForm1& window = Start();
  const TTwoPages pages = MakeTwoPages(window);
  EXPECT_EQ(pages.Title[0]->ShownText, "Seite 1/2");
  EXPECT_EQ(pages.Title[1]->ShownText, "Seite 2/2");
  EXPECT_EQ(pages.Relay[1]->IdentifierText.ShownText, "2K1");

  // Answers the position question with 0, so the new page becomes the first and every old page
  // moves one number up.
  Prompts.InsertPositions = {0};
  RunCommand(window, TCommandId::NewPage);
  ASSERT_EQ(window.Pages().Count(), 3);
  EXPECT_EQ(window.Pages().CurrentIndex(), 0);
  EXPECT_EQ(pages.Title[0]->ShownText, "Seite 2/3");
  EXPECT_EQ(pages.Title[1]->ShownText, "Seite 3/3");
  EXPECT_EQ(pages.Relay[0]->IdentifierText.ShownText, "2K1");
  EXPECT_EQ(pages.Relay[1]->IdentifierText.ShownText, "3K1");
  // The boxes fit what the texts show now.
  const double width = pages.Relay[1]->IdentifierText.Measure().Width;
  const TTextBox& box = pages.Relay[1]->IdentifierText.Box;
  // The box edge from corner 0 to corner 1 must be as long as the measured shown text, within one
  // unit, after the renumbering.
  EXPECT_NEAR(std::hypot(box.C[1].X - box.C[0].X, box.C[1].Y - box.C[0].Y), width, 1);

  // The new page has no history of its own: undo takes the page back.
  ASSERT_TRUE(window.Commands().Action(TCommandId::Undo).isEnabled());
  RunCommand(window, TCommandId::Undo);
  ASSERT_EQ(window.Pages().Count(), 2);
  EXPECT_EQ(window.PageTabs().count(), 2);
  EXPECT_EQ(window.Pages().CurrentIndex(), 0);
  // The window shows the document's first page again, not the page that was removed.
  EXPECT_EQ(&window.CurrentPage()->Page(), window.Pages().Document().Pages[0].get());
  EXPECT_EQ(pages.Title[0]->ShownText, "Seite 1/2");
  EXPECT_EQ(pages.Title[1]->ShownText, "Seite 2/2");
  EXPECT_EQ(pages.Relay[0]->IdentifierText.ShownText, "1K1");
  EXPECT_EQ(pages.Relay[1]->IdentifierText.ShownText, "2K1");
  EXPECT_FALSE(window.Commands().Action(TCommandId::Undo).isEnabled());
}

TEST_F(TextVariablesWindow, PagesMadeByCopyOrFileGoBackOnlyOnceTheirOwnStepsAreUndone) {
  QTemporaryDir files;
  TForm1& window = Start();
  const TTwoPages pages = MakeTwoPages(window);
  const QString file = files.filePath("blatt.blt");
  // The save's result is false when it succeeds, hence ASSERT_FALSE.
  ASSERT_FALSE(SaveDocumentFile(file, window.Pages().Document(), TFileVariant::PageFile, false));

  // Both inserts go to index 0. The copy comes first, then the page read from the file lands in
  // front of it, so the old second page becomes page 4 of 4.
  Prompts.InsertPositions = {0, 0};
  RunCommand(window, TCommandId::CopyPage);
  Prompts.FileNames = {file};
  RunCommand(window, TCommandId::LoadPage);
  ASSERT_EQ(window.Pages().Count(), 4);
  EXPECT_EQ(pages.Title[1]->ShownText, "Seite 4/4");
  // A step on the page read from the file comes first.
  TEditor& read = Page();
  read.Commands().SelectAll();
  // Moving the selection gives the read page an undo step of its own, so the first undo takes back
  // that move and not the page.
  read.Commands().MoveSelectionByKey(Qt::Key_Right);
  RunCommand(window, TCommandId::Undo);
  EXPECT_EQ(window.Pages().Count(), 4);
  // The page is removed only now that its own step is gone; the copy, first again, becomes
  // current.
  RunCommand(window, TCommandId::Undo);
  EXPECT_EQ(window.Pages().Count(), 3);
  EXPECT_EQ(window.Pages().CurrentIndex(), 0) << "the copy, current before";
  EXPECT_EQ(pages.Title[1]->ShownText, "Seite 3/3");

  // The copy goes the same way; deleting a page is final and takes its record along.
  RunCommand(window, TCommandId::Undo);
  EXPECT_EQ(&window.CurrentPage()->Page(), window.Pages().Document().Pages[0].get());
  EXPECT_EQ(window.Pages().Count(), 2);
  EXPECT_EQ(pages.Title[1]->ShownText, "Seite 2/2");
  Prompts.InsertPositions = {2};
  RunCommand(window, TCommandId::NewPage);
  Prompts.Answer = TTestPrompts::TAnswer::Yes;
  RunCommand(window, TCommandId::DeletePage);
  // After the deletion, Undo is disabled: nothing can be undone any more.
  EXPECT_FALSE(window.Commands().Action(TCommandId::Undo).isEnabled());
}

TEST_F(TextVariablesWindow, TheSwitchForPageNumbersShowsOnEveryPageAndUndoTurnsItBack) {
  TForm1& window = Start();
  const TTwoPages pages = MakeTwoPages(window);
  // What the settings dialog calls; the window refreshes its commands after it.
  window.Pages().Model().SetComponentPageNumbers(false);
  window.RefreshCommands();
  EXPECT_EQ(pages.Relay[0]->IdentifierText.ShownText, "K1");
  EXPECT_EQ(pages.Relay[1]->IdentifierText.ShownText, "K1");
  EXPECT_TRUE(window.Pages().Document().Modified);
  // A single undo turns the switch back and restores the page prefix on every page.
  RunCommand(window, TCommandId::Undo);
  EXPECT_TRUE(window.Pages().Document().ComponentPageNumbers);
  EXPECT_EQ(pages.Relay[1]->IdentifierText.ShownText, "2K1");
}

TEST_F(TextVariablesWindow, PastedTextsShowThePageTheyArePastedOn) {
  TForm1& window = Start();
  MakeTwoPages(window);
  TText& source = PutText(window, 0, QStringLiteral("Blatt <PAGENO>"));
  Page().Select(source, true);
  // Copied from page 1, where the text shows "Blatt 1".
  Page().Copy();
  window.Pages().SwitchTo(1);
  TEditor& second = Page();
  const size_t count = second.Page().Elements.size();
  second.Paste();
  ASSERT_EQ(second.Page().Elements.size(), count + 1);
  // The pasted copy expands for the page it lands on, so it shows 2 and not the source's 1.
  EXPECT_EQ(static_cast<TText&>(*second.Page().Elements.back()).ShownText, "Blatt 2");
  // Ends the pending placement before the next paste.
  second.CancelPlacing();

  // Text of another program: one line, and several lines as a text rectangle.
  QGuiApplication::clipboard()->setText(QStringLiteral("von <PAGECOUNT>"));
  second.Paste();
  EXPECT_EQ(static_cast<TText&>(*second.Page().Elements.back()).ShownText, "von 2");
  second.CancelPlacing();
  // A line break in plain text gives a text rectangle, and each of its lines expands on its own.
  QGuiApplication::clipboard()->setText(QStringLiteral("Blatt <PAGENO>\nvon <PAGECOUNT>"));
  second.Paste();
  const auto& rect = static_cast<TTextRect&>(*second.Page().Elements.back());
  ASSERT_EQ(rect.LineTexts.size(), 2u);
  EXPECT_EQ(rect.LineTexts[0]->ShownText, "Blatt 2");
  EXPECT_EQ(rect.LineTexts[1]->ShownText, "von 2");
  second.CancelPlacing();
}

// The relay of the starter library: a coil that is numbered when it is placed and contacts
// that show its identifier through "<PARENT_ID>".
TEST_F(TextVariablesWindow, ADroppedRelayShowsItsIdentifierOnItsContacts) {
  TForm1& window = Start();
  TLibraryPanel& library = window.Library();
  TBibo& view = library.View();
  int entry = -1;
  // Walks the library pages until a match is found, leaving the matching page loaded in the view.
  for (int p = 0; p < int(library.Pages().size()) && entry < 0; ++p) {
    library.LoadPage(p);
    for (size_t i = 0; i < view.Entries().size(); ++i)
      if (view.Entries()[i]->Identifier == "K" && view.Entries()[i]->Children.size() == 2) {
        entry = int(i);
        break;
      }
  }
  ASSERT_GE(entry, 0) << "the starter library has a relay with two contacts";
  view.SelectEntry(entry);
  // The same data a drag of the selected entry carries; the unique_ptr owns it for both events.
  std::unique_ptr<QMimeData> data(view.DragData());
  ASSERT_TRUE(data);

  TEditor& page = Page();
  const QPoint at(300, 300);
  // The enter event goes first, so the page accepts the drop that follows.
  QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(&page, &enter);
  QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(&page, &drop);

  std::vector<TBauteil*> placed;
  for (const TElementPtr& element : page.Page().Elements)
    if (element->Kind == ekBauteil) placed.push_back(static_cast<TBauteil*>(element.get()));
  // The coil and its two contacts arrive as three separate parts.
  ASSERT_EQ(placed.size(), 3u);
  const TBauteil& coil = *placed[0];
  EXPECT_EQ(coil.IdentifierText.ShownText, "K1");
  for (const TBauteil* contact : {placed[1], placed[2]}) {
    EXPECT_EQ(contact->Parent, &coil);
    EXPECT_EQ(contact->IdentifierText.Text, "<PARENT_ID>");
    EXPECT_EQ(contact->IdentifierText.ShownText, "K1");
  }

  // Undo reads the page back as new objects; the family finds itself and shows the same.
  page.PushUndo();
  page.Commands().SelectAll();
  page.Commands().MoveSelectionByKey(Qt::Key_Right);
  RunCommand(window, TCommandId::Undo);
  // Checked through the page's current elements, since undo replaced the objects that `placed`
  // pointed to.
  for (const TElementPtr& element : page.Page().Elements) {
    if (element->Kind == ekBauteil) {
      EXPECT_EQ(static_cast<TBauteil&>(*element).IdentifierText.ShownText, "K1");
    }
  }
}

TEST_F(TextVariablesWindow, TheComponentListAndTheSvgExportShowTheExpandedTexts) {
  QTemporaryDir files;
  TForm1& window = Start();
  MakeTwoPages(window);
  // Answers the page question with both pages, so the parts list covers K1 on each.
  Prompts.PagesAnswer = std::vector<int>{0, 1};
  QStringList listed;
  // The parts list runs modally. The timer reads its lines while it is open and closes it, so
  // RunCommand returns.
  QTimer::singleShot(0, [&] {
    TSListForm& form = window.PartsList().Form();
    listed = form.TextLines();
    form.B_Close->click();
  });
  RunCommand(window, TCommandId::PartsList);
  // Each line is the prefixed identifier, a tab and the value, e.g. "1K1\t= 24V".
  EXPECT_TRUE(listed.contains("1K1\t= 24V")) << listed.join('|').toStdString();
  EXPECT_TRUE(listed.contains("2K1\t= 24V")) << listed.join('|').toStdString();

  window.Pages().SwitchTo(1);
  TExportSettings svg;
  svg.Type = TExportFileType::Svg;
  svg.Area = TExportArea::WholePage;
  Prompts.ExportAnswer = svg;
  const QString file = files.filePath("blatt.svg");
  Prompts.FileNames = {file};
  RunCommand(window, TCommandId::Export);
  QByteArray written;
  ASSERT_TRUE(ReadWholeFile(file, written));
  EXPECT_TRUE(written.contains("Seite 2/2"));
  // The identifier appears as element text, between '>' and '<', with its page prefix.
  EXPECT_TRUE(written.contains(">2K1<"));
  // No unexpanded placeholder may reach the file.
  EXPECT_FALSE(written.contains("PAGENO"));
}

TEST_F(TextVariablesWindow, AVariableAFileBringsWithAnotherValueIsAskedAbout) {
  QTemporaryDir files;
  TDocument other;
  other.AddPage(QStringLiteral("Fremd"));
  other.UserVariables.Rows = {{"Ort", "Halle"}};
  const QString file = files.filePath("fremd.blt");
  // The same one-page document is written once as a page file and once as a form sheet, each
  // bringing Ort = Halle.
  ASSERT_FALSE(SaveDocumentFile(file, other, TFileVariant::PageFile, false));
  const QString sheet = files.filePath("fremd.sbk");
  ASSERT_FALSE(SaveDocumentFile(sheet, other, TFileVariant::FormSheet, false));

  TForm1& window = Start();
  TText& place = PutText(window, 0, QStringLiteral("<Ort>"));
  TUserVariables& variables = window.Pages().Document().UserVariables;
  // Stored in lower case: the question names "ort" and Find("Ort") finds this row, so names match
  // regardless of case.
  variables.Rows = {{"ort", "Leipzig"}};
  Prompts.InsertPositions = {1};
  Prompts.FileNames = {file};
  // No keeps the document's value, so the text still shows Leipzig.
  Prompts.Answer = TTestPrompts::TAnswer::No;
  RunCommand(window, TCommandId::LoadPage);
  EXPECT_EQ(Prompts.Questions,
            QStringList{"Die Variable \"ort\" ist bereits definiert.\n"
                        "Soll der neue Inhalt \"Halle\" \u00fcbernommen werden?"});
  EXPECT_EQ(variables.Find("Ort")->Value, "Leipzig");
  EXPECT_EQ(place.ShownText, "Leipzig");

  Prompts.FileNames = {sheet};
  Prompts.Answer = TTestPrompts::TAnswer::Yes;
  RunCommand(window, TCommandId::LoadFormSheet);
  // The form sheet asks the same question a second time; this time Yes takes over Halle.
  EXPECT_EQ(Prompts.Questions.size(), 2);
  EXPECT_EQ(variables.Find("Ort")->Value, "Halle");
}

TEST_F(TextVariablesWindow, TheTextConstantsAreReadAtStartAndWrittenWhenChanged) {
  const QString path = DataDir.filePath("USERTEXT.DAT");
  // Written unsorted with CRLF line ends, to show both how they are read and how they are written
  // back.
  ASSERT_TRUE(WriteFileSafely(path, "Zuleitung\r\nAbzweig\r\n", false));
  TForm1& window = Start();
  EXPECT_EQ(window.UserTexts().Texts(), (QStringList{"Abzweig", "Zuleitung"}));
  // Setting the texts writes the file at once, sorted and with CRLF line ends.
  ASSERT_TRUE(window.UserTexts().SetTexts({"Klemme", "Abzweig"}));
  QByteArray written;
  ASSERT_TRUE(ReadWholeFile(path, written));
  EXPECT_EQ(written, "Abzweig\r\nKlemme\r\n");
}

// The library keeps what a copied text showed on the page it came from.
TEST_F(TextVariablesWindow, ComponentsCopiedIntoTheLibraryKeepTheTextsOfTheirPage) {
  TForm1& window = Start();
  MakeTwoPages(window);
  window.Pages().SwitchTo(1);
  auto part = MakePart({"X1", "Klemme"});
  part->Body.Children.push_back(std::make_unique<TText>(
      ElementSettings().TextFont, QStringLiteral("Klemme von Blatt <PAGENO>")));
  TBauteil& added = Put(window, 1, std::move(part));
  Page().Select(added, true);
  TLibraryPanel& library = window.Library();
  // Library page 0 receives the new entry, and its file is read back below.
  library.LoadPage(0);
  const size_t entries = library.View().Entries().size();
  AddToLibrary(window, Page());
  ASSERT_EQ(library.View().Entries().size(), entries + 1);
  QByteArray written;
  ASSERT_TRUE(ReadWholeFile(library.Pages()[0].Path, written));
  // The written entry holds the text as it showed on page 2, already expanded.
  EXPECT_TRUE(written.contains("Klemme von Blatt 2"));
  // In the library the copy shows its text as typed, as every entry does.
  auto& copied = static_cast<TText&>(*library.View().Entries().back()->Body.Children.back());
  copied.SetText(copied.Text);
  EXPECT_EQ(copied.ShownText, "Klemme von Blatt <PAGENO>");
}
} // namespace
