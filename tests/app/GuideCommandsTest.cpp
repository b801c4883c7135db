// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing aids of the main window: magnetic lines of a document, lines pulled out of
// the rulers, the submenu "Magnetlinien", the tool bar's grid pitches, the special-form
// dialog and the mode bar's buttons.
#include "Form1TestSupport.h"

#include "CommandTable.h"
#include "ComponentStatusBar.h"
#include "DocumentFileIO.h"
#include "GeneratedShapes.h"
#include "HoverLabel.h"
#include "ModeToolBar.h"
#include "Rechteck.h"
#include "Ruler.h"
#include "RulerFrame.h"
#include "ToolTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

namespace {
using MainWindowGuides = MainWindowTest;

void Mouse(QWidget* widget, QEvent::Type type, QPoint global, Qt::MouseButton button,
           Qt::MouseButtons buttons) {
  const QPointF local = widget->mapFromGlobal(QPointF(global));
  QMouseEvent event(type, local, QPointF(global), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// Presses on the widget at `from`, moves in steps to the global point `to` and lets go.
void DragTo(QWidget* widget, QPoint from, QPoint to) {
  const QPoint start = widget->mapToGlobal(from);
  Mouse(widget, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  for (int step = 1; step <= 4; ++step)
    Mouse(widget, QEvent::MouseMove, start + (to - start) * step / 4, Qt::NoButton, Qt::LeftButton);
  Mouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

int BlueInColumn(const QImage& image, int x) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    n += QColor(image.pixel(x, y)) == QColor(Qt::blue);
  return n;
}

QToolButton* ToolBarButton(TForm1& window, const QString& hint) {
  for (QToolButton* button : window.findChildren<QToolButton*>())
    if (button->toolTip() == hint && qobject_cast<QToolBar*>(button->parent())) return button;
  return nullptr;
}

QAction* MenuAction(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions())
    if (action->text() == text) return action;
  return nullptr;
}

TEST_F(MainWindowGuides, TheLinesOfAReadDocumentAreShownAndRulersAddMore) {
  const QString path = DataDir.filePath(QStringLiteral("lines.vlt7"));
  {
    TDocument document;
    TPageData& page = document.AddPage(QStringLiteral("Seite"));
    page.VerticalMagnetLines = {500};
    page.HorizontalMagnetLines = {300};
    ASSERT_FALSE(SaveDocumentFile(path, document, TFileVariant::Document, false));
  }
  TForm1& window = Start({path});
  TEditor& page = Page();
  page.SetZoom(1);
  page.SetScrollPosition({0, 0});
  QCoreApplication::processEvents();
  const QImage shown = page.grab(QRect(0, 0, 600, 400)).toImage();
  EXPECT_GT(BlueInColumn(shown, 500), 100);
  EXPECT_EQ(BlueInColumn(shown, 520), 0);

  // Out of the top ruler onto the page: a horizontal line where the drag ends, on the grid.
  TRuler* top = window.Rulers().PB_Horz;
  DragTo(top, {100, 10}, page.mapToGlobal(QPoint(200, 237)));
  EXPECT_EQ(page.Page().HorizontalMagnetLines, (std::vector<float>{300, 240}));
  EXPECT_TRUE(window.Commands().Action(TCommandId::Delete).isEnabled());
  // Out of the left ruler and back: nothing.
  TRuler* left = window.Rulers().PB_Vert;
  DragTo(left, {10, 100}, left->mapToGlobal(QPoint(10, 150)));
  EXPECT_EQ(page.Page().VerticalMagnetLines, (std::vector<float>{500}));
  // The new line is picked: Delete takes it.
  window.Commands().Action(TCommandId::Delete).trigger();
  EXPECT_EQ(page.Page().HorizontalMagnetLines, (std::vector<float>{300}));
  EXPECT_TRUE(Prompts.Told.isEmpty());

  // Fixed lines: no new ones, and the user is told why.
  QMenu* functions = window.Commands().Menu(TMenuId::Functions);
  QMenu* lines = nullptr;
  for (QAction* action : functions->actions())
    if (action->menu() && action->text() == "Magnetlinien") lines = action->menu();
  ASSERT_TRUE(lines);
  MenuAction(lines, "Magnetlinien fixieren")->trigger();
  EXPECT_TRUE(MenuAction(lines, "Magnetlinien fixieren")->isChecked());
  EXPECT_FALSE(MenuAction(lines, "Neue vertikale &Magnetlinie")->isEnabled());
  DragTo(left, {10, 100}, page.mapToGlobal(QPoint(300, 200)));
  EXPECT_TRUE(page.Page().VerticalMagnetLines == std::vector<float>{500});
  ASSERT_EQ(Prompts.Told.size(), 1);
  EXPECT_TRUE(Prompts.Told[0].startsWith("Es können zur Zeit keine Magnetlinien"));
  MenuAction(lines, "Magnetlinien fixieren")->trigger();
  MenuAction(lines, "Neue vertikale &Magnetlinie")->trigger();
  EXPECT_EQ(page.Page().VerticalMagnetLines, (std::vector<float>{500, 50}));
}

TEST_F(MainWindowGuides, TheGridDropDownSetsThePitchThatDrawingFollows) {
  TForm1& window = Start();
  TEditor& page = Page();
  page.SetZoom(1);
  page.SetScrollPosition({0, 0});
  QToolButton* grid = ToolBarButton(window, "Raster");
  ASSERT_TRUE(grid);
  ASSERT_TRUE(grid->menu());
  QAction* pitch = MenuAction(grid->menu(), "2,5 mm");
  ASSERT_TRUE(pitch);
  pitch->trigger();
  EXPECT_EQ(page.Page().GridPitch, 25);
  emit grid->menu()->aboutToShow();
  EXPECT_TRUE(pitch->isChecked());
  EXPECT_FALSE(MenuAction(grid->menu(), "1 mm")->isChecked());
  EXPECT_EQ(window.Status().L_Raster->text(), "Raster: " + QLocale().toString(2.5, 'f', 1) + " mm");

  // A rectangle drawn now has its corners on 2.5 mm steps.
  window.SelectTool(tmRectangle);
  DragTo(&page, {103, 98}, page.mapToGlobal(QPoint(311, 262)));
  ASSERT_EQ(page.Page().Elements.size(), 1u);
  const auto& rectangle = dynamic_cast<const TRechteck&>(*page.Page().Elements.front());
  EXPECT_EQ(rectangle.Corners[0], (TFloatPoint{100, 100}));
  EXPECT_EQ(rectangle.Corners[2], (TFloatPoint{300, 250}));
}

TEST_F(MainWindowGuides, TheNewToolsHaveTheirButtonsAndTheSpecialFormAsksFirst) {
  TForm1& window = Start();
  // A button shows for every tool that is there to use.
  for (const TToolRow& row : StandardTools().Buttons()) {
    QAbstractButton* button = window.ModeBar().Button(row.Tool);
    ASSERT_TRUE(button) << row.Tag;
    EXPECT_EQ(button->isVisible(), bool(row.Make)) << row.Tag;
  }
  EXPECT_TRUE(window.ModeBar().Button(tmSpecialForm)->isVisible());
  EXPECT_TRUE(window.ModeBar().Button(tmMeasure)->isVisible());
  // Cancelled: the standard tool.
  Prompts.SpecialFormAnswer.reset();
  window.ModeBar().Button(tmSpecialForm)->click();
  ASSERT_EQ(Prompts.SpecialFormStarts.size(), 1u);
  EXPECT_EQ(Page().ToolMode, tmStandard);
  EXPECT_TRUE(window.ModeBar().Button(tmStandard)->isChecked());
  // Chosen: the tool draws with the choice, which the next opening starts from.
  TSpecialForm sine;
  sine.Page = TSpecialFormPage::Sine;
  sine.Waves = 3;
  Prompts.SpecialFormAnswer = sine;
  window.ModeBar().Button(tmSpecialForm)->click();
  EXPECT_EQ(Page().ToolMode, tmSpecialForm);
  EXPECT_EQ(SpecialFormChoice(), sine);
  window.ModeBar().Button(tmSpecialForm)->click();
  ASSERT_EQ(Prompts.SpecialFormStarts.size(), 3u);
  EXPECT_EQ(Prompts.SpecialFormStarts[2], sine);
  SpecialFormChoice() = {};
}
} // namespace
