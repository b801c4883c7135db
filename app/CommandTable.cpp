// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandTable.h"

#include "UiText.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

TCommandTable::TCommandTable(QWidget& owner, int language, bool componentEditor)
    : Owner(owner), Language(language), ComponentEditor(componentEditor) {
  // One action is made per command row, offered or not, so Action() finds every id. The owner
  // widget is each action's parent.
  for (const TCommandRow& row : CommandRows()) {
    auto* action = new QAction(UiText(row.Caption, language), &owner);
    // A hidden action cannot be triggered by its shortcut either.
    action->setVisible(Offered(row.Id));
    // A key of 0 means the command has no shortcut.
    if (row.Key != 0) action->setShortcut(QKeySequence(row.Key));
    if (row.Icon) action->setIcon(QIcon(QString::fromLatin1(row.Icon)));
    // Shortcuts of commands that no menu shows work through the window itself.
    owner.addAction(action);
    Actions[row.Id] = action;
  }
}

QAction& TCommandTable::Action(TCommandId id) const {
  // at() throws std::out_of_range for an id that has no row.
  return *Actions.at(id);
}

void TCommandTable::Bind(TCommandId id, std::function<void()> run) {
  QAction& action = Action(id);
  // Each call adds one more connection, so binding an id twice runs both functions on every
  // trigger.
  QObject::connect(&action, &QAction::triggered, &action, [run = std::move(run)] { run(); });
}

void TCommandTable::Refresh(const TCommandState& state) {
  for (const TCommandRow& row : CommandRows())
    Action(row.Id).setEnabled(Offered(row.Id) && (row.Enabled ? row.Enabled(state) : true));
}

void TCommandTable::BuildMenus(QMenuBar& bar, const std::function<void()>& aboutToShow) {
  // Menus follow the order of the menu rows, and each menu lists its commands in the order of the
  // command rows.
  for (const TMenuRow& menuRow : MenuRows()) {
    QMenu* menu = nullptr;
    for (const TCommandRow& row : CommandRows()) {
      if (row.Menu != menuRow.Menu || !Offered(row.Id)) continue;
      if (!menu) menu = new QMenu(UiText(menuRow.Title, Language), &Owner);
      menu->addAction(&Action(row.Id));
    }
    // A menu whose commands are not there yet stays away rather than open empty.
    if (!menu) continue;
    // The same callback runs before any of these menus opens, so the enabling can be refreshed
    // just in time.
    QObject::connect(menu, &QMenu::aboutToShow, menu, aboutToShow);
    Menus[menuRow.Menu] = menu;
    // A menu kept out of the menu bar, such as the library's, is still built and can be reached
    // through Menu().
    if (menuRow.InMenuBar) bar.addMenu(menu);
  }
}

QMenu* TCommandTable::Menu(TMenuId menu) const {
  const auto found = Menus.find(menu);
  // Gives null for a menu that was never built because it had no offered commands.
  return found == Menus.end() ? nullptr : found->second;
}

QToolButton* TCommandTable::ToolButton(TCommandId id) const {
  const auto found = Buttons.find(id);
  return found == Buttons.end() ? nullptr : found->second;
}

void TCommandTable::BuildToolBar(QToolBar& bar, const std::function<void()>& aboutToShow) {
  // A gap stands only between buttons, not where the buttons before it are not offered.
  bool gapWanted = false;
  for (const TToolBarItem& item : ToolBarItems()) {
    if (item.Kind == TToolBarItem::Separator) {
      // A gap is only requested here, and only when something is already on the bar, so the bar
      // never starts with one. Commands that are skipped below leave the request standing. In the
      // main window the first Gap finds the bar empty. In the editor, OK and Cancel are followed
      // by file buttons that are not offered, so the next Gap still yields only one separator.
      gapWanted = !bar.actions().isEmpty();
      continue;
    }
    // Only plain commands are checked against Offered; drop-downs are always added.
    if (item.Kind == TToolBarItem::Command && !Offered(item.Id)) continue;
    if (gapWanted) bar.addSeparator();
    gapWanted = false;
    switch (item.Kind) {
    case TToolBarItem::Separator:
      break;
    case TToolBarItem::DropDown:
      AddDropDown(bar, ToolBarDropDowns()[item.DropDownIndex], aboutToShow);
      break;
    case TToolBarItem::Command: {
      QAction& action = Action(item.Id);
      // The button shows the action's tool tip, which menus do not show.
      action.setToolTip(UiText(*item.Hint, Language));
      auto* button = new QToolButton(&bar);
      button->setDefaultAction(&action);
      button->setAutoRaise(true);
      button->setFixedSize(27, 26);
      bar.addWidget(button);
      // Only plain command buttons are recorded, so ToolButton() gives null for drop-downs.
      Buttons[item.Id] = button;
      break;
    }
    }
  }
}

void TCommandTable::AddDropDown(QToolBar& bar, const TDropDownRow& row,
                                const std::function<void()>& aboutToShow) {
  auto* menu = new QMenu(&Owner);
  // The drop-down's menu lists the row's commands in their given order, using the same shared
  // actions as the menus.
  for (TCommandId id : row.Commands)
    menu->addAction(&Action(id));
  QObject::connect(menu, &QMenu::aboutToShow, menu, aboutToShow);
  auto* button = new QToolButton(&bar);
  button->setIcon(QIcon(QString::fromLatin1(row.Icon)));
  button->setToolTip(UiText(row.Hint, Language));
  button->setMenu(menu);
  button->setPopupMode(QToolButton::InstantPopup);
  button->setFixedSize(27 + 10, 26); // room for the drop-down arrow
  bar.addWidget(button);
}
