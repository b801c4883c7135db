// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

struct TUiText;

// Every command of the main window. Menus, tool-bar buttons and shortcuts are built from
// the rows of one table; the window binds each identifier to what it does.
enum class TCommandId {
  Exit,
  ZoomPage,
  ZoomElements,
  ZoomSelection,
  NewPage,
  LoadPage,
  SavePage,
  CopyPage,
  DeletePage,
  SortPages,
  PageProperties,
  EditFormSheet,
  LoadFormSheet,
  SaveFormSheet,
  RemoveFormSheet,
  Help,
  About,
  // Editing the selection of the current page.
  Delete,
  SelectAll,
  ToFront,
  ToBack,
  Rotate90,
  Rotate,
  Scale,
  MirrorHorizontal,
  MirrorVertical,
  Group,
  Ungroup,
  Colorize,
  PenWidth,
  DissolveComponent,
  AlignTop,
  AlignBottom,
  AlignLeft,
  AlignRight,
  AlignHorizontalCentre,
  AlignVerticalCentre,
  // Menu "Datei": the document as a whole.
  NewDocument,
  OpenDocument,
  SaveDocument,
  SaveDocumentAs,
  SaveAsTemplate,
  ExploreTemplates,
  ImportPicture,
  // Picture export.
  Export,
  ClipboardExport,
  Print,
  // Numbering and search.
  Renumber,
  SearchComponents,
  PartsList,
  Undo,
  Redo,
  Cut,
  Copy,
  Paste,
  Duplicate,
  AddToLibrary,
  PreviousLibrary,
  NextLibrary,
  // Links and parent-child relations.
  FollowLink,
  ParentChildColors,
  ParentChildList,
  ContactList,
  LinkList,
  // Components.
  CreateComponent,
  Inscription,
  // The component editor's own commands.
  EditorOk,
  EditorCancel,
  // The submenu "Magnetlinien" of "Funktionen".
  NewVerticalMagnetLine,
  NewHorizontalMagnetLine,
  FixMagnetLines,
  HideMagnetLines,
  // Settings.
  GeneralSettings,
  GridSettings,
  // Menu "Optionen": the styles new elements take.
  LinePreset,
  FillPreset,
};

// The menus of the menu bar, in their order. Commands without a menu are reached from the
// tool bar and by their keys only.
enum class TMenuId {
  File,
  Edit,
  Page,
  Forms,
  Functions,
  Options,
  Components,
  ComponentEditor,
  Library,
  Help,
  None
};

// What the enabling rules look at, taken from the current page when the selection or the
// page changes and when a menu opens.
struct TCommandState {
  bool PageHasElements = false;
  bool HasSelection = false;
  bool ComponentEditor = false;
  bool PageHasFormSheet = false;
  int SelectedCount = 0;
  bool GroupSelected = false;
  bool MagneticLineSelected = false;
  // The magnetic lines are hidden or fixed: no new ones.
  bool MagnetLinesLocked = false;
  // Exactly one element is selected and it is a component.
  bool OnlyComponentSelected = false;
  bool CanUndo = false;
  bool CanRedo = false;
  bool ClipboardOffersPaste = false;
  bool HasSelectedComponent = false; // at the top level of the page
};

struct TCommandRow {
  TCommandId Id;
  TMenuId Menu;
  const TUiText& Caption;
  int Key;                               // a Qt key combination, 0 for none
  const char* Icon;                      // resource path, or nullptr
  bool (*Enabled)(const TCommandState&); // nullptr: always enabled
};

std::span<const TCommandRow> CommandRows();
const TCommandRow& CommandRow(TCommandId id);

// Whether a window offers the command. The component editor, a window of the main window's
// class, leaves out what works on files, pages, the form sheet, the settings, the components
// of the document and the help; only it has OK and Cancel.
bool CommandOffered(TCommandId id, bool componentEditor);

// The menus in the order of the menu bar, with their titles.
struct TMenuRow {
  TMenuId Menu;
  const TUiText& Title;
  bool InMenuBar; // the library menu serves the library panel only
};
std::span<const TMenuRow> MenuRows();

// The drop-down buttons of the tool bar: a picture, a hint and the commands of its menu.
struct TDropDownRow {
  const char* Icon;
  const TUiText& Hint;
  std::span<const TCommandId> Commands;
};
std::span<const TDropDownRow> ToolBarDropDowns();

// The tool bar from left to right: command buttons, drop-down buttons and gaps between groups.
struct TToolBarItem {
  enum TKind { Command, DropDown, Separator } Kind;
  TCommandId Id = TCommandId::Exit; // for Command
  const TUiText* Hint = nullptr;    // for Command
  int DropDownIndex = 0;            // for DropDown: a row of ToolBarDropDowns
};
std::span<const TToolBarItem> ToolBarItems();
