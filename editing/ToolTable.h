// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tool.h"
#include "ToolMode.h"
#include "ToolPage.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct TUiText;

// Makes a page's tool of a row.
using TToolFactory = std::function<std::unique_ptr<TTool>(TToolPage& page)>;

// Everything the program knows about one tool mode. A new tool is one TTool class and one
// row here (in ToolTable.cpp): the mode tool bar, the status bar and the page canvas all
// read the table.
struct TToolRow {
  TToolMode Tool = tmStandard;
  // The button of the mode tool bar: its tag (none below 0, as for placing), its picture
  // and its hint.
  int Tag = -1;
  const char* Icon = nullptr;
  const TUiText* Hint = nullptr;
  // The two help lines of the status bar; the second may be missing.
  const TUiText* FirstHelp = nullptr;
  const TUiText* SecondHelp = nullptr;
  // The pointer shape while the tool is chosen; none keeps whatever pointer there is.
  std::optional<TPointer> Pointer;
  // The crosshair follows the pointer.
  bool Crosshair = false;
  // Makes the tool for a page. A row without one names a tool still to be written: its
  // button stays hidden, and a page in its mode does nothing but end it with Esc.
  TToolFactory Make;
};

// The tool modes in the order of the mode tool bar, from top to bottom; modes without a
// button come last.
class TToolTable {
public:
  explicit TToolTable(std::vector<TToolRow> rows) : Table(std::move(rows)) {}

  std::span<const TToolRow> Rows() const { return Table; }
  // The rows that have a button.
  std::span<const TToolRow> Buttons() const;
  const TToolRow* Find(TToolMode tool) const;
  // Puts the row in place of the row of its mode, or adds it at the end.
  void Set(TToolRow row);
  // Makes the tool of the mode for a page; a tool that does nothing for a row without one.
  std::unique_ptr<TTool> Make(TToolMode tool, TToolPage& page) const;

private:
  std::vector<TToolRow> Table;
};

// The program's tools.
const TToolTable& StandardTools();
