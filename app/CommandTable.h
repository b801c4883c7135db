// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Commands.h"

#include <QString>
#include <functional>
#include <map>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QToolButton;
class QWidget;

// The actions of the command rows for one window: captions in the window's language,
// shortcuts, pictures and enabling. Menus and tool-bar buttons show these actions, so a
// command is enabled or disabled in one place. A command the window does not offer
// (CommandOffered) has an action that is neither shown nor reached by its key.
class TCommandTable {
public:
  TCommandTable(QWidget& owner, int language, bool componentEditor = false);

  QAction& Action(TCommandId id) const;
  void Bind(TCommandId id, std::function<void()> run);
  // Applies every row's enabling rule.
  void Refresh(const TCommandState& state);

  // One menu per menu row that holds commands; `aboutToShow` runs before any menu opens.
  void BuildMenus(QMenuBar& bar, const std::function<void()>& aboutToShow);
  QMenu* Menu(TMenuId menu) const;
  // The buttons, drop-down buttons and gaps of the tool bar's list.
  void BuildToolBar(QToolBar& bar, const std::function<void()>& aboutToShow);
  // The plain tool-bar button of a command, once the tool bar is built.
  QToolButton* ToolButton(TCommandId id) const;

private:
  void AddDropDown(QToolBar& bar, const TDropDownRow& row,
                   const std::function<void()>& aboutToShow);

  bool Offered(TCommandId id) const { return CommandOffered(id, ComponentEditor); }

  QWidget& Owner;
  int Language;
  bool ComponentEditor;
  std::map<TCommandId, QAction*> Actions;
  std::map<TMenuId, QMenu*> Menus;
  std::map<TCommandId, QToolButton*> Buttons;
};
