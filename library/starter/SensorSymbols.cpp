// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs and outputs of programmable controllers, proximity switches and process sensors.
#include "ContactShapes.h"
#include "StarterPages.h"

namespace {
using namespace contact;

// Each TUiText here holds one caption in three languages. The TSymbol constructor turns it into a
// single QString for the page's language through UiText.
constexpr TUiText txPage{u"SPS und Sensoren", u"PLC and sensors", u"API et capteurs"};
constexpr TUiText txDigitalIn{u"SPS-Digitaleingang", u"PLC digital input",
                              u"Entrée TOR d'automate"};
constexpr TUiText txDigitalOut{u"SPS-Digitalausgang", u"PLC digital output",
                               u"Sortie TOR d'automate"};
constexpr TUiText txAnalogIn{u"SPS-Analogeingang", u"PLC analogue input",
                             u"Entrée analogique d'automate"};
constexpr TUiText txAnalogOut{u"SPS-Analogausgang", u"PLC analogue output",
                              u"Sortie analogique d'automate"};
constexpr TUiText txInputCard{u"SPS-Eingangskarte, 8 Kanäle", u"PLC input module, 8 channels",
                              u"Module d'entrées API, 8 voies"};
constexpr TUiText txOutputCard{u"SPS-Ausgangskarte, 8 Kanäle", u"PLC output module, 8 channels",
                               u"Module de sorties API, 8 voies"};
constexpr TUiText txInductive{u"Induktiver Näherungsschalter, PNP",
                              u"Inductive proximity sensor, PNP", u"Détecteur inductif PNP"};
constexpr TUiText txCapacitive{u"Kapazitiver Näherungsschalter, PNP",
                               u"Capacitive proximity sensor, PNP", u"Détecteur capacitif PNP"};
constexpr TUiText txOptical{u"Lichtschranke, PNP", u"Photoelectric sensor, PNP",
                            u"Détecteur photoélectrique PNP"};
constexpr TUiText txProximityMake{u"Näherungsschalter, Schließer", u"Proximity switch (NO)",
                                  u"Détecteur de proximité (NO)"};
constexpr TUiText txReed{u"Reedkontakt", u"Reed switch", u"Contact reed"};
constexpr TUiText txPressure{u"Druckschalter, Schließer", u"Pressure switch (NO)",
                             u"Pressostat (NO)"};
constexpr TUiText txTemperature{u"Temperaturschalter, Öffner", u"Temperature switch (NC)",
                                u"Thermostat (NF)"};
constexpr TUiText txFloat{u"Schwimmerschalter, Schließer", u"Float switch (NO)",
                          u"Interrupteur à flotteur (NO)"};
constexpr TUiText txPt100{u"Temperaturfühler Pt100", u"Temperature sensor Pt100",
                          u"Sonde de température Pt100"};
constexpr TUiText txThermocouple{u"Thermoelement", u"Thermocouple", u"Thermocouple"};

// One channel of a controller: a box with its kind, the wire at the top (input) or bottom.
void Channel(TPageBuilder& b, const TUiText& caption, const char* kind, const char* address,
             bool input) {
  // The address becomes the value text, so each channel shows its controller address under the
  // identifier.
  TSymbol s(b.Language(), caption, "K", address);
  // Pin sets the insertion point only on its first call. An input is therefore dropped by its top
  // wire end at (0, 0), and an output by its bottom end at (0, 18).
  if (input)
    s.Pin({0, 0}, {0, 6});
  else
    s.Pin({0, 18}, {0, 12});
  // The box spans y 6 to 12, exactly between the two possible pin inner ends, and the kind is
  // centred at its middle, y 9.
  s.Box({-6, 6}, {6, 12}).Label({0, 9}, QString::fromLatin1(kind), 2.5f);
  // Names start 1 mm right of the box's right edge at x 6.
  s.NamesRight({7, 6});
  // Only single channels ask for a value on drop; the cards below keep their fixed 24V DC.
  b.Add(s.AskValue());
}

void Card(TPageBuilder& b, const TUiText& caption, const char* kind, bool input) {
  TSymbol s(b.Language(), caption, "K", "24V DC");
  // Eight channels at a 5 mm pitch put the wires at x 0, 5, …, 35. The box from -3 to 38 leaves 3
  // mm beyond the outer wires, and 17.5 is its centre.
  for (int i = 0; i < 8; ++i) {
    const float x = i * 5.f;
    if (input)
      s.Pin({x, 0}, {x, 6});
    else
      s.Pin({x, 22}, {x, 16});
    // The channel numbers ".0" to ".7" sit 0.6 mm inside the box, hanging down from its top edge
    // (6) for inputs and standing up from its bottom edge (16) for outputs.
    s.Terminal({x, input ? 6.6f : 15.4f}, QStringLiteral(".%1").arg(i),
               input ? TAnchor::TopCentre : TAnchor::BottomCentre);
  }
  s.Box({-3, 6}, {38, 16}).Label({17.5f, 11}, QString::fromLatin1(kind), 3);
  // Names start 1 mm right of the box's right edge at 38.
  s.NamesRight({39, 6});
  b.Add(s);
}

// A three-wire sensor: supply at the top (BN) and bottom (BU), the switched output to the
// right (BK); `sense` draws what it senses with inside the box, left of the output contact.
template <typename F> void ThreeWire(TPageBuilder& b, const TUiText& caption, F sense) {
  TSymbol s(b.Language(), caption, "B");
  // The top pin comes first and so becomes the insertion point. The third pin runs from x 10 in to
  // the box's right edge at x 5.
  s.Pin({0, 0}, {0, 5}).Pin({0, 20}, {0, 15}).Pin({10, 10}, {5, 10});
  s.Box({-5, 5}, {5, 15});
  // The switching output.
  s.Line({{4, 10}, {3, 10}, {1.5f, 7.5f}});
  // BN and BU go on the pins' default side.
  s.PinTerminal({0, 0}, {0, 5}, QStringLiteral("BN"));
  s.PinTerminal({0, 20}, {0, 15}, QStringLiteral("BU"));
  // BK is a plain terminal above the output wire, right-aligned just short of its outer end at x
  // 10.
  s.Terminal({9.6f, 9.2f}, QStringLiteral("BK"), TAnchor::BottomRight);
  // `sense` runs after the box and the output contact, so its strokes come later in the body than
  // both.
  sense(s);
  // -5 is the box's left edge.
  NamesBeside(s, -5);
  b.Add(s);
}

} // namespace

