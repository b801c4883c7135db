// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModeToolBar.h"

#include "DimensionButton.h"
#include "EditorSettings.h"
#include "ModeButtons.h"
#include "UiText.h"

#include <QButtonGroup>
#include <QIcon>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

// Group and KindMenu are children of the bar, so Qt deletes them with it; the menu has to exist
// before the loop over the tools, because the dimension button is built around it.
TModeToolBar::TModeToolBar(int language, QWidget* parent)
    : QWidget(parent), Group(new QButtonGroup(this)), KindMenu(new QMenu(this)) {
  setObjectName(QStringLiteral("TB_Modus"));
  setFixedWidth(BarWidth);
  // A low window cuts off the last buttons rather than growing to show them all.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Group->setExclusive(true);

  // Choosing a kind sets it (field, setting and button icon) and then asks for the dimension tool
  // through OnToolChosen, so picking a kind from the menu also switches to that tool.
  for (const TDimensionKind& kind : DimensionKinds()) {
    QAction* action =
        KindMenu->addAction(QIcon(QString::fromLatin1(kind.Icon)), UiText(kind.Caption, language));
    const int number = kind.Kind;
    connect(action, &QAction::triggered, this, [this, number] {
      SetDimensionKind(number);
      if (OnToolChosen) OnToolChosen(tmDimension);
    });
  }

  // Each button joins the exclusive group under its table Tag, so pressing one releases the
  // others; Buttons maps each tool to its button for ShowTool, ShownTool and Button. SB_Bemassung
  // is set only by the row whose tool is tmDimension.
  for (const TModeButton& mode : ModeButtons()) {
    QToolButton* button = mode.Tool == tmDimension
                              ? (SB_Bemassung = new TDimensionButton(*KindMenu, this))
                              : new QToolButton(this);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFixedSize(BarWidth, 26);
    button->setIconSize({20, 20});
    button->setIcon(QIcon(QString::fromLatin1(mode.Icon)));
    button->setToolTip(UiText(*mode.Hint, language));
    Group->addButton(button, mode.Tag);
    Buttons[mode.Tool] = button;
    layout->addWidget(button);
    const TToolMode tool = mode.Tool;
    connect(button, &QToolButton::clicked, this, [this, tool] {
      if (OnToolChosen) OnToolChosen(tool);
    });
  }
  // The stretch keeps the buttons at the top; AddCommandButton inserts its buttons just before it.
  layout->addStretch(1);
  // The standard tool starts pressed; setChecked emits no clicked signal, so OnToolChosen is not
  // called here.
  ShowTool(tmStandard);
}

QToolButton* TModeToolBar::AddCommandButton(const QString& icon, const QString& hint) {
  auto* button = new QToolButton(this);
  button->setAutoRaise(true);
  button->setFixedSize(BarWidth, 26);
  button->setIconSize({20, 20});
  button->setIcon(QIcon(icon));
  button->setToolTip(hint);
  // Below the tools, above the stretch that keeps them at the top.
  auto* column = static_cast<QVBoxLayout*>(layout());
  column->insertWidget(column->count() - 1, button);
  return button;
}

void TModeToolBar::ShowTool(TToolMode tool) {
  if (QAbstractButton* button = Button(tool)) button->setChecked(true);
}

TToolMode TModeToolBar::ShownTool() const {
  // The group is exclusive, so at most one button is checked; when none is, the standard tool is
  // reported.
  for (const auto& [tool, button] : Buttons)
    if (button->isChecked()) return tool;
  return tmStandard;
}

QAbstractButton* TModeToolBar::Button(TToolMode tool) const {
  const auto found = Buttons.find(tool);
  return found == Buttons.end() ? nullptr : found->second;
}

// A kind not among DimensionKinds matches no row, so SetDimensionKind(5) leaves the field, the
// setting and the icon as they were.
void TModeToolBar::SetDimensionKind(int kind) {
  for (const TDimensionKind& row : DimensionKinds()) {
    if (row.Kind != kind) continue;
    Kind = kind;
    // The dimension tool draws the kind last chosen, on every page.
    EditorSettings().DimensionType = kind;
    SB_Bemassung->setIcon(QIcon(QString::fromLatin1(row.Icon)));
  }
}
