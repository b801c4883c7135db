// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class TOriginButton;
class TRuler;

// The page area with a ruler along its top and its left side and the origin button where
// they meet. What the rulers show and what the button does the window decides.
class TRulerFrame : public QWidget {
public:
  static constexpr int RulerSize = 22;

  TRulerFrame(QWidget& content, int language, QWidget* parent = nullptr);

  void SetRulersShown(bool shown);
  bool RulersShown() const;
  // White rulers instead of the button face colour.
  void SetRulersWhite(bool white);
  // Both rulers drawn again.
  void Repaint(bool horizontal = true, bool vertical = true);
  // Takes the pointer's marks off both rulers.
  void ClearPointerMarks();

  TRuler* PB_Horz;
  TRuler* PB_Vert;
  TOriginButton* SB_Nullpunkt;
};
