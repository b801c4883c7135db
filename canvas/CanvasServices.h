// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TDocumentModel;
class TEditPrompts;
class TPropertyPrompts;
class TToolTable;
struct TPropertyDialogs;

// What a page canvas is given when it is made, instead of reaching for globals. Whatever is
// left unset the canvas does without, as a library view or a test's canvas does.
struct TCanvasServices {
  // The document the page belongs to: its undo history, the parent-child links, the
  // numbering. Unset, the canvas keeps a model of its own for its page alone.
  TDocumentModel* Model = nullptr;
  // The tools; the program's (StandardTools) when unset.
  const TToolTable* Tools = nullptr;
  // Who answers the editing commands' questions (angle, percentage, colour); dialogs over
  // the canvas when unset.
  TEditPrompts* Prompts = nullptr;
  // How the element property dialogs open; none opens when unset.
  const TPropertyDialogs* Properties = nullptr;
  // Who answers the dialogs of the text, text-rectangle and bitmap tools; unset, those tools
  // create nothing.
  TPropertyPrompts* PropertyPrompts = nullptr;
};
