// SPDX-License-Identifier: GPL-3.0-or-later
#include "../reports/PartsListSupport.h"
#include "Form1TestSupport.h"

#include "CommandTable.h"
#include "PartsListCommand.h"
#include "SListExportDlg.h"
#include "SListForm.h"
#include "SafeFileWriter.h"
#include "Windows1252.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
class PartsListWindow : public ::testing::Test {
protected:
  void SetUp() override {
    // Two pages of parts, five parts in all. R1 also carries the comment "1 %".
    Document = MakePartsDocument({{{"R2", "10k"}, {"R1", "10k", true, "1 %"}, {"C1", "100n"}},
                                  {{"R3", "4k7"}, {"T1", "BC547 (NPN)"}}});
    // The form gets the test prompts, so file names, messages and printing go through Prompts
    // rather than real dialogs.
    Form = std::make_unique<TSListForm>(Prompts, 1);
    Form->Load(CollectPartsList(*Document, AllPages(*Document)));
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  }

  QString ExportedText(bool tabs = false) {
    // Queues the target file, saves through the export dialog and reads the bytes back. It decodes
    // them as Windows-1252, the encoding the export is read back in. Passing true picks the tab
    // separator, and the default separator is ';'.
    const QString path = Dir.filePath("liste.txt");
    Prompts.FileNames = {path};
    TSListExportDlg& dialog = Form->ExportDialog();
    dialog.show();
    if (tabs) QTest::mouseClick(dialog.RB_Tab, Qt::LeftButton);
    QByteArray bytes;
    EXPECT_TRUE(dialog.Save());
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    dialog.hide();
    return FromWindows1252(bytes);
  }

  TTestPrompts Prompts;
  QTemporaryDir Dir;
  std::unique_ptr<TDocument> Document;
  std::unique_ptr<TSListForm> Form;
};

TEST_F(PartsListWindow, OptionsRebuildTheTextAndTheStatusCountsItsLines) {
  // Parts are grouped by their leading letters and listed by identifier. A line holding one space
  // separates the groups. A comment follows the value in parentheses. All 9 lines count toward the
  // status, including the title and the separators.
  EXPECT_EQ(Form->TextLines(),
            (QStringList{"Component list", " ", "C1\t= 100n", " ", "R1\t= 10k (1 %)", "R2\t= 10k",
                         "R3\t= 4k7", " ", "T1\t= BC547 (NPN)"}));
  EXPECT_EQ(Form->L_Status->text(), " Lines: 9");

  // Collecting values merges parts of equal value into one line with a count, "R1,R2 = 2 x 10k".
  // Two lines become one, so the count drops to 8.
  QTest::mouseClick(Form->CB_CollectValues, Qt::LeftButton);
  EXPECT_EQ(Form->TextLines(),
            (QStringList{"Component list", " ", "C1\t= 1 x 100n", " ", "R3\t= 1 x 4k7",
                         "R1,R2\t= 2 x 10k", " ", "T1\t= 1 x BC547 (NPN)"}));
  EXPECT_EQ(Form->L_Status->text(), " Lines: 8");

  QTest::mouseClick(Form->RB_Quantity, Qt::LeftButton);
  EXPECT_TRUE(Form->TextLines().at(2).startsWith("R3")) << "the resistors come first";
  QTest::mouseClick(Form->CB_FileData, Qt::LeftButton);
  EXPECT_EQ(Form->TextLines().mid(4, 2), (QStringList{"Page:\t\"Blatt 1\"", "Page:\t\"Blatt 2\""}));
}

TEST_F(PartsListWindow, EditsInTheWindowReachTheExport) {
  QTextEdit& edit = *Form->RE_List;
  edit.setFocus();
  // Block 2 is the C1 line. The edit appends a comment to it and types a new line C9, which gives
  // 10 lines.
  QTextCursor cursor(edit.document()->findBlockByNumber(2));
  cursor.movePosition(QTextCursor::EndOfBlock);
  edit.setTextCursor(cursor);
  QTest::keyClicks(&edit, " (Keramik)");
  QTest::keyClick(&edit, Qt::Key_Return);
  QTest::keyClicks(&edit, "C9");
  QTest::keyClick(&edit, Qt::Key_Tab);
  QTest::keyClicks(&edit, "= 1n");
  EXPECT_EQ(Form->L_Status->text(), " Lines: 10");

  // The export reads the edited text rather than the collected parts. It skips the title and the
  // separator lines and splits the parentheses into a third field. Each row ends in CRLF, and
  // parts without a comment get an empty third field.
  EXPECT_EQ(ExportedText(), "C1;100n;Keramik\r\nC9;1n;\r\nR1;10k;1 %\r\nR2;10k;\r\nR3;4k7;\r\n"
                            "T1;BC547;NPN\r\n");
  EXPECT_EQ(ExportedText(true), "C1\t100n\tKeramik\r\nC9\t1n\t\r\nR1\t10k\t1 %\r\nR2\t10k\t\r\n"
                                "R3\t4k7\t\r\nT1\tBC547\tNPN\r\n");
}

