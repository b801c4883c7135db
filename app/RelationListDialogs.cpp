// SPDX-License-Identifier: GPL-3.0-or-later
#include "RelationListDialogs.h"

#include "Prompts.h"
#include "RelationListTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QHBoxLayout* ButtonRow(QPushButton* clipboard, QPushButton* close) {
  // With autoDefault off, pressing Enter in the dialog does not trigger either button.
  for (QPushButton* button : {clipboard, close})
    button->setAutoDefault(false);
  // The clipboard button sits on the left and the close button on the right, with a stretch
  // between them.
  auto* row = new QHBoxLayout;
  row->addWidget(clipboard);
  row->addStretch(1);
  row->addWidget(close);
  return row;
}

void Copy(TPrompts& prompts, QWidget* parent, const QString& text, const QString& message) {
  // The text is placed first, and then the user is told, as information, that it was copied.
  QApplication::clipboard()->setText(text);
  prompts.Tell(parent, message, TPrompts::TSeverity::Information);
}
} // namespace

TChildlisteDlg::TChildlisteDlg(TPrompts& prompts, int language, QWidget* parent)
    : QDialog(parent), Prompts(prompts), Language(language) {
  setWindowTitle(UiText(txParentChildListTitle, language));
  setModal(true);
  resize(420, 480);
  TV_Liste = new QTreeWidget(this);
  TV_Liste->setObjectName(QStringLiteral("TV_Liste"));
  TV_Liste->setHeaderHidden(true);
  TV_Liste->setColumnCount(1);
  CB_OnlyCurrent = new QCheckBox(UiText(txOnlyCurrentPage, language), this);
  CB_ShowContacts = new QCheckBox(UiText(txShowContacts, language), this);
  CB_Expanded = new QCheckBox(UiText(txFullExpand, language), this);
  // Only "full expand" starts checked. Since the dialog is kept, all three boxes keep whatever the
  // user last set.
  CB_Expanded->setChecked(true);
  B_Clipboard = new QPushButton(UiText(txParentChildClipboard, language), this);
  B_Close = new QPushButton(UiText(txListClose, language), this);
  // The two filter boxes rebuild the tree. The expand box below only expands or collapses the
  // items already there.
  for (QCheckBox* box : {CB_OnlyCurrent, CB_ShowContacts})
    connect(box, &QCheckBox::toggled, this, [this] { Rebuild(); });
  connect(CB_Expanded, &QCheckBox::toggled, this, [this] { Expand(); });
  connect(B_Clipboard, &QPushButton::clicked, this, [this] { CopyToClipboard(); });
  // Close accepts, which ends the exec in Execute.
  connect(B_Close, &QPushButton::clicked, this, &QDialog::accept);

  auto* options = new QHBoxLayout;
  for (QCheckBox* box : {CB_OnlyCurrent, CB_ShowContacts, CB_Expanded})
    options->addWidget(box);
  options->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TV_Liste, 1);
  layout->addLayout(options);
  layout->addLayout(ButtonRow(B_Clipboard, B_Close));
}

void TChildlisteDlg::Execute(const TDocument& document, int currentPage) {
  // The document is held only for the length of exec, and Rebuild does nothing without it.
  Document = &document;
  CurrentPage = currentPage;
  Rebuild();
  exec();
  // The components belong to the drawing, which may change once the list is closed.
  Document = nullptr;
  // The tree is emptied too, so Text() after closing gives the text of an empty list.
  Tree.clear();
  TV_Liste->clear();
}

void TChildlisteDlg::Rebuild() {
  // A box toggled while no document is set only keeps its state, which the next Execute applies.
  if (!Document) return;
  const std::vector<int> pages =
      CB_OnlyCurrent->isChecked() ? std::vector<int>{CurrentPage} : AllPageIndices(*Document);
  Tree = ParentChildTree(*Document, pages, CB_ShowContacts->isChecked());
  TV_Liste->clear();
  // The tree has four levels: page, parent, child, and contact. The contact lists are filled only
  // when "show contacts" is checked.
  for (const TPageNode& page : Tree) {
    auto* pageItem = new QTreeWidgetItem(TV_Liste, {page.Caption});
    for (const TParentNode& parent : page.Parents) {
      auto* parentItem = new QTreeWidgetItem(pageItem, {parent.Text});
      for (const TChildNode& child : parent.Children) {
        auto* childItem = new QTreeWidgetItem(parentItem, {child.Text});
        for (const QString& contact : child.Contacts)
          new QTreeWidgetItem(childItem, {contact});
      }
    }
  }
  // The expand state is applied again because the new items start collapsed.
  Expand();
  TV_Liste->scrollToTop();
}

void TChildlisteDlg::Expand() {
  if (CB_Expanded->isChecked())
    TV_Liste->expandAll();
  else
    TV_Liste->collapseAll();
}

void TChildlisteDlg::CopyToClipboard() {
  const QString text = Text();
  // An empty list copies nothing and says nothing.
  if (text.isEmpty()) return;
  Copy(Prompts, this, text, UiText(txParentChildCopied, Language));
}

TReportTableDlg::TReportTableDlg(TPrompts& prompts, int language, const TUiText& caption,
                                 const TUiText& copied, QWidget* parent)
    : QDialog(parent), Prompts(prompts), Language(language), CopiedMessage(copied) {
  setWindowTitle(UiText(caption, language));
  setModal(true);
  resize(600, 420);
  SG_Liste = new QTableWidget(this);
  SG_Liste->setObjectName(QStringLiteral("SG_Liste"));
  // The table is read-only, and a click selects the whole row.
  SG_Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SG_Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
  SG_Liste->verticalHeader()->setVisible(false);
  QHeaderView* header = SG_Liste->horizontalHeader();
  header->setSectionsMovable(true);
  header->setSectionResizeMode(QHeaderView::Interactive);
  // The last column takes whatever width the others leave, however the dialog is sized.
  header->setStretchLastSection(true);
  B_Clipboard = new QPushButton(UiText(txListClipboard, language), this);
  B_Close = new QPushButton(UiText(txListClose, language), this);
  connect(B_Clipboard, &QPushButton::clicked, this, [this] { CopyToClipboard(); });
  connect(B_Close, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SG_Liste, 1);
  layout->addLayout(ButtonRow(B_Clipboard, B_Close));
}

void TReportTableDlg::Execute(TReportTable table) {
  // The table is kept, so that Text() copies exactly what is shown.
  Table = std::move(table);
  Fill();
  exec();
}

void TReportTableDlg::Fill() {
  // clear removes the items and header labels but not the row and column counts, so these are set
  // next.
  SG_Liste->clear();
  // The column count comes from the header. A row with fewer cells leaves its remaining cells
  // empty.
  SG_Liste->setColumnCount(int(Table.Header.size()));
  SG_Liste->setHorizontalHeaderLabels(Table.Header);
  SG_Liste->setRowCount(int(Table.Rows.size()));
  for (int row = 0; row < int(Table.Rows.size()); ++row)
    for (int column = 0; column < int(Table.Rows[row].size()); ++column)
      SG_Liste->setItem(row, column, new QTableWidgetItem(Table.Rows[row][column]));
  // The columns fit their contents, and the stretched last column then takes the rest of the
  // width.
  SG_Liste->resizeColumnsToContents();
}

void TReportTableDlg::CopyToClipboard() {
  // There is no emptiness check here, so the copy and its message happen whatever Text() returns.
  Copy(Prompts, this, Text(), UiText(CopiedMessage, Language));
}
