// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasDialogs.h"

#include "ColorSwatch.h"
#include "EditorSettings.h"
#include "WertEingabeDlg.h"

#include <QApplication>

// Without a parent given at construction, the dialogs open over the application's active window,
// which is null when no window of the application is active.
QWidget* TCanvasDialogs::DialogParent() const {
  return Parent ? Parent : QApplication::activeWindow();
}

std::optional<double> TCanvasDialogs::AskValue(const QString& caption, double minimum,
                                               double maximum, double preset) {
  return TWertEingabeDlg::Ask(DialogParent(), caption, minimum, maximum, preset);
}

std::optional<TColor> TCanvasDialogs::AskColor() {
  // The picker opens with black chosen.
  return PickColor(DialogParent(), clBlack, EditorSettings().CustomColorFile);
}
