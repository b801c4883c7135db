// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EditPrompts.h"

class QWidget;

// The editing commands' questions as the user sees them: the numeric input dialog and the
// colour picker, over the given widget, or without one over the active window.
class TCanvasDialogs : public TEditPrompts {
public:
  explicit TCanvasDialogs(QWidget* parent = nullptr) : Parent(parent) {}

  std::optional<double> AskValue(const QString& caption, double minimum, double maximum,
                                 double preset) override;
  // The picker's custom colours come from the colour file of the settings, when there is
  // one, and go back to it on OK.
  std::optional<TColor> AskColor() override;

private:
  QWidget* DialogParent() const;

  QWidget* Parent;
};
