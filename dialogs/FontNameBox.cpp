// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontNameBox.h"

TFontNameBox::TFontNameBox(QWidget* parent) : QFontComboBox(parent) {
  setFontFilters(QFontComboBox::ScalableFonts);
  connect(this, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
    // Only a pick by the user replaces Name; SetFontName's own change is ignored while Setting is
    // true.
    if (!Setting) Name = font.family();
  });
}

void TFontNameBox::SetFontName(const QString& name) {
  Setting = true;
  setCurrentFont(QFont(name));
  Setting = false;
  // Name is set last, so it keeps the requested name even when the box shows a nearest match.
  Name = name;
}

QString TFontNameBox::FontName() const {
  return Name;
}
