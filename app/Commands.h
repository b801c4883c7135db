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
  AddToLibrary,
  PreviousLibrary,
  NextLibrary,
};

// The menus of the menu bar, in their order. Commands without a menu are reached from the
// tool bar and by their keys only.
enum class TMenuId { File, Edit, Page, Forms, Functions, Options, Components, Library, Help, None };

// What the enabling rules look at, taken from the current page when the selection or the
// page changes and when a menu opens.
struct TCommandState {
  bool PageHasElements = false;
  bool HasSelection = false;
  bool ComponentEditor = false;
  bool PageHasFormSheet = false;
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
