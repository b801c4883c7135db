// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryTestSupport.h"

#include "../app/Form1TestSupport.h"

#include "BauteilEditor.h"
#include "Bibo.h"
#include "CommandTable.h"
#include "LibraryChildPanel.h"
#include "LibraryDragData.h"
#include "LibraryEntries.h"
#include "LibraryPanel.h"
#include "LibrarySearchBox.h"
#include "SelectionBox.h"
#include "StarterSymbols.h"

#include <QAction>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolButton>
#include <cmath>

namespace {
// Fixture that starts the main window with a test prompt object for the library. It offers helpers
// to find cells, entries and pages, and it drives mouse and drag events directly.
class LibraryPanel : public MainWindowTest {
protected:
  TForm1& StartWithLibrary() {
    TStartOptions options = Options();
    options.LibraryPrompts = &LibraryPrompts;
    return Start(std::move(options));
  }
  // The panel and the view are looked up through the window on each call, so they reflect the
  // current page.
  TLibraryPanel& Panel() { return Window->Library(); }
  TBibo& View() { return Panel().View(); }
  QString LibraryFolder() const { return DataDir.filePath(QStringLiteral("BIBO")) + u'/'; }

  QPoint CellCentre(int index) { return CellCentre(View(), index); }
  // The centre of the cell's Fill rectangle, in view coordinates, as laid out by the grid.
  static QPoint CellCentre(const TBibo& view, int index) {
    return view.Grid().Cells[index].Fill.center();
  }
  // First start writes these starter pages, and several tests compare page counts with this
  // number.
  static size_t StarterPageCount() { return BuildStarterPages(lgGerman).size(); }
  // Returns the view index of the first entry with that caption, or -1 when there is none.
  int EntryWithCaption(const QString& caption) {
    const auto& entries = View().Entries();
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i]->LibraryCaption == caption) return int(i);
    return -1;
  }
  // Looks up by page name in panel order. Returns -1 when no page matches.
  int PageNamed(const QString& name) {
    for (size_t i = 0; i < Panel().Pages().size(); ++i)
      if (Panel().Pages()[i].Name == name) return int(i);
    return -1;
  }
  // The pointer moves over the view with no button held.
  void Hover(QPoint at) {
    // Neither the button nor the held buttons are set, so the view sees a plain hover move.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), View().mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, {});
    QApplication::sendEvent(&View(), &move);
  }
  // Presses on the entry and moves the pointer far enough to start a drag.
  void PressAndDrag(int index) { PressAndDrag(View(), index); }
  // The press is followed by a move 8 pixels to the right with the left button held, then the
  // release. The view's RunDrag is called during the move, so the drag is complete when this
  // returns.
  static void PressAndDrag(TBibo& view, int index) {
    const QPoint from = CellCentre(view, index);
    QTest::mousePress(&view, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(8, 0)),
                     view.mapToGlobal(QPointF(from + QPoint(8, 0))), Qt::NoButton, Qt::LeftButton,
                     {});
    QApplication::sendEvent(&view, &move);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, from + QPoint(8, 0));
  }
  // A drag over the widget through the points, dropped at the last unless `leave`.
  static void DragOver(QWidget& target, QMimeData* data, std::vector<QPoint> points, bool leave) {
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(points.front(), actions, data, Qt::LeftButton, {});
    QApplication::sendEvent(&target, &enter);
    for (const QPoint point : points) {
      QDragMoveEvent move(point, actions, data, Qt::LeftButton, {});
      QApplication::sendEvent(&target, &move);
    }
    if (leave) {
      QDragLeaveEvent out;
      QApplication::sendEvent(&target, &out);
    } else {
      QDropEvent drop(QPointF(points.back()), actions, data, Qt::LeftButton, {});
      QApplication::sendEvent(&target, &drop);
    }
    delete data;
  }

  TTestLibraryPrompts LibraryPrompts;
};

