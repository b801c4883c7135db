// SPDX-License-Identifier: GPL-3.0-or-later
#include "HoverLabel.h"

#include <QMouseEvent>

THoverLabel::THoverLabel(QWidget* parent) : QLabel(parent) {}

void THoverLabel::SetHot(bool hot) {
  QPalette colours = palette();
  // Leaving always resets the text to black, even for a label that never turned red.
  colours.setColor(QPalette::WindowText, hot ? QColor(Qt::red) : QColor(Qt::black));
  setPalette(colours);
}

void THoverLabel::enterEvent(QEnterEvent* event) {
  // Only a clickable label, one with OnClick set, turns red under the pointer.
  if (OnClick) SetHot(true);
  QLabel::enterEvent(event);
}

void THoverLabel::leaveEvent(QEvent* event) {
  SetHot(false);
  QLabel::leaveEvent(event);
}

void THoverLabel::mouseReleaseEvent(QMouseEvent* event) {
  // The release must fall inside the label, so pressing, dragging off and releasing elsewhere does
  // not click.
  if (OnClick && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    OnClick();
  QLabel::mouseReleaseEvent(event);
}
