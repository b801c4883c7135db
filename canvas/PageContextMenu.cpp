// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageContextMenu.h"

#include "DimensionFixing.h"
#include "EditTexts.h"
#include "Editor.h"
#include "ElementSettings.h"
#include "PageData.h"
#include "SelectionBox.h"

#include <algorithm>

TPageContextMenu::TPageContextMenu(TEditor& page) : QMenu(&page), Page(page) {
  const int language = ElementSettings().Language;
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

  connect(Properties, &QAction::triggered, this, [this] { Page.ShowProperties(OpenedAt); });
  connect(Cut, &QAction::triggered, this, [this] { Page.Cut(); });
  connect(Copy, &QAction::triggered, this, [this] { Page.Copy(); });
  connect(Paste, &QAction::triggered, this, [this] { Page.Paste(); });
  connect(Duplicate, &QAction::triggered, this, [this] { Page.Duplicate(); });
  connect(Delete, &QAction::triggered, this, [this] { Page.DeleteSelection(); });
  connect(ToFront, &QAction::triggered, this, [this] { Page.BringToFront(); });
  connect(ToBack, &QAction::triggered, this, [this] { Page.SendToBack(); });
  connect(Rotate, &QAction::triggered, this, [this] { Page.RotateDialog(); });
  connect(Scale, &QAction::triggered, this, [this] { Page.ScaleDialog(); });
  connect(MirrorHorizontal, &QAction::triggered, this, [this] { Page.MirrorHorizontally(); });
  connect(MirrorVertical, &QAction::triggered, this, [this] { Page.MirrorVertically(); });
  connect(Colorize, &QAction::triggered, this, [this] { Page.RecolorSelection(); });
  connect(Group, &QAction::triggered, this, [this] { Page.GroupSelection(); });
  connect(Ungroup, &QAction::triggered, this, [this] { Page.UngroupSelection(); });
  connect(FixDimension, &QAction::triggered, this, [this] { Page.FixDimensions(); });
  connect(UnfixDimension, &QAction::triggered, this, [this] { Page.UnfixDimensions(); });
}

void TPageContextMenu::Prepare(bool elementUnderPointer) {
  const TElementList& elements = Page.Page().Elements;
  const int selected = SelectedCount(elements);
  const bool anySelectedGroup = std::any_of(elements.begin(), elements.end(), [](const auto& e) {
    return e->Selected && e->Kind == ekGruppe;
  });
  Properties->setEnabled(elementUnderPointer || selected == 1);
  for (QAction* action : {Cut, Copy, Duplicate, Delete, ToFront, ToBack, Rotate, Scale,
                          MirrorHorizontal, MirrorVertical, Colorize})
    action->setEnabled(selected > 0);
  Paste->setEnabled(TEditor::ClipboardOffersPaste());
  Group->setEnabled(selected >= 2);
  Ungroup->setEnabled(anySelectedGroup);

  const std::vector<TElement*> dimensions = TopLevelSelectedDimensions(elements);
  const TDimensionFixing& fixing = DimensionFixing();
  const bool known = !dimensions.empty() && fixing.IsAutomatic;
  FixDimension->setVisible(known);
  UnfixDimension->setVisible(known);
  if (known) {
    const auto automatic = [&](const TElement* d) { return fixing.IsAutomatic(*d); };
    FixDimension->setEnabled(std::any_of(dimensions.begin(), dimensions.end(), automatic));
    UnfixDimension->setEnabled(std::any_of(dimensions.begin(), dimensions.end(),
                                           [&](const TElement* d) { return !automatic(d); }));
  }
}
