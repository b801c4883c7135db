// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ComponentProperties.h"
#include "ElementListStream.h"

struct TPageData;
class TBauteil;

// The placeholders the component editor shows for the identifier and the value: "[Bez]" and
// "[Wert]" in German.
QString IdentifierPlaceholder(int language);
QString ValuePlaceholder(int language);

// Locks the texts of the list (inside groups too) that show a placeholder, so that they cannot
// be deleted: after an undo or redo the page's elements are new and unlocked.
void LockPlaceholders(const TElementList& elements, int language);

// The drawing of one component laid out on the component editor's page, and written back.
//
// Opening copies the elements of the component's body onto the page (which is made 300 mm
// square with the component's grid pitch), shifted so that the component's box starts at
// 10 mm from the page's corner with its reference point on the grid. Contacts show their
// names. Two locked texts stand for the identifier and the value at their places. The
// component itself is not touched, so that closing without OK needs nothing put back.
class TComponentEditSession {
public:
  // `contacts` are the rows of the properties dialog's grid, which the page's contacts take
  // (in their order), so that names and texts typed before the editor opened are not lost.
  // `context` gives the page's elements their references.
  TComponentEditSession(const TBauteil& component, TPageData& page, int language,
                        const std::vector<TContactRow>& contacts,
                        const TElementReadContext& context);

  // Where the page's elements lie compared with the component's.
  TFloatPoint Shift() const { return Offset; }
  // The reference point on the page when opened: on the page's grid.
  TFloatPoint Marker() const { return StartMarker; }

  // OK: the component takes the page's elements as its body (without the placeholders), the
  // places and fonts of the placeholders for its identifier and value, the reference point
  // `marker` as its insertion point and the page's grid pitch. The body's elements get
  // `context`, whose register collects the components read for linking. The page is
  // emptied of the placeholders, and its contacts show their texts again.
  void WriteBack(TBauteil& component, TPageData& page, TFloatPoint marker,
                 const TElementReadContext& context) const;

private:
  int Language;
  TFloatPoint Offset;
  TFloatPoint StartMarker;
};