TEST_F(LibraryPanel, FirstStartShowsTheStarterLibrary) {
  StartWithLibrary();
  ASSERT_EQ(Panel().Pages().size(), StarterPageCount());
  EXPECT_EQ(Panel().PageSelector().count(), int(StarterPageCount()));
  EXPECT_EQ(Panel().CurrentPageIndex(), 0);
  EXPECT_FALSE(View().Entries().empty());
  // First start writes the starter pages as files numbered from LIB1.LIB into the empty library
  // folder.
  EXPECT_TRUE(QFile::exists(LibraryFolder() + "LIB1.LIB"));
  // A start from scratch tells the user nothing. Any message is printed if there is one.
  EXPECT_TRUE(LibraryPrompts.Told.isEmpty()) << LibraryPrompts.Told.join(u'\n').toStdString();

  // The page buttons step through the pages and stop at the ends.
  Panel().PreviousPage();
  EXPECT_EQ(Panel().CurrentPageIndex(), 0);
  Panel().NextPage();
  EXPECT_EQ(Panel().CurrentPageIndex(), 1);
  EXPECT_EQ(View().Page().Name, Panel().Pages()[1].Name);
}

TEST_F(LibraryPanel, DraggedEntryLandsOnThePageGridAndAsksForItsValue) {
  StartWithLibrary();
  Panel().LoadPage(PageNamed(QStringLiteral("Passive Bauteile")));
  const int resistor = EntryWithCaption(QStringLiteral("Widerstand"));
  ASSERT_GE(resistor, 0);
  TEditor& page = Page();
  int asked = 0;
  // Each drop is expected to ask once for the value of the placed resistor.
  page.Events.OnAskValue = [&](TEditor&, TBauteil& component) {
    ++asked;
    EXPECT_EQ(component.Identifier, "R");
  };
  const size_t before = page.Page().Elements.size();
  // Instead of running a drag loop, the drag goes straight to the page editor and is dropped at
  // (137, 181).
  View().RunDrag = [&](QMimeData* data) { DragOver(page, data, {{100, 100}, {137, 181}}, false); };
  PressAndDrag(resistor);

  ASSERT_EQ(page.Page().Elements.size(), before + 1);
  auto* placed = static_cast<TBauteil*>(page.Page().Elements.back().get());
  ASSERT_EQ(placed->Kind, ekBauteil);
  EXPECT_TRUE(placed->Selected);
  EXPECT_EQ(asked, 1);
  const int grid = page.Page().GridPitch;
  const TFloatPoint insertion = placed->InsertionPoint();
  // The insertion point snaps to the page grid, so both coordinates are whole multiples of the
  // pitch.
  EXPECT_EQ(std::fmod(insertion.X, float(grid)), 0.f);
  EXPECT_EQ(std::fmod(insertion.Y, float(grid)), 0.f);
  // The component hangs near the pointer.
  const TFloatPoint pointer = page.ToDrawing({137, 181});
  const TFloatRect box = placed->GetBounds();
  // The tolerance of one grid step allows for the snap to the grid.
  EXPECT_NEAR((box.Left + box.Right) / 2, pointer.X, grid);
  EXPECT_NEAR((box.Top + box.Bottom) / 2, pointer.Y, grid);
  // The library is as it was: a drag copies.
  EXPECT_EQ(View().Entries()[resistor]->LibraryCaption, "Widerstand");

  // Each resistor dropped takes the next free number.
  EXPECT_EQ(placed->Number, 1);
  PressAndDrag(resistor);
  ASSERT_EQ(page.Page().Elements.size(), before + 2);
  // The second drop of the same entry is numbered 2.
  EXPECT_EQ(static_cast<TBauteil&>(*page.Page().Elements.back()).Number, 2);
}

// Where the component's reference point lies from the top left of its first drawn element.
TFloatPoint ReferenceInBody(const TBauteil& component) {
  const TFloatRect first = component.Body.Children.front()->GetBounds();
  const TFloatPoint insertion = component.InsertionPoint();
  return {insertion.X - first.Left, insertion.Y - first.Top};
}

