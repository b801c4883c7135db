// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageReferences.h"

#include "Bauteil.h"
#include "Gruppe.h"

void GiveReferences(TElement& element, const TElementReadContext& context) {
  element.OnTextChanged = context.OnTextChanged;
  element.OnGetScale = context.OnGetScale;
  element.OnRestoreMapping = context.OnRestoreMapping;
  if (element.Kind == ekGruppe) {
    for (const TElementPtr& child : static_cast<TGruppe&>(element).Children)
      GiveReferences(*child, context);
  } else if (element.Kind == ekBauteil) {
    auto& component = static_cast<TBauteil&>(element);
    GiveReferences(component.Body, context);
    GiveReferences(component.IdentifierText, context);
    GiveReferences(component.ValueText, context);
  }
}
