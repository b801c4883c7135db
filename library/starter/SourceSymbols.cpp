// SPDX-License-Identifier: GPL-3.0-or-later
// Sources, earth and supply symbols, and measuring instruments.
#include "StarterPages.h"
#include "SymbolBuilder.h"

namespace {
constexpr TUiText txPage{u"Quellen und Messgeräte", u"Sources and measurement",
                         u"Sources et mesure"};
constexpr TUiText txCell{u"Zelle", u"Cell", u"Pile"};
constexpr TUiText txBattery{u"Batterie", u"Battery", u"Batterie"};
constexpr TUiText txDcSource{u"Gleichspannungsquelle", u"DC voltage source",
                             u"Source de tension continue"};
constexpr TUiText txAcSource{u"Wechselspannungsquelle", u"AC voltage source",
                             u"Source de tension alternative"};
constexpr TUiText txCurrentSource{u"Stromquelle", u"Current source", u"Source de courant"};
constexpr TUiText txSolar{u"Solarzelle", u"Solar cell", u"Cellule photovoltaïque"};
constexpr TUiText txGround{u"Masse", u"Ground", u"Masse"};
constexpr TUiText txChassis{u"Gehäusemasse", u"Chassis ground", u"Masse châssis"};
constexpr TUiText txProtectiveEarth{u"Schutzerde", u"Protective earth", u"Terre de protection"};
constexpr TUiText txSupply{u"Versorgung, positiv", u"Supply, positive", u"Alimentation positive"};
constexpr TUiText txNegative{u"Versorgung, negativ", u"Supply, negative", u"Alimentation négative"};
constexpr TUiText txVoltmeter{u"Spannungsmesser", u"Voltmeter", u"Voltmètre"};
constexpr TUiText txAmmeter{u"Strommesser", u"Ammeter", u"Ampèremètre"};
constexpr TUiText txWattmeter{u"Leistungsmesser", u"Wattmeter", u"Wattmètre"};
constexpr TUiText txFrequencyMeter{u"Frequenzmesser", u"Frequency meter", u"Fréquencemètre"};
constexpr TUiText txEnergyMeter{u"Energiezähler", u"Energy meter", u"Compteur d'énergie"};

// One cell between x and x + 2: the long plate is the positive pole.
void CellPlates(TSymbol& s, float x) {
  // The long plate is an 8 mm line at x. The short one is a filled box 0.8 mm wide and 4 mm high
  // at x + 2.
  s.Line({{x, -4}, {x, 4}}).Box({x + 2, -2}, {x + 2.8f, 2}, true);
}

// A round source or meter between pins at 0 and 20 mm.
TSymbol& Round(TSymbol& s) {
  // The pins end at x 5 and 15, exactly on a circle of radius 5 centred at x 10.
  return TwoPins(s, 5, 15).Circle({10, 0}, 5);
}

void Meter(TPageBuilder& b, const TUiText& caption, const char* letter) {
  TSymbol s(b.Language(), caption, "P");
  Round(s).Label({10, 0}, QString::fromLatin1(letter), 3.5f);
  // ±5.5 leaves 0.5 mm between the names and the circle.
  b.Add(NamesAboveBelow(s, -5.5f, 5.5f));
}

// Earth or supply: one pin, the net's name as its identifier.
void NetSymbol(TPageBuilder& b, TSymbol& s) {
  // Net turns off numbering and the parts list, and shows the bare prefix (GND, PE, VCC, VEE) as
  // the identifier text.
  s.Net();
  b.Add(s);
}
} // namespace

