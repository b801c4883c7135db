// SPDX-License-Identifier: GPL-3.0-or-later
#include "BiboVerwaltenDlg.h"

#include "LibraryFolder.h"
#include "LibraryManagementTexts.h"
#include "LibraryTexts.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Each tree item keeps its file's full path in this role of column 0. The columns show only the
// page and file names, and SelectedFiles reads the paths back from here for transfers and deletes.
constexpr int PathRole = Qt::UserRole;
} // namespace

// Both panes are built in one loop, with side 0 on the left and side 1 on the right, and each
// combo box lists every folder record. The copy and move buttons are added after that. The panes
// are filled only at the end by ChooseFolder, because its RefreshButtons call touches the buttons
// of both sides and so needs all of them to exist.
TBiboVerwaltenDlg::TBiboVerwaltenDlg(int language, std::vector<TBiboEintrag> folders,
                                     QWidget* parent)
    : QDialog(parent), Language(language), Folders(std::move(folders)) {
  setWindowTitle(UiText(txLibManageTitle, language));
  // The group box headings, indexed by side.
  const TUiText* titles[2] = {&txLibManagePane1, &txLibManagePane2};
  QGroupBox* boxes[2];
  for (int side = 0; side < 2; ++side) {
    TPane& pane = Panes[side];
    boxes[side] = new QGroupBox(UiText(*titles[side], language), this);
    pane.CB_Bibo = new QComboBox(boxes[side]);
    for (const TBiboEintrag& entry : Folders)
      pane.CB_Bibo->addItem(entry.Name);
    pane.L_Ordner = new QLabel(boxes[side]);
    // The label's width policy is Ignored, so without this minimum the layout could shrink it to
    // nothing.
    pane.L_Ordner->setMinimumWidth(120);
    // The text follows the width, not the other way round.
    pane.L_Ordner->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    pane.LV_Dateien = new QTreeWidget(boxes[side]);
    pane.LV_Dateien->setColumnCount(2);
    pane.LV_Dateien->setHeaderLabels(
        {UiText(txLibManagePageColumn, language), UiText(txLibManageFileColumn, language)});
    pane.LV_Dateien->setRootIsDecorated(false);
    // Several files can be chosen with Shift and Ctrl, so that copy, move and delete act on all of
    // them in one go.
    pane.LV_Dateien->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The page name column takes the spare width. Because the last section does not stretch, the
    // file name column keeps its own width.
    pane.LV_Dateien->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    pane.LV_Dateien->header()->setStretchLastSection(false);
    pane.B_Loeschen = new QPushButton(UiText(txLibManageDelete, language), boxes[side]);
    auto* column = new QVBoxLayout(boxes[side]);
    column->addWidget(pane.CB_Bibo);
    column->addWidget(pane.L_Ordner);
    column->addWidget(pane.LV_Dateien, 1);
    column->addWidget(pane.B_Loeschen, 0, Qt::AlignLeft);
    // activated fires only on a choice by the user, not on the setCurrentIndex inside
    // ChooseFolder, so choosing a folder does not call back into itself.
    connect(pane.CB_Bibo, &QComboBox::activated, this,
            [this, side](int record) { ChooseFolder(side, record); });
    // A change of selection in either pane refreshes every button, because copy and move also
    // depend on the other pane's combo box.
    connect(pane.LV_Dateien, &QTreeWidget::itemSelectionChanged, this,
            [this] { RefreshButtons(); });
    connect(pane.B_Loeschen, &QPushButton::clicked, this, [this, side] { DeleteSelected(side); });
  }

  auto* middle = new QVBoxLayout;
  middle->addStretch(1);
  // For from 0 the arrow follows the caption and for from 1 it leads it, so each arrow points at
  // the pane that receives the files.
  for (int from = 0; from < 2; ++from) {
    const QString arrow = from == 0 ? QStringLiteral(" >>") : QStringLiteral("<< ");
    const auto caption = [&](const TUiText& text) {
      return from == 0 ? UiText(text, language) + arrow : arrow + UiText(text, language);
    };
    // Index `from` matches the header's rule: [0] copies or moves from pane 1 to pane 2.
    B_Kopieren[from] = new QPushButton(caption(txLibManageCopy), this);
    B_Verschieben[from] = new QPushButton(caption(txLibManageMove), this);
    middle->addWidget(B_Kopieren[from]);
    middle->addWidget(B_Verschieben[from]);
    middle->addSpacing(16);
    connect(B_Kopieren[from], &QPushButton::clicked, this,
            [this, from] { Transfer(from, TTransferKind::Copy); });
    connect(B_Verschieben[from], &QPushButton::clicked, this,
            [this, from] { Transfer(from, TTransferKind::Move); });
  }
  middle->addStretch(1);

  B_Schliessen = new QPushButton(UiText(txLibManageClose, language), this);
  // Close only accepts the dialog. Every copy, move and delete has already reached the disk when
  // its button was pressed.
  connect(B_Schliessen, &QPushButton::clicked, this, &QDialog::accept);
  auto* row = new QHBoxLayout;
  row->addWidget(boxes[0], 1);
  row->addLayout(middle);
  row->addWidget(boxes[1], 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(B_Schliessen);
  auto* column = new QVBoxLayout(this);
  column->addLayout(row, 1);
  column->addLayout(bottom);
  resize(760, 460);

  // With a single record, both panes show record 0. RefreshButtons then sees equal indices and
  // keeps copy and move disabled. With no records, index 0 is out of range and both panes get an
  // empty folder.
  ChooseFolder(0, 0);
  ChooseFolder(1, Folders.size() > 1 ? 1 : 0);
}

void TBiboVerwaltenDlg::ChooseFolder(int pane, int record) {
  // A pane index other than 0 or 1 is ignored.
  if (pane < 0 || pane > 1) return;
  TPane& side = Panes[pane];
  // An out-of-range record, including 0 when Folders is empty, clears the combo box (index -1) and
  // leaves the pane with an empty folder path.
  const bool valid = record >= 0 && record < int(Folders.size());
  side.CB_Bibo->setCurrentIndex(valid ? record : -1);
  side.Folder = valid ? LibraryFolderPath(Folders[record]) : QString();
  ListPane(pane);
  RefreshButtons();
}

// The list is read anew from disk on every call. After a transfer or delete both panes are
// relisted, because a move changes two folders and both panes may show the same one.
void TBiboVerwaltenDlg::ListPane(int pane) {
  TPane& side = Panes[pane];
  side.LV_Dateien->clear();
  const TLibraryFileListing listing = ListLibraryFiles(side.Folder);
  const QString shown = QDir::toNativeSeparators(side.Folder);
  QString label = shown;
  // A missing or unreadable folder is shown as a message built around its path instead of the bare
  // path.
  if (listing.State == TFolderState::Missing)
    label = UiText(txLibManageFolderMissing, Language, shown);
  else if (listing.State == TFolderState::Unreadable)
    label = UiText(txLibManageFolderUnreadable, Language, shown);
  // The whole text lives in the tooltip. FitFolderLabel reads it from there, so the visible text
  // can be shortened again at any width without losing the original.
  side.L_Ordner->setToolTip(label);
  FitFolderLabel(pane);
  for (const TLibraryFileRow& file : listing.Files) {
    auto* item = new QTreeWidgetItem(side.LV_Dateien, {file.PageName, file.FileName});
    item->setData(0, PathRole, file.Path);
    item->setToolTip(1, QDir::toNativeSeparators(file.Path));
  }
}

// Elides in the middle, so both the start and the end of a long path stay visible.
void TBiboVerwaltenDlg::FitFolderLabel(int pane) {
  QLabel& label = *Panes[pane].L_Ordner;
  label.setText(label.fontMetrics().elidedText(label.toolTip(), Qt::ElideMiddle,
                                               label.contentsRect().width()));
}

// Both labels are shortened again after every resize, since the width available to each one
// changes.
void TBiboVerwaltenDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FitFolderLabel(0);
  FitFolderLabel(1);
}

