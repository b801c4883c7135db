// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkSearch.h"

#include "Bauteil.h"
#include "ElementWalk.h"
#include "Gruppe.h"
#include "IdentifierOrder.h"
#include "PageCaption.h"
#include "Text.h"

#include <algorithm>
#include <functional>

namespace {
// Compares addresses, not contents; it searches groups recursively and, for a component, its
// identifier text, its value text and everything in its body.
bool Holds(const TElement& container, const TElement& element) {
  if (&container == &element) return true;
  if (container.Kind == ekGruppe) {
    const TElementList& children = static_cast<const TGruppe&>(container).Children;
    return std::any_of(children.begin(), children.end(),
                       [&](const TElementPtr& child) { return Holds(*child, element); });
  }
  if (container.Kind != ekBauteil) return false;
  const auto& component = static_cast<const TBauteil&>(container);
  return &element == &component.IdentifierText || &element == &component.ValueText ||
         Holds(component.Body, element);
}

// Pages in order and texts in SearchedTexts order; the first match wins, and a default (page -1,
// no text) means none.
TFoundText FindText(const TDocument& document, const std::function<bool(const TText&)>& matches,
                    const TText* except) {
  for (int i = 0; i < int(document.Pages.size()); ++i)
    for (TText* text : SearchedTexts(document.Pages[i]->Elements))
      if (text != except && matches(*text)) return {i, text};
  return {};
}
} // namespace

// The walk descends into groups; only elements of kind ekText are collected, which makes the cast
// by kind valid.
std::vector<TText*> SearchedTexts(const TElementList& elements) {
  std::vector<TText*> texts;
  ForEachElement(elements, TWalkDepth::Groups, [&](TElement& element) {
    if (element.Kind == ekText) texts.push_back(static_cast<TText*>(&element));
  });
  return texts;
}

TElement* TopLevelElementHolding(const TElementList& elements, const TElement& element) {
  for (const TElementPtr& top : elements)
    if (Holds(*top, element)) return top.get();
  return nullptr;
}

// Both the LinkTarget flag and an exact Text match are required.
TFoundText FindLinkTarget(const TDocument& document, const QString& name, const TText* except) {
  return FindText(
      document, [&](const TText& text) { return text.LinkTarget && text.Text == name; }, except);
}

TFoundText FindLinkingText(const TDocument& document, const QString& name, const TText* except) {
  return FindText(
      document, [&](const TText& text) { return text.InternalLink == name; }, except);
}

// An explicit ExternalLink takes precedence over a shown text that is a web address.
QString ExternalTarget(const TText& text) {
  if (!text.ExternalLink.isEmpty()) return text.ExternalLink;
  if (text.IsWebAddress()) return text.ShownText;
  return {};
}

// An unnamed target returns early; otherwise every text with an empty InternalLink would match the
// empty name.
QString LinkTargetHoverText(const TDocument& document, const TText& target) {
  if (target.Text.isEmpty()) return {};
  const TFoundText linking = FindLinkingText(document, target.Text, &target);
  return linking ? linking.Text->Text : QString();
}

// A selected text with neither kind of link does not end the search; the next selected text is
// tried.
std::optional<TSelectedLink> SelectedLink(const TPageData& page) {
  for (TText* text : SearchedTexts(page.Elements)) {
    if (!text->Selected) continue;
    if (const QString external = ExternalTarget(*text); !external.isEmpty())
      return TSelectedLink{text, true, external};
    if (!text->InternalLink.isEmpty()) return TSelectedLink{text, false, text->InternalLink};
  }
  return std::nullopt;
}

// Pages without targets are left out, so an entry's PageIndex need not equal its position in the
// menu; stable_sort keeps file order for captions that compare equal.
std::vector<TLinkTargetPage> LinkTargetMenu(const TDocument& document, const TText* edited) {
  std::vector<TLinkTargetPage> menu;
  for (int i = 0; i < int(document.Pages.size()); ++i) {
    TLinkTargetPage page{i, PageCaption(document, i), {}};
    for (const TText* text : SearchedTexts(document.Pages[i]->Elements)) {
      if (text == edited || !text->LinkTarget) continue;
      QString caption = text->Text;
      if (text->HasVariables()) caption += QStringLiteral(" | ") + text->ShownText;
      page.Items.push_back({caption, text->Text});
    }
    if (page.Items.empty()) continue;
    std::stable_sort(page.Items.begin(), page.Items.end(),
                     [](const TLinkTargetItem& a, const TLinkTargetItem& b) {
                       return CompareIdentifiers(a.Caption, b.Caption) < 0;
                     });
    menu.push_back(std::move(page));
  }
  return menu;
}
