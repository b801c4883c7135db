// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenu;
class TEditor;
class TForm1;
class TLinkCommands;

// Parent-child relations in the main window: the page menu's "Setze Parent" (the parents the
// selected components can be given, by page) and "Zeige Childs" (the children of the
// selected component, each a way to it), both built when the menu opens; the family the
// parent-child view highlights, with the page tabs that hold it captioned in blue; and the
// tool button that switches the view.
class TRelationCommands {
public:
  TRelationCommands(TForm1& window, TLinkCommands& links, int language);

  // The colouring button.
  void Bind();
  // Fills "Setze Parent" and "Zeige Childs" for the page's selection, as its menu opens.
  void PrepareMenus(TEditor& page);
  // The selection of the page is cleared while the view is on: the family loses its highlight.
  void ClearRelations(TEditor& page);
  // Captions of the page tabs: blue for pages holding the highlighted family while the view
  // is on.
  void RefreshTabColors();
  void SetColouring(bool on);

private:
  void BuildAssignParent(TEditor& page);
  void BuildShowChilds(TEditor& page);

  TForm1& Window;
  TLinkCommands& Links;
  int Language;
};
