// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"

#include <QToolButton>
#include <functional>

// A button that shows a colour and lets the user pick another one.
class TColorButton : public QToolButton {
public:
  explicit TColorButton(QWidget* parent = nullptr);

  TColor Color() const { return Value; }
  void SetColor(TColor color);

  // Asks for a colour starting from the given one; nothing when cancelled. Unset, the
  // platform's colour dialog asks, with the custom colours of `CustomColorFile`.
  std::function<std::optional<TColor>(TColor start)> AskColor;
  QString CustomColorFile;
  // Called after the user picked a colour.
  std::function<void()> OnChanged;

private:
  void Pick();
  std::optional<TColor> AskPlatform(TColor start);

  TColor Value = clBlack;
};
