// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bauteil.h"
#include "Element.h"
#include "Gruppe.h"
#include "Kontakt.h"
#include "Linie.h"
#include "Polygon.h"
#include "Polyline.h"

TElementPtr CreateElement(uint8_t code) {
  switch (code & 0x7F) {
  case ekLinie:
    return std::make_unique<TLinie>();
  case ekPolyline:
    return std::make_unique<TPolyline>();
  case ekPolygon:
    return std::make_unique<TPolygon>();
  case ekText:
    return std::make_unique<TText>();
  case ekGruppe:
    return std::make_unique<TGruppe>();
  case ekBauteil:
    return std::make_unique<TBauteil>();
  case ekKontakt:
    return std::make_unique<TKontakt>();
  default:
    return nullptr;
  }
}
