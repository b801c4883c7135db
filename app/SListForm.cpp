// SPDX-License-Identifier: GPL-3.0-or-later
#include "SListForm.h"

#include "SListExportDlg.h"

#include "FileMessages.h"
#include "PartsListDocument.h"
#include "PartsListTexts.h"
#include "Prompts.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "SafeFileWriter.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// Margins range from 0 to 99 mm.
QSpinBox* MarginBox(int value, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(0, 99);
  box->setValue(value);
  box->setSuffix(QStringLiteral(" mm"));
  return box;
}
} // namespace

TSListForm::TSListForm(TPrompts& prompts, int language, QWidget* parent)
    : QDialog(parent), Prompts(prompts), Language(language) {
  setWindowTitle(UiText(txPartsListTitle, language));
  setModal(true);
  resize(640, 520);

  RE_List = new QTextEdit(this);
  RE_List->setObjectName(QStringLiteral("RE_List"));
  // Rich text keeps the list's formatting. NoWrap keeps each list line on one screen line, so the
  // line count matches the text.
  RE_List->setAcceptRichText(true);
  RE_List->setLineWrapMode(QTextEdit::NoWrap);
  // Tab inserts a tab character instead of moving the focus.
  RE_List->setTabChangesFocus(false);
  RE_List->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Every change updates the status line, whether it comes from typing, from Rebuild or from
  // OpenRtf.
  connect(RE_List, &QTextEdit::textChanged, this, [this] { ShowLineCount(); });

  CB_FileData = new QCheckBox(UiText(txPartsListFileData, language), this);
  CB_CollectValues = new QCheckBox(UiText(txPartsListCollect, language), this);
  RB_Quantity = new QRadioButton(UiText(txPartsListQuantity, language), this);
  RB_Alphabetical = new QRadioButton(UiText(txPartsListAlphabetical, language), this);
  RB_Alphabetical->setChecked(true);
  // The margin boxes start from the defaults of TPartsListMargins.
  const TPartsListMargins margins;
  SE_Top = MarginBox(margins.TopMm, this);
  SE_Left = MarginBox(margins.LeftMm, this);
  for (QCheckBox* box : {CB_FileData, CB_CollectValues})
    connect(box, &QCheckBox::toggled, this, [this] { Rebuild(); });
  // Only RB_Quantity is connected. Switching between the two exclusive buttons toggles both, and a
  // single connection avoids rebuilding twice.
  connect(RB_Quantity, &QRadioButton::toggled, this, [this] { Rebuild(); });

  B_Print = new QPushButton(UiText(txPartsListPrint, language), this);
  B_Copy = new QPushButton(UiText(txPartsListCopy, language), this);
  B_Open = new QPushButton(UiText(txPartsListOpen, language), this);
  B_Save = new QPushButton(UiText(txPartsListSave, language), this);
  B_Export = new QPushButton(UiText(txPartsListExport, language), this);
  B_Close = new QPushButton(UiText(txPartsListClose, language), this);
  // None of the buttons becomes a default button that Enter would press.
  for (QPushButton* button : {B_Print, B_Copy, B_Open, B_Save, B_Export, B_Close})
    button->setAutoDefault(false);
  connect(B_Print, &QPushButton::clicked, this, [this] { Print(); });
  connect(B_Copy, &QPushButton::clicked, this, [this] { CopyToClipboard(); });
  connect(B_Open, &QPushButton::clicked, this, [this] { OpenRtf(); });
  connect(B_Save, &QPushButton::clicked, this, [this] { SaveRtf(); });
  connect(B_Export, &QPushButton::clicked, this, [this] { Export(); });
  connect(B_Close, &QPushButton::clicked, this, &QDialog::accept);

  L_Status = new QLabel(this);
  L_Status->setObjectName(QStringLiteral("L_Status"));
  L_Status->setFrameShape(QFrame::StyledPanel);

  auto* order = new QGroupBox(this);
  auto* orderLayout = new QVBoxLayout(order);
  orderLayout->addWidget(RB_Quantity);
  orderLayout->addWidget(RB_Alphabetical);
  auto* marginLayout = new QGridLayout;
  marginLayout->addWidget(new QLabel(UiText(txPartsListTop, language), this), 0, 0);
  marginLayout->addWidget(SE_Top, 0, 1);
  marginLayout->addWidget(new QLabel(UiText(txPartsListLeft, language), this), 1, 0);
  marginLayout->addWidget(SE_Left, 1, 1);
  auto* side = new QVBoxLayout;
  side->addWidget(CB_FileData);
  side->addWidget(CB_CollectValues);
  side->addWidget(order);
  side->addLayout(marginLayout);
  side->addSpacing(8);
  for (QPushButton* button : {B_Print, B_Copy, B_Open, B_Save, B_Export})
    side->addWidget(button);
  side->addStretch(1);
  side->addWidget(B_Close);
  auto* body = new QHBoxLayout;
  body->addWidget(RE_List, 1);
  body->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addWidget(L_Status);

  // The export dialog is a child of this form. Its Read takes the editor's current lines, so typed
  // edits are exported too.
  ExportDlg = new TSListExportDlg(prompts, language, this);
  ExportDlg->Read = [this] { return TSListExportDlg::TText{TextLines(), ExportOptions()}; };
  // The status line gets its initial count before any list is loaded.
  ShowLineCount();
}

