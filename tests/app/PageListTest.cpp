// SPDX-License-Identifier: GPL-3.0-or-later
#include "../document/DocumentBuilder.h"
#include "Form1TestSupport.h"

#include "Bauteil.h"
#include "DocumentFileIO.h"
#include "Polyline.h"
#include "SafeFileWriter.h"

#include <QTabBar>
#include <QToolTip>

namespace {
using PageList = MainWindowTest;

// Collects the page names in document order.
QStringList Names(const TDocument& document) {
  QStringList names;
  for (const auto& page : document.Pages)
    names << page->Name;
  return names;
}

// Collects every tab caption from left to right.
QStringList TabTexts(const QTabBar& tabs) {
  QStringList texts;
  for (int i = 0; i < tabs.count(); ++i)
    texts << tabs.tabText(i);
  return texts;
}

// Each operation keeps pages, canvases and tabs in one order with the current page shown.
void ExpectConsistent(TForm1& window) {
  // The ASSERTs leave only this helper, not the calling test, so later checks in the test still
  // run after a failure here.
  TDocumentPages& pages = window.Pages();
  ASSERT_EQ(pages.Count(), static_cast<int>(pages.Document().Pages.size()));
  ASSERT_EQ(window.PageTabs().count(), pages.Count());
  EXPECT_EQ(window.PageTabs().currentIndex(), pages.CurrentIndex());
  for (int i = 0; i < pages.Count(); ++i) {
    // Compares pointers, so each editor must hold the very page object stored at the same index.
    EXPECT_EQ(&pages.Editor(i).Page(), pages.Document().Pages[i].get());
    EXPECT_EQ(window.PageTabs().tabText(i), pages.TabCaption(i));
  }
  EXPECT_EQ(window.CurrentPage(), &pages.Editor(pages.CurrentIndex()));
}

TEST_F(PageList, NewPagesGoWhereTheyAreAsked) {
  TForm1& window = Start();
  TDocumentPages& pages = window.Pages();
  pages.Document().Pages[0]->Name = "Eins";
  // Pages start as [Eins]. Vorn at 0 gives [Vorn, Eins], Hinten at 2 goes to the end, and Mitte at
  // 1 gives [Vorn, Mitte, Eins, Hinten]. The index 99 is clamped to 4, the end of the list. The
  // 40-character name is cut to 30.
  pages.NewPage("Vorn", 0);            // before page 1
  pages.NewPage("Hinten", 2);          // after the last page
  pages.NewPage("Mitte", 1);           // after page 1
  pages.NewPage(QString(40, 'x'), 99); // clamped, cut to 30
  EXPECT_EQ(Names(pages.Document()),
            QStringList({"Vorn", "Mitte", "Eins", "Hinten", QString(30, 'x')}));
  // The page inserted last becomes current, here at index 4.
  EXPECT_EQ(pages.CurrentIndex(), 4);
  EXPECT_TRUE(pages.Document().Modified);
  ExpectConsistent(window);

  pages.Document().PageTabNumbers = true;
  pages.RefreshTabCaptions();
  // Tab numbers count from 1, and the caption ends with a space. Eins sits at index 2, so its tab
  // reads "3: Eins ".
  EXPECT_EQ(window.PageTabs().tabText(2), QStringLiteral("3: Eins "));
  pages.SwitchTo(1);
  // Inserting at 0 renumbers every tab, so the new page's tab reads "1: Neu ".
  pages.NewPage("Neu", 0);
  EXPECT_EQ(TabTexts(window.PageTabs()).first(), QStringLiteral("1: Neu "));
  ExpectConsistent(window);
}

// The page properties and a switch to another page leave no element selected and no handle
// drawn; the parent-child view keeps its highlight across the switch.
TEST_F(PageList, PropertiesAndSwitchingLeaveNoSelectionBehind) {
  // With ShowParentChild on, selecting the component also highlights it. The last step checks that
  // this highlight survives a page switch while the selection does not.
  TForm1& window = Start();
  TDocumentPages& pages = window.Pages();
  ElementSettings().ShowParentChild = true;
  TEditor& first = Page();
  auto line = std::make_unique<TPolyline>();
  line->Points = {{100, 100}, {500, 100}};
  TElement& drawn = *line;
  first.Page().Elements.push_back(std::move(line));
  auto component = std::make_unique<TBauteil>();
  TBauteil& part = *component;
  first.Page().Elements.push_back(std::move(component));
  const auto selectBoth = [&] {
    first.Select(drawn, true);
    first.Select(part, true);
    first.ShowSizeHandles();
  };
  selectBoth();
  ASSERT_TRUE(first.SizeHandlesVisible());
  // Applying the page's own properties is enough to clear the selection and the size handles.
  pages.ApplyProperties(PagePropertiesOf(first.Page()));
  EXPECT_FALSE(drawn.Selected);
  EXPECT_FALSE(first.SizeHandlesVisible());

  first.DeselectAll();
  first.Select(drawn, true);
  first.ShowNodeHandles();
  ASSERT_TRUE(first.NodeHandlesVisible());
  // Adding a page switches to it, which clears the node handles on the page left behind.
  pages.NewPage("Zwei", 1);
  EXPECT_FALSE(drawn.Selected);
  EXPECT_FALSE(first.NodeHandlesVisible());

  pages.SwitchTo(0);
  selectBoth();
  ASSERT_TRUE(part.Highlighted);
  pages.SwitchTo(1);
  EXPECT_FALSE(drawn.Selected);
  EXPECT_FALSE(part.Selected);
  EXPECT_FALSE(first.SizeHandlesVisible());
  EXPECT_TRUE(part.Highlighted);
}

TEST_F(PageList, ACopyIsExactAndNamedAfterItsOriginal) {
  TForm1& window = Start();
  TDocumentPages& pages = window.Pages();
  TPageData& original = *pages.Document().Pages[0];
  original.Name = QString(30, 'n');
  original.Width = 420;
  original.Description = "Zeile";
  auto line = std::make_unique<TPolyline>();
  line->Points = {{1, 2}, {30, 40}};
  original.Elements.push_back(std::move(line));

  // The name "Kopie von " has 10 characters and the original has 30, so the name is cut to 30.
  // That leaves 20 'n'.
  pages.CopyCurrentPage("Kopie von " + original.Name, 0);
  ASSERT_EQ(pages.Count(), 2);
  EXPECT_EQ(pages.CurrentIndex(), 0);
  const TPageData& copy = *pages.Document().Pages[0];
  EXPECT_EQ(copy.Name, "Kopie von " + QString(20, 'n'));
  EXPECT_EQ(copy.Width, 420);
  EXPECT_EQ(copy.Description, QStringLiteral("Zeile"));
  ASSERT_EQ(copy.Elements.size(), 1u);
  // The element is a separate object holding the same points, so the copy is deep. The original
  // page is now at index 1.
  EXPECT_NE(copy.Elements[0].get(), pages.Document().Pages[1]->Elements[0].get());
  const auto& copied = static_cast<TPolyline&>(*copy.Elements[0]).Points;
  ASSERT_EQ(copied.size(), 2u);
  EXPECT_EQ(copied[1].X, 30);
  EXPECT_EQ(copied[1].Y, 40);
  ExpectConsistent(window);
}

TEST_F(PageList, TheLastPageIsNeverDeleted) {
  TForm1& window = Start();
  TDocumentPages& pages = window.Pages();
  // Refusing the last page leaves Modified unchanged.
  EXPECT_FALSE(pages.DeleteCurrentPage());
  EXPECT_EQ(pages.Count(), 1);
  EXPECT_FALSE(pages.Document().Modified);

  pages.Document().Pages[0]->Name = "A";
  pages.NewPage("B", 1);
  pages.NewPage("C", 2);
  pages.SwitchTo(1);
  ASSERT_TRUE(pages.DeleteCurrentPage());
  EXPECT_EQ(Names(pages.Document()), QStringList({"A", "C"}));
  // After deleting B at index 1, C moves into index 1 and becomes current. Deleting C, then the
  // last page, makes index 0 current.
  EXPECT_EQ(pages.CurrentIndex(), 1); // the page now at the same place
  ExpectConsistent(window);
  ASSERT_TRUE(pages.DeleteCurrentPage());
  EXPECT_EQ(pages.CurrentIndex(), 0); // the new last page
  ExpectConsistent(window);
}

TEST_F(PageList, SortingFollowsTheListAndKeepsTheCurrentPage) {
  TForm1& window = Start();
  TDocumentPages& pages = window.Pages();
  pages.Document().Pages[0]->Name = "A";
  pages.NewPage("B", 1);
  pages.NewPage("A", 2);
  pages.NewPage("C", 3);
  pages.SwitchTo(1);
  TEditor* current = window.CurrentPage();
  // The current page B moves from index 1 to index 2. The same editor object stays current, so
  // editors move with their pages and are not rebuilt.
  pages.SortByNames({"C", "A", "B", "A"});
  EXPECT_EQ(Names(pages.Document()), QStringList({"C", "A", "B", "A"}));
  EXPECT_EQ(window.CurrentPage(), current);
  EXPECT_EQ(pages.CurrentIndex(), 2);
  ExpectConsistent(window);
}

TEST_F(PageList, IdentifiersFollowTheirPagesNumberOnlyWithPageNumbers) {
  TForm1& window = Start();
  TDocumentPages& pages = window.Pages();
  auto component = std::make_unique<TBauteil>();
  component->IdentifierText.IsIdentifier = true;
  component->IdentifierText.SetText("K1");
  TBauteil& placed = *component;
  // A reference to the shown text, so each later check sees how the page operations updated it.
  const QString& shown = placed.IdentifierText.ShownText;
  pages.Document().Pages[0]->Elements.push_back(std::move(component));
  for (const bool numbers : {false, true}) {
    SCOPED_TRACE(numbers);
    pages.Document().ComponentPageNumbers = numbers;
    pages.NewPage("Vorn", 0);
    // With page numbers on, the text is prefixed by its page number. Inserting a page in front
    // moves K1 to page 2, which gives "2K1". Deleting that page again gives "1K1". Each pass
    // leaves a single page.
    EXPECT_EQ(shown, numbers ? "2K1" : "K1");
    pages.SwitchTo(0);
    pages.DeleteCurrentPage();
    EXPECT_EQ(shown, numbers ? "1K1" : "K1");
  }
  // The component is still the same object after all the inserts and deletes.
  EXPECT_EQ(pages.Document().Pages[0]->Elements[0].get(), static_cast<TElement*>(&placed));

  // An old page file without page numbers turns them off for the whole document.
  QTemporaryDir dir;
  const QString old = dir.filePath("alt.blt");
  ASSERT_TRUE(WriteFileSafely(
      old, DocumentBuilder(50).I32(0).I32(0).Page("Alt", 5).Switches(false, true).Bytes(), false));
  // InsertPageFile returns an error that converts to false on success. This file turns
  // ComponentPageNumbers off for the whole document, so the prefix disappears.
  ASSERT_FALSE(pages.InsertPageFile(old, 1));
  EXPECT_FALSE(pages.Document().ComponentPageNumbers);
  EXPECT_EQ(shown, "K1");
  EXPECT_EQ(pages.Document().Pages[1]->Name, QStringLiteral("Alt"));
}

TEST_F(PageList, ATabShowsItsPagesDescriptionOncePerEntry) {
  TForm1& window = Start();
  TDocumentPages& pages = window.Pages();
  pages.NewPage("Mit", 1);
  pages.NewPage("Ohne", 2);
  pages.Document().Pages[1]->Description = "Schrank 2\nLinks";
  QTabBar& tabs = window.PageTabs();
  // Page 0 has no description, so hovering its tab shows no tooltip. The tooltip shows for page 1
  // and hides again on page 2, which also has none.
  QTest::mouseMove(&tabs, tabs.tabRect(0).center());
  EXPECT_FALSE(QToolTip::isVisible());
  QTest::mouseMove(&tabs, tabs.tabRect(1).center());
  EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Schrank 2\nLinks"));
  QTest::mouseMove(&tabs, tabs.tabRect(2).center());
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
  // Hiding the tooltip explicitly keeps it from leaking into later tests.
  QToolTip::hideText();
}

TEST_F(PageList, APageFileIsInsertedWithItsVariables) {
  TForm1& window = Start();
  TDocumentPages& pages = window.Pages();
  QTemporaryDir dir;
  TDocument source;
  source.AddPage("Aus Datei").Width = 594;
  source.UserVariables.Rows = {{"Projekt", "Netzteil"}};
  const QString file = dir.filePath("blatt.blt");
  // SaveDocumentFile, like InsertPageFile, reports success with a value that converts to false.
  ASSERT_FALSE(SaveDocumentFile(file, source, TFileVariant::PageFile, false));

  pages.Document().Pages[0]->Name = "Eins";
  ASSERT_FALSE(pages.InsertPageFile(file, 0));
  EXPECT_EQ(Names(pages.Document()), QStringList({"Aus Datei", "Eins"}));
  EXPECT_EQ(pages.CurrentIndex(), 0);
  EXPECT_EQ(pages.Document().Pages[0]->Width, 594);
  // Inserting the page file also brings in the user variables of the source document, not only its
  // page.
  EXPECT_EQ(pages.Document().UserVariables.Find("Projekt")->Value, QStringLiteral("Netzteil"));
  ExpectConsistent(window);

  // A file of another program adds nothing and is named in the error.
  const QString foreign = dir.filePath("fremd.blt");
  ASSERT_TRUE(WriteFileSafely(foreign,
                              QByteArray("\x07"
                                         "ANDERS0\0\0\0\0\0\0\0",
                                         15),
                              false));
  // The error carries its kind and the path of the file. The page list and the current page stay
  // as they were.
  const TFileError error = pages.InsertPageFile(foreign, 1);
  EXPECT_EQ(error.Kind, TFileError::ForeignFile);
  EXPECT_EQ(error.Path, foreign);
  EXPECT_EQ(pages.Count(), 2);
  EXPECT_EQ(pages.CurrentIndex(), 0);
  ExpectConsistent(window);
}
} // namespace
