// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasDialogs.h"

#include "DataFiles.h"
#include "EditorSettings.h"
#include "WertEingabeDlg.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileInfo>
#include <algorithm>

QWidget* TCanvasDialogs::DialogParent() const {
  return Parent ? Parent : QApplication::activeWindow();
}

std::optional<double> TCanvasDialogs::AskValue(const QString& caption, double minimum,
                                               double maximum, double preset) {
  return TWertEingabeDlg::Ask(DialogParent(), caption, minimum, maximum, preset);
}

std::optional<TColor> TCanvasDialogs::AskColor() {
  const QString file = EditorSettings().CustomColorFile;
  if (!file.isEmpty() && QFileInfo::exists(file)) {
    const QList<QColor> colors = LoadCustomColors(file);
    for (int i = 0; i < std::min<int>(colors.size(), QColorDialog::customCount()); ++i)
      if (colors[i].isValid()) QColorDialog::setCustomColor(i, colors[i]);
  }
  const QColor chosen = QColorDialog::getColor(Qt::black, DialogParent());
  if (!chosen.isValid()) return std::nullopt;
  if (!file.isEmpty()) {
    QList<QColor> colors;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
      colors << QColorDialog::customColor(i);
    // A colour file that cannot be written loses only the custom colours.
    SaveCustomColors(file, colors);
  }
  return FromQColor(chosen);
}
