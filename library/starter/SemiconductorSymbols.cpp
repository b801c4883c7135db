// SPDX-License-Identifier: GPL-3.0-or-later
// Diodes, thyristors, transistors and optocouplers.
#include "StarterPages.h"
#include "SymbolBuilder.h"

#include <cmath>

namespace {
constexpr TUiText txPage{u"Halbleiter", u"Semiconductors", u"Semi-conducteurs"};
constexpr TUiText txDiode{u"Diode", u"Diode", u"Diode"};
constexpr TUiText txZener{u"Z-Diode", u"Zener diode", u"Diode Zener"};
constexpr TUiText txSchottky{u"Schottky-Diode", u"Schottky diode", u"Diode Schottky"};
constexpr TUiText txLed{u"Leuchtdiode (LED)", u"Light-emitting diode (LED)",
                        u"Diode électroluminescente (DEL)"};
constexpr TUiText txPhotodiode{u"Fotodiode", u"Photodiode", u"Photodiode"};
constexpr TUiText txTvs{u"Suppressordiode, bidirektional", u"TVS diode, bidirectional",
                        u"Diode de suppression bidirectionnelle"};
constexpr TUiText txBridge{u"Brückengleichrichter", u"Bridge rectifier", u"Pont redresseur"};
constexpr TUiText txThyristor{u"Thyristor", u"Thyristor", u"Thyristor"};
constexpr TUiText txTriac{u"Triac", u"Triac", u"Triac"};
constexpr TUiText txDiac{u"Diac", u"Diac", u"Diac"};
constexpr TUiText txNpn{u"NPN-Transistor", u"NPN transistor", u"Transistor NPN"};
constexpr TUiText txPnp{u"PNP-Transistor", u"PNP transistor", u"Transistor PNP"};
constexpr TUiText txPhototransistor{u"Fototransistor", u"Phototransistor", u"Phototransistor"};
constexpr TUiText txNmos{u"N-Kanal-MOSFET", u"N-channel MOSFET", u"MOSFET canal N"};
constexpr TUiText txPmos{u"P-Kanal-MOSFET", u"P-channel MOSFET", u"MOSFET canal P"};
constexpr TUiText txNjfet{u"N-Kanal-JFET", u"N-channel JFET", u"JFET canal N"};
constexpr TUiText txPjfet{u"P-Kanal-JFET", u"P-channel JFET", u"JFET canal P"};
constexpr TUiText txIgbt{u"IGBT", u"IGBT", u"IGBT"};
constexpr TUiText txOptocoupler{u"Optokoppler", u"Optocoupler", u"Optocoupleur"};

// A diode from 0 to 20 mm, anode left, its bar drawn by the caller.
TSymbol& DiodeBody(TSymbol& s) {
  // The triangle fills the gap between the pins at x = 7 and 13, 6 high, with its point at (13,
  // 0), where the caller's bar goes.
  return TwoPins(s, 7, 13).Shape({{7, -3}, {7, 3}, {13, 0}}, false);
}

// A small diode in the middle of the line from a to b, its cathode towards b.
void DiodeOnEdge(TSymbol& s, P a, P b) {
  // (ux, uy) is the unit vector from a to b, and (nx, ny) its normal. length must not be zero, so
  // a and b must differ.
  const float dx = b.X - a.X, dy = b.Y - a.Y, length = std::hypot(dx, dy);
  const float ux = dx / length, uy = dy / length, nx = -uy, ny = ux;
  // Half is both the triangle's half length along the edge and its half width, so each diode is
  // 2.6 by 2.6.
  constexpr float Half = 1.3f;
  const P m{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
  // base and tip lie Half either side of the midpoint m along the edge. The triangle stands on
  // base and points to tip.
  const P base{m.X - ux * Half, m.Y - uy * Half}, tip{m.X + ux * Half, m.Y + uy * Half};
  s.Line({a, b});
  s.Shape({{base.X + nx * Half, base.Y + ny * Half}, {base.X - nx * Half, base.Y - ny * Half}, tip},
          false);
  // The bar crosses at tip, as wide as the triangle's base, which puts the cathode on b's side.
  s.Line({{tip.X + nx * Half, tip.Y + ny * Half}, {tip.X - nx * Half, tip.Y - ny * Half}});
}

// A bipolar transistor: base at (0, 0), collector at (10, -10), emitter at (10, 10).
TSymbol& Bipolar(TSymbol& s, bool npn, bool base = true) {
  // With base false the base pin is left out, as for the phototransistor.
  if (base) s.Pin({0, 0}, {5, 0});
  // The circle of radius 6 is centred at (7, 0), 2 right of the base bar at x = 5, toward the
  // leads.
  s.Line({{5, -4}, {5, 4}}).Circle({7, 0}, 6);
  s.Pin({10, -10}, {10, -5}).Line({{10, -5}, {5, -2}});
  s.Pin({10, 10}, {10, 5});
  // For NPN, the arrow runs from the base bar out to the emitter lead. For PNP, a line runs to
  // (7.6, 3.6) and an arrow on it points back in toward the bar.
  if (npn)
    s.Arrow({5, 2}, {10, 5});
  else
    s.Line({{10, 5}, {7.6f, 3.6f}}).Arrow({8.2f, 3.9f}, {5.2f, 2.1f});
  return s.NamesRight({14, -4});
}

// A MOSFET: gate at (0, 0), drain at (10, -10), source at (10, 10).
TSymbol& Mosfet(TSymbol& s, bool nChannel) {
  s.Pin({0, 0}, {4, 0}).Line({{4, -4}, {4, 4}});
  // The channel at x = 5.5 is drawn as three separate segments, with gaps between y = -2 and -1.2
  // and between 1.2 and 2.
  s.Line({{5.5f, -4.5f}, {5.5f, -2}}).Line({{5.5f, -1.2f}, {5.5f, 1.2f}});
  s.Line({{5.5f, 2}, {5.5f, 4.5f}});
  // The drain meets the channel at y = -3.2 and the source at 3.2.
  s.Pin({10, -10}, {10, -3.2f}).Line({{10, -3.2f}, {5.5f, -3.2f}});
  // The source pin runs up to y = 0, so the arrow line at y = 0 joins it.
  s.Pin({10, 10}, {10, 0}).Line({{10, 3.2f}, {5.5f, 3.2f}});
  // For N-channel, the arrow points from x = 8 toward the channel. For P-channel, it points away
  // from the channel toward x = 10.
  if (nChannel)
    s.Line({{10, 0}, {7.5f, 0}}).Arrow({8, 0}, {5.7f, 0}, 1.5f);
  else
    s.Line({{5.7f, 0}, {8, 0}}).Arrow({7.5f, 0}, {10, 0}, 1.5f);
  return s.NamesRight({12, -4});
}

// A junction FET: gate at (0, 0), drain at (10, -10), source at (10, 10).
TSymbol& Jfet(TSymbol& s, bool nChannel) {
  // The gate pin stops at x = 2, and the arrow or line covers the rest to the bar at 5. The arrow
  // points in for N-channel and out for P-channel.
  s.Pin({0, 0}, {2, 0}).Line({{5, -4}, {5, 4}});
  if (nChannel)
    s.Arrow({2, 0}, {5, 0}, 1.5f);
  else
    s.Line({{2, 0}, {5, 0}}).Arrow({5, 0}, {2.5f, 0}, 1.5f);
  s.Pin({10, -10}, {10, -3}).Line({{10, -3}, {5, -3}});
  s.Pin({10, 10}, {10, 3}).Line({{10, 3}, {5, 3}});
  return s.NamesRight({12, -4});
}

// Two triangles back to back between bars at 7 and 13 mm.
TSymbol& Antiparallel(TSymbol& s) {
  // The bars are 7 tall. Each triangle is half as high so the two fit one above the other,
  // pointing opposite ways.
  TwoPins(s, 7, 13).Line({{7, -3.5f}, {7, 3.5f}}).Line({{13, -3.5f}, {13, 3.5f}});
  s.Shape({{7, -3}, {7, 0}, {13, -1.5f}}, false).Shape({{13, 0}, {13, 3}, {7, 1.5f}}, false);
  return s;
}
} // namespace

TStarterPage SemiconductorPage(int lang) {
  TPageBuilder b(lang, txPage);
  {
    TSymbol s(lang, txDiode, "R", "1N4148");
    DiodeBody(s).Line({{13, -3}, {13, 3}});
    b.Add(NamesAboveBelow(s, -3.5f, 3.5f));
  }
  {
    TSymbol s(lang, txZener, "R", "5V1");
    // The Zener bar gets short hooks: 1 to the left at the top and 1 to the right at the bottom.
    DiodeBody(s).Line({{12, -3}, {13, -3}, {13, 3}, {14, 3}});
    b.Add(NamesAboveBelow(s, -3.5f, 3.5f).AskValue());
  }
  {
    TSymbol s(lang, txSchottky, "R", "BAT54");
    // The Schottky bar's hooks bend back by 1 at both ends.
    DiodeBody(s).Line({{12, -2}, {12, -3}, {13, -3}, {13, 3}, {14, 3}, {14, 2}});
    b.Add(NamesAboveBelow(s, -3.5f, 3.5f));
  }
  {
    TSymbol s(lang, txLed, "P", "RD");
    DiodeBody(s).Line({{13, -3}, {13, 3}});
    // The arrows point away from the diode. The photodiode below uses the same points in reverse
    // order, so its arrows point in.
    s.Arrow({10, -3.5f}, {12.5f, -6}, 1).Arrow({12, -2.5f}, {14.5f, -5}, 1);
    b.Add(s.Names({8, -3.5f}, TAnchor::BottomRight, {10, 3.5f}, TAnchor::TopCentre));
  }
  {
    TSymbol s(lang, txPhotodiode, "B", "BPW34");
    DiodeBody(s).Line({{13, -3}, {13, 3}});
    s.Arrow({12.5f, -6}, {10, -3.5f}, 1).Arrow({14.5f, -5}, {12, -2.5f}, 1);
    b.Add(s.Names({8, -3.5f}, TAnchor::BottomRight, {10, 3.5f}, TAnchor::TopCentre));
  }
  {
    TSymbol s(lang, txTvs, "F", "SMBJ24CA");
    // The two triangles meet point to point at x = 10, where a bar with Zener hooks crosses them.
    TwoPins(s, 5, 15)
        .Shape({{5, -3}, {5, 3}, {10, 0}}, false)
        .Shape({{15, -3}, {15, 3}, {10, 0}}, false);
    s.Line({{9, -3}, {10, -3}, {10, 3}, {11, 3}});
    b.Add(NamesAboveBelow(s, -3.5f, 3.5f));
  }
  {
    // Four diodes in a square standing on its corner: AC left and right, DC top and bottom.
    TSymbol s(lang, txBridge, "T", "B80C1500");
    // DiodeOnEdge puts each cathode toward its second point. Both upper diodes therefore face top,
    // and both lower ones face away from bottom, which makes top + and bottom -.
    const P left{5, 10}, top{10, 5}, right{15, 10}, bottom{10, 15};
    s.Pin({0, 10}, left).Pin({20, 10}, right).Pin({10, 0}, top).Pin({10, 20}, bottom);
    DiodeOnEdge(s, left, top);
    DiodeOnEdge(s, right, top);
    DiodeOnEdge(s, bottom, left);
    DiodeOnEdge(s, bottom, right);
    s.PinTerminal({0, 10}, left, QStringLiteral("~"), true);
    s.PinTerminal({20, 10}, right, QStringLiteral("~"), true);
    s.PinTerminal({10, 0}, top, QStringLiteral("+"));
    s.PinTerminal({10, 20}, bottom, QStringLiteral("-"));
    b.Add(s.NamesRight({17, 13}));
  }
  {
    TSymbol s(lang, txThyristor, "Q", "TYN612");
    // The gate leaves the cathode bar at (13, 1) on a slant to (15, 3), and the gate pin comes up
    // from y = 6 to meet it.
    DiodeBody(s).Line({{13, -3}, {13, 3}}).Line({{13, 1}, {15, 3}}).Pin({15, 6}, {15, 3});
    // The value stays clear of the gate.
    b.Add(s.Names({10, -3.5f}, TAnchor::BottomCentre, {13.5f, 3.5f}, TAnchor::TopRight));
  }
  {
    TSymbol s(lang, txTriac, "Q", "BT137");
    // The gate leaves the right bar at (13, 2) on a slant to (15, 3.5), where the pin from y = 6
    // meets it.
    Antiparallel(s).Line({{13, 2}, {15, 3.5f}}).Pin({15, 6}, {15, 3.5f});
    b.Add(s.Names({10, -4}, TAnchor::BottomCentre, {13.5f, 4}, TAnchor::TopRight));
  }
  {
    TSymbol s(lang, txDiac, "Q", "DB3");
    b.Add(NamesAboveBelow(Antiparallel(s), -4, 4));
  }
  {
    TSymbol s(lang, txNpn, "Q", "BC547");
    b.Add(Bipolar(s, true));
  }
  {
    TSymbol s(lang, txPnp, "Q", "BC557");
    b.Add(Bipolar(s, false));
  }
  {
    // Light takes the place of the base.
    TSymbol s(lang, txPhototransistor, "B", "SFH309");
    // Bipolar gets base false, and the two arrows end at x = 3, short of the base bar at 5.
    Bipolar(s, true, false).Arrow({-1, -5}, {3, -1.5f}, 1).Arrow({-1, -2}, {3, 1.5f}, 1);
    b.Add(s);
  }
  {
    TSymbol s(lang, txNmos, "Q", "IRF540");
    b.Add(Mosfet(s, true));
  }
  {
    TSymbol s(lang, txPmos, "Q", "IRF9540");
    b.Add(Mosfet(s, false));
  }
  {
    TSymbol s(lang, txNjfet, "Q", "BF245");
    b.Add(Jfet(s, true));
  }
  {
    TSymbol s(lang, txPjfet, "Q", "J176");
    b.Add(Jfet(s, false));
  }
  {
    // An insulated gate like a MOSFET's, collector and emitter like a bipolar transistor's.
    TSymbol s(lang, txIgbt, "Q", "IRG4BC30");
    // A gate bar at x = 4 and a solid bar at 5.5, unlike the MOSFET's three-segment channel.
    s.Pin({0, 0}, {4, 0}).Line({{4, -4}, {4, 4}}).Line({{5.5f, -4}, {5.5f, 4}});
    s.Pin({10, -10}, {10, -5}).Line({{10, -5}, {5.5f, -2.5f}});
    s.Pin({10, 10}, {10, 5}).Arrow({5.5f, 2.5f}, {10, 5});
    b.Add(s.NamesRight({12, -4}));
  }
  {
    // The light of the diode drives the transistor; both in one package.
    TSymbol s(lang, txOptocoupler, "K", "PC817");
    // The diode stands at x = 7 pointing down. Its anode comes from pin 1 at y = -5 and its
    // cathode goes to pin 2 at 5.
    s.Pin({0, -5}, {7, -5}).Line({{7, -5}, {7, -2}});
    s.Shape({{5, -2}, {9, -2}, {7, 1}}, false).Line({{5, 1}, {9, 1}});
    s.Pin({0, 5}, {7, 5}).Line({{7, 1}, {7, 5}});
    // Two arrows from x = 10 to 13 carry the light across to the transistor's bar at 14.
    s.Arrow({10, -1}, {13, -1}, 1).Arrow({10, 1.5f}, {13, 1.5f}, 1);
    // The collector runs up from the bar to (17, -5), and the emitter arrow runs down to (17, 4).
    // These lead to pins 4 and 3 on the right.
    s.Line({{14, -3}, {14, 3}}).Line({{14, -1.5f}, {17, -4}, {17, -5}});
    s.Pin({24, -5}, {17, -5}).Pin({24, 5}, {17, 5});
    s.Arrow({14, 1.5f}, {17, 4}).Line({{17, 4}, {17, 5}});
    // The package box from x = 3 to 21 encloses both parts, and the names go just above and below
    // it, starting at x = 3.
    s.Box({3, -8}, {21, 8});
    s.PinTerminal({0, -5}, {7, -5}, QStringLiteral("1"), true);
    s.PinTerminal({0, 5}, {7, 5}, QStringLiteral("2"), true);
    s.PinTerminal({24, -5}, {17, -5}, QStringLiteral("4"), true);
    s.PinTerminal({24, 5}, {17, 5}, QStringLiteral("3"), true);
    b.Add(s.Names({3, -8.5f}, TAnchor::BottomLeft, {3, 8.5f}, TAnchor::TopLeft));
  }
  return b.Take();
}
