// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsDlg.h"
#include "DimensionPage.h"
#include "FontPresetsPage.h"
#include "SettingsPages.h"
#include "TextTablesPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
// Every page with values other than a first run's.
TSettingsDialogData Unusual() {
  // Every value differs from a first run, so a page that drops or resets a value fails the round
  // trip.
  TSettingsDialogData data;
  data.General = {false, true, false, false, true, false, true, false, false, true};
  data.Folders = {"/daten/plaene/", "/daten/Formblaetter/", "/export/"};
  data.Fonts.FollowLastUsed = false;
  data.Fonts.Presets[tpWert] = {"Liberation Mono", 33, true, false, 0x0000FF};
  // A font this system lacks; Read must still give back its name.
  data.Fonts.Presets[tpTextRect] = {"Gibt es nicht", 120, false, true, 0x00FF00};
  data.TextConstants = {"Eins", "Zwei & Drei"};
  data.Variables.Rows = {{"Kunde", "Müller"}, {"Ort", "Halle 3"}};
  data.Grid = {25, 3, 1, false};
  data.Dimensions.Pfeilwinkel = 40;
  data.Dimensions.Pfeillaenge = 12;
  // NK 1000 shows as "3" in the decimals box, per the check in the round-trip test.
  data.Dimensions.NK = 1000;
  data.Dimensions.Dezimalpunkt = false;
  data.Dimensions.Col_Masslinie = 0x0000FF;
  data.Dimensions.Fontname = "ARIAL";
  data.Dimensions.Fonthoehe = 45;
  data.Dimensions.Font_Italic = true;
  // Scale unit 1000 shows as "m"; "Zurücksetzen" later yields {"1", 1}, which is 1 mm.
  data.Scale = {"2,5", 1000};
  data.Backup = {true, 12};
  return data;
}

class SettingsDialog : public ::testing::Test {
protected:
  // Messages are collected in Told, and each test starts from the Unusual data.
  void SetUp() override {
    Dialog.OnTell = [this](const QString& text) { Told << text; };
    Dialog.Fill(Unusual());
  }
  TSettingsDlg Dialog{0};
  QStringList Told;
};

TEST_F(SettingsDialog, EveryPageShowsWhatItIsGivenAndGivesItBack) {
  const TSettingsDialogData expected = Unusual();
  const TSettingsDialogData read = Dialog.Read();
  EXPECT_EQ(read.General, expected.General);
  EXPECT_EQ(read.Folders, expected.Folders);
  EXPECT_EQ(read.Fonts, expected.Fonts); // a font this system lacks keeps its name
  EXPECT_EQ(read.TextConstants, expected.TextConstants);
  EXPECT_EQ(read.Variables.Rows, expected.Variables.Rows);
  EXPECT_EQ(read.Grid, expected.Grid);
  EXPECT_EQ(read.Dimensions, expected.Dimensions);
  EXPECT_EQ(read.Scale, expected.Scale);
  EXPECT_EQ(read.Backup, expected.Backup);
  EXPECT_EQ(Dialog.Dimensions->CB_Nachkomma->currentText(), "3");
  EXPECT_EQ(Dialog.Scale->CB_Einheit->currentText(), "m");
  EXPECT_EQ(Dialog.Backup->SE_Minuten->text(), "12 min");
}

TEST_F(SettingsDialog, ThePageTitleFollowsTheTree) {
  // Choosing any tree item switches the page and copies that item's text into the title.
  for (int page = 0; page < SettingsPageCount; ++page) {
    Dialog.TV_Seiten->setCurrentItem(Dialog.TV_Seiten->topLevelItem(page));
    EXPECT_EQ(Dialog.CurrentPage(), page);
    EXPECT_EQ(Dialog.L_Titel->text(), Dialog.TV_Seiten->topLevelItem(page)->text(0));
  }
  // Fill with a page argument also opens that page and sets its title.
  Dialog.Fill(Unusual(), spScale);
  EXPECT_EQ(Dialog.L_Titel->text(), "Maßstab");
  EXPECT_EQ(Dialog.Seiten->currentWidget(), Dialog.Scale);
}

