// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorButton.h"

#include "ColorSwatch.h"

#include <QPainter>
#include <QPixmap>

// The button starts black, so it has an icon even before the owner calls SetColor.
TColorButton::TColorButton(QWidget* parent) : QToolButton(parent) {
  setIconSize({36, 14});
  connect(this, &QToolButton::clicked, this, [this] { Pick(); });
  SetColor(clBlack);
}

void TColorButton::SetColor(TColor color) {
  Value = color;
  // The icon is an iconSize pixmap, 36 by 14, filled with the colour. Its gray frame is drawn on a
  // rectangle shrunk by one pixel so the right and bottom edges stay inside the pixmap.
  QPixmap swatch(iconSize());
  swatch.fill(ToQColor(color));
  QPainter frame(&swatch);
  frame.setPen(Qt::gray);
  frame.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
  frame.end();
  setIcon(QIcon(swatch));
}

void TColorButton::Pick() {
  // A cancel, returning nullopt, leaves the colour unchanged and does not call OnChanged.
  const std::optional<TColor> chosen = AskColor ? AskColor(Value) : AskPlatform(Value);
  if (!chosen) return;
  SetColor(*chosen);
  if (OnChanged) OnChanged();
}

std::optional<TColor> TColorButton::AskPlatform(TColor start) {
  return PickColor(this, start, CustomColorFile);
}
