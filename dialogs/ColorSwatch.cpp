// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorSwatch.h"

#include "DataFiles.h"
#include "EditorSettings.h"
#include "FieldMarks.h"

#include <QColorDialog>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>

// QColorDialog's custom colour slots are shared across the process. Up to customCount colours from
// the file fill them, skipping invalid entries. After the dialog closes, all slots are written
// back whenever a file name is given, even on cancel. A cancel gives an invalid QColor, which
// becomes nullopt.
std::optional<TColor> PickColor(QWidget* parent, TColor initial, const QString& customColorFile) {
  if (!customColorFile.isEmpty() && QFileInfo::exists(customColorFile)) {
    const QList<QColor> colors = LoadCustomColors(customColorFile);
    for (int i = 0; i < std::min<int>(colors.size(), QColorDialog::customCount()); ++i)
      if (colors[i].isValid()) QColorDialog::setCustomColor(i, colors[i]);
  }
  const QColor chosen = QColorDialog::getColor(ToQColor(initial), parent);
  if (!customColorFile.isEmpty()) {
    QList<QColor> colors;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
      colors << QColorDialog::customColor(i);
    SaveCustomColors(customColorFile, colors);
  }
  if (!chosen.isValid()) return std::nullopt;
  return FromQColor(chosen);
}

// The fixed size is 48 by 22 pixels. The picker opens over the top-level window with the editor
// settings' custom colour file, and only a picked colour reaches SetColor and OnChanged.
TColorSwatch::TColorSwatch(QWidget* parent) : QToolButton(parent) {
  setFixedSize(48, 22);
  connect(this, &QToolButton::clicked, this, [this] {
    const std::optional<TColor> chosen =
        PickColor(window(), Value, EditorSettings().CustomColorFile);
    if (!chosen) return;
    SetColor(*chosen);
    if (OnChanged) OnChanged(*chosen);
  });
}

void TColorSwatch::SetColor(TColor color) {
  Value = color;
  update();
}

void TColorSwatch::paintEvent(QPaintEvent* event) {
  QToolButton::paintEvent(event);
  QPainter painter(this);
  // The colour box is inset 4 pixels at the left and top and 5 at the right and bottom. When the
  // "marked" property is set, the tint is painted first and the box then covers its middle, so the
  // tint shows only as a frame. A disabled swatch shows the button colour with a gray outline
  // instead of its own colour.
  const QRect box = rect().adjusted(4, 4, -5, -5);
  if (property("marked").toBool())
    painter.fillRect(rect().adjusted(1, 1, -1, -1), TFieldMarks::Tint);
  painter.fillRect(box, isEnabled() ? ToQColor(Value) : palette().color(QPalette::Button));
  painter.setPen(isEnabled() ? Qt::black : Qt::gray);
  painter.drawRect(box);
}
