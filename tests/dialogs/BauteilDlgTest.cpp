// SPDX-License-Identifier: GPL-3.0-or-later
#include "BauteilDlg.h"
#include "BTFontDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Component fields with automatic numbering and two contacts, used as the starting state of the
// dialog tests.
TComponentFields Relay() {
  TComponentFields fields;
  fields.Identifier = "K";
  fields.AutoNumber = true;
  fields.Value = "24V";
  fields.Contacts = {{"A1", "A1"}, {"13", "13"}};
  return fields;
}

TEST(ComponentDialog, SeveralComponentsMarkWhatTheUserChanged) {
  TBauteilDlg dialog(1, Relay(), true, false);
  dialog.show();
  // Filling the dialog from the fields counts as no change, so nothing is marked after
  // construction.
  EXPECT_EQ(dialog.Marks(), 0u) << "filling marks nothing";
  EXPECT_FALSE(dialog.CB_Parent->isEnabled());
  EXPECT_TRUE(dialog.B_Editor->isHidden()) << "no editor was offered";

  dialog.E_Wert->selectAll();
  QTest::keyClicks(dialog.E_Wert, "10k");
  QTest::mouseClick(dialog.CB_WertSichtbar, Qt::LeftButton);
  // Only the two fields the user touched are marked. The identifier stays unmarked even though the
  // dialog was filled with it.
  EXPECT_EQ(dialog.Marks(), TComponentFieldMarks(cfValue | cfShowValue));
  // A marked field gets the base colour A6CAF0 in its palette, and an unmarked one keeps its own.
  EXPECT_EQ(dialog.E_Wert->palette().color(QPalette::Base), QColor(0xA6, 0xCA, 0xF0));
  EXPECT_NE(dialog.E_Bezeichner->palette().color(QPalette::Base), QColor(0xA6, 0xCA, 0xF0));
  const TComponentFields fields = dialog.Fields();
  EXPECT_EQ(fields.Value, "10k");
  EXPECT_FALSE(fields.ShowValue);
  EXPECT_EQ(fields.Contacts, Relay().Contacts);

  // One component marks nothing.
  TBauteilDlg single(1, Relay(), false, true);
  QTest::keyClicks(single.E_Wert, "x");
  // Built with the other argument pair, the dialog marks nothing even after typing.
  EXPECT_EQ(single.Marks(), 0u);
}

TEST(ComponentDialog, ContactsGridCopiesAndTheIdentifierTakes200TypedCharacters) {
  TBauteilDlg dialog(1, Relay(), false, true);
  QStringList told;
  // OnTell collects what the dialog tells the user instead of showing it.
  dialog.OnTell = [&](const QString& text) { told << text; };
  dialog.show();
  EXPECT_FALSE(dialog.ContactsShown());
  QTest::mouseClick(dialog.B_Kontakte, Qt::LeftButton);
  EXPECT_TRUE(dialog.ContactsShown());
  QTest::mouseClick(dialog.B_Zwischenablage, Qt::LeftButton);
  // The copied grid has a tab between columns and CR LF after every row, the last included.
  EXPECT_EQ(QApplication::clipboard()->text(), "A1\tA1\r\n13\t13\r\n");
  EXPECT_EQ(told, QStringList{"The contact data is now in the clipboard"});

  dialog.E_Bezeichner->clear();
  QTest::keyClicks(dialog.E_Bezeichner, QString(210, u'x'));
  // Of the 210 typed characters only IdentifierTyped, that is 200, are accepted.
  EXPECT_EQ(dialog.E_Bezeichner->text().size(), TBauteilDlg::IdentifierTyped);

  // The "..." buttons replace the text with what the extended entry gives, which may be
  // longer than typing allows and is still shortened by hand.
  QString given;
  // Returning a value means the extended entry gave a text, and that text replaces the field.
  dialog.OnExtendedText = [&](const QString&, int, int) { return std::optional(given); };
  given = QString(230, u'y');
  QTest::mouseClick(dialog.B_Bezeichner, Qt::LeftButton);
  EXPECT_EQ(dialog.E_Bezeichner->text(), given);
  dialog.E_Bezeichner->end(false);
  QTest::keyClick(dialog.E_Bezeichner, Qt::Key_Backspace);
  QTest::keyClicks(dialog.E_Bezeichner, "zz");
  // The field holds 230 characters; one backspace leaves 229, and "zz" is refused because 229 is
  // still above the typing limit.
  EXPECT_EQ(dialog.E_Bezeichner->text().size(), 229);
  given = "24V<Ort>";
  QTest::mouseClick(dialog.B_Wert, Qt::LeftButton);
  EXPECT_EQ(dialog.Fields().Value, "24V<Ort>");

  // Without contacts there is no grid to open.
  TBauteilDlg plain(1, TComponentFields{}, false, true);
  // With an empty contact list the button that opens the grid is disabled.
  EXPECT_FALSE(plain.B_Kontakte->isEnabled());
}

TEST(InscriptionDialog, HeightsComeFromTheSpinEditsAndSelectedIsTheDefault) {
  TInscriptionFonts start;
  start.Value.Name = "Liberation Serif";
  TBTFontDlg dialog(1, start);
  EXPECT_EQ(dialog.Scope(), TInscriptionScope::SelectedComponents);
  // The dialog starts with height 24 for the identifier and 16 for contacts.
  EXPECT_EQ(dialog.SE_Bezeichner->value(), 24);
  EXPECT_EQ(dialog.SE_Kontakt->value(), 16);
  dialog.SE_Wert->setValue(35);
  dialog.RB_Projekt->setChecked(true);
  EXPECT_EQ(dialog.Fonts().Value.Height, 35);
  EXPECT_EQ(dialog.Fonts().Value.Name, "Liberation Serif");
  EXPECT_EQ(dialog.Scope(), TInscriptionScope::WholeProject);
  // Only the name is changed on the chosen font, so the contact height stays 16.
  dialog.OnChooseFont = [](const TTextFont& font) {
    TTextFont chosen = font;
    chosen.Name = "Liberation Mono";
    return std::optional(chosen);
  };
  QTest::mouseClick(dialog.B_Kontakt, Qt::LeftButton);
  EXPECT_EQ(dialog.Fonts().Contact.Name, "Liberation Mono");
  EXPECT_EQ(dialog.Fonts().Contact.Height, 16);
  // The preview size differs from the font height: a height of 30 gives 39 pixels.
  EXPECT_EQ(TBTFontDlg::PreviewPixels(30), 39);
}
} // namespace