TStarterPage SourcePage(int lang) {
  TPageBuilder b(lang, txPage);
  {
    TSymbol s(lang, txCell, "G", "1.5V");
    // The pin ends at 9 and 11 meet CellPlates(s, 9)'s plates at x and x + 2.
    TwoPins(s, 9, 11);
    CellPlates(s, 9);
    // "+" is right-aligned at 7.5, just left of the long plate at x 9.
    s.Label({7.5f, -3}, QStringLiteral("+"), 3, TAnchor::Right);
    // ±4.5 clears the long plate's ends at ±4 by 0.5 mm.
    b.Add(NamesAboveBelow(s, -4.5f, 4.5f).AskValue());
  }
  {
    TSymbol s(lang, txBattery, "G", "12V");
    TwoPins(s, 6, 14);
    CellPlates(s, 6);
    // A 2 mm gap with 1.5 mm dashes gives a single dash, from 9 to 10.5.
    s.Dashed({9, 0}, {11, 0});
    CellPlates(s, 11);
    // "+" again goes beside the leftmost long plate, at x 6.
    s.Label({4.5f, -3}, QStringLiteral("+"), 3, TAnchor::Right);
    b.Add(NamesAboveBelow(s, -4.5f, 4.5f).AskValue());
  }
  {
    TSymbol s(lang, txDcSource, "G", "12V");
    // The horizontal line spans the circle's full diameter. "+" sits left of the circle's edge at
    // x 5.
    Round(s).Line({{5, 0}, {15, 0}}).Label({3, -3}, QStringLiteral("+"), 3, TAnchor::Right);
    b.Add(NamesAboveBelow(s, -5.5f, 5.5f).AskValue());
  }
  {
    TSymbol s(lang, txAcSource, "G", "230V");
    // Two half-circles of radius 1 at x 9 and 11, one from 0 to 180 and one from 180 to 360
    // degrees, joining in the middle.
    Round(s).Arc({9, 0}, 1, 0, 180).Arc({11, 0}, 1, 180, 360);
    b.Add(NamesAboveBelow(s, -5.5f, 5.5f).AskValue());
  }
  {
    TSymbol s(lang, txCurrentSource, "G", "1mA");
    // The vertical line spans the circle's full height.
    Round(s).Line({{10, -5}, {10, 5}});
    b.Add(NamesAboveBelow(s, -5.5f, 5.5f).AskValue());
  }
  {
    TSymbol s(lang, txSolar, "G", "0.5V");
    TwoPins(s, 9, 11);
    CellPlates(s, 9);
    // Two 1 mm-headed arrows point down-right toward the plates from the upper left.
    s.Arrow({4, -7}, {7.5f, -3.5f}, 1).Arrow({7, -8}, {10.5f, -4.5f}, 1);
    // The identifier goes right of the arrows' tips, and the value is centred under the cell.
    b.Add(s.Names({12, -4.5f}, TAnchor::BottomLeft, {10, 4.5f}, TAnchor::TopCentre).AskValue());
  }
  {
    TSymbol s(lang, txGround, "GND");
    // Three bars, 6, 4 and 2 mm wide, each 1.2 mm below the last.
    s.Pin({0, 0}, {0, 3}).Line({{-3, 3}, {3, 3}}).Line({{-2, 4.2f}, {2, 4.2f}});
    // HideNames hides both identifier and value.
    s.Line({{-1, 5.4f}, {1, 5.4f}}).HideNames();
    NetSymbol(b, s);
  }
  {
    TSymbol s(lang, txChassis, "GND");
    s.Pin({0, 0}, {0, 3}).Line({{-3, 3}, {3, 3}});
    // Three slanted strokes, 1.5 mm left and 2.5 mm down from the bar at x -3, 0 and 3.
    for (float x : {-3.f, 0.f, 3.f})
      s.Line({{x, 3}, {x - 1.5f, 5.5f}});
    s.HideNames();
    NetSymbol(b, s);
  }
  {
    // Earth in a circle: the protective conductor.
    TSymbol s(lang, txProtectiveEarth, "PE");
    // The circle, radius 3 centred at y 6, spans y 3 to 9; the pin ends on its top and the stem
    // continues inside to the first bar.
    s.Pin({0, 0}, {0, 3}).Circle({0, 6}, 3).Line({{0, 3}, {0, 5}});
    s.Line({{-2, 5}, {2, 5}})
        .Line({{-1.3f, 6.2f}, {1.3f, 6.2f}})
        .Line({{-0.6f, 7.4f}, {0.6f, 7.4f}});
    // Only the value is hidden, so PE stays visible.
    s.Names({3.5f, 0}, TAnchor::TopLeft, {3.5f, 3}, TAnchor::TopLeft).HideValue();
    NetSymbol(b, s);
  }
  {
    TSymbol s(lang, txSupply, "VCC", "+5V");
    // The pin points upward: its end is at y 0 and the bar at y -4.
    s.Pin({0, 0}, {0, -4}).Line({{-3, -4}, {3, -4}});
    // Only the value (+5V) shows, centred above the bar.
    s.Names({3.5f, -1}, TAnchor::BottomLeft, {0, -4.6f}, TAnchor::BottomCentre).HideIdentifier();
    NetSymbol(b, s);
  }
  {
    TSymbol s(lang, txNegative, "VEE", "-12V");
    // The mirror image of the positive supply: the bar lies below at y 4 and the value is centred
    // under it.
    s.Pin({0, 0}, {0, 4}).Line({{-3, 4}, {3, 4}});
    s.Names({3.5f, 1}, TAnchor::TopLeft, {0, 4.6f}, TAnchor::TopCentre).HideIdentifier();
    NetSymbol(b, s);
  }
  Meter(b, txVoltmeter, "V");
  Meter(b, txAmmeter, "A");
  Meter(b, txWattmeter, "W");
  Meter(b, txFrequencyMeter, "Hz");
  {
    // An integrating instrument: a box with its unit.
    TSymbol s(lang, txEnergyMeter, "P");
    TwoPins(s, 4, 16).Box({4, -4}, {16, 4}).Line({{4, -2.5f}, {16, -2.5f}});
    s.Label({10, 0.8f}, QStringLiteral("kWh"), 3);
    // The meters do not ask for a value on drop, unlike the sources above.
    b.Add(NamesAboveBelow(s, -4.5f, 4.5f));
  }
  return b.Take();
}