TEST_F(LibraryPanel, ComponentEditorChangesTheEntryItsFileAndTheNextDrop) {
  StartWithLibrary();
  Panel().LoadPage(PageNamed(QStringLiteral("Passive Bauteile")));
  const int resistor = EntryWithCaption(QStringLiteral("Widerstand"));
  ASSERT_GE(resistor, 0);
  View().SelectEntry(resistor);
  const size_t drawn = View().Entries()[resistor]->Body.Children.size();
  const TFloatPoint before = ReferenceInBody(*View().Entries()[resistor]);

  // "Editor..." in the dialog: a line is drawn and the reference point dragged two grid
  // steps to the right with the mouse, then OK.
  float step = 0;
  // The dialog opens the editor from its own request and then answers with the fields it was
  // given.
  Prompts.ComponentAnswer = [](const TComponentDialogRequest& request) {
    EXPECT_TRUE(request.OpenEditor(request.Fields));
    return std::optional(TComponentDialogAnswer{request.Fields, 0, true});
  };
  Prompts.ComponentEditorRun = [&](TBauteilEditor& editor) {
    editor.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
    // The whole page is fitted into view, so the marker lies on screen for the mouse events below.
    editor.FitPage();
    TEditor& page = editor.EditorPage();
    step = float(page.Page().GridPitch);
    const TFloatPoint marker = page.Marker().Position;
    // The undo step is pushed before the line is added, as the editor does for its own changes.
    page.PushUndo();
    auto line = std::make_unique<TPolyline>();
    line->Points = {{marker.X, marker.Y + 100}, {marker.X + 200, marker.Y + 100}};
    page.Page().Elements.push_back(std::move(line));

    // The mapping is refreshed, so ToDevice matches what the editor shows after FitPage.
    page.ApplyMapping();
    const QPointF from = page.Mapping().ToDevice(marker);
    // The target lies two grid steps to the right of the marker.
    const QPointF to = page.Mapping().ToDevice({marker.X + 2 * step, marker.Y});
    const auto mouse = [&](QEvent::Type type, QPointF at, Qt::MouseButton button,
                           Qt::MouseButtons buttons) {
      QMouseEvent event(type, at, page.mapToGlobal(at), button, buttons, {});
      QApplication::sendEvent(&page, &event);
    };
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // The halfway move lets the drag pass through the editor's move handling before it reaches the
    // end.
    mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(page.Marker().Position, (TFloatPoint{marker.X + 2 * step, marker.Y}));
    // A press on the marker moves the marker and does not select elements under it.
    EXPECT_TRUE(SelectedElements(page.Page().Elements).empty()) << "the press selected nothing";
    // OK goes through the editor's command, the same as the button.
    editor.Commands().Action(TCommandId::EditorOk).trigger();
    return editor.Accepted();
  };
  Panel().EditEntry();

  // After the edit, each copy has one more drawn element, and its reference point lies two steps
  // further right at the same height.
  const auto expectChanged = [&](const TBauteil& component, const char* where) {
    EXPECT_EQ(component.Body.Children.size(), drawn + 1) << where;
    const TFloatPoint after = ReferenceInBody(component);
    EXPECT_NEAR(after.X, before.X + 2 * step, 0.01) << where;
    EXPECT_NEAR(after.Y, before.Y, 0.01) << where;
  };
  ASSERT_GE(EntryWithCaption(QStringLiteral("Widerstand")), 0);
  // The index is looked up again, because the edit may have rebuilt the entries.
  expectChanged(*View().Entries()[EntryWithCaption(QStringLiteral("Widerstand"))], "view");
  TPageData onDisk;
  ASSERT_FALSE(LoadLibraryPage(Panel().Pages()[Panel().CurrentPageIndex()].Path, onDisk));
  const TBauteil* stored = nullptr;
  // The changed resistor is found by caption among the components read back from the page file.
  for (const TElementPtr& element : onDisk.Elements)
    if (static_cast<const TBauteil&>(*element).LibraryCaption == "Widerstand")
      stored = static_cast<const TBauteil*>(element.get());
  ASSERT_TRUE(stored);
  expectChanged(*stored, "file");

  // A fresh drop lands with its new reference point on the page's grid.
  TEditor& page = Page();
  page.Events.OnAskValue = [](TEditor&, TBauteil&) {};
  View().RunDrag = [&](QMimeData* data) { DragOver(page, data, {{100, 100}, {137, 181}}, false); };
  // A new drop shows that the entry taken from the edited page carries the new reference point.
  PressAndDrag(EntryWithCaption(QStringLiteral("Widerstand")));
  auto& placed = static_cast<TBauteil&>(*page.Page().Elements.back());
  ASSERT_EQ(placed.Kind, ekBauteil);
  expectChanged(placed, "drop");
  const float grid = float(page.Page().GridPitch);
  EXPECT_EQ(std::fmod(placed.InsertionPoint().X, grid), 0.f);
  EXPECT_EQ(std::fmod(placed.InsertionPoint().Y, grid), 0.f);
}

