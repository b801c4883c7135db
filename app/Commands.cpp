// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"

#include "CommandTexts.h"
#include "LibraryTexts.h"
#include "PageTexts.h"
#include "ShellTexts.h"

#include <QKeySequence>
#include <algorithm>
#include <stdexcept>

namespace {
bool PageHasElements(const TCommandState& s) {
  return s.PageHasElements;
}
bool HasSelection(const TCommandState& s) {
  return s.HasSelection;
}
bool PageHasFormSheet(const TCommandState& s) {
  return s.PageHasFormSheet;
}
bool CanAddToLibrary(const TCommandState& s) {
  return s.HasSelectedComponent && !s.ComponentEditor;
}

const TCommandRow Rows[] = {
    {TCommandId::Exit, TMenuId::File, txCmdExit, 0, nullptr, nullptr},
    {TCommandId::ZoomPage, TMenuId::None, txCmdZoomPage, Qt::Key_F5, ":/icons/zoom_page.svg",
     nullptr},
    {TCommandId::ZoomElements, TMenuId::None, txCmdZoomElements, Qt::Key_F6,
     ":/icons/zoom_elements.svg", PageHasElements},
    {TCommandId::ZoomSelection, TMenuId::None, txCmdZoomSelection, Qt::Key_F7,
     ":/icons/zoom_selection.svg", HasSelection},
    {TCommandId::PageProperties, TMenuId::Page, txCmdPageProperties, 0, nullptr, nullptr},
    {TCommandId::NewPage, TMenuId::Page, txCmdNewPage, 0, nullptr, nullptr},
    {TCommandId::LoadPage, TMenuId::Page, txCmdLoadPage, 0, nullptr, nullptr},
    {TCommandId::SavePage, TMenuId::Page, txCmdSavePage, 0, nullptr, nullptr},
    {TCommandId::CopyPage, TMenuId::Page, txCmdCopyPage, 0, nullptr, nullptr},
    {TCommandId::DeletePage, TMenuId::Page, txCmdDeletePage, 0, nullptr, nullptr},
    {TCommandId::SortPages, TMenuId::Page, txCmdSortPages, 0, nullptr, nullptr},
    {TCommandId::EditFormSheet, TMenuId::Forms, txCmdEditFormSheet, 0, nullptr, nullptr},
    {TCommandId::LoadFormSheet, TMenuId::Forms, txCmdLoadFormSheet, 0, nullptr, nullptr},
    {TCommandId::SaveFormSheet, TMenuId::Forms, txCmdSaveFormSheet, 0, nullptr, PageHasFormSheet},
    {TCommandId::RemoveFormSheet, TMenuId::Forms, txCmdRemoveFormSheet, 0, nullptr,
     PageHasFormSheet},
    {TCommandId::Help, TMenuId::Help, txCmdHelp, Qt::Key_F1, nullptr, nullptr},
    {TCommandId::About, TMenuId::Help, txCmdAbout, 0, nullptr, nullptr},
    {TCommandId::AddToLibrary, TMenuId::Components, txCmdAddToLibrary, 0, nullptr, CanAddToLibrary},
    {TCommandId::PreviousLibrary, TMenuId::Library, txCmdPreviousLibrary, 0, nullptr, nullptr},
    {TCommandId::NextLibrary, TMenuId::Library, txCmdNextLibrary, 0, nullptr, nullptr},
};

const TMenuRow Menus[] = {
    {TMenuId::File, txMenuFile, true},
    {TMenuId::Edit, txMenuEdit, true},
    {TMenuId::Page, txMenuPage, true},
    {TMenuId::Forms, txMenuForms, true},
    {TMenuId::Functions, txMenuFunctions, true},
    {TMenuId::Options, txMenuOptions, true},
    {TMenuId::Components, txMenuComponents, true},
    {TMenuId::Library, txMenuLibrary, false},
    {TMenuId::Help, txMenuHelp, true},
};

const TCommandId ZoomCommands[] = {TCommandId::ZoomPage, TCommandId::ZoomElements,
                                   TCommandId::ZoomSelection};
const TDropDownRow DropDowns[] = {
    {":/icons/zoom.svg", txCmdZoomMenu, ZoomCommands},
};
} // namespace

std::span<const TCommandRow> CommandRows() {
  return Rows;
}

const TCommandRow& CommandRow(TCommandId id) {
  const auto found = std::find_if(std::begin(Rows), std::end(Rows),
                                  [id](const TCommandRow& row) { return row.Id == id; });
  if (found == std::end(Rows)) throw std::logic_error("a command without a row");
  return *found;
}

std::span<const TMenuRow> MenuRows() {
  return Menus;
}

std::span<const TDropDownRow> ToolBarDropDowns() {
  return DropDowns;
}
