// SPDX-License-Identifier: GPL-3.0-or-later
// Resistors, capacitors, inductors, transformers and crystals, lying as in electronics.
// Values use the letter notation of resistor markings (4k7, 100R): the files hold
// Windows-1252 text, which has the micro sign but no omega.
#include "StarterPages.h"
#include "SymbolBuilder.h"

namespace {
// Captions give the same text in German, English and French, and the page and every symbol are
// built from lang together with one of them.
constexpr TUiText txPage{u"Passive Bauteile", u"Passive components", u"Composants passifs"};
constexpr TUiText txResistor{u"Widerstand", u"Resistor", u"Résistance"};
constexpr TUiText txResistorUs{u"Widerstand (US)", u"Resistor (US)", u"Résistance (US)"};
constexpr TUiText txResistorStanding{u"Widerstand, senkrecht", u"Resistor, vertical",
                                     u"Résistance, verticale"};
constexpr TUiText txPotentiometer{u"Potentiometer", u"Potentiometer", u"Potentiomètre"};
constexpr TUiText txPotentiometerUs{u"Potentiometer (US)", u"Potentiometer (US)",
                                    u"Potentiomètre (US)"};
constexpr TUiText txTrimmer{u"Trimmpotentiometer", u"Trimmer resistor", u"Résistance ajustable"};
constexpr TUiText txVariable{u"Einstellbarer Widerstand", u"Variable resistor",
                             u"Résistance variable"};
constexpr TUiText txNtc{u"Heißleiter (NTC)", u"Thermistor (NTC)", u"Thermistance CTN"};
constexpr TUiText txPtc{u"Kaltleiter (PTC)", u"Thermistor (PTC)", u"Thermistance CTP"};
constexpr TUiText txLdr{u"Fotowiderstand (LDR)", u"Photoresistor (LDR)", u"Photorésistance (LDR)"};
constexpr TUiText txCapacitor{u"Kondensator", u"Capacitor", u"Condensateur"};
constexpr TUiText txCapacitorStanding{u"Kondensator, senkrecht", u"Capacitor, vertical",
                                      u"Condensateur, vertical"};
constexpr TUiText txPolarCapacitor{u"Elektrolytkondensator", u"Electrolytic capacitor",
                                   u"Condensateur électrolytique"};
constexpr TUiText txVariableCapacitor{u"Drehkondensator", u"Variable capacitor",
                                      u"Condensateur variable"};
constexpr TUiText txTrimmerCapacitor{u"Trimmkondensator", u"Trimmer capacitor",
                                     u"Condensateur ajustable"};
constexpr TUiText txInductor{u"Spule (Induktivität)", u"Inductor", u"Bobine (inductance)"};
constexpr TUiText txCoreInductor{u"Drossel mit Kern", u"Inductor with core", u"Self à noyau"};
constexpr TUiText txFerrite{u"Ferritperle", u"Ferrite bead", u"Perle de ferrite"};
constexpr TUiText txTransformer{u"Transformator", u"Transformer", u"Transformateur"};
constexpr TUiText txTransformerTap{u"Transformator mit Mittelanzapfung",
                                   u"Transformer with centre tap",
                                   u"Transformateur à point milieu"};
constexpr TUiText txCrystal{u"Quarz", u"Crystal", u"Quartz"};

// The body box spans the gap between the pin ends at x = 5 and 15 and is 4 high, centred on the
// axis y = 0.
TSymbol& ResistorBody(TSymbol& s) {
  return TwoPins(s, 5, 15).Box({5, -2}, {15, 2});
}

// The zigzag starts and ends on the axis at the pin ends x = 4 and 16, and between them swings to
// ±2 every 2 along x, giving six peaks.
TSymbol& Zigzag(TSymbol& s) {
  return TwoPins(s, 4, 16).Line(
      {{4, 0}, {5, -2}, {7, 2}, {9, -2}, {11, 2}, {13, -2}, {15, 2}, {16, 0}});
}

// A line across the body whose value follows something else; a tail marks a value that
// follows without being set by hand.
TSymbol& Slant(TSymbol& s, bool tail) {
  // With a tail, the line first runs flat from x = 4.5 to 5.5 at y = 4, then slants up to (14.5,
  // -4). Without one, the same slant ends in an arrowhead.
  if (tail) return s.Line({{4.5f, 4}, {5.5f, 4}, {14.5f, -4}});
  return s.Arrow({5.5f, 4}, {14.5f, -4});
}

// The wiper of a potentiometer from below.
TSymbol& Wiper(TSymbol& s) {
  // The pin comes in from y = 6, and the arrow stops at 2.1, just below the edge at y = 2 that
  // both ResistorBody and Zigzag reach.
  return s.Pin({10, 6}, {10, 4.5f}).Arrow({10, 4.5f}, {10, 2.1f});
}

TSymbol& Plates(TSymbol& s) {
  // The two plates stand on the pin ends at x = 9 and 11, 2 apart and 6 high.
  return TwoPins(s, 9, 11).Line({{9, -3}, {9, 3}}).Line({{11, -3}, {11, 3}});
}

// Four half turns of radius 2 from x = 2 to 18, bulging up.
TSymbol& Winding(TSymbol& s) {
  // The pins stop at x = 2 and 18. Half turns of radius 2 centred at 4, 8, 12 and 16 meet end to
  // end and fill exactly that gap.
  TwoPins(s, 2, 18);
  for (int i = 0; i < 4; ++i)
    s.Arc({4.f + 4 * i, 0}, 2, 0, 180);
  return s;
}

// A winding standing at x of four half turns of radius 2 from y = 0 to 16, bulging towards
// the core on its right or left, its pins running out to pinX.
void StandingWinding(TSymbol& s, float x, bool right, float pinX) {
  // Centres at y = 2, 6, 10 and 14 make the four half turns meet end to end from 0 to 16. The
  // start and end angles swap between the two sides, so the arcs on each side face the other way.
  for (int i = 0; i < 4; ++i)
    s.Arc({x, 2.f + 4 * i}, 2, right ? 270 : 90, right ? 90 : 270);
  // Each pin runs across from pinX to the winding's end at y = 0 or y = 16.
  s.Pin({pinX, 0}, {x, 0}).Pin({pinX, 16}, {x, 16});
}

TSymbol& TransformerCore(TSymbol& s) {
  // The two core lines at x = 7.6 and 8.4 are centred on 8, midway between windings placed at 4
  // and 12. They reach 1 beyond the windings' 0 to 16 at both ends.
  return s.Line({{7.6f, -1}, {7.6f, 17}}).Line({{8.4f, -1}, {8.4f, 17}});
}
} // namespace

