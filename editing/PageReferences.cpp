// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageReferences.h"

#include "Bauteil.h"
#include "Bemassung.h"
#include "Gruppe.h"
#include "TextRect.h"

void GiveReferences(TElement& element, const TElementReadContext& context) {
  element.OnTextChanged = context.OnTextChanged;
  element.OnGetScale = context.OnGetScale;
  element.OnRestoreMapping = context.OnRestoreMapping;
  switch (element.Kind) {
  case ekGruppe:
    for (const TElementPtr& child : static_cast<TGruppe&>(element).Children)
      GiveReferences(*child, context);
    break;
  case ekBauteil: {
    auto& component = static_cast<TBauteil&>(element);
    GiveReferences(component.Body, context);
    GiveReferences(component.IdentifierText, context);
    GiveReferences(component.ValueText, context);
    break;
  }
  // The lines of a text rectangle and the texts of a dimension are texts of their own: their
  // variables are expanded for the page that holds them too.
  case ekTextRect:
    for (const auto& line : static_cast<TTextRect&>(element).LineTexts)
      GiveReferences(*line, context);
    break;
  case ekBemassung:
    static_cast<TBemassung&>(element).PassReferencesToParts();
    break;
  default:
    break;
  }
}
