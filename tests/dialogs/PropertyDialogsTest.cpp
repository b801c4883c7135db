// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialogs fill and read their fields and mark what the user changes while
// several elements are edited.
#include "BemassungDlg.h"
#include "FieldMarks.h"
#include "FontNameBox.h"
#include "KontaktDlg.h"
#include "LineDlg.h"
#include "LuFDlg.h"
#include "PropertyDialogBoxes.h"
#include "TextDlg.h"
#include "TextRectDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
TEST(PropertyDialogs, ChangesAreMarkedAndTintedOnlyWhileSeveralElementsAreEdited) {
  // The same edits run once with one element and once with several, and only the second marks or
  // tints.
  for (const bool multi : {false, true}) {
    SCOPED_TRACE(multi ? "several" : "one");
    TLineDlg dialog(0);
    TLineFields start;
    start.PenWidth = 7;
    dialog.LoadFromFields(start);
    // Marks are cleared after loading so that loading itself is not counted. Multi-edit is
    // switched on only afterwards.
    dialog.Marks().Clear();
    dialog.Marks().SetMultiEdit(multi);
    EXPECT_FALSE(dialog.Marks().AnyMarked());
    dialog.SB_EndStyle->setCurrentIndex(4);
    EXPECT_EQ(dialog.Fields().EndEnd, 4);
    EXPECT_EQ(dialog.Fields().PenWidth, 7);
    // The marks are a bit set: only lfEndEnd with several elements, and none with one.
    EXPECT_EQ(dialog.Marks().Marks(), multi ? unsigned(lfEndEnd) : 0u);
    dialog.SE_Breite->setValue(12);
    EXPECT_EQ(dialog.Marks().Marked(lfPenWidth), multi);
    // The tint on the width box follows the mark, so it appears only in multi-edit.
    EXPECT_EQ(dialog.SE_Breite->palette().color(QPalette::Base) == TFieldMarks::Tint, multi);
    dialog.Marks().Clear();
    // Clearing the marks also removes the tint.
    EXPECT_NE(dialog.SE_Breite->palette().color(QPalette::Base), TFieldMarks::Tint);
  }
}

TEST(PropertyDialogs, DefaultValuesMarkEveryLineField) {
  TLineDlg dialog(0);
  TLineFields start;
  start.TwoColored = true;
  start.StartEnd = 3;
  dialog.LoadFromFields(start);
  dialog.Marks().SetMultiEdit(true);
  // The button is found by its caption, mnemonic ampersand included. It resets every field to
  // DefaultLineFields and marks all of them.
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->text() == "&Defaultwerte") button->click();
  EXPECT_EQ(dialog.Fields(), DefaultLineFields());
  EXPECT_EQ(dialog.Marks().Marks(), unsigned(lfAll));
}

TEST(PropertyDialogs, AClearFillShowsNoEntryAndStaysUnlessOneIsChosen) {
  TLuFDlg dialog(0, true);
  TOutlineFillFields start;
  start.FillStyle.reset();
  start.NoPen = true;
  dialog.LoadFromFields(start);
  // With no fill style the combo box shows no entry, index -1, and Fields keeps the style empty.
  EXPECT_EQ(dialog.CB_Style->currentIndex(), -1);
  EXPECT_FALSE(dialog.Fields().FillStyle);
  // "kein Umriss" greys out the outline.
  EXPECT_FALSE(dialog.SE_Breite->isEnabled());
  dialog.CB_NoLine->setChecked(false);
  EXPECT_TRUE(dialog.SE_Breite->isEnabled());
  dialog.CB_Style->setCurrentIndex(1);
  // A combo index is not the style number: index 1 gives style 5.
  EXPECT_EQ(dialog.Fields().FillStyle, std::optional<uint8_t>(5));
}

TEST(PropertyDialogs, ALockedTextOffersOnlyItsFont) {
  TTextDlg dialog(0);
  TTextDialogRequest request;
  request.Fields.Text = "[Wert]";
  request.Fields.FontName = "Keine solche Schrift";
  request.TextLocked = true;
  dialog.Open(request);
  EXPECT_FALSE(dialog.E_Text->isEnabled());
  EXPECT_FALSE(dialog.B_Mehr->isEnabled());
  EXPECT_TRUE(dialog.G_ExternalLink->isHidden());
  // A font the system lacks keeps its name.
  EXPECT_EQ(dialog.Fields().FontName, "Keine solche Schrift");
  // A locked text disables text editing and "Mehr" and hides the link group. The text field still
  // limits input to 254 characters.
  EXPECT_EQ(dialog.E_Text->maxLength(), 254);

  request.TextLocked = false;
  request.MultiEdit = true;
  // Opening again on the same dialog takes the new request, and with MultiEdit typing marks
  // tfText.
  dialog.Open(request);
  EXPECT_TRUE(dialog.E_Text->isEnabled());
  QTest::keyClicks(dialog.E_Text, "x");
  EXPECT_EQ(dialog.Marks().Marks(), unsigned(tfText));
}