TEST_F(LibraryPanel, DragThatLeavesThePageLeavesNothingBehind) {
  StartWithLibrary();
  TEditor& page = Page();
  const size_t before = page.Page().Elements.size();
  // With leave set, the drag exits the page without a drop.
  View().RunDrag = [&](QMimeData* data) { DragOver(page, data, {{100, 100}, {150, 120}}, true); };
  PressAndDrag(0);
  EXPECT_EQ(page.Page().Elements.size(), before);

  // Another program's drag in the library's format, with bytes that are no element list.
  auto* foreign = new QMimeData;
  foreign->setData(QString::fromLatin1(LibraryDragMimeType), QByteArray::fromHex("ffffff7f07"));
  // Bytes of the right type that are no element list are dropped, and they must add nothing.
  DragOver(page, foreign, {{100, 100}}, false);
  EXPECT_EQ(page.Page().Elements.size(), before);
}

TEST_F(LibraryPanel, ParentEntryShowsItsChildrenInThePopOut) {
  StartWithLibrary();
  Panel().LoadPage(PageNamed(QStringLiteral("Schütze und Relais")));
  const int relay = EntryWithCaption(QStringLiteral("Relais mit Kontakten"));
  ASSERT_GE(relay, 0);
  // The relay keeps its two contacts as children.
  EXPECT_EQ(View().Entries()[relay]->Children.size(), 2u);
  // Children are no entries of their own.
  for (const TBauteil* entry : View().Entries())
    EXPECT_EQ(entry->Parent, nullptr);

  const QRect cell = View().Grid().Cells[relay].Fill;
  // A hover in the middle of the cell leaves the pop-out closed.
  Hover(cell.center());
  EXPECT_FALSE(View().ChildPanel().isVisible());
  // A hover near the cell's bottom-right corner opens the pop-out with the relay's two contacts.
  Hover(cell.bottomRight() - QPoint(3, 3));
  ASSERT_TRUE(View().ChildPanel().isVisible());
  EXPECT_EQ(View().ChildPanel().Shown().size(), 2u);
  EXPECT_GT(View().ChildPanel().width(), 12);
  // The pop-out sits one pixel right of the cell's top-right corner, in window coordinates.
  EXPECT_EQ(View().ChildPanel().pos(), View().mapTo(Window.get(), cell.topRight() + QPoint(1, 0)));
  // Moving back to the middle closes it again.
  Hover(cell.center());
  EXPECT_FALSE(View().ChildPanel().isVisible());
}

