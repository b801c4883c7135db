// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1TestSupport.h"

#include "ComponentStatusBar.h"
#include "HoverLabel.h"
#include "NumberEntry.h"
#include "PresetImages.h"
#include "StatusFormat.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {
using MainWindowStatus = MainWindowTest;

// Rewrites a number written with a point in the current locale's spelling, so the expected texts
// hold on any test machine; under a German locale, for example, "12.5" becomes "12,5".
QString Decimal(const char* number) {
  return QString::fromLatin1(number).replace('.', QLocale().decimalPoint());
}

// The label shows the zoom times 333, rounded to hundredths: 0.3 × 333 = 99.9, which rounds to 100
// and shows as 1.00. Answering 1 sets the zoom back to 1 / 3.33.
TEST_F(MainWindowStatus, TheZoomEntrySpeaksOfZoomTimes333) {
  TForm1& window = Start();
  Page().SetZoom(0.3);
  EXPECT_EQ(window.Status().L_Zoom->text(), "Zoom:   " + Decimal("1.00"));
  // Only one answer is queued. The second click finds the queue empty, and AskNumber then returns
  // no number, which stands for Cancel.
  Prompts.Numbers = {1.0};
  QTest::mouseClick(window.Status().L_Zoom, Qt::LeftButton);
  ASSERT_EQ(Prompts.NumberQuestions.size(), 1u);
  const TTestPrompts::TNumberQuestion& asked = Prompts.NumberQuestions[0];
  EXPECT_EQ(asked.Title, "Zoomfaktor:");
  EXPECT_DOUBLE_EQ(asked.Value, 1); // round(0.3 × 333) / 100
  // The prompt's range is 0.17 to 99.9 in the label's own units.
  EXPECT_DOUBLE_EQ(asked.Min, 0.17);
  EXPECT_DOUBLE_EQ(asked.Max, 99.9);
  EXPECT_NEAR(Page().Zoom(), 0.3003, 1e-6); // 1 / 3.33

  // Cancelled, the zoom stays.
  QTest::mouseClick(window.Status().L_Zoom, Qt::LeftButton);
  EXPECT_NEAR(Page().Zoom(), 0.3003, 1e-6);
}

// Each case starts a fresh window in the case's language and triggers one item of one of the two
// snap menus. Language 0, 1 and 2 give the German, English and French texts seen in the captions
// and titles.
TEST_F(MainWindowStatus, AngleSnapMenusSetTheirOwnAngle) {
  struct TCase {
    int Language;
    bool Rotation;
    int Item; // index in the menu: 5°, 10°, 15°, 30°, 45°, 90°, ..., off
    // This is the answer queued for the number prompt. It is nullopt where the item offers a fixed
    // angle and must not ask.
    std::optional<double> Typed;
    // This is the expected setting in tenths of a degree: 12.5 typed gives 125, 90 gives 900, and
    // the fixed item 15° gives 150.
    int Stored;
    QString Caption;
    // An empty title means the item must not ask for a number at all.
    QString Title;
  };
  const TCase cases[] = {
      {0, false, 6, 12.5, 125, Decimal("12.5") + "°", "Winkelfang ... °"},
      {0, false, 6, 0, 0, "Aus", "Winkelfang ... °"},
      {1, false, 6, 0, 0, "Off", "Angle snap ... °"},
      {2, true, 6, 90, 900, "90°", "Angle de rotation aimanté ... °"},
      {0, true, 2, std::nullopt, 150, "15°", ""},
      {1, true, 7, std::nullopt, 0, "Off", ""},
      {0, false, 0, std::nullopt, 50, "5°", ""},
  };
  for (const TCase& c : cases) {
    TForm1& window = Start({}, c.Language);
    EditorSettings().AngleSnap = 450;
    EditorSettings().RotationAngleSnap = 300;
    // Prompts belongs to the fixture and outlives each Start, so the questions left from the
    // previous case must be cleared here.
    Prompts.NumberQuestions.clear();
    Prompts.Numbers = {c.Typed};
    QToolButton* button =
        c.Rotation ? window.Status().SB_DrehWinkelfang : window.Status().SB_Winkelfang;
    // The action is triggered directly instead of opening the menu, so the test does not depend on
    // how the menu pops up.
    button->menu()->actions().at(c.Item)->trigger();
    EXPECT_EQ(c.Rotation ? EditorSettings().RotationAngleSnap : EditorSettings().AngleSnap,
              c.Stored);
    // The other angle stays.
    EXPECT_EQ(c.Rotation ? EditorSettings().AngleSnap : EditorSettings().RotationAngleSnap,
              c.Rotation ? 450 : 300);
    EXPECT_EQ(button->text(), c.Caption);
    if (c.Title.isEmpty()) {
      EXPECT_TRUE(Prompts.NumberQuestions.empty());
    } else {
      ASSERT_EQ(Prompts.NumberQuestions.size(), 1u);
      EXPECT_EQ(Prompts.NumberQuestions[0].Title, c.Title);
      // The start value is the stored setting divided by ten: 300 gives 30 for rotation, and 450
      // gives 45 otherwise.
      EXPECT_DOUBLE_EQ(Prompts.NumberQuestions[0].Value, c.Rotation ? 30 : 45);
      EXPECT_DOUBLE_EQ(Prompts.NumberQuestions[0].Max, 90);
    }
  }
}