TEST(PropertyDialogs, TheTextRectangleDialogShowsEveryChangeAtOnce) {
  TTextRectDlg dialog(0);
  TTextRectFields start;
  start.Lines = {"eins", "zwei"};
  // Alignment values are not in combo order: alignment 2 is index 1, and index 2 reads back as
  // alignment 1.
  start.Alignment = 2; // centred: the middle entry
  dialog.LoadFromFields(start);
  EXPECT_EQ(dialog.CB_Ausrichtung->currentIndex(), 1);
  EXPECT_EQ(dialog.Fields(), start);
  std::vector<TTextRectFields> shown;
  // OnPreview is called on each change, so one index change gives exactly one preview.
  dialog.OnPreview = [&](const TTextRectFields& fields) { shown.push_back(fields); };
  dialog.CB_Ausrichtung->setCurrentIndex(2);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.back().Alignment, 1);
  dialog.Memo1->setPlainText("drei");
  EXPECT_EQ(shown.back().Lines, QStringList{"drei"});
  dialog.Memo1->clear();
  // An empty memo reads as no lines at all, not as one empty line.
  EXPECT_TRUE(dialog.Fields().Lines.isEmpty());
}

TEST(PropertyDialogs, AutoShowsTheMeasuredValueAndKeepsTheFixedOne) {
  TDimensionFields fields;
  fields.Automatic = false;
  fields.FixedValue = "12";
  // "AUTO" is the text shown while the value is automatic. Unchecking brings the fixed "12" back,
  // and the field is disabled only while Auto is checked.
  TBemassungDlg dialog(0, fields, "AUTO");
  EXPECT_EQ(dialog.E_Wert->text(), "12");
  EXPECT_TRUE(dialog.E_Wert->isEnabled());
  dialog.CB_Auto->setChecked(true);
  EXPECT_EQ(dialog.E_Wert->text(), "AUTO");
  EXPECT_FALSE(dialog.E_Wert->isEnabled());
  dialog.CB_Auto->setChecked(false);
  EXPECT_EQ(dialog.E_Wert->text(), "12");
  EXPECT_FALSE(dialog.Fields().Automatic);
}

// Clicks the Help button of the dialog that opens next and closes it; `asked` gets the dialog.
void HelpOfTheNextDialog(QWidget*& asked) {
  // The zero-time timer fires inside the modal loop of the dialog that Ask opens. It presses Help
  // and then rejects the dialog, so Ask returns without an answer. A failed ASSERT here leaves
  // only the lambda.
  QTimer::singleShot(0, [&asked] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    for (QAbstractButton* button : buttons->buttons())
      if (buttons->buttonRole(button) == QDialogButtonBox::HelpRole) button->click();
    asked = dialog;
    static_cast<QDialog*>(dialog)->reject();
  });
}

TEST(PropertyDialogs, EachHelpButtonAsksForItsDialogsTopic) {
  TPropertyDialogBoxes boxes(0, nullptr);
  QWidget* helpDialog = nullptr;
  int helpTopic = 0;
  // OnHelp records the dialog and topic for which help was asked.
  boxes.OnHelp = [&](QWidget* dialog, int topic) {
    helpDialog = dialog;
    helpTopic = topic;
  };
  struct TCase {
    const char* Name;
    int Topic;
    std::function<bool()> Ask; // true when the dialog gave an answer
  };
  const TCase cases[] = {
      {"line", TLineDlg::HelpContext, [&] { return bool(boxes.AskLine({}, false)); }},
      {"outline and fill", TLuFDlg::HelpContext,
       [&] { return bool(boxes.AskOutlineFill({}, true, false)); }},
      {"text", TTextDlg::HelpContext, [&] { return bool(boxes.AskText({})); }},
      {"text rectangle", TTextRectDlg::HelpContext,
       [&] { return bool(boxes.AskTextRect({}, false, nullptr)); }},
      {"contact", TKontaktDlg::HelpContext, [&] { return bool(boxes.AskContact({}, nullptr)); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    helpDialog = nullptr;
    helpTopic = 0;
    QWidget* shown = nullptr;
    // Scheduled before Ask because Ask blocks in the dialog's modal loop until the timer rejects
    // it.
    HelpOfTheNextDialog(shown);
    EXPECT_FALSE(c.Ask());
    ASSERT_NE(shown, nullptr);
    // Help must name the very dialog that was open and the HelpContext of its class.
    EXPECT_EQ(helpDialog, shown);
    EXPECT_EQ(helpTopic, c.Topic);
  }
}
} // namespace
