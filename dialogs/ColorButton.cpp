// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorButton.h"

#include "DataFiles.h"

#include <QColorDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>

TColorButton::TColorButton(QWidget* parent) : QToolButton(parent) {
  setIconSize({36, 14});
  connect(this, &QToolButton::clicked, this, [this] { Pick(); });
  SetColor(clBlack);
}

void TColorButton::SetColor(TColor color) {
  Value = color;
  QPixmap swatch(iconSize());
  swatch.fill(ToQColor(color));
  QPainter frame(&swatch);
  frame.setPen(Qt::gray);
  frame.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
  frame.end();
  setIcon(QIcon(swatch));
}

void TColorButton::Pick() {
  const std::optional<TColor> chosen = AskColor ? AskColor(Value) : AskPlatform(Value);
  if (!chosen) return;
  SetColor(*chosen);
  if (OnChanged) OnChanged();
}

std::optional<TColor> TColorButton::AskPlatform(TColor start) {
  if (!CustomColorFile.isEmpty() && QFileInfo::exists(CustomColorFile)) {
    const QList<QColor> colors = LoadCustomColors(CustomColorFile);
    for (int i = 0; i < std::min<int>(colors.size(), QColorDialog::customCount()); ++i)
      if (colors[i].isValid()) QColorDialog::setCustomColor(i, colors[i]);
  }
  const QColor chosen = QColorDialog::getColor(ToQColor(start), this);
  if (!CustomColorFile.isEmpty()) {
    QList<QColor> colors;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
      colors << QColorDialog::customColor(i);
    // A colour file that cannot be written loses only the custom colours.
    SaveCustomColors(CustomColorFile, colors);
  }
  if (!chosen.isValid()) return std::nullopt;
  return FromQColor(chosen);
}
