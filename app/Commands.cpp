// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"

#include "CommandTexts.h"
#include "ComponentTexts.h"
#include "ExportTexts.h"
#include "FileCommandTexts.h"
#include "GuideTexts.h"
#include "LibraryTexts.h"
#include "LinkTexts.h"
#include "NumberingTexts.h"
#include "PageTexts.h"
#include "PartsListTexts.h"
#include "PrintTexts.h"
#include "RelationListTexts.h"
#include "SettingsTexts.h"
#include "ShellTexts.h"

#include <QKeySequence>
#include <algorithm>
#include <stdexcept>

namespace {
bool PageHasElements(const TCommandState& s) {
  // Each enabling rule reads one or two flags of the state that the window fills in before
  // Refresh.
  return s.PageHasElements;
}
bool HasSelection(const TCommandState& s) {
  return s.HasSelection;
}
bool PageHasFormSheet(const TCommandState& s) {
  return s.PageHasFormSheet;
}
bool CanDelete(const TCommandState& s) {
  // Delete also works when only a magnetic line is selected and no element is.
  return s.HasSelection || s.MagneticLineSelected;
}
bool TwoSelected(const TCommandState& s) {
  // Group and the align commands need at least two selected elements.
  return s.SelectedCount >= 2;
}
bool GroupSelected(const TCommandState& s) {
  return s.GroupSelected;
}
bool OnlyComponentSelected(const TCommandState& s) {
  return s.OnlyComponentSelected;
}
bool CanUndo(const TCommandState& s) {
  return s.CanUndo;
}
bool CanRedo(const TCommandState& s) {
  return s.CanRedo;
}
bool ClipboardOffersPaste(const TCommandState& s) {
  return s.ClipboardOffersPaste;
}
bool HasSelectionOutsideEditor(const TCommandState& s) {
  // These rules also look at the editor flag, so the same row is enabled in the main window and
  // disabled in the component editor.
  return s.HasSelection && !s.ComponentEditor;
}
bool CanAddMagnetLine(const TCommandState& s) {
  return !s.MagnetLinesLocked;
}
bool CanAddToLibrary(const TCommandState& s) {
  return s.HasSelectedComponent && !s.ComponentEditor;
}

// One row per command: id, menu, caption, key, icon and enabling rule. A menu of None means
// BuildMenus never shows it. Within a menu the order of this array decides, so Delete and Select
// All come after Duplicate in the edit menu even though rows of other menus stand between them. A
// null rule means always enabled when offered.
const TCommandRow Rows[] = {
    // The document as a whole; the templates have a menu of their own inside "Datei".
    {TCommandId::NewDocument, TMenuId::File, txCmdNew, (Qt::CTRL | Qt::Key_N).toCombined(),
     ":/icons/file_new.svg", nullptr},
    {TCommandId::OpenDocument, TMenuId::File, txCmdOpen, (Qt::CTRL | Qt::Key_O).toCombined(),
     ":/icons/file_open.svg", nullptr},
    {TCommandId::SaveDocument, TMenuId::File, txCmdSave, (Qt::CTRL | Qt::Key_S).toCombined(),
     ":/icons/file_save.svg", nullptr},
    {TCommandId::SaveDocumentAs, TMenuId::File, txCmdSaveAs, 0, nullptr, nullptr},
    {TCommandId::SaveAsTemplate, TMenuId::None, txCmdSaveAsTemplate, 0, nullptr, nullptr},
    {TCommandId::ExploreTemplates, TMenuId::None, txCmdExploreTemplates, 0, nullptr, nullptr},
    {TCommandId::ImportPicture, TMenuId::File, txCmdImportPicture, 0, nullptr, nullptr},
    {TCommandId::Export, TMenuId::File, txCmdExport, 0, nullptr, PageHasElements},
    {TCommandId::ClipboardExport, TMenuId::File, txCmdClipboardExport,
     (Qt::CTRL | Qt::Key_B).toCombined(), nullptr, PageHasElements},
    {TCommandId::Print, TMenuId::File, txCmdPrint, (Qt::CTRL | Qt::Key_P).toCombined(),
     ":/icons/print.svg", nullptr},
    {TCommandId::Exit, TMenuId::File, txCmdExit, 0, nullptr, nullptr},
    {TCommandId::Undo, TMenuId::Edit, txCmdUndo, (Qt::CTRL | Qt::Key_Z).toCombined(),
     ":/icons/undo.svg", CanUndo},
    {TCommandId::Redo, TMenuId::Edit, txCmdRedo, (Qt::CTRL | Qt::Key_Y).toCombined(),
     ":/icons/redo.svg", CanRedo},
    {TCommandId::Cut, TMenuId::Edit, txCmdCut, (Qt::CTRL | Qt::Key_X).toCombined(),
     ":/icons/cut.svg", HasSelection},
    {TCommandId::Copy, TMenuId::Edit, txCmdCopy, (Qt::CTRL | Qt::Key_C).toCombined(),
     ":/icons/copy.svg", HasSelection},
    {TCommandId::Paste, TMenuId::Edit, txCmdPaste, (Qt::CTRL | Qt::Key_V).toCombined(),
     ":/icons/paste.svg", ClipboardOffersPaste},
    {TCommandId::Duplicate, TMenuId::Edit, txCmdDuplicate, (Qt::CTRL | Qt::Key_D).toCombined(),
     ":/icons/duplicate.svg", HasSelection},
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
    {TCommandId::Delete, TMenuId::Edit, txCmdDelete, Qt::Key_Delete, ":/icons/delete.svg",
     CanDelete},
    {TCommandId::SelectAll, TMenuId::Edit, txCmdSelectAll, (Qt::CTRL | Qt::Key_A).toCombined(),
     nullptr, PageHasElements},
    {TCommandId::SearchComponents, TMenuId::Edit, txCmdSearchComponents, 0,
     ":/icons/search_components.svg", nullptr},
    {TCommandId::ToFront, TMenuId::Functions, txCmdToFront,
     (Qt::CTRL | Qt::Key_PageUp).toCombined(), ":/icons/to_front.svg", HasSelection},
    {TCommandId::ToBack, TMenuId::Functions, txCmdToBack,
     (Qt::CTRL | Qt::Key_PageDown).toCombined(), ":/icons/to_back.svg", HasSelection},
    // Only the tool bar and the key show it.
    {TCommandId::Rotate90, TMenuId::None, txCmdRotate90, (Qt::CTRL | Qt::Key_R).toCombined(),
     ":/icons/rotate90.svg", HasSelection},
    {TCommandId::Rotate, TMenuId::Functions, txCmdRotate, 0, nullptr, HasSelection},
    {TCommandId::Scale, TMenuId::Functions, txCmdScale, 0, nullptr, HasSelection},
    {TCommandId::MirrorHorizontal, TMenuId::Functions, txCmdMirrorHorizontal,
     (Qt::CTRL | Qt::Key_M).toCombined(), ":/icons/mirror_horizontal.svg", HasSelection},
    {TCommandId::MirrorVertical, TMenuId::Functions, txCmdMirrorVertical,
     (Qt::CTRL | Qt::ALT | Qt::Key_M).toCombined(), ":/icons/mirror_vertical.svg", HasSelection},
    {TCommandId::Group, TMenuId::Functions, txCmdGroup, (Qt::CTRL | Qt::Key_G).toCombined(),
     ":/icons/group.svg", TwoSelected},
    {TCommandId::Ungroup, TMenuId::Functions, txCmdUngroup, (Qt::CTRL | Qt::Key_U).toCombined(),
     ":/icons/ungroup.svg", GroupSelected},
    {TCommandId::Renumber, TMenuId::Functions, txCmdRenumber, 0, ":/icons/renumber.svg", nullptr},
    {TCommandId::PartsList, TMenuId::Functions, txCmdPartsList, 0, ":/icons/parts_list.svg",
     nullptr},
    {TCommandId::ParentChildList, TMenuId::Functions, txCmdParentChildList, 0, nullptr, nullptr},
    {TCommandId::ContactList, TMenuId::Functions, txCmdContactList, 0, ":/icons/contact_list.svg",
     nullptr},
    {TCommandId::LinkList, TMenuId::Functions, txCmdLinkList, 0, nullptr, nullptr},
    // Only the tool bar shows the colouring, and the key follows a link.
    {TCommandId::ParentChildColors, TMenuId::None, txCmdParentChildColors, 0,
     ":/icons/parent_child.svg", nullptr},
    {TCommandId::FollowLink, TMenuId::None, txCmdFollowLink, Qt::Key_F8, nullptr, nullptr},
    {TCommandId::Colorize, TMenuId::Functions, txCmdColorize, 0, nullptr, HasSelection},
    {TCommandId::PenWidth, TMenuId::Functions, txCmdPenWidth, 0, nullptr, HasSelection},
    {TCommandId::DissolveComponent, TMenuId::Components, txCmdDissolveComponent, 0, nullptr,
     OnlyComponentSelected},
    {TCommandId::AlignTop, TMenuId::None, txCmdAlignTop, 0, nullptr, TwoSelected},
    {TCommandId::AlignBottom, TMenuId::None, txCmdAlignBottom, 0, nullptr, TwoSelected},
    {TCommandId::AlignLeft, TMenuId::None, txCmdAlignLeft, 0, nullptr, TwoSelected},
    {TCommandId::AlignRight, TMenuId::None, txCmdAlignRight, 0, nullptr, TwoSelected},
    {TCommandId::AlignHorizontalCentre, TMenuId::None, txCmdAlignHorizontalCentre, 0, nullptr,
     TwoSelected},
    {TCommandId::AlignVerticalCentre, TMenuId::None, txCmdAlignVerticalCentre, 0, nullptr,
     TwoSelected},
    {TCommandId::Help, TMenuId::Help, txCmdHelp, Qt::Key_F1, nullptr, nullptr},
    {TCommandId::About, TMenuId::Help, txCmdAbout, 0, nullptr, nullptr},
    {TCommandId::CreateComponent, TMenuId::Components, txCmdCreateComponent, 0, nullptr,
     HasSelectionOutsideEditor},
    {TCommandId::AddToLibrary, TMenuId::Components, txCmdAddToLibrary, 0, nullptr, CanAddToLibrary},
    {TCommandId::Inscription, TMenuId::Components, txCmdInscription, 0, nullptr, nullptr},
    {TCommandId::EditorOk, TMenuId::ComponentEditor, txCmdEditorSaveAndClose, 0, ":/icons/ok.svg",
     nullptr},
    {TCommandId::EditorCancel, TMenuId::ComponentEditor, txCmdEditorCancel, 0, ":/icons/cancel.svg",
     nullptr},
    {TCommandId::PreviousLibrary, TMenuId::Library, txCmdPreviousLibrary, 0, nullptr, nullptr},
    {TCommandId::NextLibrary, TMenuId::Library, txCmdNextLibrary, 0, nullptr, nullptr},
    // A submenu of "Funktionen", put in place by the guide commands.
    {TCommandId::NewVerticalMagnetLine, TMenuId::None, txCmdNewVerticalMagnetLine, 0, nullptr,
     CanAddMagnetLine},
    {TCommandId::NewHorizontalMagnetLine, TMenuId::None, txCmdNewHorizontalMagnetLine, 0, nullptr,
     CanAddMagnetLine},
    {TCommandId::FixMagnetLines, TMenuId::None, txCmdFixMagnetLines, 0, nullptr, nullptr},
    {TCommandId::HideMagnetLines, TMenuId::None, txCmdHideMagnetLines, 0, nullptr, nullptr},
    {TCommandId::GeneralSettings, TMenuId::Options, txCmdGeneralSettings, 0, nullptr, nullptr},
    {TCommandId::LinePreset, TMenuId::Options, txCmdLinePreset, 0, nullptr, nullptr},
    {TCommandId::FillPreset, TMenuId::Options, txCmdFillPreset, 0, nullptr, nullptr},
    // The grid page of the settings, for the tool bar's grid button.
    {TCommandId::GridSettings, TMenuId::None, txGridMenuSettings, 0, ":/icons/grid.svg", nullptr},
};

// The order here is the order in the menu bar. The library's menu is built but kept out of the
// bar.
const TMenuRow Menus[] = {
    {TMenuId::File, txMenuFile, true},
    {TMenuId::Edit, txMenuEdit, true},
    {TMenuId::Page, txMenuPage, true},
    {TMenuId::Forms, txMenuForms, true},
    {TMenuId::Functions, txMenuFunctions, true},
    {TMenuId::Options, txMenuOptions, true},
    {TMenuId::Components, txMenuComponents, true},
    {TMenuId::ComponentEditor, txMenuComponentEditor, true},
    {TMenuId::Library, txMenuLibrary, false},
    {TMenuId::Help, txMenuHelp, true},
};

// The zoom and align commands reach the tool bar only through these drop-downs, since their rows
// have no menu.
const TCommandId ZoomCommands[] = {TCommandId::ZoomPage, TCommandId::ZoomElements,
                                   TCommandId::ZoomSelection};
const TCommandId AlignCommands[] = {
    TCommandId::AlignTop,   TCommandId::AlignBottom,           TCommandId::AlignLeft,
    TCommandId::AlignRight, TCommandId::AlignHorizontalCentre, TCommandId::AlignVerticalCentre};
// The tool bar picks a drop-down by its index here: 0 is zoom, 1 is align.
const TDropDownRow DropDowns[] = {
    {":/icons/zoom.svg", txCmdZoomMenu, ZoomCommands},
    {":/icons/align.svg", txCmdAlignMenu, AlignCommands},
};

// The item keeps a pointer to the hint, so the hint must be an object that lives as long as the
// table.
constexpr TToolBarItem Button(TCommandId id, const TUiText& hint) {
  return {TToolBarItem::Command, id, &hint, 0};
}
constexpr TToolBarItem DropDown(int index) {
  // BuildToolBar reads only the index for drop-downs, never the id.
  return {TToolBarItem::DropDown, TCommandId::Exit, nullptr, index};
}
// Only the kind is set; the remaining fields are value-initialized.
constexpr TToolBarItem Gap{TToolBarItem::Separator};
// The editor's OK and Cancel come first and are skipped outside the editor. In the editor the file
// buttons are skipped in turn, and the gap logic of BuildToolBar keeps any doubled gaps out.
const TToolBarItem ToolBar[] = {
    Button(TCommandId::EditorOk, txHintEditorOk),
    Button(TCommandId::EditorCancel, txHintEditorCancel),
    Gap,
    Button(TCommandId::NewDocument, txHintNew),
    Button(TCommandId::OpenDocument, txHintOpen),
    Button(TCommandId::SaveDocument, txHintSave),
    Button(TCommandId::Print, txHintPrint),
    Gap,
    Button(TCommandId::Undo, txHintUndo),
    Button(TCommandId::Redo, txHintRedo),
    Gap,
    Button(TCommandId::Cut, txHintCut),
    Button(TCommandId::Copy, txHintCopy),
    Button(TCommandId::Paste, txHintPaste),
    Button(TCommandId::Duplicate, txHintDuplicate),
    Button(TCommandId::Delete, txHintDelete),
    Gap,
    Button(TCommandId::ToFront, txHintToFront),
    Button(TCommandId::ToBack, txHintToBack),
    Button(TCommandId::Rotate90, txHintRotate90),
    Button(TCommandId::MirrorHorizontal, txHintMirrorHorizontal),
    Button(TCommandId::MirrorVertical, txHintMirrorVertical),
    Button(TCommandId::Group, txHintGroup),
    Button(TCommandId::Ungroup, txHintUngroup),
    DropDown(1),
    Gap,
    Button(TCommandId::SearchComponents, txCmdSearchComponentsHint),
    Button(TCommandId::Renumber, txCmdRenumberHint),
    Button(TCommandId::PartsList, txPartsListHint),
    Button(TCommandId::ParentChildColors, txCmdParentChildColors),
    Gap,
    // Its menu, the grid pitches, comes with the settings.
    Button(TCommandId::GridSettings, txCmdGridMenu),
    DropDown(0),
};
} // namespace

