// SPDX-License-Identifier: GPL-3.0-or-later
#include "SListExportDlg.h"

#include "FileMessages.h"
#include "PartsListTexts.h"
#include "Prompts.h"
#include "SafeFileWriter.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

TSListExportDlg::TSListExportDlg(TPrompts& prompts, int language, QWidget* parent)
    : QDialog(parent), Prompts(prompts), Language(language) {
  setWindowTitle(UiText(txPartsExportTitle, language));
  resize(520, 400);
  auto* separator = new QGroupBox(UiText(txPartsExportSeparator, language), this);
  RB_Semicolon = new QRadioButton(UiText(txPartsExportSemicolon, language), separator);
  RB_Tab = new QRadioButton(UiText(txPartsExportTab, language), separator);
  // Semicolon is the default separator.
  RB_Semicolon->setChecked(true);
  auto* separatorLayout = new QVBoxLayout(separator);
  separatorLayout->addWidget(RB_Semicolon);
  separatorLayout->addWidget(RB_Tab);
  CB_FieldNames = new QCheckBox(UiText(txPartsExportFieldNames, language), this);
  CB_EmptyLines = new QCheckBox(UiText(txPartsExportEmptyLines, language), this);
  // Only the two check boxes rebuild the preview. The separator is read only when saving, through
  // Separator().
  for (QCheckBox* box : {CB_FieldNames, CB_EmptyLines})
    connect(box, &QCheckBox::toggled, this, [this] { Rebuild(); });

  // The preview always has exactly three columns, which Rebuild fills.
  SG_Preview = new QTableWidget(0, 3, this);
  SG_Preview->setObjectName(QStringLiteral("SG_Preview"));
  SG_Preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SG_Preview->verticalHeader()->hide();
  SG_Preview->horizontalHeader()->setStretchLastSection(true);

  B_Save = new QPushButton(UiText(txPartsExportSave, language), this);
  B_Cancel = new QPushButton(UiText(txPartsExportCancel, language), this);
  // The dialog closes only when the file was written. A cancelled file prompt or a failed write
  // leaves it open.
  connect(B_Save, &QPushButton::clicked, this, [this] {
    if (Save()) accept();
  });
  connect(B_Cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* options = new QVBoxLayout;
  options->addWidget(separator);
  options->addWidget(CB_FieldNames);
  options->addWidget(CB_EmptyLines);
  options->addStretch(1);
  options->addWidget(B_Save);
  options->addWidget(B_Cancel);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(SG_Preview, 1);
  layout->addLayout(options);
}

void TSListExportDlg::showEvent(QShowEvent* event) {
  // Rebuilding on each show reads the list window's current text, which may have been edited or
  // rebuilt since the last time.
  Rebuild();
  QDialog::showEvent(event);
}

QChar TSListExportDlg::Separator() const {
  return RB_Tab->isChecked() ? QChar(u'\t') : QChar(u';');
}

void TSListExportDlg::Rebuild() {
  // Without Read, an empty text is parsed. The options from the check boxes replace those Read
  // supplied.
  TText text = Read ? Read() : TText{};
  text.Options.FieldNames = CB_FieldNames->isChecked();
  text.Options.EmptyLines = CB_EmptyLines->isChecked();
  Grid = ParsePartsList(text.Lines, text.Options, Language);
  // The first row holds the three column names, and the rows after it are data.
  const TPartsRow& names = Grid.front();
  SG_Preview->setHorizontalHeaderLabels({names[0], names[1], names[2]});
  // The row count excludes the name row: a name row plus 5 data rows gives 5 table rows.
  SG_Preview->setRowCount(int(Grid.size()) - 1);
  for (size_t r = 1; r < Grid.size(); ++r)
    for (int c = 0; c < 3; ++c)
      SG_Preview->setItem(int(r) - 1, c, new QTableWidgetItem(Grid[r][c]));
}

bool TSListExportDlg::Save() {
  // This is a save prompt (true), with no start folder and "txt" as the extension.
  const QString path = Prompts.AskFileName(
      this, true, QString(), UiText(txPartsExportFilter, Language), QStringLiteral("txt"));
  // An empty path means the user cancelled, so nothing is written and the dialog stays open.
  if (path.isEmpty()) return false;
  QString why;
  // The whole grid, including its first row of names, is written with the separator chosen at this
  // moment.
  if (!WriteFileSafely(path, DelimitedPartsList(Grid, Separator()), false, &why)) {
    Prompts.Tell(this, FileErrorText({TFileError::CannotWrite, path, why}, Language),
                 TPrompts::TSeverity::Error);
    return false;
  }
  return true;
}
