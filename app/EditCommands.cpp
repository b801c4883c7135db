// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditCommands.h"

#include "CommandTable.h"
#include "Editor.h"
#include "Form1.h"
#include "Prompts.h"

TEditCommands::TEditCommands(TForm1& window, TPrompts& prompts) : Window(window), Prompt(prompts) {}

void TEditCommands::Bind() {
  TCommandTable& table = Window.Commands();
  // Each command goes to the page that is current when it runs.
  const auto onPage = [this, &table](TCommandId id, void (TEditor::*run)()) {
    table.Bind(id, [this, run] {
      if (TEditor* page = Window.CurrentPage()) (page->*run)();
    });
  };
  onPage(TCommandId::Delete, &TEditor::DeleteSelection);
  onPage(TCommandId::SelectAll, &TEditor::SelectAll);
  onPage(TCommandId::ToFront, &TEditor::BringToFront);
  onPage(TCommandId::ToBack, &TEditor::SendToBack);
  onPage(TCommandId::Rotate, &TEditor::RotateDialog);
  onPage(TCommandId::Scale, &TEditor::ScaleDialog);
  onPage(TCommandId::MirrorHorizontal, &TEditor::MirrorHorizontally);
  onPage(TCommandId::MirrorVertical, &TEditor::MirrorVertically);
  onPage(TCommandId::Group, &TEditor::GroupSelection);
  onPage(TCommandId::Ungroup, &TEditor::UngroupSelection);
  onPage(TCommandId::DissolveComponent, &TEditor::DissolveComponents);
  table.Bind(TCommandId::Colorize, [this] {
    if (TEditor* page = Window.CurrentPage()) page->RecolorSelection();
  });
  table.Bind(TCommandId::Rotate90, [this] {
    if (TEditor* page = Window.CurrentPage()) page->RotateBy(90);
  });
  table.Bind(TCommandId::PenWidth, [this] { AdjustPenWidth(); });

  const TCommandId aligns[] = {
      TCommandId::AlignTop,   TCommandId::AlignBottom,           TCommandId::AlignLeft,
      TCommandId::AlignRight, TCommandId::AlignHorizontalCentre, TCommandId::AlignVerticalCentre};
  for (int kind = 1; kind <= 6; ++kind)
    table.Bind(aligns[kind - 1], [this, kind] {
      if (TEditor* page = Window.CurrentPage()) page->Align(kind);
    });
}

void TEditCommands::AdjustPenWidth() {
  TEditor* page = Window.CurrentPage();
  if (!page || !page->HasSelection()) return;
  if (const std::optional<TPenWidthChange> change = Prompt.AskPenWidth(&Window))
    page->AdjustPenWidth(*change);
}
