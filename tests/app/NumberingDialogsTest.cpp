// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoNum2Dlg.h"
#include "AutoNumDlg.h"
#include "WertDlg.h"
#include "WertEingabeDlg.h"

#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The constructor gets the page names and the current page, so the current page, row 1, starts
// selected. The first name is stored trimmed: " Schaltplan " is listed as "Schaltplan".
TEST(NumberingDialogs, ThePageChoiceStartsAtTheCurrentPageAndToggles) {
  TAutoNumDlg dialog({" Schaltplan ", "Netzteil", "Ausgang"}, 1, 0);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.windowTitle(), "Automatische Bauteilnummerierung");
  EXPECT_EQ(dialog.LB_Blaetter->item(0)->text(), "Schaltplan");
  EXPECT_EQ(dialog.SelectedPages(), std::vector<int>({1}));
  QListWidget& list = *dialog.LB_Blaetter;
  // The click lands on the viewport at the centre of the row, so the list's own click handling
  // decides the selection. Calling setSelected would bypass that handling.
  const auto click = [&](int row) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(row)).center());
  };
  // Plain clicks toggle rows instead of replacing the selection: clicking row 2 adds it to {1},
  // and clicking row 1 again removes it, leaving {2}.
  click(2);
  EXPECT_EQ(dialog.SelectedPages(), std::vector<int>({1, 2}));
  click(1);
  EXPECT_EQ(dialog.SelectedPages(), std::vector<int>({2}));
  // SelectedPages lists the indices in ascending order, so selecting all three rows gives {0, 1,
  // 2}.
  QTest::mouseClick(dialog.B_AlleAuswaehlen, Qt::LeftButton);
  EXPECT_EQ(dialog.SelectedPages(), std::vector<int>({0, 1, 2}));
  QTest::mouseClick(dialog.B_AuswahlEntfernen, Qt::LeftButton);
  EXPECT_TRUE(dialog.SelectedPages().empty());

  // The component list asks the same question under its own title.
  dialog.ShowAs(QStringLiteral("Stückliste erstellen"), QIcon());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Stückliste erstellen"));
}

TEST(NumberingDialogs, TheGridIsOnlyOfferedWhenSorting) {
  // The stored grid of 250 shows as 25 in the spin box, so the box shows a tenth of the Grid
  // setting.
  TAutoNum2Dlg dialog({TRenumberSort::Rows, 250}, 1, nullptr);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.windowTitle(), "Renumber");
  EXPECT_TRUE(dialog.RB_Zeilen->isChecked());
  EXPECT_EQ(dialog.SE_Raster->value(), 25);
  EXPECT_TRUE(dialog.GB_Raster->isEnabled());
  // A click on the round button itself.
  const auto click = [](QRadioButton* button) {
    // The point 6 pixels from the left edge at half height lies on the indicator, not on the
    // caption.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  };
  click(dialog.RB_Keine);
  EXPECT_FALSE(dialog.GB_Raster->isEnabled());
  click(dialog.RB_Spalten);
  EXPECT_TRUE(dialog.GB_Raster->isEnabled());
  // QSpinBox clamps 60 to its maximum. Settings() then reports 500, which is ten times that
  // maximum of 50.
  dialog.SE_Raster->setValue(60); // beyond the range
  EXPECT_EQ(dialog.Settings().Sort, TRenumberSort::Columns);
  EXPECT_EQ(dialog.Settings().Grid, 500);
}

TEST(NumberingDialogs, TheValueRequestGivesTheTypedValue) {
  // The dialog opens with the given value in the field and the focus on it. Return in the field
  // accepts the dialog, and Value() returns the edited text.
  TWertDlg dialog("10k", 2);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.windowTitle(), "Type/valeur");
  EXPECT_EQ(dialog.E_Wert->text(), "10k");
  EXPECT_TRUE(dialog.E_Wert->hasFocus());
  dialog.E_Wert->clear();
  QTest::keyClicks(dialog.E_Wert, "4k7");
  QTest::keyClick(dialog.E_Wert, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Value(), "4k7");
}

TEST(NumberingDialogs, TheNumberEntryRefusesNumbersOutOfRange) {
  TWertEingabeDlg dialog;
  dialog.Minimum = 0;
  dialog.Maximum = 90;
  dialog.SetValue(15);
  QStringList refused;
  dialog.OnRefused = [&](const QString& message) { refused << message; };
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // The starting value is shown fully selected, so anything typed replaces it.
  EXPECT_EQ(dialog.Edit->selectedText(), "15");
  struct Case {
    const char* Typed;
    bool Accepted;
    double Value;
  };
  // Both bounds are inclusive, so 0 and 90 pass. A decimal comma is read, so "45,5" gives 45.5.
  // Text that is not a number is refused like a value outside the range.
  const Case cases[] = {{"120", false, 0}, {"-0,5", false, 0},   {"abc", false, 0},
                        {"90", true, 90},  {"45,5", true, 45.5}, {"0", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    refused.clear();
    // The result is reset to Rejected and the dialog shown again for each case. An accepted case
    // hides the dialog and leaves Accepted behind, which would otherwise carry into the next case.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    dialog.Edit->setText(c.Typed);
    QTest::keyClick(dialog.Edit, Qt::Key_Return);
    EXPECT_EQ(dialog.result() == QDialog::Accepted, c.Accepted);
    // A refused value keeps the dialog open, and OnRefused is called exactly once with a message
    // that names both bounds.
    EXPECT_EQ(dialog.isVisible(), !c.Accepted);
    if (c.Accepted) {
      EXPECT_EQ(dialog.Value(), c.Value);
      EXPECT_TRUE(refused.isEmpty());
    } else {
      EXPECT_EQ(refused, QStringList({"Der Wert muss zwischen 0 ... 90 liegen."}));
    }
  }
}
} // namespace
