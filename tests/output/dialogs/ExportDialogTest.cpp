// SPDX-License-Identifier: GPL-3.0-or-later
// The export and clipboard dialogs fill from their settings, follow the user's clicks with
// their labels and give back what was chosen.
#include "../../elements/ElementTestSupport.h"

#include "ClipboardExportDialog.h"
#include "ExportDialog.h"
#include "PageData.h"
#include "Polyline.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

namespace {
using ExportDialog = ElementTest;

// Gives the position of a file type in ExportFileTypes. The test uses it as the index into
// RB_Type, so the buttons are taken to follow that array's order.
size_t IndexOf(TExportFileType type) {
  return size_t(std::find(std::begin(ExportFileTypes), std::end(ExportFileTypes), type) -
                std::begin(ExportFileTypes));
}

// Builds a page holding one polyline from (200,300) to (1200,800), selected or not, and returns
// what the export dialog works on.
TExportSubject Subject(bool selected) {
  TPageData page;
  auto wire = std::make_unique<TPolyline>();
  wire->Points = {{200, 300}, {1200, 300}, {1200, 800}};
  wire->Selected = selected;
  page.Elements.push_back(std::move(wire));
  return ExportSubjectOf(page);
}

// The first argument 1 gives the English texts.
TEST_F(ExportDialog, LabelsAndGroupsFollowTheChoices) {
  TExportDialog dialog(1, TExportSettings{}, Subject(true));
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Export");
  // GIF at first: in colour, which it cannot change.
  EXPECT_TRUE(dialog.RB_Type[IndexOf(TExportFileType::Gif)]->isChecked());
  EXPECT_TRUE(dialog.RB_Colored->isChecked());
  EXPECT_FALSE(dialog.GB_Color->isEnabled());
  // At the default 150 dpi the whole page is 1754 x 1240 pixels; 300 dpi below doubles both to
  // 3508 x 2480.
  EXPECT_EQ(dialog.L_Pixels->text(), "1754 x 1240");
  EXPECT_EQ(dialog.L_Dpi->text(), "150 dpi");

  QTest::mouseClick(dialog.RB_Type[IndexOf(TExportFileType::Bmp)], Qt::LeftButton);
  EXPECT_TRUE(dialog.GB_Color->isEnabled());
  QTest::mouseClick(dialog.RB_BlackWhite, Qt::LeftButton);
  EXPECT_FALSE(dialog.Settings().Colored);
  // Choosing GIF forces colour again, and BMP chosen after it keeps that colour.
  QTest::mouseClick(dialog.RB_Type[IndexOf(TExportFileType::Gif)], Qt::LeftButton);
  EXPECT_TRUE(dialog.RB_Colored->isChecked());
  QTest::mouseClick(dialog.RB_Type[IndexOf(TExportFileType::Bmp)], Qt::LeftButton);
  EXPECT_TRUE(dialog.RB_Colored->isChecked()) << "BMP keeps the colour until changed";

  dialog.TB_Dpi->setValue(300);
  EXPECT_EQ(dialog.L_Dpi->text(), "300 dpi");
  EXPECT_EQ(dialog.L_Pixels->text(), "3508 x 2480");
  QTest::mouseClick(dialog.RB_Selection, Qt::LeftButton);
  const QLocale locale;
  // The size of the selection is formatted in the system locale, so the decimal mark follows it.
  // At 300 dpi it is 1276 x 685 pixels.
  EXPECT_EQ(dialog.L_Original->text(),
            locale.toString(108.0, 'f', 1) + " mm x " + locale.toString(58.0, 'f', 1) + " mm");
  EXPECT_EQ(dialog.L_Pixels->text(), "1276 x 685");

  // SVG has no pixel size, so the size group is disabled and the pixel label hidden. The chosen
  // dpi and area still stay in the settings.
  QTest::mouseClick(dialog.RB_Type[IndexOf(TExportFileType::Svg)], Qt::LeftButton);
  EXPECT_FALSE(dialog.GB_Size->isEnabled());
  EXPECT_TRUE(dialog.L_Pixels->isHidden());
  EXPECT_FALSE(dialog.L_Original->isHidden());
  const TExportSettings chosen = dialog.Settings();
  EXPECT_EQ(chosen.Type, TExportFileType::Svg);
  EXPECT_EQ(chosen.Dpi, 300);
  EXPECT_EQ(chosen.Area, TExportArea::SelectedElements);
}

// Language 0 gives German texts. A last area of SelectedElements falls back to the whole page when
// nothing is selected.
TEST_F(ExportDialog, TheSelectionIsOfferedOnlyWhenThereIsOne) {
  TExportSettings last;
  last.Area = TExportArea::SelectedElements;
  last.Type = TExportFileType::Png;
  TExportDialog dialog(0, last, Subject(false));
  EXPECT_EQ(dialog.windowTitle(), "Schaltplan exportieren");
  EXPECT_FALSE(dialog.RB_Selection->isEnabled());
  EXPECT_TRUE(dialog.RB_WholePage->isChecked());
  EXPECT_EQ(dialog.Settings().Area, TExportArea::WholePage);
  EXPECT_EQ(dialog.RB_Selection->text(), "Nur markierte Elemente");
}

TEST_F(ExportDialog, TheClipboardDialogPreselectsTheSelection) {
  // Language 2 gives French texts. With a selection present, the selection is preselected even
  // though the settings passed false.
  TClipboardExportDialog withSelection(2, {150, false}, true);
  withSelection.show();
  EXPECT_EQ(withSelection.windowTitle(), "Copier vers Presse-Papiers");
  EXPECT_TRUE(withSelection.RB_Selection->isChecked());
  // Button 1 is 150 dpi and button 0 is 75 dpi, which Settings returns together with the selection
  // choice.
  EXPECT_TRUE(withSelection.RB_Dpi[1]->isChecked());
  EXPECT_EQ(withSelection.RB_Dpi[1]->text(), "150 dpi");
  QTest::mouseClick(withSelection.RB_Dpi[0], Qt::LeftButton);
  EXPECT_EQ(withSelection.Settings(), (TClipboardExportSettings{75, true}));

  // Default settings give 300 dpi, and RB_All is checked when there is no selection.
  TClipboardExportDialog without(1, TClipboardExportSettings{}, false);
  EXPECT_FALSE(without.RB_Selection->isEnabled());
  EXPECT_TRUE(without.RB_All->isChecked());
  EXPECT_EQ(without.Settings(), (TClipboardExportSettings{300, false}));
}
} // namespace
