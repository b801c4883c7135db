// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageChoiceDialog.h"

#include "PartsListTexts.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The list rows are the captions in page order, trimmed, so a row's index is its page index;
// Chosen relies on that.
TPageChoiceDialog::TPageChoiceDialog(int language, const QString& title, const QIcon& icon,
                                     const QStringList& captions, int current, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(title);
  auto* picture = new QLabel(this);
  // A null icon leaves the picture label empty.
  if (!icon.isNull()) picture->setPixmap(icon.pixmap(32, 32));
  auto* heading = new QLabel(UiText(txPartsListPages, language), this);
  LB_Pages = new QListWidget(this);
  LB_Pages->setObjectName(QStringLiteral("LB_Pages"));
  // In MultiSelection a click toggles one page without clearing the others.
  LB_Pages->setSelectionMode(QAbstractItemView::MultiSelection);
  for (const QString& caption : captions)
    LB_Pages->addItem(caption.trimmed());
  // A current index outside the list, such as -1, leaves every page unchosen. Otherwise that page
  // starts chosen and has focus; NoUpdate keeps setCurrentRow from changing the selection made
  // just before.
  if (current >= 0 && current < LB_Pages->count()) {
    LB_Pages->item(current)->setSelected(true);
    LB_Pages->setCurrentRow(current, QItemSelectionModel::NoUpdate);
  }

  auto* selectAll = new QPushButton(UiText(txPartsListSelectAll, language), this);
  auto* deselectAll = new QPushButton(UiText(txPartsListDeselectAll, language), this);
  connect(selectAll, &QPushButton::clicked, LB_Pages, &QListWidget::selectAll);
  connect(deselectAll, &QPushButton::clicked, LB_Pages, &QListWidget::clearSelection);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* top = new QHBoxLayout;
  top->addWidget(picture);
  top->addWidget(heading, 1);
  auto* choose = new QHBoxLayout;
  choose->addWidget(selectAll);
  choose->addWidget(deselectAll);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(LB_Pages);
  layout->addLayout(choose);
  layout->addWidget(buttons);
}

// The selected rows from top to bottom; the list is empty when nothing is chosen, since OK stays
// enabled.
std::vector<int> TPageChoiceDialog::Chosen() const {
  std::vector<int> pages;
  for (int i = 0; i < LB_Pages->count(); ++i)
    if (LB_Pages->item(i)->isSelected()) pages.push_back(i);
  return pages;
}
