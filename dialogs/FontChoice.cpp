// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontChoice.h"

#include "TextFont.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QSpinBox>

QComboBox* NewFontNameBox(QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(QFontDatabase::families());
  box->setMinimumContentsLength(16);
  return box;
}

QSpinBox* NewTextHeightBox(QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(MinTextHeight, MaxTextHeight);
  return box;
}
