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

TElementPtr CreateElement(uint8_t code) {
  switch (code & 0x7F) {
  case ekLinie:
    return std::make_unique<TLinie>();
  case ekKreis:
    return std::make_unique<TKreis>();
  case ekRechteck:
    return std::make_unique<TRechteck>();
  case ekPolyline:
    return std::make_unique<TPolyline>();
  case ekPolygon:
    return std::make_unique<TPolygon>();
  case ekLoetpunkt:
    return std::make_unique<TLoetpunkt>();
  case ekPixelBitmap:
    return std::make_unique<TPixelBitmap>();
  case ekBezier:
    return std::make_unique<TBezier>();
  case ekText:
    return std::make_unique<TText>();
  case ekGruppe:
    return std::make_unique<TGruppe>();
  case ekBauteil:
    return std::make_unique<TBauteil>();
  case ekTextRect:
    return std::make_unique<TTextRect>();
  case ekKontakt:
    return std::make_unique<TKontakt>();
  case ekBemassung:
    return std::make_unique<TBemassung>();
  default:
    return nullptr;
  }
}
