// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

class TBauteil;
class TBibo;

// The pop-out panel beside a parent entry of the library: its children side by side, without
// their identifiers and values, so that the user sees what comes with the parent.
class TLibraryChildPanel : public QWidget {
public:
  explicit TLibraryChildPanel(TBibo& library);

  // Shows the children with the panel's top-left corner at the point of the library view and
  // the given height; the width follows from the children.
  void ShowBeside(const std::vector<TBauteil*>& children, QPoint libraryPixel, int height);
  const std::vector<TBauteil*>& Shown() const { return ShownChildren; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  // Pixels per drawing unit, and the panel's width at that scale.
  double Scale() const;
  int WidthAt(double scale) const;

  TBibo& Library;
  std::vector<TBauteil*> ShownChildren;
};