TEST_F(SettingsDialog, AVariableDefinedTwiceKeepsTheUserOnItsPage) {
  Dialog.SelectPage(spUserVariables);
  QTableWidget& grid = *Dialog.UserVariables->Grid;
  // " kunde " differs from "Kunde" only in case and spaces, yet counts as a duplicate. The message
  // names "Kunde" and the cell is trimmed. QTRY_COMPARE polls because moving back to the page may
  // happen later.
  grid.item(1, 0)->setText(" kunde ");
  Dialog.TV_Seiten->setCurrentItem(Dialog.TV_Seiten->topLevelItem(spGrid));
  QTRY_COMPARE(Dialog.CurrentPage(), int(spUserVariables));
  ASSERT_FALSE(Told.isEmpty());
  EXPECT_TRUE(Told[0].startsWith("Die Variable \"Kunde\" ist doppelt definiert."));
  EXPECT_EQ(grid.item(1, 0)->text(), "kunde"); // trimmed
  // Nor can the dialog be confirmed.
  Dialog.show();
  // While the duplicate stands, accept is refused and the dialog stays open.
  Dialog.accept();
  EXPECT_TRUE(Dialog.isVisible());
  // After the name is made unique, leaving the page works and nothing is told.
  grid.item(1, 0)->setText("Anlage");
  Told.clear();
  Dialog.TV_Seiten->setCurrentItem(Dialog.TV_Seiten->topLevelItem(spGrid));
  EXPECT_EQ(Dialog.CurrentPage(), int(spGrid));
  EXPECT_TRUE(Told.isEmpty());
}

TEST_F(SettingsDialog, AScaleThatIsNoNumberIsRefused) {
  Dialog.SelectPage(spGeneral);
  // The scale is wrong while another page is shown; accept refuses, moves to the scale page and
  // says why.
  Dialog.Scale->E_Massstab->setText("zwei");
  Dialog.show();
  Dialog.accept();
  EXPECT_TRUE(Dialog.isVisible());
  EXPECT_EQ(Dialog.CurrentPage(), int(spScale));
  EXPECT_EQ(Told, QStringList{"\"zwei\" ist kein gültiger Maßstab."});
  // "Zurücksetzen" gives 1 mm.
  for (QPushButton* button : Dialog.Scale->findChildren<QPushButton*>())
    QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(Dialog.Read().Scale, (TScaleChoice{"1", 1}));
  Dialog.accept();
  EXPECT_FALSE(Dialog.isVisible());
  EXPECT_EQ(Dialog.result(), QDialog::Accepted);
}

TEST_F(SettingsDialog, TablesGainAndLoseRows) {
  TTextTablePage& variables = *Dialog.UserVariables;
  // The new row follows the two rows from Unusual and becomes the current one.
  QTest::mouseClick(variables.B_NeueZeile, Qt::LeftButton);
  EXPECT_EQ(variables.Grid->rowCount(), 3);
  EXPECT_EQ(variables.Grid->currentRow(), 2);
  // Five deletions on three rows still leave one row, and Read returns one empty variable.
  for (int i = 0; i < 5; ++i) {
    variables.Grid->setCurrentCell(0, 0);
    QTest::mouseClick(variables.B_ZeileLoeschen, Qt::LeftButton);
  }
  // The variables keep one row to type into.
  EXPECT_EQ(variables.Grid->rowCount(), 1);
  EXPECT_EQ(Dialog.Read().Variables.Rows, std::vector<TUserVariable>{{}});
  TTextTablePage& constants = *Dialog.TextConstants;
  constants.Grid->setCurrentCell(0, 0);
  // Deleting the first constant leaves only the second one.
  QTest::mouseClick(constants.B_ZeileLoeschen, Qt::LeftButton);
  EXPECT_EQ(Dialog.Read().TextConstants, QStringList{"Zwei & Drei"});
}