TEST_F(MainWindowStatus, AngleSnapMenusCheckTheCurrentAngle) {
  TForm1& window = Start();
  QMenu* menu = window.Status().SB_Winkelfang->menu();
  // The menu sets its check marks when it is about to show, so the signal is emitted before the
  // checked texts are read. Exactly one text is expected each time.
  const auto checked = [menu] {
    emit menu->aboutToShow();
    QStringList texts;
    for (QAction* action : menu->actions())
      if (action->isChecked()) texts << action->text();
    return texts;
  };
  EditorSettings().AngleSnap = 450;
  EXPECT_EQ(checked(), QStringList{"45°"});
  EditorSettings().AngleSnap = 0;
  EXPECT_EQ(checked(), QStringList{"Aus"});
  // An angle typed in is none of the offered ones.
  EditorSettings().AngleSnap = 125;
  EXPECT_EQ(checked(), QStringList{"..."});
}

// A click turns the setting off, unchecks the button and swaps the picture. A second click must
// restore both the setting and the first picture.
TEST_F(MainWindowStatus, SnapButtonsToggleTheirSettingAndPicture) {
  TForm1& window = Start();
  struct TCase {
    QToolButton* Button;
    bool* Setting;
  };
  const TCase cases[] = {{window.Status().SB_RasterFang, &EditorSettings().GridSnap},
                         {window.Status().SB_Gummiband, &EditorSettings().RubberBand},
                         {window.Status().SB_AnschlussFang, &EditorSettings().ConnectionSnap}};
  for (const TCase& c : cases) {
    ASSERT_TRUE(*c.Setting);
    // The icon is rendered at a fixed 20×20 size so the on and off pictures can be compared pixel
    // for pixel.
    const QImage on = c.Button->icon().pixmap(20, 20).toImage();
    QTest::mouseClick(c.Button, Qt::LeftButton);
    EXPECT_FALSE(*c.Setting);
    EXPECT_FALSE(c.Button->isChecked());
    EXPECT_NE(c.Button->icon().pixmap(20, 20).toImage(), on);
    QTest::mouseClick(c.Button, Qt::LeftButton);
    EXPECT_TRUE(*c.Setting);
    EXPECT_EQ(c.Button->icon().pixmap(20, 20).toImage(), on);
  }
}

// In these cases the shown grid equals the pitch divided by ten times the scale. For example, 50 /
// 10 × 100 = 500 and 1 / 10 × 0.333 ≈ 0.03. The unit text follows the factor: 1 mm, 10 cm, 1000 m
// and 1000000 km. The unknown factor 7 falls back to mm.
TEST_F(MainWindowStatus, ThePageLabelsFollowThePage) {
  TForm1& window = Start();
  TPageData& page = Page().Page();
  struct TCase {
    int Pitch;
    double Scale;
    int Unit;
    QString Grid;
    QString ScaleText;
    QString UnitText;
  };
  const TCase cases[] = {
      {10, 1, 1, "Raster: 1 mm", "1:1", "mm"},
      {25, 1, 1, "Raster: " + Decimal("2.5") + " mm", "1:1", "mm"},
      {10, 0.5, 10, "Raster: " + Decimal("0.5") + " cm", "1:" + Decimal("0.5"), "cm"},
      {1, 0.333, 1000, "Raster: " + Decimal("0.03") + " m", "1:" + Decimal("0.333"), "m"},
      {50, 100, 1000000, "Raster: 500 km", "1:100", "km"},
      {10, 1, 7, "Raster: 1 mm", "1:1", "mm"},
  };
  for (const TCase& c : cases) {
    page.GridPitch = c.Pitch;
    page.Scale = c.Scale;
    page.UnitFactor = c.Unit;
    Page().SetZoom(0.5); // reports the zoom, and the labels follow
    EXPECT_EQ(window.Status().L_Raster->text(), c.Grid);
    EXPECT_EQ(window.Status().L_Massstab->text(), c.ScaleText);
    EXPECT_EQ(window.Status().L_Einheit->text(), c.UnitText);
  }
  // With the fourth argument 1 or 2, the English and French captions are used, each padded with
  // its own number of spaces.
  EXPECT_EQ(GridText(10, 1, 1, 1), "Grid:     1 mm");
  EXPECT_EQ(GridText(10, 1, 1, 2), "Grille:    1 mm");
}