// Walks the items in list order instead of using selectedItems(), so the paths come in the order
// shown and not in the order they were clicked.
QStringList TBiboVerwaltenDlg::SelectedFiles(int pane) const {
  QStringList paths;
  const QTreeWidget& list = *Panes[pane].LV_Dateien;
  for (int i = 0; i < list.topLevelItemCount(); ++i)
    if (const QTreeWidgetItem* item = list.topLevelItem(i); item->isSelected())
      paths << item->data(0, PathRole).toString();
  return paths;
}

void TBiboVerwaltenDlg::RefreshButtons() {
  // Compares record indices, not paths. Copy and move are therefore off whenever both panes show
  // the same record.
  const bool different = Panes[0].CB_Bibo->currentIndex() != Panes[1].CB_Bibo->currentIndex();
  for (int side = 0; side < 2; ++side) {
    // Delete needs only a selection in its own pane. Copy and move from a side also need the two
    // panes to show different records.
    const bool chosen = !Panes[side].LV_Dateien->selectedItems().isEmpty();
    Panes[side].B_Loeschen->setEnabled(chosen);
    B_Kopieren[side]->setEnabled(different && chosen);
    B_Verschieben[side]->setEnabled(different && chosen);
  }
}

void TBiboVerwaltenDlg::Transfer(int from, TTransferKind kind) {
  // Each selected file is handled on its own, and one failure does not stop the rest. The messages
  // are gathered and shown together once the lists have been refreshed.
  const int to = 1 - from;
  QStringList failures;
  for (const QString& source : SelectedFiles(from)) {
    const TTransferOutcome outcome = TransferLibraryFile(source, Panes[to].Folder, kind);
    if (!outcome.Failed()) continue;
    const QString file = QDir::toNativeSeparators(source);
    // An empty target means nothing was written, because the read, the folder check or the write
    // failed. A target that is set means the copy landed, and the only failure that can follow is
    // the removal of a moved source.
    if (outcome.Target.isEmpty())
      failures << UiText(txLibCopyFailed, Language, file,
                         QDir::toNativeSeparators(Panes[to].Folder), outcome.Error);
    else
      failures << UiText(txLibMoveNotRemoved, Language, file,
                         QDir::toNativeSeparators(outcome.Target), outcome.Error);
  }
  ListPane(0);
  ListPane(1);
  RefreshButtons();
  // Raised after every transfer, even when each file failed. DeleteSelected raises it only when
  // something was actually deleted.
  if (OnFilesChanged) OnFilesChanged();
  // The messages are separated by blank lines.
  if (!failures.isEmpty()) Tell(failures.join(QStringLiteral("\n\n")));
}

void TBiboVerwaltenDlg::DeleteSelected(int pane) {
  bool changed = false;
  // The user is asked once per file. Answering No skips only that file, and a failed delete is
  // reported at once while the remaining files go on.
  for (const QString& path : SelectedFiles(pane)) {
    const QString file = QDir::toNativeSeparators(path);
    if (!Ask(UiText(txLibAskDeleteFile, Language, file))) continue;
    if (DeleteLibraryFile(path))
      changed = true;
    else
      Tell(UiText(txLibCannotDelete, Language, file));
  }
  // Both panes are relisted, since the other pane may show the same folder.
  ListPane(0);
  ListPane(1);
  RefreshButtons();
  if (changed && OnFilesChanged) OnFilesChanged();
}

bool TBiboVerwaltenDlg::Ask(const QString& text) {
  // The hook lets the question be answered without a message box, for example in tests.
  if (AskYesNo) return AskYesNo(text);
  return QMessageBox::question(this, QStringLiteral("Velto"), text,
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TBiboVerwaltenDlg::Tell(const QString& text) {
  // Routed like Ask, so that messages can be caught without a message box.
  if (OnTell)
    OnTell(text);
  else
    QMessageBox::warning(this, QStringLiteral("Velto"), text);
}
