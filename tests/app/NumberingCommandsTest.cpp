// SPDX-License-Identifier: GPL-3.0-or-later
#include "../numbering/NumberingTestSupport.h"
#include "Form1TestSupport.h"

#include "CommandTable.h"
#include "NumberingCommands.h"
#include "ProgressWindow.h"
#include "ScrollBoxEx.h"
#include "SearchWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace {
// Answers the numbering questions and remembers how they were asked.
class TScriptedNumbering : public TNumberingPrompts {
public:
  // The scripted answers. An empty optional stands for a cancelled question and makes the command
  // stop there.
  std::optional<std::vector<int>> Pages;
  std::optional<TRenumberSettings> Sort;
  std::optional<QString> Value;
  // CaptionsShown, CurrentShown and SortShown keep what the last question was given, for the tests
  // to check.
  QStringList CaptionsShown;
  // This stays -1 until AskPages has been called at least once.
  int CurrentShown = -1;
  std::optional<TRenumberSettings> SortShown;
  QStringList ValuesShown;

  // Records the page captions and the current index it was shown, then returns the scripted
  // choice.
  std::optional<std::vector<int>> AskPages(QWidget*, const QStringList& captions,
                                           int current) override {
    CaptionsShown = captions;
    CurrentShown = current;
    return Pages;
  }
  std::optional<TRenumberSettings> AskSort(QWidget*, const TRenumberSettings& start) override {
    SortShown = start;
    return Sort;
  }
  std::optional<QString> AskValue(QWidget*, const QString& value) override {
    ValuesShown << value;
    return Value;
  }
};

class Numbering : public MainWindowTest {
protected:
  // Adds pages after the first at indexes 1 to count-1, named from P2 on; a count of 3 gives P2
  // and P3. It then returns to page 0 and installs the scripted prompts. The numbering owns them,
  // and Script keeps only a raw pointer to them.
  TForm1& StartWithPages(int count) {
    TForm1& window = Start();
    for (int i = 1; i < count; ++i)
      window.Pages().NewPage(QString("P%1").arg(i + 1), i);
    window.Pages().SwitchTo(0);
    auto scripted = std::make_unique<TScriptedNumbering>();
    Script = scripted.get();
    window.Numbering().SetPrompts(std::move(scripted));
    return window;
  }
  // Connects the component to that page's editor before adding it to the page data, and returns a
  // reference to the stored component.
  TBauteil& Put(int pageIndex, std::unique_ptr<TBauteil> component) {
    TEditor& page = Window->Pages().Editor(pageIndex);
    page.ConnectElement(*component);
    return Add(page.Page(), std::move(component));
  }
  QStringList PageIdentifiers(int pageIndex) {
    return Identifiers(Window->Pages().Editor(pageIndex).Page());
  }

  TScriptedNumbering* Script = nullptr;
};

TEST_F(Numbering, TheCommandsAreInTheirMenus) {
  TForm1& window = Start();
  // Collects the action captions of one menu, with their ampersands as they stand.
  const auto captions = [&](TMenuId id) {
    QStringList texts;
    for (QAction* action : window.Commands().Menu(id)->actions())
      texts << action->text();
    return texts;
  };
  EXPECT_TRUE(captions(TMenuId::Edit).contains("Bauteile suchen..."));
  EXPECT_TRUE(captions(TMenuId::Functions).contains("&Bauteile neu nummerieren..."));
}

