// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1TestSupport.h"

#include "CommandTable.h"
#include "ComponentStatusBar.h"
#include "DimensionButton.h"
#include "ModeButtons.h"
#include "ModeToolBar.h"
#include "Overlay.h"
#include "ScrollBoxEx.h"
#include "ToolTexts.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTabBar>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

namespace {
using MainWindowInput = MainWindowTest;

// One notch of the wheel at a point of the widget, up or down.
void Wheel(QWidget* widget, QPoint at, int delta, Qt::MouseButtons buttons) {
  QWheelEvent event(at, widget->mapToGlobal(at), {}, {0, delta}, buttons, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
}

TEST_F(MainWindowInput, TheWheelZoomsUnlessTheLeftButtonIsHeld) {
  struct TCase {
    bool OverPage; // otherwise over the grey area beside the page
    Qt::MouseButtons Buttons;
    int Delta;
    double Factor;
  };
  const TCase cases[] = {
      {true, Qt::NoButton, 120, 1.2},
      {true, Qt::NoButton, -120, 1 / 1.2},
      {true, Qt::LeftButton, 120, 1},
      {true, Qt::LeftButton, -120, 1},
      {false, Qt::NoButton, 120, 1.2},
      {false, Qt::LeftButton, 120, 1},
      {true, Qt::LeftButton | Qt::RightButton, 120, 1},
  };
  TForm1& window = Start();
  for (const TCase& c : cases) {
    Page().SetZoom(0.1);
    const double before = Page().Zoom();
    // At 0.1 the page is smaller than the page area, so there is room beside it.
    ASSERT_LT(Page().width(), window.PageArea().viewport()->width());
    if (c.OverPage)
      Wheel(&Page(), {20, 20}, c.Delta, c.Buttons);
    else
      Wheel(window.PageArea().viewport(), {window.PageArea().viewport()->width() - 5, 5}, c.Delta,
            c.Buttons);
    EXPECT_NEAR(Page().Zoom(), before * c.Factor, 1e-5) << c.OverPage << " " << c.Delta;
  }
}

// A figure that follows the pointer, as a crosshair does.
class TMark : public TOverlay {
public:
  QRect Bounds() const override { return {10, 10, 20, 20}; }
  void Paint(QPainter& canvas) const override { canvas.drawRect(Bounds()); }
};

// Lets the program wait for events for a while, as it does when the user does nothing.
void IdleFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

TEST_F(MainWindowInput, WhatFollowsThePointerGoesWhenThePointerLeavesThePage) {
  TForm1& window = Start();
  TMark mark;
  QWidget& area = window.PageArea();
  // Over the page area the mark stays while the program idles.
  QCursor::setPos(area.mapToGlobal(area.rect().center()));
  Page().ShowOverlay(mark);
  IdleFor(50);
  EXPECT_TRUE(mark.Shown());
  // A multi-click element being drawn still needs it.
  QCursor::setPos(window.mapToGlobal(QPoint(5, window.height() - 5)));
  Page().Building = true;
  IdleFor(50);
  EXPECT_TRUE(mark.Shown());
  Page().Building = false;
  IdleFor(50);
  EXPECT_FALSE(mark.Shown());
}

TEST_F(MainWindowInput, TheSpaceBarLendsTheZoomToolWhileHeld) {
  TForm1& window = Start();
  QWindow* surface = window.windowHandle();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  struct TCase {
    TToolMode Before;
    TToolMode While;
  };
  const TCase cases[] = {
      {tmStandard, tmZoom},
      {tmRectangle, tmZoom},
      // Already zooming: holding and releasing the space bar change nothing.
      {tmZoom, tmZoom},
  };
  for (const TCase& c : cases) {
    window.SelectTool(c.Before);
    QTest::keyPress(surface, Qt::Key_Space);
    EXPECT_EQ(Page().ToolMode, c.While);
    EXPECT_EQ(window.ModeBar().ShownTool(), c.While);
    EXPECT_EQ(window.Status().L_Hilfe1->text(), UiText(txHelpZoom, 0));
    // Held down, the key repeats; that changes nothing either.
    QTest::keyPress(surface, Qt::Key_Space, Qt::NoModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(surface, &repeat);
    QTest::keyRelease(surface, Qt::Key_Space);
    EXPECT_EQ(Page().ToolMode, c.Before);
    EXPECT_EQ(window.ModeBar().ShownTool(), c.Before);
  }
}

TEST_F(MainWindowInput, KeysOfThePageWorkWhereverTheFocusIs) {
  TForm1& window = Start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.PageTabs().setFocus();
  QWindow* surface = window.windowHandle();
  Page().SetZoom(1);
  QTest::keyClick(surface, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_FLOAT_EQ(Page().Zoom(), 1.4f);
  QTest::keyClick(surface, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_FLOAT_EQ(Page().Zoom(), 1.f);
  // While placed elements hang on the pointer, keys and shortcuts stay away from the page.
  Page().ToolMode = tmPlacing;
  QTest::keyClick(surface, Qt::Key_Plus, Qt::KeypadModifier);
  QTest::keyClick(surface, Qt::Key_F5);
  QTest::keyPress(surface, Qt::Key_Space);
  EXPECT_FLOAT_EQ(Page().Zoom(), 1.f);
  EXPECT_EQ(Page().ToolMode, tmPlacing);
  QTest::keyRelease(surface, Qt::Key_Space);
  Page().ToolMode = tmStandard;
  // F5 fits the page into the page area.
  QTest::keyClick(surface, Qt::Key_F5);
  EXPECT_LT(Page().Zoom(), 1.f);
  EXPECT_LE(Page().width(), window.PageArea().maximumViewportSize().width());
}

TEST_F(MainWindowInput, ModeButtonsChooseTheToolAndShowItsHelp) {
  TForm1& window = Start();
  // The special form is chosen in its dialog first.
  Prompts.SpecialFormAnswer = TSpecialForm{};
  for (const TModeButton& mode : ModeButtons()) {
    QAbstractButton* button = window.ModeBar().Button(mode.Tool);
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isHidden()) << mode.Tag;
    // Away from the dimension button's corner, where its menu opens.
    QTest::mouseClick(button, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(Page().ToolMode, mode.Tool) << mode.Tag;
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(window.Status().L_Hilfe1->text(), UiText(*mode.FirstHelp, 0));
  }
  QTest::mouseClick(window.ModeBar().Button(tmRectangle), Qt::LeftButton);
  EXPECT_EQ(window.Status().L_Hilfe2->text(),
            "<Shift> erzwingt Quadrat, <Strg> schaltet Rasterfang aus, <Leertaste> = Zoomen");
  // The zoom tool has no second line.
  QTest::mouseClick(window.ModeBar().Button(tmZoom), Qt::LeftButton);
  EXPECT_EQ(window.Status().L_Hilfe2->text(), "");
  EXPECT_EQ(window.ModeBar().Button(tmRectangle)->isChecked(), false);
}

TEST_F(MainWindowInput, TheDimensionButtonsCornerOpensTheKindMenu) {
  TForm1& window = Start();
  TDimensionButton* button = window.ModeBar().DimensionButton();
  ASSERT_FALSE(button->isHidden());
  const QIcon standard = button->icon();
  QMenu* menu = window.ModeBar().DimensionMenu();
  // 15 pixels from the corner, counted together, still opens the menu; 16 does not.
  EXPECT_TRUE(button->InMenuZone({button->width() - 8, button->height() - 7}));
  EXPECT_FALSE(button->InMenuZone({button->width() - 8, button->height() - 8}));

  QTest::mouseClick(button, Qt::LeftButton, {}, {button->width() - 3, button->height() - 3});
  EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
  EXPECT_EQ(Page().ToolMode, tmStandard);
  QStringList kinds;
  for (QAction* action : menu->actions())
    kinds << action->text();
  EXPECT_EQ(kinds, QStringList({"Standard", "Radial", "Durchmesser", "Winkel"}));
  menu->actions()[1]->trigger();
  menu->hide();
  EXPECT_EQ(window.ModeBar().DimensionKind(), 1);
  EXPECT_EQ(Page().ToolMode, tmDimension);
  EXPECT_NE(button->icon().cacheKey(), standard.cacheKey());
}
} // namespace

namespace {
using MainWindowDrawing = MainWindowTest;

TEST_F(MainWindowDrawing, BuildingALineLocksTheWindowUntilItIsEnded) {
  TForm1& window = Start();
  QTest::mouseClick(window.ModeBar().Button(tmLines), Qt::LeftButton);
  TEditor& page = Page();
  page.SetZoom(1);
  page.SetScrollPosition({0, 0});
  QTest::mouseMove(&page, {100, 100});
  QTest::mouseClick(&page, Qt::LeftButton, {}, {100, 100});
  EXPECT_TRUE(page.Building);
  EXPECT_FALSE(window.menuBar()->isEnabled());
  EXPECT_FALSE(window.ModeBar().isEnabled());
  EXPECT_FALSE(window.PageTabs().isEnabled());
  QTest::mouseMove(&page, {200, 100});
  QTest::mouseClick(&page, Qt::LeftButton, {}, {200, 100});
  QTest::mouseMove(&page, {260, 160});
  const QString folder = qEnvironmentVariable("VELTO_PICTURE_DIR");
  if (!folder.isEmpty())
    window.grab().save(QDir(folder).filePath(QStringLiteral("window_building.png")));
  QTest::mouseClick(&page, Qt::RightButton, {}, {260, 160});
  EXPECT_FALSE(page.Building);
  EXPECT_TRUE(window.menuBar()->isEnabled());
  EXPECT_TRUE(window.ModeBar().isEnabled());
  ASSERT_EQ(page.Page().Elements.size(), 1u);
  // The tool stays for the next line; a right click with nothing built returns to the
  // standard tool.
  EXPECT_EQ(window.ModeBar().ShownTool(), tmLines);
  QTest::mouseClick(&page, Qt::RightButton, {}, {300, 300});
  EXPECT_EQ(page.ToolMode, tmStandard);
  EXPECT_EQ(window.ModeBar().ShownTool(), tmStandard);
}
} // namespace
