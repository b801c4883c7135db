// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Text.h"

#include <QString>
#include <functional>

class QMenu;
class TDocument;
class TEditor;
class TElement;
class TForm1;
class TPrompts;

// Following links in the main window: a double click on a text's link part or F8 goes to
// the text at the other end, on whatever page it lies, or opens the external target; the
// label of a hovered target tag names the text that links to it.
//
// External targets come with the document: they are opened only after the user agreed, by
// the desktop's default application, and only web and mail addresses, documents and folders
// (CheckExternalLink); programs and scripts are refused.
class TLinkCommands {
public:
  TLinkCommands(TForm1& window, TPrompts& prompts, int language);

  // F8.
  void Bind();
  // A link part of a text clicked on the current page.
  void Follow(TText& text, TLinkPart part);
  // F8: the link of the first selected text of the current page that has one.
  void FollowSelected();
  // The label of a hovered target tag.
  QString HoverText(const TText& target) const;
  // Asks whether to open the target and hands it to the desktop.
  void OpenExternal(const QString& target);
  // The text dialog's link menu for the text being edited (none for a new text): "Ziel
  // entfernen" first when the text has a target already, then a submenu per page holding
  // targets. Choosing an item hands the name to link to (empty to remove the target) to
  // `choose`. A menu left empty says so to the user; false then.
  bool FillTargetMenu(QMenu& menu, const TText* edited, bool hasTarget,
                      const std::function<void(const QString& name)>& choose);
  // Makes the page current with the zoom of the page left, selects the element (or the
  // group holding it) and brings it into view.
  void GoToElement(int pageIndex, TElement& element);

private:
  void FollowInternal(const TText& text);

  TForm1& Window;
  TPrompts& Prompts;
  int Language;
};

// Removes the menu's items and the submenus made for them, for menus built anew on each
// opening.
void ClearMenu(QMenu& menu);

// Adds a submenu per page holding targets that `edited` may link to, for the text dialog's
// target menu: each item's caption starts with the name to link to, up to " | ".
void AddLinkTargetPages(QMenu& menu, const TDocument& document, const TText* edited);
