// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"

#include <QString>
#include <optional>

// What the editing commands ask the user. The page canvas is given these by the window that
// shows it (or asks with dialogs of its own), so that tests answer in place of the user.
class TEditPrompts {
public:
  virtual ~TEditPrompts() = default;

  // A number in the numeric input dialog with this caption, limits and preset; none when the
  // user cancels.
  virtual std::optional<double> AskValue(const QString& caption, double minimum, double maximum,
                                         double preset) = 0;
  // A colour from the colour picker, which keeps its custom colours in the colour file; none
  // when the user cancels.
  virtual std::optional<TColor> AskColor() = 0;
};