TEST_F(Numbering, RenumberingAsksForPagesAndOrderAndRemembersTheOrder) {
  TForm1& window = StartWithPages(3);
  for (int page = 0; page < 3; ++page) {
    // Two components with the same identifier R9, at x 500 and x 100 on the same y, on every page.
    Put(page, Component("R", 9, true, 500, 100));
    Put(page, Component("R", 9, true, 100, 100));
  }
  // Page 2 is made current, so the question must offer 2 as the current page. Modified is cleared
  // so any change can be seen.
  window.Pages().SwitchTo(2);
  window.Pages().Document().Modified = false;

  // Cancelling either question changes nothing.
  Script->Pages = std::nullopt;
  // The page question is cancelled, so the order question is never asked.
  window.Commands().Action(TCommandId::Renumber).trigger();
  EXPECT_EQ(Script->CurrentShown, 2);
  EXPECT_EQ(Script->CaptionsShown.size(), 3);
  // Pages are chosen but Sort is still empty, so the second question cancels. SortShown holds the
  // defaults offered, which are no sorting and grid 100.
  Script->Pages = std::vector<int>{0, 2};
  window.Commands().Action(TCommandId::Renumber).trigger();
  EXPECT_EQ(Script->SortShown->Sort, TRenumberSort::None);
  EXPECT_EQ(Script->SortShown->Grid, 100);
  EXPECT_EQ(PageIdentifiers(0), QStringList({"R9", "R9"}));
  EXPECT_FALSE(window.Pages().Document().Modified);

  Script->Sort = TRenumberSettings{TRenumberSort::Columns, 200};
  window.Commands().Action(TCommandId::Renumber).trigger();
  // Sorted by columns, the component at x 100 comes first and becomes R1. The one placed first, at
  // x 500, becomes R2. Page 2 then continues with R3 and R4.
  EXPECT_EQ(PageIdentifiers(0), QStringList({"R2", "R1"}));
  // Page 1 was not chosen, so it keeps R9 and R9 and uses up no numbers.
  EXPECT_EQ(PageIdentifiers(1), QStringList({"R9", "R9"}));
  EXPECT_EQ(PageIdentifiers(2), QStringList({"R4", "R3"}));
  EXPECT_TRUE(window.Pages().Document().Modified);
  // The progress window is hidden again, and its title still names the last page processed, page
  // 2.
  EXPECT_FALSE(window.Numbering().Progress().isVisible());
  EXPECT_EQ(window.Numbering().Progress().Title(),
            "Blatt \"" + window.Pages().ListCaption(2).trimmed() + "\"");
  // Every page keeps the choice for the next run, chosen or not.
  for (int page = 0; page < 3; ++page)
    EXPECT_EQ(window.Pages().Editor(page).Renumbering.Grid, 200);

  // Each renumbered page takes back its identifiers with one undo; the others have nothing.
  EXPECT_FALSE(window.Pages().Editor(1).CanUndo());
  // Each chosen page is made current, and the commands are refreshed, so that Undo acts on that
  // page's editor.
  for (int page : {0, 2}) {
    window.Pages().SwitchTo(page);
    window.RefreshCommands();
    window.Commands().Action(TCommandId::Undo).trigger();
    EXPECT_EQ(PageIdentifiers(page), QStringList({"R9", "R9"})) << page;
  }
}

TEST_F(Numbering, ADroppedComponentAsksForItsValue) {
  TForm1& window = StartWithPages(1);
  TBauteil& component = Put(0, Component("R", 1, true, 100, 100, "10k"));
  TEditor& page = window.Pages().Editor(0);
  ASSERT_TRUE(page.Events.OnAskValue);
  // Value is still empty here, so this ask counts as cancelled and leaves the text alone.
  page.Events.OnAskValue(page, component); // cancelled
  EXPECT_EQ(component.ValueText.Text, "10k");
  Script->Value = "4k7";
  page.Events.OnAskValue(page, component);
  // Both asks were offered "10k", because the cancelled one changed nothing.
  EXPECT_EQ(Script->ValuesShown, QStringList({"10k", "10k"}));
  EXPECT_EQ(component.ValueText.ShownText, "4k7");
  EXPECT_TRUE(window.Pages().Document().Modified);
}

class ComponentSearchWindow : public Numbering {
protected:
  TF_Suchen& Search() { return Window->Numbering().SearchWindow(); }
  void OpenSearch() {
    Window->Numbering().ShowSearch();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Search()));
  }
  // Fills the identifier and the all-pages box, then presses start; by default it searches every
  // page.
  void Find(const QString& identifier, bool allPages = true) {
    Search().E_Bezeichner->setText(identifier);
    Search().CB_AlleBlaetter->setChecked(allPages);
    QTest::mouseClick(Search().B_Start, Qt::LeftButton);
  }
  // Reads one column of the result table, row by row from the top.
  QStringList Column(int column) {
    QStringList texts;
    for (int row = 0; row < Search().LV_Liste->rowCount(); ++row)
      texts << Search().LV_Liste->item(row, column)->text();
    return texts;
  }
  // A click first, as the hand gives it: QTest would take the press for the second half of a
  // double click on the start button.
  void DoubleClick(QPoint at) {
    QTest::mouseClick(Search().LV_Liste->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(Search().LV_Liste->viewport(), Qt::LeftButton, {}, at);
  }
  // Returns the centre of the cell's visible rectangle, in viewport coordinates, for mouse clicks.
  QPoint Cell(int row, int column) {
    return Search().LV_Liste->visualItemRect(Search().LV_Liste->item(row, column)).center();
  }
};