TSListForm::~TSListForm() = default;

void TSListForm::Load(TPartsListSource source) {
  Source = std::move(source);
  Rebuild();
}

void TSListForm::Execute(TPartsListSource source) {
  Load(std::move(source));
  // Load rebuilds the list before the window opens, so it shows the new source at once.
  exec();
  // The components belong to the drawing, which may change once the window is closed.
  Source = {};
}

TPartsListOptions TSListForm::ListOptions() const {
  TPartsListOptions options;
  options.FileData = CB_FileData->isChecked();
  options.CollectValues = CB_CollectValues->isChecked();
  options.ByQuantity = RB_Quantity->isChecked();
  return options;
}

TPartsListMargins TSListForm::Margins() const {
  return {SE_Top->value(), SE_Left->value()};
}

void TSListForm::Rebuild() {
  // BuiltWith records the options of the shown list. ExportOptions reads these, not the boxes'
  // current states.
  BuiltWith = ListOptions();
  // The current date and time go into each build, so every rebuild stamps the list anew.
  const std::vector<TPartsListLine> lines =
      BuildPartsListLines(Source, BuiltWith, Language, QDateTime::currentDateTime());
  FillPartsListDocument(*RE_List->document(), lines, BuiltWith.CollectValues);
  // The cursor and the scroll bar go back to the start of the new list.
  RE_List->moveCursor(QTextCursor::Start);
  RE_List->verticalScrollBar()->setValue(0);
  ShowLineCount();
}

QStringList TSListForm::TextLines() const {
  return PartsListTextLines(*RE_List->document());
}

TPartsExportOptions TSListForm::ExportOptions() const {
  TPartsExportOptions options;
  options.CollectValues = BuiltWith.CollectValues;
  options.FileData = BuiltWith.FileData;
  // The page count is the number of page captions in the source, and is 0 once Execute has cleared
  // the source.
  options.PageCount = int(Source.PageCaptions.size());
  return options;
}

void TSListForm::ShowLineCount() {
  // The number shown is the count of text lines in the document, as PartsListTextLines splits
  // them.
  L_Status->setText(UiText(txPartsListLines, Language, QString::number(TextLines().size())));
}

QString TSListForm::FolderOfDocument() const {
  // A source without a file name gives an empty folder, which leaves the start folder to the
  // prompt.
  return Source.FileName.isEmpty() ? QString() : QFileInfo(Source.FileName).absolutePath();
}

void TSListForm::Print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(UiText(txPartsListTitle, Language));
  // A cancelled printer prompt prints nothing. Only a failed print is reported.
  if (!Prompts.AskPrinter(this, printer)) return;
  if (!PrintPartsList(*RE_List->document(), printer, Margins()))
    Prompts.Tell(this, UiText(txPartsListPrintFailed, Language), TPrompts::TSeverity::Error);
}

void TSListForm::CopyToClipboard() {
  // The whole text is copied with its formatting. Clearing the selection afterwards leaves the
  // cursor where the selection ended, at the end of the text.
  RE_List->selectAll();
  RE_List->copy();
  QTextCursor cursor = RE_List->textCursor();
  cursor.clearSelection();
  RE_List->setTextCursor(cursor);
}

void TSListForm::OpenRtf() {
  const QString path =
      Prompts.AskFileName(this, false, FolderOfDocument(), UiText(txPartsListRtfFilter, Language),
                          QStringLiteral("rtf"));
  if (path.isEmpty()) return;
  QByteArray bytes;
  QString why;
  // A file larger than MaxRtfBytes is reported as not RTF without being read.
  if (QFileInfo(path).size() > MaxRtfBytes) {
    Prompts.Tell(this, UiText(txPartsListNotRtf, Language, path), TPrompts::TSeverity::Error);
    return;
  }
  // A read failure is reported with the reason from ReadWholeFile, while a parse failure below
  // shows only the not-RTF message.
  if (!ReadWholeFile(path, bytes, &why)) {
    Prompts.Tell(this, FileErrorText({TFileError::CannotRead, path, why}, Language),
                 TPrompts::TSeverity::Error);
    return;
  }
  if (!ReadRtf(bytes, *RE_List->document(), &why)) {
    Prompts.Tell(this, UiText(txPartsListNotRtf, Language, path), TPrompts::TSeverity::Error);
    return;
  }
  // The loaded text replaces the list in the editor. BuiltWith keeps the options of the last
  // build.
  RE_List->moveCursor(QTextCursor::Start);
  ShowLineCount();
}

void TSListForm::SaveRtf() {
  const QString path =
      Prompts.AskFileName(this, true, FolderOfDocument(), UiText(txPartsListRtfFilter, Language),
                          QStringLiteral("rtf"));
  if (path.isEmpty()) return;
  QString why;
  // The RTF is written from the editor's current content, including any edits.
  if (!WriteFileSafely(path, WriteRtf(*RE_List->document()), false, &why))
    Prompts.Tell(this, FileErrorText({TFileError::CannotWrite, path, why}, Language),
                 TPrompts::TSeverity::Error);
}

void TSListForm::Export() {
  // The export dialog rebuilds its preview when shown, from the text as it stands now.
  ExportDlg->exec();
}