TEST_F(SettingsDialog, FontFieldsAreOpenOnlyToFixedPresets) {
  TFontPresetsPage& fonts = *Dialog.Fonts;
  EXPECT_TRUE(fonts.CB_Font->isEnabled());
  // Tab 4 holds the "Wert" preset, and selecting it shows that preset's font. The height edit
  // stays with that preset when tab 0 with its 40 is selected.
  ASSERT_EQ(fonts.TC_Art->tabText(4), "Wert");
  fonts.TC_Art->setCurrentIndex(4);
  EXPECT_EQ(fonts.CB_Font->currentText(), "Liberation Mono");
  fonts.SE_Hoehe->setValue(50);
  fonts.TC_Art->setCurrentIndex(0);
  EXPECT_EQ(fonts.SE_Hoehe->value(), 40);
  EXPECT_EQ(Dialog.Read().Fonts.Presets[tpWert].Height, 50);
  // Following the last used font disables the font fields, and Read reports FollowLastUsed.
  fonts.RB_Merken->setChecked(true);
  EXPECT_FALSE(fonts.CB_Font->isEnabled());
  EXPECT_FALSE(fonts.SE_Hoehe->isEnabled());
  EXPECT_TRUE(Dialog.Read().Fonts.FollowLastUsed);
}

TEST_F(SettingsDialog, TheDimensionPageMarksWhatTheUserChanges) {
  TDimensionPage page(1);
  page.Fill(Unusual().Dimensions);
  EXPECT_EQ(page.ChangedFields(), 0u);
  // As presets nothing is marked.
  page.SE_Pfeilwinkel->setValue(20);
  EXPECT_EQ(page.ChangedFields(), 0u);
  page.SetMultiEdit(true);
  page.SE_Pfeillaenge->setValue(30);
  page.CB_Fett->setChecked(true);
  // Only the two fields changed after multi-edit count; the earlier arrow angle change does not.
  EXPECT_EQ(page.ChangedFields(), unsigned(dfArrowLength | dfBold));
  EXPECT_EQ(page.SE_Pfeillaenge->palette().color(QPalette::Base), QColor(0xA6, 0xCA, 0xF0));
  page.ClearMarks();
  EXPECT_EQ(page.ChangedFields(), 0u);
  EXPECT_NE(page.SE_Pfeillaenge->palette().color(QPalette::Base), QColor(0xA6, 0xCA, 0xF0));

  // The standard values count as changes where they differ.
  QTest::mouseClick(page.B_Default, Qt::LeftButton);
  const TDimensionPresets standard;
  EXPECT_EQ(page.Read(), standard);
  EXPECT_TRUE(page.ChangedFields() & dfArrowAngle);
  EXPECT_TRUE(page.ChangedFields() & dfDecimalPlaces);
  EXPECT_FALSE(page.ChangedFields() & dfExtensionColor);

  // "Alle Bemassungen ändern" shows only where it can act, and hands over the fields.
  page.show();
  // The button stays hidden while no OnChangeAll handler is set, and its visibility is settled on
  // showing, hence the hide and show.
  EXPECT_FALSE(page.B_AlleAendern->isVisible());
  std::optional<TDimensionPresets> all;
  page.OnChangeAll = [&](const TDimensionPresets& presets) { all = presets; };
  page.hide();
  page.show();
  ASSERT_TRUE(page.B_AlleAendern->isVisible());
  QTest::mouseClick(page.B_AlleAendern, Qt::LeftButton);
  // The handler receives the page's current values, here the standard ones.
  EXPECT_EQ(all, standard);
  EXPECT_FALSE(page.PB_Vorschau->pixmap().isNull());
}
} // namespace