TEST_F(ComponentSearchWindow, SearchesAllPagesOrTheCurrentOne) {
  TForm1& window = StartWithPages(2);
  Put(0, Component("R", 1, true, 100, 100, "10k"));
  Put(0, Component("C", 1, true, 100, 100, "1n"));
  Put(1, Component("R", 2, true, 100, 100, "22k"));
  window.Commands().Action(TCommandId::SearchComponents).trigger();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Search()));
  // A freshly opened window lists nothing until a search is started.
  EXPECT_EQ(Search().LV_Liste->rowCount(), 0);
  Find("R");
  // The columns are identifier, value and page caption; "R" matches R1 on page 0 and R2 on page 1.
  EXPECT_EQ(Column(0), QStringList({"R1", "R2"}));
  EXPECT_EQ(Column(1), QStringList({"10k", "22k"}));
  EXPECT_EQ(Column(2), QStringList({window.Pages().ListCaption(0).trimmed(),
                                    window.Pages().ListCaption(1).trimmed()}));
  EXPECT_EQ(Search().L_Status->text(), " Gefunden: 2 Bauteile");
  // An empty identifier on the current page lists all of page 0. C1 comes before R1 even though R1
  // was placed first.
  Find("", false);
  EXPECT_EQ(Column(0), QStringList({"C1", "R1"}));
  // Showing the window again starts empty.
  Search().hide();
  // Showing the window again clears both the list and the status line.
  window.Numbering().ShowSearch();
  EXPECT_EQ(Search().LV_Liste->rowCount(), 0);
  EXPECT_TRUE(Search().L_Status->text().isEmpty());
}

TEST_F(ComponentSearchWindow, ADoubleClickShowsTheComponentOnItsPage) {
  TForm1& window = StartWithPages(2);
  Put(0, Component("R", 1, true, 100, 100));
  TBauteil& wanted = Put(1, Component("R", 2, true, 1500, 1000));
  window.Pages().Editor(0).SetZoom(0.5);
  OpenSearch();
  Find("R2");
  ASSERT_EQ(Search().LV_Liste->rowCount(), 1);
  DoubleClick(Cell(0, 0));
  EXPECT_EQ(window.Pages().CurrentIndex(), 1);
  EXPECT_TRUE(wanted.Selected);
  EXPECT_TRUE(window.CurrentPage()->SizeHandlesVisible());
  EXPECT_FLOAT_EQ(window.CurrentPage()->Zoom(), 0.5f);
  // The component is in the middle of the view.
  const QPoint middle = window.CurrentPage()->ToPagePixels({1500, 1000});
  const QPoint scroll = window.CurrentPage()->ScrollPosition();
  const QSize client = window.CurrentPage()->ClientSize();
  EXPECT_NEAR(middle.x() - scroll.x(), client.width() / 2, 2);
  EXPECT_NEAR(middle.y() - scroll.y(), client.height() / 2, 2);

  // A component deleted meanwhile is reported and nothing else happens.
  window.Pages().Editor(1).Commands().SelectAll();
  // Everything on page 1 is deleted while its result row stays in the list. Switching to page 0
  // then shows that the failed double click does not change page.
  window.Pages().Editor(1).Commands().DeleteSelection();
  window.Pages().SwitchTo(0);
  DoubleClick(Cell(0, 0));
  EXPECT_TRUE(Prompts.Told.contains("Das Bauteil ist nicht mehr vorhanden."));
  EXPECT_EQ(window.Pages().CurrentIndex(), 0);
}

TEST(SearchWindowPlacement, BesideThePageAreaAndNeverOverItsMiddle) {
  const QRect screen(0, 0, 1920, 1080);
  const QSize window(420, 480);
  struct TCase {
    const char* What;
    QRect PageArea;
    QPoint Expected;
  };
  // The expected points keep an 8-pixel gap. Area 100..1099 gives x 1108. Area 800..1799 gives
  // 800-420-8 = 372. A maximised area is placed against the screen's right edge at 1920-420-8 =
  // 1492, with y = 100+8. A low area gives y = 1080-480 = 600.
  const TCase cases[] = {
      {"room on the right", QRect(100, 120, 1000, 800), QPoint(1108, 120)},
      {"room on the left only", QRect(800, 120, 1000, 800), QPoint(372, 120)},
      {"a maximised window: over the right edge", QRect(250, 100, 1670, 950), QPoint(1492, 108)},
      {"low on the screen: kept on it", QRect(100, 900, 900, 170), QPoint(1008, 600)},
  };
  for (const TCase& c : cases) {
    const QPoint at = SearchWindowPlace(c.PageArea, window, screen);
    EXPECT_EQ(at, c.Expected) << c.What;
    // Whatever the case, the window may not cover the middle of the page area and must lie fully
    // on the screen.
    EXPECT_FALSE(QRect(at, window).contains(c.PageArea.center())) << c.What;
    EXPECT_TRUE(screen.contains(QRect(at, window))) << c.What;
  }
}

