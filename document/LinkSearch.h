// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Document.h"

#include <QString>
#include <optional>
#include <vector>

class TText;

// Links between text labels. A text released as a link target is named by its Text as typed;
// another text points to it by that name (its InternalLink), and following either goes to
// the other one across the pages. Names compare exactly.

// The texts links are searched among on a page: the text labels at the top level and inside
// groups at any depth, in list order. Texts of components and lines of text rectangles are no
// link texts.
std::vector<TText*> SearchedTexts(const TElementList& elements);

// The element at the top level of the list that is or holds `element` (in groups at any
// depth, or as a component's text or body part); none when the list does not hold it.
TElement* TopLevelElementHolding(const TElementList& elements, const TElement& element);

// A text found on a page of the document.
struct TFoundText {
  int PageIndex = -1;
  TText* Text = nullptr;
  explicit operator bool() const { return Text != nullptr; }
};

// The first link target named `name`, pages in order, other than `except`.
TFoundText FindLinkTarget(const TDocument& document, const QString& name, const TText* except);
// The first text whose internal link is `name`, other than `except`.
TFoundText FindLinkingText(const TDocument& document, const QString& name, const TText* except);

// What the text's external link opens: its ExternalLink, or else its shown text when that is
// a web address; empty for none.
QString ExternalTarget(const TText& text);

// The label of a hovered target tag: the Text of the text that links to the target; empty
// when none does.
QString LinkTargetHoverText(const TDocument& document, const TText& target);

// The link F8 follows: the first selected text of the page (searched as above) with an
// external target or an internal link. Within one text the external target goes first.
struct TSelectedLink {
  TText* Text = nullptr;
  bool External = false;
  // The external target, or the name of the target linked to.
  QString Target;
};
std::optional<TSelectedLink> SelectedLink(const TPageData& page);

// The target menu of the text dialog: for each page holding link targets other than the text
// being edited, a submenu captioned with the page caption, whose items are sorted in the
// natural order of identifiers.
struct TLinkTargetItem {
  // The target's Text, followed by " | " and what it shows when it holds variables.
  QString Caption;
  // The name the edited text links to when the item is chosen.
  QString Name;
};
struct TLinkTargetPage {
  int PageIndex = 0;
  QString Caption;
  std::vector<TLinkTargetItem> Items;
};
std::vector<TLinkTargetPage> LinkTargetMenu(const TDocument& document, const TText* edited);