TEST_F(LibraryPanel, AddingFromTheDrawingWritesThePageAtOnce) {
  StartWithLibrary();
  TPageData& drawing = Page().Page();
  auto component = LineComponent("Z", "From the drawing");
  component->SetSelected(true);
  drawing.Elements.push_back(std::move(component));
  auto stray = std::make_unique<TPolyline>();
  stray->Points = {{0, 0}, {50, 50}};
  stray->SetSelected(true);
  drawing.Elements.push_back(std::move(stray));
  // Commands are refreshed, so the action's enabled state reflects the new selection.
  Window->RefreshCommands();
  QAction& add = Window->Commands().Action(TCommandId::AddToLibrary);
  ASSERT_TRUE(add.isEnabled());
  const size_t entries = View().Entries().size();
  add.trigger();

  // Only the component becomes an entry. The selected polyline is not added.
  EXPECT_EQ(View().Entries().size(), entries + 1);
  TPageData onDisk;
  ASSERT_FALSE(LoadLibraryPage(Panel().Pages()[Panel().CurrentPageIndex()].Path, onDisk));
  // The page file was written straight away, and it holds as many elements as the view's page.
  ASSERT_EQ(onDisk.Elements.size(), View().Page().Elements.size());
  EXPECT_EQ(static_cast<TBauteil*>(onDisk.Elements.back().get())->LibraryCaption,
            "From the drawing");
  // Nothing but components comes along, and nothing in the library is selected.
  for (const TElementPtr& element : View().Page().Elements) {
    EXPECT_EQ(element->Kind, ekBauteil);
    EXPECT_FALSE(element->Selected);
  }
}

TEST_F(LibraryPanel, EntryDraggedInsideTheLibraryMovesAndIsSaved) {
  StartWithLibrary();
  const QString path = Panel().Pages()[0].Path;
  const QString first = View().Entries()[0]->LibraryCaption;
  const QString third = View().Entries()[2]->LibraryCaption;
  View().RunDrag = [&](QMimeData* data) {
    // The drag starts at entry 0, passes cell 1 and drops on the centre of cell 2.
    DragOver(View(), data, {CellCentre(1), CellCentre(2)}, false);
  };
  PressAndDrag(0);
  // As with MoveEntry, the first entry takes index 2 and the third moves up to index 1.
  EXPECT_EQ(View().Entries()[2]->LibraryCaption, first);
  EXPECT_EQ(View().Entries()[1]->LibraryCaption, third);
  // The selection follows the moved entry.
  EXPECT_EQ(View().SelectedIndex(), 2);
  TPageData onDisk;
  ASSERT_FALSE(LoadLibraryPage(path, onDisk));
  // The new order was written to the page file straight away.
  EXPECT_EQ(RebuildEntries(onDisk.Elements)[2]->LibraryCaption, first);
}

TEST_F(LibraryPanel, PageCommandsWriteRenameAndDeleteFiles) {
  StartWithLibrary();
  LibraryPrompts.Names = {QStringLiteral("Mine"), QStringLiteral("Renamed")};
  Panel().NewPage();
  EXPECT_EQ(Panel().Pages().size(), StarterPageCount() + 1);
  EXPECT_EQ(Panel().PageSelector().currentText(), "Mine");
  EXPECT_TRUE(View().Entries().empty());
  const QString path = Panel().Pages()[Panel().CurrentPageIndex()].Path;
  // The starter pages take LIB1 to LIBn, so the new page gets the next number.
  EXPECT_EQ(path, LibraryFolder() + QStringLiteral("LIB%1.LIB").arg(StarterPageCount() + 1));

  Panel().RenamePage();
  EXPECT_EQ(Panel().PageSelector().currentText(), "Renamed");
  EXPECT_EQ(ReadLibraryPageName(path), QStringLiteral("Renamed"));

  // A declined question keeps the file, and an accepted one removes it.
  LibraryPrompts.Answer = false;
  Panel().DeletePage();
  EXPECT_TRUE(QFile::exists(path));
  LibraryPrompts.Answer = true;
  Panel().DeletePage();
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(Panel().Pages().size(), StarterPageCount());
  // After deleting, some page is still current.
  EXPECT_GE(Panel().CurrentPageIndex(), 0);
}