std::span<const TCommandRow> CommandRows() {
  return Rows;
}

const TCommandRow& CommandRow(TCommandId id) {
  // The rows are searched one by one, so each lookup takes time in proportion to the number of
  // rows.
  const auto found = std::find_if(std::begin(Rows), std::end(Rows),
                                  [id](const TCommandRow& row) { return row.Id == id; });
  // An id without a row is a programming error, so it throws instead of returning a default.
  if (found == std::end(Rows)) throw std::logic_error("a command without a row");
  return *found;
}

bool CommandOffered(TCommandId id, bool componentEditor) {
  // OK and Cancel are offered only in the component editor; outside it every other command is
  // offered.
  if (id == TCommandId::EditorOk || id == TCommandId::EditorCancel) return componentEditor;
  if (!componentEditor) return true;
  switch (id) {
  // Templates belong to the menu "Datei" without being listed in it.
  case TCommandId::SaveAsTemplate:
  case TCommandId::ExploreTemplates:
  // These work on the components of the document.
  case TCommandId::SearchComponents:
  case TCommandId::Renumber:
  case TCommandId::PartsList:
    return false;
  default:
    break;
  }
  // The rest is decided by menu, so a row's menu also controls whether the editor offers it. Undo
  // in "Bearbeiten" and ZoomPage without a menu are offered, while Print in "Datei" is not.
  // Renumber stands in "Funktionen" and is excluded by the switch above.
  switch (CommandRow(id).Menu) {
  case TMenuId::File:
  case TMenuId::Page:
  // The component's drawing has no form sheet.
  case TMenuId::Forms:
  case TMenuId::Options:
  case TMenuId::Components:
  case TMenuId::Library:
  case TMenuId::Help:
    return false;
  default:
    return true;
  }
}

std::span<const TMenuRow> MenuRows() {
  // The spans view the static arrays, so they stay valid for the whole run of the program.
  return Menus;
}

std::span<const TDropDownRow> ToolBarDropDowns() {
  return DropDowns;
}

std::span<const TToolBarItem> ToolBarItems() {
  return ToolBar;
}
