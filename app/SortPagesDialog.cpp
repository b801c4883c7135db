// SPDX-License-Identifier: GPL-3.0-or-later
#include "SortPagesDialog.h"

#include "PageTexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TSortPagesDialog::TSortPagesDialog(int language, const QStringList& names, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(UiText(txSortPagesTitle, language));
  auto* heading = new QLabel(
      UiText(txSortPagesHeading, language).replace(QStringLiteral("&&"), QStringLiteral("&")),
      this);
  LB_Pages = new QListWidget(this);
  LB_Pages->addItems(names);
  LB_Pages->setSelectionMode(QAbstractItemView::ExtendedSelection);
  LB_Pages->setDragDropMode(QAbstractItemView::InternalMove);
  LB_Pages->setDefaultDropAction(Qt::MoveAction);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(LB_Pages);
  layout->addWidget(buttons);
}

QStringList TSortPagesDialog::Names() const {
  QStringList names;
  for (int i = 0; i < LB_Pages->count(); ++i)
    names << LB_Pages->item(i)->text();
  return names;
}
