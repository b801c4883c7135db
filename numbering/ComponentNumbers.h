// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

#include <QString>
#include <cstdint>
#include <vector>

class TBauteil;
struct TDocument;
struct TPageData;

// An identifier taken apart: the trailing decimal digits are the number, the rest the prefix.
struct TIdentifierParts {
  QString Prefix;
  int32_t Number = 0;
};

// "R12" gives R and 12, "R" gives R and 0. Digits too many for a 32-bit number give 0, so that
// a mistyped identifier cannot push every later number to the end of the range.
TIdentifierParts SplitIdentifier(const QString& identifier);

// The prefix and number a component is numbered by: an automatically numbered component's own
// fields, otherwise its typed identifier taken apart.
TIdentifierParts NumberingParts(const TBauteil& component);

// The largest number that the components of the lists use with the prefix (exact, case
// sensitive), components inside groups included; 0 when none does. Components without
// automatic numbering count only with a number above 0.
int32_t HighestNumber(const std::vector<const TElementList*>& lists, const QString& prefix);

// One more than the highest number of the lists, kept inside the 32-bit range.
int32_t NextFreeNumber(const std::vector<const TElementList*>& lists, const QString& prefix);

// The element lists whose numbers a component placed on `page` must not repeat. When the
// identifiers carry the page number, numbers repeat harmlessly from page to page (1R1, 2R1)
// and only the page counts; without page numbers R1 on two pages would be the same
// identifier twice, so every page of the document counts. A page outside the document counts
// alone.
std::vector<const TElementList*> NumberingLists(const TDocument& document, const TPageData& page);

// Gives the automatically numbered components among the top-level elements of `page` from
// index `firstInserted` on the next free numbers of `lists` (NumberingLists, or the page's
// own list for a page of no document), in list order, as they would get them if placed one
// after the other. What they carried in (a library entry's 0, a copied R7) does not count.
// Call it after a drop from the library, a paste or a duplicate has appended them. Returns
// how many were numbered.
int NumberPlacedComponents(TPageData& page, size_t firstInserted,
                           const std::vector<const TElementList*>& lists);

// Numbers one automatically numbered component (after its properties changed) with the next
// free number of `lists`: its own number does not count. Nothing for a component without
// AutoNumber.
void NumberEditedComponent(TBauteil& component, const std::vector<const TElementList*>& lists);
