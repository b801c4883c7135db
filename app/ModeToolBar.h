// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ToolMode.h"

#include <QWidget>
#include <functional>
#include <map>

class QAbstractButton;
class QButtonGroup;
class QMenu;
class QToolButton;
class TDimensionButton;

// The vertical bar of drawing tools: one check button per tool, one of them down at any
// time. It shows the tool; the window applies it to the page.
class TModeToolBar : public QWidget {
public:
  static constexpr int BarWidth = 27;

  TModeToolBar(int language, QWidget* parent = nullptr);

  // Presses the tool's button without telling anyone.
  void ShowTool(TToolMode tool);
  TToolMode ShownTool() const;
  QAbstractButton* Button(TToolMode tool) const;
  TDimensionButton* DimensionButton() const { return SB_Bemassung; }
  QMenu* DimensionMenu() const { return KindMenu; }

  // The dimension kind the dimension tool draws: 0 standard, 1 radial, 2 diameter, 3 angle.
  int DimensionKind() const { return Kind; }
  void SetDimensionKind(int kind);

  // A click on a button (or the choice of a dimension kind) asks for the tool.
  std::function<void(TToolMode)> OnToolChosen;

  // A button below the tools that does something once rather than choosing a tool, such as
  // the component editor's contact button.
  QToolButton* AddCommandButton(const QString& icon, const QString& hint);

private:
  QButtonGroup* Group;
  std::map<TToolMode, QAbstractButton*> Buttons;
  TDimensionButton* SB_Bemassung = nullptr;
  QMenu* KindMenu;
  int Kind = 0;
};
