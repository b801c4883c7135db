// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryFoldersPage.h"

#include "BiboVerwaltenDlg.h"
#include "LibraryManagementTexts.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TLibraryFoldersPage::TLibraryFoldersPage(int language, QWidget* parent)
    : QWidget(parent), Language(language) {
  // Every caption on the page is taken in the page's language.
  const auto text = [language](const TUiText& t) { return UiText(t, language); };
  LB_Bibos = new QListWidget(this);
  E_Name = new QLineEdit(this);
  // Typing is limited to the length that Rename cuts names to, so the field and the list always
  // show the same name.
  E_Name->setMaxLength(BiboNameMax);
  E_Ordner = new QLineEdit(this);
  B_Ordner = new QToolButton(this);
  B_Ordner->setText(QStringLiteral("..."));
  B_Neu = new QPushButton(text(txLibFolderNew), this);
  B_Loeschen = new QPushButton(text(txLibFolderDelete), this);
  B_Auswaehlen = new QPushButton(text(txLibFolderSelect), this);
  B_Verwalten = new QPushButton(text(txLibFolderManage), this);
  B_Hoch = new QPushButton(text(txLibFolderUp), this);
  B_Runter = new QPushButton(text(txLibFolderDown), this);

  auto* buttons = new QVBoxLayout;
  // Auto-default is off for each button, so pressing Enter in a field does not press one of them.
  for (QPushButton* button : {B_Neu, B_Loeschen, B_Auswaehlen, B_Hoch, B_Runter, B_Verwalten}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  // The first spacing goes in before B_Hoch. The second, counted after that spacer, goes before
  // B_Verwalten. This splits the buttons into three groups: new/delete/select, up/down and manage.
  buttons->insertSpacing(3, 8);
  buttons->insertSpacing(6, 8);
  buttons->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addWidget(LB_Bibos, 1);
  top->addLayout(buttons);
  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(text(txLibFolderName), this), 0, 0);
  fields->addWidget(E_Name, 0, 1, 1, 2);
  fields->addWidget(new QLabel(text(txLibFolderPath), this), 1, 0);
  fields->addWidget(E_Ordner, 1, 1);
  fields->addWidget(B_Ordner, 1, 2);
  auto* column = new QVBoxLayout(this);
  column->addLayout(top, 1);
  column->addLayout(fields);

  // Changing the row only fills the fields. A double click makes the record active, as the select
  // button does.
  connect(LB_Bibos, &QListWidget::currentRowChanged, this, [this] { ShowSelected(); });
  connect(LB_Bibos, &QListWidget::itemDoubleClicked, this, [this] { SelectActive(); });
  // Each keystroke renames the record at once and rewrites only its caption, so the list and its
  // selection stay in place. Changed(false) hands the list on without making the library switch
  // folders.
  connect(E_Name, &QLineEdit::textEdited, this, [this](const QString& name) {
    List.Rename(Selected(), name);
    if (QListWidgetItem* item = LB_Bibos->currentItem()) item->setText(Caption(Selected()));
    Changed(false);
  });
  connect(E_Ordner, &QLineEdit::textEdited, this, [this](const QString& folder) {
    // Folders are stored with '/' and shown with native separators. No final '/' is added while
    // typing; CompleteFolders does that in Browse and Manage.
    List.SetFolder(Selected(), QDir::fromNativeSeparators(folder));
    if (QListWidgetItem* item = LB_Bibos->currentItem()) item->setText(Caption(Selected()));
    Changed(false);
  });
  connect(B_Ordner, &QToolButton::clicked, this, [this] { Browse(); });
  connect(B_Neu, &QPushButton::clicked, this, [this] { AddFolder(); });
  connect(B_Loeschen, &QPushButton::clicked, this, [this] { RemoveSelected(); });
  connect(B_Auswaehlen, &QPushButton::clicked, this, [this] { SelectActive(); });
  connect(B_Hoch, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
  connect(B_Runter, &QPushButton::clicked, this, [this] { MoveSelected(1); });
  connect(B_Verwalten, &QPushButton::clicked, this, [this] { Manage(); });
  // Run once so the fields and buttons start disabled while the list is still empty.
  ShowSelected();
}

void TLibraryFoldersPage::Fill(const TLibraryFolderList& folders) {
  // RefreshList keeps the old row, so SelectRow then moves the selection to the active record.
  List = folders;
  RefreshList();
  SelectRow(List.Active());
}

int TLibraryFoldersPage::Selected() const {
  const int row = LB_Bibos->currentRow();
  // Gives -1 when no row is current, or when the widget's row is not a valid index into List.
  return List.Valid(row) ? row : -1;
}

void TLibraryFoldersPage::SelectRow(int index) {
  // ShowSelected is called directly because setCurrentRow sends no signal when the row stays the
  // same. That happens, for example, after RefreshList has restored the row with signals blocked.
  LB_Bibos->setCurrentRow(List.Valid(index) ? index : -1);
  ShowSelected();
}

QString TLibraryFoldersPage::Caption(int index) const {
  const TBiboEintrag& entry = List.Entries()[index];
  // The folder's state is checked on every call, so the marks show the disk as it is when the list
  // is rebuilt.
  switch (LibraryFolderState(entry.Folder)) {
  case TFolderState::Missing:
    return entry.Name + UiText(txLibFolderMissingMark, Language);
  case TFolderState::Unreadable:
    return entry.Name + UiText(txLibFolderUnreadableMark, Language);
  case TFolderState::Present:
    break;
  }
  return entry.Name;
}

void TLibraryFoldersPage::RefreshList() {
  // Signals are blocked, so clearing and refilling the list does not run ShowSelected for each
  // passing row. Callers update the fields afterwards.
  const QSignalBlocker block(LB_Bibos);
  const int row = LB_Bibos->currentRow();
  LB_Bibos->clear();
  for (int i = 0; i < List.Count(); ++i) {
    auto* item = new QListWidgetItem(Caption(i), LB_Bibos);
    // The active folder stands out: it is the one the library shows.
    QFont font = item->font();
    font.setBold(i == List.Active());
    item->setFont(font);
    item->setToolTip(QDir::toNativeSeparators(List.Entries()[i].Folder));
  }
  // The old row is kept but clipped to the new last row: row 4 becomes 2 when only 3 records
  // remain. With no records it becomes -1.
  LB_Bibos->setCurrentRow(std::min(row, List.Count() - 1));
}

void TLibraryFoldersPage::ShowSelected() {
  const int index = Selected();
  const bool selected = index >= 0;
  E_Name->setText(selected ? List.Entries()[index].Name : QString());
  E_Ordner->setText(selected ? QDir::toNativeSeparators(List.Entries()[index].Folder) : QString());
  for (QWidget* field :
       std::initializer_list<QWidget*>{E_Name, E_Ordner, B_Ordner, B_Loeschen, B_Auswaehlen})
    field->setEnabled(selected);
  B_Hoch->setEnabled(selected && index > 0);
  B_Runter->setEnabled(selected && index + 1 < List.Count());
  B_Verwalten->setEnabled(List.Count() > 0);
}

void TLibraryFoldersPage::Changed(bool showActive) {
  if (OnChanged) OnChanged(List, showActive);
}

void TLibraryFoldersPage::AddFolder() {
  // The new record gets a default name and no folder, and it is selected before the browser opens.
  // Cancelling the browser leaves the record without a folder.
  const int index = List.Add(UiText(txLibFolderNewName, Language));
  RefreshList();
  SelectRow(index);
  Changed(false);
  Browse();
}

void TLibraryFoldersPage::RemoveSelected() {
  const int index = Selected();
  if (index < 0) return;
  const QString question = UiText(txLibAskRemoveFolder, Language, List.Entries()[index].Name);
  // When set, the AskYesNo hook takes the place of the message box.
  const bool yes =
      AskYesNo ? AskYesNo(question)
               : QMessageBox::question(this, QStringLiteral("Velto"), question,
                                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  if (!yes) return;
  List.Remove(index);
  RefreshList();
  // The record now at the same place is selected, or the new last one if the last record was
  // removed. Changed(true) is used because Remove may have made record 0 active.
  SelectRow(std::min(index, List.Count() - 1));
  Changed(true);
}

void TLibraryFoldersPage::SelectActive() {
  const int index = Selected();
  if (index < 0) return;
  // RefreshList moves the bold mark to the new active record. Both OnChanged and OnSelect then
  // receive the list.
  List.SetActive(index);
  RefreshList();
  SelectRow(index);
  Changed(false);
  if (OnSelect) OnSelect(List);
}

void TLibraryFoldersPage::Browse() {
  const int index = Selected();
  if (index < 0) return;
  const QString title = UiText(txLibChooseFolder, Language);
  const QString start = List.Entries()[index].Folder;
  const QString chosen = BrowseFolder ? BrowseFolder(title, start)
                                      : QFileDialog::getExistingDirectory(this, title, start);
  // A cancelled browser returns an empty string and changes nothing.
  if (chosen.isEmpty()) return;
  List.SetFolder(index, QDir::fromNativeSeparators(chosen));
  // This completes every record's folder, not only the selected one.
  List.CompleteFolders();
  // A folder chosen is a folder to be shown.
  SelectActive();
}

void TLibraryFoldersPage::MoveSelected(int step) {
  const int index = Selected();
  // A step beyond either end is ignored, matching the disabled Up and Down buttons at the ends.
  if (index < 0 || !List.Valid(index + step)) return;
  List.Move(index, index + step);
  RefreshList();
  SelectRow(index + step);
  Changed(false);
}

void TLibraryFoldersPage::Manage() {
  // Folders are completed and handed on before the dialog is built from the entries, so the dialog
  // sees every folder with its final '/'.
  List.CompleteFolders();
  RefreshList();
  ShowSelected();
  Changed(false);
  TBiboVerwaltenDlg dialog(Language, List.Entries(), this);
  dialog.AskYesNo = AskYesNo;
  dialog.OnTell = OnTell;
  // Wrapped in a lambda so the page's OnFilesChanged is read when files change, not when the
  // dialog is built.
  dialog.OnFilesChanged = [this] {
    if (OnFilesChanged) OnFilesChanged();
  };
  if (OnManageDialog) OnManageDialog(dialog);
  dialog.exec();
  // Files came and went: a folder that was empty may hold pages now, and the other way round.
  RefreshList();
}