// Each block builds one TSymbol in its own scope and hands it to b.Add before the next one is
// made. b.Take returns the finished page.
TStarterPage PassivePage(int lang) {
  TPageBuilder b(lang, txPage);
  {
    // After the caption come the prefix letter and a default value written in letter notation.
    TSymbol s(lang, txResistor, "R", "10k");
    // NamesAboveBelow gets y = -3.5 and 3, just outside the body's edges at ±2.
    b.Add(NamesAboveBelow(ResistorBody(s), -3.5f, 3).AskValue());
  }
  {
    TSymbol s(lang, txResistorUs, "R", "10k");
    b.Add(NamesAboveBelow(Zigzag(s), -3.5f, 3).AskValue());
  }
  {
    TSymbol s(lang, txResistorStanding, "R", "10k");
    // Turned is called before ResistorBody, so the upright resistor is drawn with the same
    // coordinates as the lying one.
    s.Turned();
    ResistorBody(s);
    s.NamesRight({3, 6.5f});
    b.Add(s.AskValue());
  }
  {
    TSymbol s(lang, txPotentiometer, "R", "10k");
    // The name goes centred above the body at y = -3.5. The value starts at x = 12, right of the
    // wiper pin that comes up from below at x = 10.
    Wiper(ResistorBody(s)).Names({10, -3.5f}, TAnchor::BottomCentre, {12, 3}, TAnchor::TopLeft);
    b.Add(s.AskValue());
  }
  {
    TSymbol s(lang, txPotentiometerUs, "R", "10k");
    Wiper(Zigzag(s)).Names({10, -3.5f}, TAnchor::BottomCentre, {12, 3}, TAnchor::TopLeft);
    b.Add(s.AskValue());
  }
  {
    TSymbol s(lang, txTrimmer, "R", "10k");
    // The trimmer mark is a plain slant from (6, 4) to (14, -4), capped by a short crossbar
    // perpendicular to it at its upper end (14, -4).
    ResistorBody(s).Line({{6, 4}, {14, -4}}).Line({{13.2f, -4.8f}, {14.8f, -3.2f}});
    // The slant reaches y = ±4, so the names move out to -5 and 4.5.
    b.Add(NamesAboveBelow(s, -5, 4.5f).AskValue());
  }
  {
    TSymbol s(lang, txVariable, "R", "10k");
    b.Add(NamesAboveBelow(Slant(ResistorBody(s), false), -5, 4.5f).AskValue());
  }
  // One loop makes both thermistors. NTC comes first with 10k, then PTC with 100R. Only the
  // caption, the default value and the sign before t° differ.
  for (const bool ntc : {true, false}) {
    TSymbol s(lang, ntc ? txNtc : txPtc, "R", ntc ? "10k" : "100R");
    // The label starts at (15.5, 2.5), just right of the body box, which ends at x = 15.
    Slant(ResistorBody(s), true)
        .Label({15.5f, 2.5f}, ntc ? QStringLiteral("-t\u00B0") : QStringLiteral("+t\u00B0"), 2.5f,
               TAnchor::TopLeft);
    b.Add(NamesAboveBelow(s, -5, 4.5f).AskValue());
  }
  {
    // Unlike the other resistors, this one is added without AskValue.
    TSymbol s(lang, txLdr, "B", "GL5528");
    // Two parallel arrows, 3 apart in x, point from the upper left down onto the body.
    ResistorBody(s).Arrow({3, -6}, {6.5f, -2.5f}, 1).Arrow({6, -6}, {9.5f, -2.5f}, 1);
    b.Add(s.Names({12, -3}, TAnchor::BottomLeft, {10, 3}, TAnchor::TopCentre));
  }
  {
    TSymbol s(lang, txCapacitor, "C", "100n");
    b.Add(NamesAboveBelow(Plates(s), -4, 4).AskValue());
  }
  {
    TSymbol s(lang, txCapacitorStanding, "C", "100n");
    s.Turned();
    Plates(s);
    s.NamesRight({4, 7});
    b.Add(s.AskValue());
  }
  {
    TSymbol s(lang, txPolarCapacitor, "C", "10\u00B5");
    // The + label at x = 7.5 marks the plain plate at x = 9. The other plate is a box 1 wide from
    // x = 11 to 12, passed an extra true that the plain boxes leave out.
    TwoPins(s, 9, 11).Line({{9, -3}, {9, 3}}).Box({11, -3}, {12, 3}, true);
    s.Label({7.5f, -2.5f}, QStringLiteral("+"), 3, TAnchor::Right);
    b.Add(NamesAboveBelow(s, -4, 4).AskValue());
  }
  {
    TSymbol s(lang, txVariableCapacitor, "C", "500p");
    b.Add(NamesAboveBelow(Slant(Plates(s), false), -5, 4.5f).AskValue());
  }
  {
    TSymbol s(lang, txTrimmerCapacitor, "C", "30p");
    Plates(s).Line({{6, 4}, {14, -4}}).Line({{13.2f, -4.8f}, {14.8f, -3.2f}});
    b.Add(NamesAboveBelow(s, -5, 4.5f).AskValue());
  }
  {
    TSymbol s(lang, txInductor, "R", "10m");
    // The half turns stand only above the axis, up to y = -2, so the names sit at -3 above and
    // only 1 below.
    b.Add(NamesAboveBelow(Winding(s), -3, 1).AskValue());
  }
  {
    TSymbol s(lang, txCoreInductor, "R", "10m");
    // The core is two lines at y = -3 and -3.8 over the winding's full length, so the name above
    // moves out to -4.5.
    Winding(s).Line({{2, -3}, {18, -3}}).Line({{2, -3.8f}, {18, -3.8f}});
    b.Add(NamesAboveBelow(s, -4.5f, 1).AskValue());
  }
  {
    TSymbol s(lang, txFerrite, "R", "600R");
    // A plain wire from x = 8 to 12 joins the pins, and the bead is a slanted quadrilateral laid
    // over it.
    TwoPins(s, 8, 12).Line({{8, 0}, {12, 0}});
    s.Shape({{8.5f, -3}, {13, -0.5f}, {11.5f, 3}, {7, 0.5f}}, false);
    b.Add(NamesAboveBelow(s, -3.5f, 3.5f).AskValue());
  }
  // The plain transformer comes first, then the centre-tapped one. They differ only in caption,
  // default value and the extra pin.
  for (const bool tap : {false, true}) {
    TSymbol s(lang, tap ? txTransformerTap : txTransformer, "T", tap ? "230V/2x12V" : "230V/12V");
    // The primary stands at x = 4, facing right, with pins out to 0. The secondary stands at 12,
    // facing left, with pins out to 16. This leaves the core at 8 between them.
    StandingWinding(s, 4, true, 0);
    StandingWinding(s, 12, false, 16);
    // The tap sits at y = 8, halfway along the 0 to 16 winding, where the second and third half
    // turns meet.
    if (tap) s.Pin({16, 8}, {12, 8});
    TransformerCore(s).NamesRight({17, 5});
    b.Add(s.AskValue());
  }
  {
    // The quartz between two electrodes.
    TSymbol s(lang, txCrystal, "G", "16MHz");
    // The electrodes are bars at x = 7 and 13, and the quartz box runs from 8.5 to 11.5, leaving a
    // gap of 1.5 on either side.
    TwoPins(s, 7, 13).Line({{7, -3}, {7, 3}}).Line({{13, -3}, {13, 3}});
    s.Box({8.5f, -2.5f}, {11.5f, 2.5f});
    b.Add(NamesAboveBelow(s, -4, 4).AskValue());
  }
  return b.Take();
}