TEST_F(ComponentSearchWindow, OpensBesideThePageArea) {
  TForm1& window = StartWithPages(1);
  // A narrow window on the test screen (800 x 600) leaves room beside it.
  window.showNormal();
  // At 340 wide on the 800 x 600 screen, the window leaves room on the right.
  window.setGeometry(0, 0, 340, 500);
  QApplication::processEvents();
  OpenSearch();
  const QWidget& area = window.PageArea();
  const QPoint middle = area.mapToGlobal(area.rect().center());
  EXPECT_FALSE(Search().frameGeometry().contains(middle));
  // A top-left of (0, 0) would mean the window was never placed.
  EXPECT_NE(Search().frameGeometry().topLeft(), QPoint(0, 0));
}

TEST_F(ComponentSearchWindow, AValueIsEditedInPlace) {
  TForm1& window = StartWithPages(1);
  TBauteil& first = Put(0, Component("R", 1, true, 100, 100, "10k"));
  TBauteil& second = Put(0, Component("R", 2, true, 100, 100, "22k"));
  window.Pages().Document().Modified = false;
  OpenSearch();
  Find("R");
  // A click on the value cell of row 0 opens the in-place editor, filled with that row's value.
  QTest::mouseClick(Search().LV_Liste->viewport(), Qt::LeftButton, {}, Cell(0, 1));
  QLineEdit& edit = *Search().E_Edit;
  ASSERT_TRUE(edit.isVisible());
  EXPECT_EQ(edit.text(), "10k");
  // Escape gives the old text back.
  QTest::keyClicks(&edit, "x");
  // Escape hides only the editor. The search window stays open, and neither the component nor the
  // document changes.
  QTest::keyClick(&edit, Qt::Key_Escape);
  EXPECT_FALSE(edit.isVisible());
  EXPECT_TRUE(Search().isVisible());
  EXPECT_EQ(first.ValueText.Text, "10k");
  EXPECT_FALSE(window.Pages().Document().Modified);

  // Down writes the row and goes on editing the next.
  QTest::mouseClick(Search().LV_Liste->viewport(), Qt::LeftButton, {}, Cell(0, 1));
  edit.selectAll();
  QTest::keyClicks(&edit, "12k");
  // Down writes "12k" to the component and the table, then moves the editor to row 1 and loads its
  // value.
  QTest::keyClick(&edit, Qt::Key_Down);
  EXPECT_EQ(first.ValueText.Text, "12k");
  EXPECT_EQ(Search().LV_Liste->item(0, 1)->text(), "12k");
  EXPECT_EQ(Search().EditedRow(), 1);
  EXPECT_EQ(edit.text(), "22k");
  edit.selectAll();
  QTest::keyClicks(&edit, "27k");
  // Return writes the row and ends the editing.
  QTest::keyClick(&edit, Qt::Key_Return);
  EXPECT_EQ(second.ValueText.ShownText, "27k");
  EXPECT_TRUE(window.Pages().Document().Modified);

  // A row whose component is gone keeps its text and says so.
  window.Pages().Editor(0).Commands().SelectAll();
  window.Pages().Editor(0).Commands().DeleteSelection();
  // Row 1 still names the deleted component; its edit is refused, and the table keeps "27k".
  QTest::mouseClick(Search().LV_Liste->viewport(), Qt::LeftButton, {}, Cell(1, 1));
  edit.selectAll();
  QTest::keyClicks(&edit, "1M");
  QTest::keyClick(&edit, Qt::Key_Return);
  EXPECT_EQ(Search().LV_Liste->item(1, 1)->text(), "27k");
  EXPECT_TRUE(Prompts.Told.contains("Das Bauteil ist nicht mehr vorhanden."));
}
} // namespace
