// SPDX-License-Identifier: GPL-3.0-or-later
#include "Inscription.h"

#include "Bauteil.h"
#include "ElementWalk.h"
#include "Kontakt.h"

namespace {
// Components come in the order CollectComponents gives them, and that order decides which
// component wins in InscriptionStart.
std::vector<TBauteil*> Targets(const TElementList& elements, bool selectedOnly) {
  std::vector<TBauteil*> targets;
  for (TBauteil* component : CollectComponents(elements))
    if (!selectedOnly || component->Selected) targets.push_back(component);
  return targets;
}

// The text, its alignment and its height all come from the text itself; only the font and its
// height change.
void Restyle(TText& text, const TTextFont& font) {
  text.Relayout(text.Text, font, text.Alignment, font.Height);
}
} // namespace

// Every selected target overwrites the fonts in turn. The contact font is taken from a component's
// first contact only, so a later component with no contacts keeps an earlier one's contact font.
TInscriptionFonts InscriptionStart(const TElementList& elements) {
  TInscriptionFonts fonts;
  for (const TBauteil* component : Targets(elements, true)) {
    fonts.Identifier = component->IdentifierText.Font;
    fonts.Value = component->ValueText.Font;
    const std::vector<TKontakt*> contacts = component->Contacts();
    if (!contacts.empty()) fonts.Contact = contacts.front()->Font;
  }
  return fonts;
}

bool HasInscriptionTargets(const TElementList& elements, bool selectedOnly) {
  return !Targets(elements, selectedOnly).empty();
}

// Every target is reported as changed, even when its fonts were already equal to the given ones.
std::vector<TElement*> ApplyInscription(TElementList& elements, const TInscriptionFonts& fonts,
                                        bool selectedOnly) {
  std::vector<TElement*> changed;
  for (TBauteil* component : Targets(elements, selectedOnly)) {
    Restyle(component->IdentifierText, fonts.Identifier);
    Restyle(component->ValueText, fonts.Value);
    for (TKontakt* contact : component->Contacts())
      Restyle(*contact, fonts.Contact);
    changed.push_back(component);
  }
  return changed;
}
