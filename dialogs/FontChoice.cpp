// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontChoice.h"

#include "TextFont.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QSpinBox>

QComboBox* NewFontNameBox(QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  // A typed name is not added to the list; it stays only in the edit field.
  box->setInsertPolicy(QComboBox::NoInsert);
  // The list holds the families the system has when the box is made.
  box->addItems(QFontDatabase::families());
  box->setMinimumContentsLength(16);
  return box;
}

QSpinBox* NewTextHeightBox(QWidget* parent) {
  auto* box = new QSpinBox(parent);
  // QSpinBox clamps any value outside the range to its nearer end.
  box->setRange(MinTextHeight, MaxTextHeight);
  return box;
}

void ShowFontSample(QLabel& sample, QFont font, int pixelSize, bool bold, bool italic,
                    TColor color) {
  // The font is a copy, so the caller's font keeps its size and style; the pixel size replaces any
  // point size.
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  sample.setFont(font);
  QPalette palette = sample.palette();
  palette.setColor(QPalette::WindowText, ToQColor(color));
  sample.setPalette(palette);
}
