// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bauteil.h"
#include "Bemassung.h"
#include "Bezier.h"
#include "Element.h"
#include "Gruppe.h"
#include "Kontakt.h"
#include "Kreis.h"
#include "Linie.h"
#include "Loetpunkt.h"
#include "PixelBitmap.h"
#include "Polygon.h"
#include "Polyline.h"
#include "Rechteck.h"
#include "TextRect.h"

#include <type_traits>

namespace {
// Texts and what holds them are made without measuring when their record follows.
template <class TMade, class... TArgs> TElementPtr Make(TArgs... args) {
  // A kind with a constructor taking TForReading gets the tag; any other kind is
  // default-constructed, so the tag changes nothing for it.
  if constexpr (std::is_constructible_v<TMade, TArgs...>)
    return std::make_unique<TMade>(args...);
  else
    return std::make_unique<TMade>();
}

template <class... TArgs> TElementPtr Create(uint8_t code, TArgs... args) {
  // The high bit is masked away: 0x85 gives a polygon, just as 0x05 does. Code 13 and codes above
  // 14 fall to the default and give no element.
  switch (code & 0x7F) {
  case ekLinie:
    return Make<TLinie>(args...);
  case ekKreis:
    return Make<TKreis>(args...);
  case ekRechteck:
    return Make<TRechteck>(args...);
  case ekPolyline:
    return Make<TPolyline>(args...);
  case ekPolygon:
    return Make<TPolygon>(args...);
  case ekLoetpunkt:
    return Make<TLoetpunkt>(args...);
  case ekPixelBitmap:
    return Make<TPixelBitmap>(args...);
  case ekBezier:
    return Make<TBezier>(args...);
  case ekText:
    return Make<TText>(args...);
  case ekGruppe:
    return Make<TGruppe>(args...);
  case ekBauteil:
    return Make<TBauteil>(args...);
  case ekTextRect:
    return Make<TTextRect>(args...);
  case ekKontakt:
    return Make<TKontakt>(args...);
  case ekBemassung:
    return Make<TBemassung>(args...);
  default:
    return nullptr;
  }
}
} // namespace

TElementPtr CreateElement(uint8_t code) {
  // With no extra argument, every kind is made with its default constructor.
  return Create(code);
}

TElementPtr CreateElementForReading(uint8_t code) {
  // Only kinds whose constructors accept the tag see it.
  return Create(code, TForReading());
}
