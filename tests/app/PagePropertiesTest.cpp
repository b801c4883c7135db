// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1TestSupport.h"

#include "CommandTable.h"
#include "PagePropertiesDialog.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>

namespace {
using PagePropertiesCommand = MainWindowTest;

TEST(PageFormat, SizesOfEveryFormat) {
  // Each row gives the portrait size of one format. Index 0 has no size, and PageFormatSize
  // returns an empty QSize for it.
  const int expected[PageFormatCount][2] = {{0, 0},     {841, 1189}, {594, 840}, {420, 594},
                                            {297, 420}, {210, 297},  {148, 209}, {250, 354},
                                            {176, 249}, {324, 458},  {229, 324}, {162, 229}};
  EXPECT_TRUE(PageFormatSize(0, true).isEmpty());
  for (int i = 1; i < PageFormatCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(PageFormatSize(i, true), QSize(expected[i][0], expected[i][1]));
    // Passing false swaps the two sides, which gives the landscape size.
    EXPECT_EQ(PageFormatSize(i, false), QSize(expected[i][1], expected[i][0]));
  }
}

TEST(PagePropertiesDialog, FormatsOrientationAndFreeSizes) {
  TPageProperties start;
  start.Name = "Netz";
  start.Description = "Zeile 1\nZeile 2";
  TPagePropertiesDialog dialog(0, start);
  // Default properties show A4 in landscape. The name field takes at most 30 characters, the same
  // length new page names are cut to.
  EXPECT_EQ(dialog.CB_Format->currentText(), QStringLiteral("A4"));
  EXPECT_TRUE(dialog.RB_Landscape->isChecked());
  EXPECT_EQ(dialog.M_Description->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(dialog.E_Name->maxLength(), 30);

  dialog.RB_Portrait->click();
  EXPECT_EQ(dialog.SE_Width->value(), 210);
  EXPECT_EQ(dialog.SE_Height->value(), 297);
  // The portrait click swaps the sides to 210 x 297 and keeps A4 at index 5.
  EXPECT_EQ(dialog.CB_Format->currentIndex(), 5); // swapping keeps the format

  // setCurrentIndex does not emit activated, so the signal is sent first to run the same path as a
  // pick by the user.
  dialog.CB_Format->activated(6); // A5 as the user picks it
  dialog.CB_Format->setCurrentIndex(6);
  EXPECT_EQ(dialog.SE_Width->value(), 148);
  EXPECT_EQ(dialog.SE_Height->value(), 209);
  dialog.RB_Landscape->click();
  EXPECT_EQ(dialog.SE_Width->value(), 209);
  EXPECT_EQ(dialog.SE_Height->value(), 148);

  // A size typed in makes the format free; choosing "Frei" keeps the sizes.
  dialog.SE_Width->setValue(500);
  // Typing a width switches the combo box to index 0, "Frei", and keeps the height at 148. The
  // width must lie between 50 and 1200.
  EXPECT_EQ(dialog.CB_Format->currentIndex(), 0);
  EXPECT_EQ(dialog.CB_Format->currentText(), QStringLiteral("Frei"));
  EXPECT_EQ(dialog.SE_Height->value(), 148);
  EXPECT_EQ(dialog.SE_Width->minimum(), 50);
  EXPECT_EQ(dialog.SE_Width->maximum(), 1200);

  // The result reports format 0 with the typed width. The orientation and the description pass
  // through unchanged.
  const TPageProperties result = dialog.Properties();
  EXPECT_EQ(result.FormatIndex, 0);
  EXPECT_EQ(result.Width, 500);
  EXPECT_FALSE(result.Portrait);
  EXPECT_EQ(result.Description, start.Description);
}

TEST_F(PagePropertiesCommand, ANewPageOpensItsPropertiesAndTheyApply) {
  TForm1& window = Start();
  window.Pages().Document().PageTabNumbers = false;
  TPageProperties answer;
  answer.FormatIndex = 4;
  answer.Width = 297;
  answer.Height = 420;
  answer.Portrait = true;
  answer.Name = "Steuerung";
  answer.Description = "Schrank 2";
  // The queued answer is what the properties dialog returns. With it unset, the dialog counts as
  // cancelled.
  Prompts.PropertiesAnswer = answer;
  Prompts.InsertPositions = {1};
  window.Commands().Action(TCommandId::NewPage).trigger();
  ASSERT_EQ(Prompts.PropertiesShown.size(), 1u);
  // The dialog opens with the default name and the landscape A4 size, 297 wide and 210 high.
  EXPECT_EQ(Prompts.PropertiesShown[0].Name, QStringLiteral("Neues Blatt"));
  EXPECT_EQ(Prompts.PropertiesShown[0].Width, 297);
  EXPECT_EQ(Prompts.PropertiesShown[0].Height, 210);

  const TPageData& page = window.CurrentPage()->Page();
  EXPECT_EQ(page.Name, QStringLiteral("Steuerung"));
  EXPECT_EQ(page.FormatIndex, 4);
  EXPECT_EQ(page.Width, 297);
  EXPECT_EQ(page.Height, 420);
  EXPECT_EQ(page.Portrait, 1);
  EXPECT_EQ(page.Description, QStringLiteral("Schrank 2"));
  // The tab takes the new name with its trailing space and no number, because PageTabNumbers is
  // off.
  EXPECT_EQ(window.PageTabs().tabText(1), QStringLiteral("Steuerung "));
  // The canvas takes the new size at its zoom.
  EXPECT_GT(window.CurrentPage()->height(), window.CurrentPage()->width());

  // Cancelled, nothing changes.
  Prompts.PropertiesAnswer.reset();
  window.Commands().Action(TCommandId::PageProperties).trigger();
  EXPECT_EQ(window.CurrentPage()->Page().Name, QStringLiteral("Steuerung"));
}
} // namespace
