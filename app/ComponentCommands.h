// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ComponentProperties.h"

#include <vector>

class TBauteil;
class TEditor;
class TForm1;
class TPrompts;

// The commands that make and change components: "Bauteil aus Markierung erstellen...",
// "Beschriftung..." and the component properties dialog, which the window's pages and its
// library panel open through the window's property dialogs (double click, Alt+Enter,
// "Eigenschaften...", "Bauteil bearbeiten..."), with the component editor behind its
// "Editor..." button. Every change of a drawing page is one undo step; a library entry is
// written to its file by the library panel afterwards.
class TComponentCommands {
public:
  TComponentCommands(TForm1& window, TPrompts& prompts, int language);

  // Binds the commands and enters the properties dialog among the window's property dialogs.
  void Bind();

  // Opens the properties dialog on the component of the page (a drawing page or the library
  // view, whose entries carry the library mark) and applies it. `undoRecorded`: the page was
  // recorded for undo already, by the command that made the component.
  void EditComponent(TEditor& page, TBauteil& component, bool undoRecorded = false);
  // Wraps the selection of the current page into a new component and opens its properties.
  void CreateFromSelection();
  void Inscription();

private:
  // The component editor behind the dialog's button; true when it closed with OK and the
  // component took the drawing and the fields.
  bool RunEditor(TEditor& page, TBauteil& component, const TComponentFields& fields,
                 bool libraryEntry, bool& undoRecorded);
  // The components whose relations a change on the page concerns: the document's, or the
  // library page's.
  std::vector<TBauteil*> RelatedComponents(TEditor& page, bool libraryEntry) const;
  TReleaseChildren Releaser(TEditor& page, bool libraryEntry) const;
  TNumberingScope Numbering(TEditor& page, bool libraryEntry) const;
  // What follows every edit: a component whose drawing is gone leaves the page, the page is
  // repainted and the window told.
  void Finish(TEditor& page, TBauteil& component, bool libraryEntry);

  TForm1& Window;
  TPrompts& Prompt;
  int Lang;
  // What the component editor's OK left for the numbering after the dialog.
  TStoreResult EditorStore;
};
