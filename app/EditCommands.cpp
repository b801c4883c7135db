// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditCommands.h"

#include "CommandTable.h"
#include "Editor.h"
#include "Form1.h"
#include "Prompts.h"

// Keeps references to the window and the prompts. The closures that Bind registers capture this,
// so both must stay alive as long as the command table can run them.
TEditCommands::TEditCommands(TForm1& window, TPrompts& prompts) : Window(window), Prompt(prompts) {}

void TEditCommands::Bind() {
  TCommandTable& table = Window.Commands();
  // Each command goes to the page that is current when it runs.
  const auto onPage = [this, &table](TCommandId id, void (TSelectionCommands::*run)()) {
    table.Bind(id, [this, run] {
      if (TEditor* page = Window.CurrentPage()) (page->Commands().*run)();
    });
  };
  onPage(TCommandId::Delete, &TSelectionCommands::DeleteSelection);
  onPage(TCommandId::SelectAll, &TSelectionCommands::SelectAll);
  onPage(TCommandId::ToFront, &TSelectionCommands::BringToFront);
  onPage(TCommandId::ToBack, &TSelectionCommands::SendToBack);
  onPage(TCommandId::Rotate, &TSelectionCommands::RotateDialog);
  onPage(TCommandId::Scale, &TSelectionCommands::ScaleDialog);
  onPage(TCommandId::MirrorHorizontal, &TSelectionCommands::MirrorHorizontally);
  onPage(TCommandId::MirrorVertical, &TSelectionCommands::MirrorVertically);
  onPage(TCommandId::Group, &TSelectionCommands::GroupSelection);
  onPage(TCommandId::Ungroup, &TSelectionCommands::UngroupSelection);
  onPage(TCommandId::DissolveComponent, &TSelectionCommands::DissolveComponents);
  // Colorize and Rotate90 do not fit the parameterless form of onPage, so they get their own
  // closures; Rotate90 passes a fixed 90 to RotateBy.
  table.Bind(TCommandId::Colorize, [this] {
    if (TEditor* page = Window.CurrentPage()) page->Commands().RecolorSelection();
  });
  table.Bind(TCommandId::Rotate90, [this] {
    if (TEditor* page = Window.CurrentPage()) page->Commands().RotateBy(90);
  });
  // PenWidth asks the user first, so it goes through AdjustPenWidth instead of straight to the
  // page.
  table.Bind(TCommandId::PenWidth, [this] { AdjustPenWidth(); });

  // The array order fixes the number Align receives. kind 1 picks aligns[0], so AlignTop gets 1,
  // AlignBottom 2, and so on up to AlignVerticalCentre 6; reordering the array changes which
  // alignment each command performs.
  const TCommandId aligns[] = {
      TCommandId::AlignTop,   TCommandId::AlignBottom,           TCommandId::AlignLeft,
      TCommandId::AlignRight, TCommandId::AlignHorizontalCentre, TCommandId::AlignVerticalCentre};
  // kind is captured by value, so each of the six closures keeps its own number after the loop
  // ends.
  for (int kind = 1; kind <= 6; ++kind)
    table.Bind(aligns[kind - 1], [this, kind] {
      if (TEditor* page = Window.CurrentPage()) page->Commands().Align(kind);
    });
}

void TEditCommands::AdjustPenWidth() {
  TEditor* page = Window.CurrentPage();
  // Without a page or a selection it returns before any dialog is shown.
  if (!page || !page->HasSelection()) return;
  // A dismissed dialog yields an empty optional, and the page stays unchanged.
  if (const std::optional<TPenWidthChange> change = Prompt.AskPenWidth(&Window))
    page->Commands().AdjustPenWidth(*change);
}
