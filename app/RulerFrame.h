// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QToolButton;

// The page area with a ruler along its top and its left side and the origin button where
// they meet. The rulers hold their place here; what they show is drawn by the rulers
// themselves.
class TRulerFrame : public QWidget {
public:
  static constexpr int RulerSize = 22;

  TRulerFrame(QWidget& content, int language, QWidget* parent = nullptr);

  void SetRulersShown(bool shown);
  bool RulersShown() const;
  // White rulers instead of the button face colour.
  void SetRulersWhite(bool white);

  QWidget* PB_Horz;
  QWidget* PB_Vert;
  QToolButton* SB_Nullpunkt;
};
