// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"
#include "TextFont.h"

// The fonts "Beschriftung..." gives the labels of components: identifier, value and
// contacts, each with its height in drawing units (Font.Height).
struct TInscriptionFonts {
  TTextFont Identifier{QStringLiteral("Arial"), 24};
  TTextFont Value{QStringLiteral("Arial"), 24};
  TTextFont Contact{QStringLiteral("Arial"), 16};
  friend bool operator==(const TInscriptionFonts&, const TInscriptionFonts&) = default;
};

// Which components the fonts go to.
enum class TInscriptionScope { WholeProject, CurrentPage, SelectedComponents };

// The fonts the dialog starts with: those of the selected components of the list (inside
// groups too), the last one in list order winning; the defaults when none is selected.
TInscriptionFonts InscriptionStart(const TElementList& elements);

// Whether any component of the list (inside groups too), or with `selectedOnly` any selected
// one, would take the fonts.
bool HasInscriptionTargets(const TElementList& elements, bool selectedOnly);

// Gives the components of the list (inside groups too), or only the selected ones, the fonts:
// the identifier, the value and every contact of the body keep their text, alignment and
// place. Returns the components changed.
std::vector<TElement*> ApplyInscription(TElementList& elements, const TInscriptionFonts& fonts,
                                        bool selectedOnly);
