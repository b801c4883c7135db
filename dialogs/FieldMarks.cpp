// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldMarks.h"

#include <QPalette>
#include <QWidget>

// 0x00BBGGRR 0xF0CAA6: the program's sky blue.
const QColor TFieldMarks::Tint{0xA6, 0xCA, 0xF0};

void TFieldMarks::Add(unsigned field, QWidget* control, bool tint) {
  Controls.push_back({field, control, tint});
}

void TFieldMarks::Changed(unsigned field) {
  // Nothing happens outside multi-edit, or when every bit of `field` is already set: with Bits
  // 0b0110, field 0b0010 returns here, while field 0b0011 goes on.
  if (!MultiEdit || (Bits & field) == field) return;
  Bits |= field;
  // Each control that shares a bit with `field` is repainted.
  for (const TControl& control : Controls)
    if (control.Field & field) Paint(control);
}

void TFieldMarks::ChangedAll() {
  // Each control goes through Changed, so outside multi-edit nothing is marked.
  for (const TControl& control : Controls)
    Changed(control.Field);
}

void TFieldMarks::Clear() {
  Bits = 0;
  for (const TControl& control : Controls)
    Paint(control);
}

void TFieldMarks::Paint(const TControl& control) const {
  QWidget* widget = control.Widget;
  const bool marked = (Bits & control.Field) != 0;
  if (control.Tint) {
    // Edit fields and lists take the window colour back, check boxes the button face.
    QPalette palette =
        widget->parentWidget() ? widget->parentWidget()->palette() : QPalette(widget->palette());
    if (marked) {
      palette.setColor(QPalette::Base, Tint);
      palette.setColor(QPalette::Button, Tint);
      palette.setColor(QPalette::Window, Tint);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(marked);
  }
  // Every control gets the "marked" property, tinted or not.
  widget->setProperty("marked", marked);
  widget->update();
}