TEST_F(MainWindowStatus, PresetButtonsShowThePresets) {
  const QColor face(0xD4, 0xD0, 0xC8);
  TLineStyleDefaults line;
  line.PenColor = 0x0000FF; // red
  line.PenWidth = 30;       // drawn one unit wide whatever the preset says
  // The red pixels must all lie on the middle row 9 of the 18 rows, between x 4 and 30. This shows
  // the line is drawn one pixel thick across the image, with the background colour left around it.
  const QImage lineImage = LinePresetImage({34, 18}, line, face);
  ASSERT_EQ(lineImage.size(), QSize(34, 18));
  int red = 0;
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 34; ++x)
      if (lineImage.pixelColor(x, y) == QColor(Qt::red)) {
        ++red;
        EXPECT_EQ(y, 9);
        EXPECT_GE(x, 4);
        EXPECT_LE(x, 30);
      }
  EXPECT_GE(red, 25);
  EXPECT_EQ(lineImage.pixelColor(1, 1), face);

  TShapeStyleDefaults fill;
  fill.NoFill = false;
  fill.FillColor = 0xFF0000; // blue
  fill.PenColor = 0x000000;
  const QImage fillImage = FillPresetImage({30, 16}, fill, face, 2);
  // The last argument scales the image: 30×16 at 2 gives 60×32. The centre pixel is the fill, and
  // the corner keeps the background.
  EXPECT_EQ(fillImage.size(), QSize(60, 32));
  EXPECT_EQ(fillImage.pixelColor(30, 16), QColor(Qt::blue));
  EXPECT_EQ(fillImage.pixelColor(0, 0), face);

  // The window shows the presets read at start.
  {
    // The settings file is written and closed, when the block ends, before Start, so the window
    // reads it at start. Its value 255 is the same red as 0x0000FF above, and the line preset
    // button's middle row must show it.
    QFile ini(SettingsFile());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Default]\r\nLD_C1=255\r\n");
  }
  TForm1& window = Start();
  const QImage shown = window.Status()
                           .SB_LinienVorgabe->icon()
                           .pixmap(window.Status().SB_LinienVorgabe->iconSize())
                           .toImage();
  bool anyRed = false;
  for (int x = 0; x < shown.width(); ++x)
    anyRed |= shown.pixelColor(x, shown.height() / 2) == QColor(Qt::red);
  EXPECT_TRUE(anyRed);
}

// The entry takes both the locale's decimal sign and a point, and ignores surrounding spaces. It
// rejects text, empty input and values outside 0 to 90. Because a point is always read as a
// decimal sign, "1.000" means 1. The OK button is enabled exactly when there is a value.
TEST(NumberEntry, TakesTheLocalesNumbersAndAPointWithinItsRange) {
  const QString comma = Decimal("12.5");
  struct TCase {
    QString Text;
    std::optional<double> Value;
  };
  const TCase cases[] = {
      {comma, 12.5},          {"12.5", 12.5},       {" 90 ", 90},           {"0", 0},
      {"90.5", std::nullopt}, {"-1", std::nullopt}, {"zwei", std::nullopt}, {"", std::nullopt},
      {"1.000", 1}, // never a thousand
  };
  // The arguments are the title, the start value 45, and the range 0 to 90.
  TNumberEntry entry(nullptr, "Winkelfang ... °", 45, 0, 90);
  EXPECT_EQ(entry.Edit()->text(), "45");
  EXPECT_EQ(entry.windowTitle(), "Winkelfang ... °");
  for (const TCase& c : cases) {
    entry.Edit()->clear();
    QTest::keyClicks(entry.Edit(), c.Text);
    EXPECT_EQ(entry.Value(), c.Value) << c.Text.toStdString();
    EXPECT_EQ(entry.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled(),
              c.Value.has_value())
        << c.Text.toStdString();
  }
  // EntryText writes the number in the locale's spelling without trailing zeros, so 1 becomes
  // plain "1".
  EXPECT_EQ(EntryText(0.3003), Decimal("0.3003"));
  EXPECT_EQ(EntryText(1), "1");
}
} // namespace
