// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageContextMenu.h"

#include "Bemassung.h"
#include "DimensionFixing.h"
#include "EditTexts.h"
#include "Editor.h"
#include "ElementSettings.h"
#include "PageData.h"
#include "SelectionBox.h"

#include <algorithm>

// The menu is a child of the page and holds it by reference; every handler reaches the page
// through that reference.
TPageContextMenu::TPageContextMenu(TEditor& page) : QMenu(&page), Page(page) {
  const int language = ElementSettings().Language;
  // Item texts are set once, in the language read when the menu is built.
  auto item = [&](const TUiText& text) { return addAction(UiText(text, language)); };
  Properties = item(txPageMenuProperties);
  addSeparator();
  Cut = item(txPageMenuCut);
  Copy = item(txPageMenuCopy);
  Paste = item(txPageMenuPaste);
  Duplicate = item(txPageMenuDuplicate);
  Delete = item(txPageMenuDelete);
  addSeparator();
  ToFront = item(txPageMenuToFront);
  ToBack = item(txPageMenuToBack);
  addSeparator();
  Rotate = item(txPageMenuRotate);
  Scale = item(txPageMenuScale);
  MirrorHorizontal = item(txPageMenuMirrorH);
  MirrorVertical = item(txPageMenuMirrorV);
  Colorize = item(txPageMenuColorize);
  addSeparator();
  Group = item(txPageMenuGroup);
  Ungroup = item(txPageMenuUngroup);
  addSeparator();
  // The two submenus get no handlers here; their items are added from outside.
  AssignParent = addMenu(UiText(txPageMenuAssignParent, language));
  ShowChilds = addMenu(UiText(txPageMenuShowChilds, language));
  addSeparator();
  FixDimension = item(txPageMenuFixDimension);
  UnfixDimension = item(txPageMenuUnfixDimension);
  addSeparator();
  AddToLibrary = item(txPageMenuAddToLibrary);

  // Menus that fill themselves when opened; they are never shown empty in the meantime.
  AssignParent->menuAction()->setEnabled(false);
  ShowChilds->menuAction()->setEnabled(false);

  // OpenedAt must be set before the menu opens, since properties edits what lies at that point.
  connect(Properties, &QAction::triggered, this, [this] { Page.ShowProperties(OpenedAt); });
  connect(Cut, &QAction::triggered, this, [this] { Page.Cut(); });
  connect(Copy, &QAction::triggered, this, [this] { Page.Copy(); });
  connect(Paste, &QAction::triggered, this, [this] { Page.Paste(); });
  connect(Duplicate, &QAction::triggered, this, [this] { Page.Duplicate(); });
  // The editing items run the page's commands on the selection.
  const auto command = [this](QAction* action, void (TSelectionCommands::*run)()) {
    connect(action, &QAction::triggered, this, [this, run] { (Page.Commands().*run)(); });
  };
  command(Delete, &TSelectionCommands::DeleteSelection);
  command(ToFront, &TSelectionCommands::BringToFront);
  command(ToBack, &TSelectionCommands::SendToBack);
  command(Rotate, &TSelectionCommands::RotateDialog);
  command(Scale, &TSelectionCommands::ScaleDialog);
  command(MirrorHorizontal, &TSelectionCommands::MirrorHorizontally);
  command(MirrorVertical, &TSelectionCommands::MirrorVertically);
  command(Group, &TSelectionCommands::GroupSelection);
  command(Ungroup, &TSelectionCommands::UngroupSelection);
  command(FixDimension, &TSelectionCommands::FixDimensions);
  command(UnfixDimension, &TSelectionCommands::UnfixDimensions);
  connect(Colorize, &QAction::triggered, this, [this] { Page.Commands().RecolorSelection(); });
}

// Enabling is recomputed from the page's element list on every call, so it must run each time
// before the menu shows.
void TPageContextMenu::Prepare(bool elementUnderPointer) {
  const TElementList& elements = Page.Page().Elements;
  const int selected = SelectedCount(elements);
  const bool anySelectedGroup = std::any_of(elements.begin(), elements.end(), [](const auto& e) {
    return e->Selected && e->Kind == ekGruppe;
  });
  // With two elements selected and nothing under the pointer, properties stays disabled; one
  // selected or an element under the pointer enables it.
  Properties->setEnabled(elementUnderPointer || selected == 1);
  for (QAction* action : {Cut, Copy, Duplicate, Delete, ToFront, ToBack, Rotate, Scale,
                          MirrorHorizontal, MirrorVertical, Colorize})
    action->setEnabled(selected > 0);
  Paste->setEnabled(TEditor::ClipboardOffersPaste());
  // Grouping needs at least two selected elements; ungrouping needs a selected group among the
  // page's elements.
  Group->setEnabled(selected >= 2);
  Ungroup->setEnabled(anySelectedGroup);

  // Fixing is offered for a selected dimension at the top level of the page.
  const std::vector<TBemassung*> dimensions = TopLevelSelectedDimensions(elements);
  // With no dimension offered, both items are hidden and their enabled state is left as it was.
  const bool offered = !dimensions.empty();
  FixDimension->setVisible(offered);
  UnfixDimension->setVisible(offered);
  if (offered) {
    const auto automatic = [](const TBemassung* d) { return d->Automatic; };
    // Fix needs at least one automatic dimension, unfix at least one that is not: with one
    // automatic and one fixed both are enabled, with all automatic only fix.
    FixDimension->setEnabled(std::any_of(dimensions.begin(), dimensions.end(), automatic));
    UnfixDimension->setEnabled(!std::all_of(dimensions.begin(), dimensions.end(), automatic));
  }
}