TEST_F(LibraryPanel, DamagedPageIsNamedAndTheRestOfTheFolderLoads) {
  QDir().mkpath(LibraryFolder());
  WriteLibraryPage(LibraryFolder() + "LIB1.LIB", QStringLiteral("Good"), [] {
    std::vector<std::unique_ptr<TBauteil>> v;
    v.push_back(LineComponent("R", "Resistor"));
    return v;
  }());
  QFile broken(LibraryFolder() + "BROKEN.lib");
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("garbage that is no library page");
  broken.close();
  StartWithLibrary();
  // The broken file is not listed, and the good page loads with its one entry.
  ASSERT_EQ(Panel().Pages().size(), 1u);
  EXPECT_EQ(View().Entries().size(), 1u);
  ASSERT_EQ(LibraryPrompts.Told.size(), 1);
  // The single message names the broken file.
  EXPECT_TRUE(LibraryPrompts.Told[0].contains(QStringLiteral("BROKEN.lib")));
}

TEST_F(LibraryPanel, DoubleClickEditsAndStartsNoDrag) {
  StartWithLibrary();
  int edited = 0, dragged = 0;
  View().OnEditEntry = [&] { ++edited; };
  View().RunDrag = [&](QMimeData* data) {
    ++dragged;
    delete data;
  };
  const QPoint at = CellCentre(1);
  // The double click edits the entry under it and selects it.
  QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(at), View().mapToGlobal(QPointF(at)),
                          Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(&View(), &doubleClick);
  EXPECT_EQ(edited, 1);
  EXPECT_EQ(View().SelectedIndex(), 1);
  // The press that follows a double click starts no drag. Only the next press does.
  PressAndDrag(1); // the press that follows a double-click
  EXPECT_EQ(dragged, 0);
  PressAndDrag(1);
  EXPECT_EQ(dragged, 1);
}

TEST_F(LibraryPanel, EmptyFolderOffersOnlyANewPageAndTheSettingsKeepThePanel) {
  StartWithLibrary();
  // Two folders are set up by default, and index 1 is the empty "User" folder.
  ASSERT_EQ(Panel().Folders().size(), 2u);
  Panel().SwitchFolder(1); // "User", empty
  EXPECT_EQ(Panel().PageSelector().count(), 0);
  EXPECT_TRUE(View().Entries().empty());
  QTest::mouseClick(&View(), Qt::RightButton, {}, QPoint(20, 20));
  QStringList enabled;
  for (QAction* action : Panel().ContextMenu().actions())
    if (!action->isSeparator() && action->isEnabled()) enabled << action->objectName();
  Panel().ContextMenu().hide();
  // With no page, only a new page and opening the folder are offered.
  EXPECT_EQ(enabled, (QStringList{QStringLiteral("NewPage"), QStringLiteral("Explorer")}));

  Panel().SwitchFolder(0);
  Panel().LoadPage(2);
  View().SetColumns(4);
  // Closing the window writes the settings file, which is read back here.
  Window->close();
  const TSettings written = LoadSettingsFile(SettingsFile(), TSettings{});
  // The settings keep the active folder (0), the page (2) and the column count (4).
  EXPECT_EQ(written.Bibo.BIBOEINTRAGAKTIV, 0);
  EXPECT_EQ(written.Bibo.BIBOAKTIV, 2);
  EXPECT_EQ(written.Bibo.BiboSpalten, 4);
  ASSERT_EQ(written.Bibo.Entries.size(), 2u);
  EXPECT_EQ(written.Bibo.Entries[1].Name, "User");
}