// Symbols appear on the page in the order they are added here, since Add appends each one.
TStarterPage SensorPage(int lang) {
  TPageBuilder b(lang, txPage);
  Channel(b, txDigitalIn, "DI", "%I0.0", true);
  Channel(b, txDigitalOut, "DO", "%Q0.0", false);
  Channel(b, txAnalogIn, "AI", "%IW64", true);
  Channel(b, txAnalogOut, "AO", "%QW64", false);
  Card(b, txInputCard, "DI 8x24V DC", true);
  Card(b, txOutputCard, "DO 8x24V DC", false);
  ThreeWire(b, txInductive, [](TSymbol& s) {
    // A diamond centred at (-2, 10), left of the switching output that starts at x 1.5.
    s.Shape({{-4, 10}, {-2, 8}, {0, 10}, {-2, 12}}, false);
  });
  ThreeWire(b, txCapacitive, [](TSymbol& s) {
    s.Shape({{-4, 10}, {-2, 8}, {0, 10}, {-2, 12}}, false);
    // Two short vertical strokes inside the same diamond, at x -2.5 and -1.5.
    s.Line({{-2.5f, 9}, {-2.5f, 11}}).Line({{-1.5f, 9}, {-1.5f, 11}});
  });
  ThreeWire(b, txOptical, [](TSymbol& s) {
    // Two parallel arrows, 1 mm heads, pointing down-right into the box from its upper left.
    s.Arrow({-4, 7}, {-1.5f, 9.5f}, 1).Arrow({-4, 10}, {-1.5f, 12.5f}, 1);
  });
  AddContact(b, txProximityMake, "B", {TKind::Make, THead::Proximity, false, false, 0, {"3", "4"}},
             true);
  {
    // The contact sealed in a glass tube.
    TSymbol s(lang, txReed, "B");
    // The ellipse centred at (-1, 10) with radii 4 and 7 spans y 3 to 17 around this contact.
    Build(s, {TKind::Make, THead::None, false, false, 0, {"3", "4"}});
    s.Ellipse({-1, 10}, 4, 7);
    // -5 is the ellipse's left edge: -1 - 4.
    NamesBeside(s, -5);
    b.Add(s);
  }
  AddContact(b, txPressure, "B", {TKind::Make, THead::Pressure, false, false, 0, {"3", "4"}},
             false);
  AddContact(b, txTemperature, "B", {TKind::Break, THead::Temperature, false, false, 0, {"1", "2"}},
             false);
  AddContact(b, txFloat, "B", {TKind::Make, THead::Float, false, false, 0, {"3", "4"}}, false);
  {
    // The box is only 3 mm wide, spanning the gap between the pin ends at y 5 and 15.
    TSymbol s(lang, txPt100, "B", "Pt100");
    s.Pin({0, 0}, {0, 5}).Pin({0, 20}, {0, 15}).Box({-1.5f, 5}, {1.5f, 15});
    // A slanted stroke crosses the box from lower left to upper right, with a 1 mm foot at its
    // lower end.
    s.Line({{-3.5f, 16.5f}, {-2.5f, 16.5f}, {2.5f, 3.5f}});
    s.Label({3, 13}, QStringLiteral("t\u00B0"), 2.5f, TAnchor::Left);
    // Both terminal names go on the pins' other side, leaving the right for the "t°" label and the
    // names at x 6.
    s.PinTerminal({0, 0}, {0, 5}, QStringLiteral("1"), true);
    s.PinTerminal({0, 20}, {0, 15}, QStringLiteral("2"), true);
    s.NamesRight({6, 5});
    b.Add(s);
  }
  {
    // Two metals joined at the measuring point; the negative one drawn thick.
    TSymbol s(lang, txThermocouple, "B", "K");
    // Both pins run 6 mm down from y 0. The + pin at x 0 comes first and so is the insertion
    // point.
    s.Pin({0, 0}, {0, 6}).Pin({5, 0}, {5, 6});
    // The thin leg runs from the + pin's end to the measuring point at (2.5, 13).
    s.Line({{0, 6}, {2.5f, 13}});
    // A filled sliver from (5, 6) and (4.2, 6) down to the same point: the thick leg.
    s.Shape({{5, 6}, {2.5f, 13}, {4.2f, 6}}, true);
    // "+" goes on the other side and "-" on the default side, so both names sit outside the pair
    // of pins.
    s.PinTerminal({0, 0}, {0, 6}, QStringLiteral("+"), true);
    s.PinTerminal({5, 0}, {5, 6}, QStringLiteral("-"));
    s.NamesRight({7, 8});
    b.Add(s);
  }
  return b.Take();
}