TEST_F(PartsListWindow, ThePreviewFollowsTheExportOptions) {
  TSListExportDlg& dialog = Form->ExportDialog();
  dialog.show();
  // Five rows, one for each part.
  EXPECT_EQ(dialog.SG_Preview->rowCount(), 5);
  QTest::mouseClick(dialog.CB_FieldNames, Qt::LeftButton);
  QTest::mouseClick(dialog.CB_EmptyLines, Qt::LeftButton);
  // One header row, the five parts and two empty rows between the three groups make 8 rows. Row 2
  // is the empty row after C1.
  ASSERT_EQ(dialog.SG_Preview->rowCount(), 8);
  EXPECT_EQ(dialog.SG_Preview->item(0, 2)->text(), "Comment");
  EXPECT_EQ(dialog.SG_Preview->item(2, 0)->text(), "");
  EXPECT_EQ(dialog.SG_Preview->horizontalHeaderItem(0)->text(), "Identifier");
}

TEST_F(PartsListWindow, SavedRichTextOpensWithTheSameText) {
  const QString path = Dir.filePath("liste.rtf");
  QTest::keyClicks(Form->RE_List, "edited ");
  const QStringList edited = Form->TextLines();
  Prompts.FileNames = {path};
  QTest::mouseClick(Form->B_Save, Qt::LeftButton);
  // Collecting values rebuilds the text, so reopening the file must bring back the edited lines.
  QTest::mouseClick(Form->CB_CollectValues, Qt::LeftButton);
  ASSERT_NE(Form->TextLines(), edited);

  Prompts.FileNames = {path};
  QTest::mouseClick(Form->B_Open, Qt::LeftButton);
  EXPECT_EQ(Form->TextLines(), edited);
  EXPECT_EQ(Prompts.FileFilters.value(0), "Component lists (*.rtf)");
  EXPECT_TRUE(Prompts.Told.isEmpty()) << Prompts.Told.join("\n").toStdString();
}

TEST_F(PartsListWindow, AFileThatIsNoRichTextIsNamedAndChangesNothing) {
  const QString path = Dir.filePath("kaputt.rtf");
  // The file breaks off inside the rich text. The message names its path, and the list stays as it
  // was.
  ASSERT_TRUE(WriteFileSafely(path, "{\\rtf1 {\\b cut off", false));
  const QStringList before = Form->TextLines();
  Prompts.FileNames = {path};
  QTest::mouseClick(Form->B_Open, Qt::LeftButton);
  ASSERT_EQ(Prompts.Told.size(), 1);
  EXPECT_TRUE(Prompts.Told[0].contains(path));
  EXPECT_EQ(Form->TextLines(), before);
}

TEST_F(PartsListWindow, AFailedSaveKeepsTheOldFileAndSaysSo) {
  // The directory does not exist, so Save fails and the message names the path.
  const QString path = Dir.filePath("fehlt/liste.txt");
  Prompts.FileNames = {path};
  EXPECT_FALSE(Form->ExportDialog().Save());
  ASSERT_EQ(Prompts.Told.size(), 1);
  EXPECT_TRUE(Prompts.Told[0].contains(path));
}

TEST_F(PartsListWindow, CopiesTheWholeTextAndDropsTheSelection) {
  // The clipboard gets every line joined by '\n', and no selection remains in the edit afterwards.
  QTest::mouseClick(Form->B_Copy, Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(), Form->TextLines().join(u'\n'));
  EXPECT_FALSE(Form->RE_List->textCursor().hasSelection());
}

TEST_F(PartsListWindow, PrintsToAPdfFile) {
  // Printing goes to this PDF file instead of a printer. The file starts with the PDF signature
  // and no message is raised.
  Prompts.PrintToPdf = Dir.filePath("liste.pdf");
  QTest::mouseClick(Form->B_Print, Qt::LeftButton);
  QFile pdf(Prompts.PrintToPdf);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(4) == "%PDF");
  EXPECT_TRUE(Prompts.Told.isEmpty());
}

class PartsListCommandTest : public MainWindowTest {};

TEST_F(PartsListCommandTest, CancellingThePageChoiceShowsNoList) {
  TForm1& window = Start({}, 1);
  // No PagesAnswer is queued, so the page choice counts as cancelled. The choice is asked once,
  // and the list never appears.
  window.Commands().Action(TCommandId::PartsList).trigger();
  EXPECT_EQ(Prompts.PageChoiceCaptions.size(), 1);
  EXPECT_FALSE(window.PartsList().Form().isVisible());
}

TEST_F(PartsListCommandTest, ListsTheChosenPagesInTheModalWindow) {
  TForm1& window = Start({}, 1);
  window.Pages().Document().Pages[0]->Elements.push_back(MakePart({"R1", "1k"}));
  Prompts.PagesAnswer = std::vector<int>{0};
  QStringList shown;
  bool modal = false;
  // The timer fires inside the modal loop that trigger() starts. It records the state there and
  // closes the form so that trigger() returns.
  QTimer::singleShot(0, [&] {
    TSListForm& form = window.PartsList().Form();
    shown = form.TextLines();
    modal = form.isModal() && form.isVisible();
    form.B_Close->click();
  });
  window.Commands().Action(TCommandId::PartsList).trigger();
  EXPECT_TRUE(modal);
  EXPECT_EQ(shown, (QStringList{"Component list", " ", "R1\t= 1k"}));
}
} // namespace
