// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"

#include <QToolButton>
#include <functional>

// The colour picker with the custom colours the user keeps in the colour file: they are read
// from `customColorFile` before it opens and written back when it closes, also when the user
// cancels (a file that cannot be written loses only the custom colours). An empty file name
// keeps them while the program runs. None when the user cancels.
std::optional<TColor> PickColor(QWidget* parent, TColor initial, const QString& customColorFile);

// A colour field of a dialog: a button filled with the colour; a click opens the colour
// picker at that colour. A marked swatch is framed in sky blue.
class TColorSwatch : public QToolButton {
public:
  explicit TColorSwatch(QWidget* parent = nullptr);

  TColor Color() const { return Value; }
  // Sets the colour without telling anyone.
  void SetColor(TColor color);

  // The user chose a colour.
  std::function<void(TColor)> OnChanged;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  TColor Value = clBlack;
};
