// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoNumDlg.h"

#include "NumberingTexts.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The list and the two buttons are made in the initializer list, but Picture is made in the body
// because ShowAs below needs it.
TAutoNumDlg::TAutoNumDlg(const QStringList& captions, const std::vector<int>& chosen, int language,
                         QWidget* parent)
    : QDialog(parent), LB_Blaetter(new QListWidget(this)),
      B_AlleAuswaehlen(new QPushButton(UiText(txRenumberSelectAll, language), this)),
      B_AuswahlEntfernen(new QPushButton(UiText(txRenumberDeselectAll, language), this)) {
  Picture = new QLabel(this);
  // The constructor applies renumbering's title and icon itself. Other commands call ShowAs again
  // afterwards to replace them.
  ShowAs(UiText(txRenumberPagesCaption, language), QIcon(QStringLiteral(":/icons/renumber.svg")));
  // In MultiSelection a click toggles one row and leaves the others as they are, which lets the
  // user gather scattered pages.
  LB_Blaetter->setSelectionMode(QAbstractItemView::MultiSelection);
  // Captions are trimmed for the list only; the pages are still identified by their row index.
  for (const QString& caption : captions)
    LB_Blaetter->addItem(caption.trimmed());
  for (const int page : chosen)
    if (QListWidgetItem* item = LB_Blaetter->item(page)) {
      item->setSelected(true);
      // The first chosen page becomes the current row. NoUpdate keeps that call from changing the
      // selection made just above. With {3, 1}, both rows are selected and row 3 gets the focus.
      if (page == chosen.front()) LB_Blaetter->setCurrentItem(item, QItemSelectionModel::NoUpdate);
    }
  // These buttons act on the list's selection directly, so SelectedPages sees the result without
  // any extra bookkeeping.
  connect(B_AlleAuswaehlen, &QPushButton::clicked, LB_Blaetter, &QListWidget::selectAll);
  connect(B_AuswahlEntfernen, &QPushButton::clicked, LB_Blaetter, &QListWidget::clearSelection);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(UiText(txNumberingCancel, language));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* selection = new QHBoxLayout;
  selection->addWidget(B_AlleAuswaehlen);
  selection->addWidget(B_AuswahlEntfernen);
  auto* top = new QHBoxLayout;
  top->addWidget(Picture);
  top->addWidget(new QLabel(UiText(txRenumberPagesLabel, language), this), 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(LB_Blaetter);
  layout->addLayout(selection);
  layout->addWidget(buttons);
}

void TAutoNumDlg::ShowAs(const QString& title, const QIcon& icon) {
  setWindowTitle(title);
  Picture->setPixmap(icon.pixmap(32, 32));
}

std::vector<int> TAutoNumDlg::SelectedPages() const {
  // The rows are scanned from first to last, so the indices come out ascending whatever order the
  // user clicked them in. The vector is empty when nothing is selected.
  std::vector<int> pages;
  for (int i = 0; i < LB_Blaetter->count(); ++i)
    if (LB_Blaetter->item(i)->isSelected()) pages.push_back(i);
  return pages;
}