TEST_F(LibraryPanel, ColumnButtonsStayWithinOneToTen) {
  StartWithLibrary();
  // Twelve clicks go past the upper limit, which stops at 10. The twelve clicks below stop at 1.
  for (int i = 0; i < 12; ++i)
    Panel().findChild<QToolButton*>(QStringLiteral("SB_SpaltePlus"))->click();
  EXPECT_EQ(View().Columns(), 10);
  for (int i = 0; i < 12; ++i)
    Panel().findChild<QToolButton*>(QStringLiteral("SB_SpalteMinus"))->click();
  EXPECT_EQ(View().Columns(), 1);
  // Every cell of one column is as wide as the view.
  EXPECT_EQ(View().Grid().CellWidth, View().width());
}
TEST_F(LibraryPanel, SearchFindsEntriesOfEveryFolderAndTheyDragOntoThePage) {
  // A page of the user's own in the second library folder.
  QDir().mkpath(LibraryFolder() + "USER");
  // A page in the USER folder proves that the search covers every library folder, not only the one
  // shown.
  WriteLibraryPage(LibraryFolder() + "USER/LIB1.LIB", QStringLiteral("Meine"), [] {
    std::vector<std::unique_ptr<TBauteil>> v;
    v.push_back(LineComponent("K", "Mein Sicherheitsrelais"));
    return v;
  }());
  StartWithLibrary();
  TLibrarySearchBox& search = Panel().SearchBox();
  TBibo& found = search.Results();
  const auto shown = [&] {
    QStringList captions;
    for (const TBauteil* entry : found.Entries())
      captions << entry->LibraryCaption;
    return captions;
  };
  EXPECT_FALSE(search.Searching());
  // Outside a search, the scroll box with the page's cells is shown.
  EXPECT_TRUE(Panel().ScrollBox().isVisibleTo(&Panel()));

  // The lowercase search text still finds captions with a capital letter, in both folders.
  QTest::keyClicks(&search.Field(), QStringLiteral("relais"));
  EXPECT_TRUE(search.Searching());
  // While searching, the results take the place of the page's cells.
  EXPECT_FALSE(Panel().ScrollBox().isVisibleTo(&Panel()));
  EXPECT_TRUE(shown().contains(QStringLiteral("Relais mit Kontakten")));
  EXPECT_TRUE(shown().contains(QStringLiteral("Mein Sicherheitsrelais")));
  // The summary includes the number of results.
  EXPECT_TRUE(search.Summary().text().contains(QString::number(found.Entries().size())));

  // Typed with or without the umlaut, the contactor is found.
  for (const QString& typed : {QStringLiteral("schütz"), QStringLiteral("SCHUTZ")}) {
    // Setting the text alone runs the search again, without key events.
    search.Field().setText(typed);
    EXPECT_TRUE(shown().contains(QStringLiteral("Schütz mit Haupt- und Hilfskontakten")))
        << typed.toStdString();
  }

  // A result drags onto the page like a cell of the library, its contacts along.
  search.Field().setText(QStringLiteral("Schütz mit Haupt"));
  ASSERT_EQ(found.Entries().size(), 1u);
  TEditor& page = Page();
  const size_t before = page.Page().Elements.size();
  found.RunDrag = [&](QMimeData* data) { DragOver(page, data, {{100, 100}, {180, 160}}, false); };
  PressAndDrag(found, 0);
  // The contactor arrives with its three contacts, which makes four new elements.
  ASSERT_EQ(page.Page().Elements.size(), before + 4);
  // The coil is placed first, right after the elements already on the page.
  auto& coil = static_cast<TBauteil&>(*page.Page().Elements[before]);
  EXPECT_EQ(coil.Identifier, "Q");
  EXPECT_EQ(coil.Number, 1);
  EXPECT_EQ(coil.Children.size(), 3u);
  // The results and the library are as they were.
  EXPECT_EQ(found.Entries().size(), 1u);

  // Escape empties the field and brings the page's cells back.
  QTest::keyClick(&search.Field(), Qt::Key_Escape);
  EXPECT_FALSE(search.Searching());
  EXPECT_TRUE(Panel().ScrollBox().isVisibleTo(&Panel()));
  EXPECT_TRUE(found.Entries().empty());
}

} // namespace
