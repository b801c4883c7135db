// SPDX-License-Identifier: GPL-3.0-or-later
// Conductors, terminals, sockets and plugs, cables, power supplies and transformers.
#include "ContactShapes.h"
#include "StarterPages.h"

#include <cmath>

namespace {
using namespace contact;

// Builds the page of distribution symbols. DistributionPage makes each symbol in turn, draws it
// through TSymbol's drawing calls and adds it to the TPageBuilder, whose Take result is returned.
// The helpers in the unnamed namespace draw shared parts: a feed-through terminal, socket and plug
// contacts, and a circle's edge. Others build and add a whole symbol straight to the builder:
// strips, conductors and cables. Each caption is a TUiText holding the German, English and French
// text, and UiText fills its %1. Layouts are in millimetres, with y growing downwards from the pin
// ends at 0.
constexpr TUiText txPage{u"Verteilung und Klemmen", u"Distribution and terminals",
                         u"Distribution et bornes"};
constexpr TUiText txTerminal{u"Klemme", u"Terminal", u"Borne"};
constexpr TUiText txStrip4{u"Klemmleiste, 4 Klemmen", u"Terminal strip, 4 terminals",
                           u"Bornier, 4 bornes"};
constexpr TUiText txStrip8{u"Klemmleiste, 8 Klemmen", u"Terminal strip, 8 terminals",
                           u"Bornier, 8 bornes"};
constexpr TUiText txPeTerminal{u"Schutzleiterklemme (PE)", u"Protective earth terminal (PE)",
                               u"Borne de terre (PE)"};
constexpr TUiText txDisconnectTerminal{u"Trennklemme", u"Disconnect terminal",
                                       u"Borne sectionnable"};
constexpr TUiText txSocket{u"Steckdose mit Schutzkontakt", u"Socket outlet with earth contact",
                           u"Prise de courant avec terre"};
constexpr TUiText txCeeSocket{u"CEE-Steckdose, 5-polig", u"Industrial socket, 5-pole",
                              u"Prise industrielle pentapolaire"};
constexpr TUiText txPlug{u"Stecker, 3-polig", u"Plug, 3-pole", u"Fiche tripolaire"};
constexpr TUiText txPlugSocket{u"Steckverbindung, 2-polig", u"Plug and socket, 2-pole",
                               u"Connecteur mâle-femelle bipolaire"};
constexpr TUiText txHeader2{u"Stiftleiste, 2-polig", u"Pin header, 2 pins",
                            u"Barrette à broches, 2 broches"};
constexpr TUiText txHeader4{u"Stiftleiste, 4-polig", u"Pin header, 4 pins",
                            u"Barrette à broches, 4 broches"};
constexpr TUiText txConductor{u"Leiter %1", u"Conductor %1", u"Conducteur %1"};
constexpr TUiText txSupply{u"Netzanschluss L1 L2 L3 N PE", u"Mains supply L1 L2 L3 N PE",
                           u"Alimentation réseau L1 L2 L3 N PE"};
constexpr TUiText txCable3{u"Kabel, 3-adrig", u"Cable, 3 cores", u"Câble, 3 conducteurs"};
constexpr TUiText txCable5{u"Kabel, 5-adrig", u"Cable, 5 cores", u"Câble, 5 conducteurs"};
constexpr TUiText txPowerSupply{u"Netzteil 230V AC / 24V DC", u"Power supply 230V AC / 24V DC",
                                u"Alimentation 230V AC / 24V DC"};
constexpr TUiText txTransformer{u"Steuertransformator", u"Control transformer",
                                u"Transformateur de commande"};
constexpr TUiText txCurrentTransformer{u"Stromwandler", u"Current transformer",
                                       u"Transformateur de courant"};

// Reads a C string as UTF-8 into the QString that the drawing calls take.
QString Text(const char* text) {
  return QString::fromUtf8(text);
}

// A feed-through terminal at x: the wire passes a small circle at the middle.
void FeedThrough(TSymbol& s, float x, const QString& number) {
  // The two pins stop at y 9 and 11, on the edge of the radius-1 circle at y 10, so the wire does
  // not cross the circle. The number sits 1.4 mm from the centre, just clear of that edge.
  s.Pin({x, 0}, {x, 9}).Pin({x, 20}, {x, 11}).Circle({x, 10}, 1);
  // The number beside the circle, above it when the wire lies.
  if (s.IsTurned())
    s.Label({x - 1.4f, 10}, number, TerminalHeight, TAnchor::BottomCentre);
  else
    s.Label({x + 1.4f, 10}, number, TerminalHeight, TAnchor::Left);
}

// Adds a strip of count feed-through terminals, 5 mm apart and numbered from 1, framed by one box.
void Strip(TPageBuilder& b, const TUiText& caption, int count) {
  TSymbol s(b.Language(), caption, "X");
  for (int i = 0; i < count; ++i)
    FeedThrough(s, i * 5.f, QString::number(i + 1));
  // The box reaches 2 mm past both outer terminals: with 4 terminals the last is at x 15 and the
  // box runs from -2 to 17. Its y range of 6 to 14 keeps the circles at 9 to 11 inside, and
  // NamesBeside is given the box's left edge, -2.
  s.Box({-2, 6}, {count * 5.f - 3, 14});
  NamesBeside(s, -2);
  b.Add(s);
}

// A socket contact: the pin ends in a cup the plug goes into from below.
void SocketContact(TSymbol& s, float x, const char* name) {
  // The cup's centre sits 1 mm below the pin's end at y 8, which is the cup's radius.
  s.Pin({x, 0}, {x, 8}).Arc({x, 9}, 1, 0, 180);
  s.PinTerminal({x, 0}, {x, 8}, Text(name));
}

// A plug contact: the pin ends in a solid blade pointing up.
void PlugContact(TSymbol& s, float x, float tip, const char* name) {
  // The blade is a filled box 1 mm wide from tip to tip + 3, and the pin meets its lower end: with
  // tip 9 the blade spans y 9 to 12 and the pin 12 to 20.
  s.Pin({x, 20}, {x, tip + 3}).Box({x - 0.5f, tip}, {x + 0.5f, tip + 3}, true);
  s.PinTerminal({x, 20}, {x, tip + 3}, Text(name));
}

// Adds one conductor: two pins from the ends at x 0 and 20 meet at x 10. The caption fills %1 with
// the name, so L1 gives Conductor L1, and the name also serves as the identifier prefix.
void Conductor(TPageBuilder& b, const char* name) {
  TSymbol s(b.Language(), UiText(txConductor, b.Language(), Text(name)), name);
  s.Pin({0, 0}, {10, 0}).Pin({20, 0}, {10, 0}).Net();
  s.Names({0, -0.8f}, TAnchor::BottomLeft, {20, -0.8f}, TAnchor::BottomRight).HideValue();
  b.Add(s);
}

// The cores stand 5 mm apart. Each is two pins meeting at y 10, where the ellipse crosses them
// all.
void Cable(TPageBuilder& b, const TUiText& caption, int cores, const char* value) {
  TSymbol s(b.Language(), caption, "W", value);
  for (int i = 0; i < cores; ++i)
    s.Pin({i * 5.f, 0}, {i * 5.f, 10}).Pin({i * 5.f, 20}, {i * 5.f, 10});
  // The ellipse is centred between the outer cores, and its first radius reaches 3 mm past them.
  // With 3 cores, middle is 5 and the ellipse spans x -3 to 13, hence NamesBeside at -3.
  const float middle = (cores - 1) * 2.5f;
  s.Ellipse({middle, 10}, middle + 3, 1);
  NamesBeside(s, -3);
  b.Add(s.AskValue());
}

// Where a vertical line at x meets the circle of radius r about (0, cy), on the side of dy.
float CircleY(float x, float cy, float r, float side) {
  // Needs |x| <= r, or the square root has no real value. For the transformer's x 2 about the
  // upper circle (cy 9, r 5, side -1) it gives 9 - sqrt(21), about 4.42, the top of that circle
  // above the lead.
  return cy + side * std::sqrt(r * r - x * x);
}
} // namespace

TStarterPage DistributionPage(int lang) {
  TPageBuilder b(lang, txPage);
  // The single terminal is added standing, then lying. Turned must be set before FeedThrough,
  // which reads IsTurned to place the number.
  for (const bool lying : {false, true}) {
    TSymbol s(lang, lying ? LyingCaption(txTerminal, lang) : UiText(txTerminal, lang), "X");
    s.Turned(lying);
    FeedThrough(s, 0, QStringLiteral("1"));
    NamesBeside(s, -1);
    b.Add(s);
  }
  Strip(b, txStrip4, 4);
  Strip(b, txStrip8, 8);
  {
    TSymbol s(lang, txPeTerminal, "X");
    FeedThrough(s, 0, QStringLiteral("PE"));
    // The earth sign below the terminal's number.
    s.Line({{1.5f, 13}, {4.5f, 13}}).Line({{2, 14}, {4, 14}}).Line({{2.5f, 15}, {3.5f, 15}});
    s.Line({{3, 11.5f}, {3, 13}});
    NamesBeside(s, -1);
    b.Add(s);
  }
  {
    // The link between the two halves can be taken out.
    TSymbol s(lang, txDisconnectTerminal, "X");
    // The two circles at y 7 and 13 are the halves, and the pins stop on their outer edges at 6
    // and 14. The slanted line between the circles draws the link.
    s.Pin({0, 0}, {0, 6}).Pin({0, 20}, {0, 14}).Circle({0, 7}, 1).Circle({0, 13}, 1);
    s.Line({{-1, 11}, {1.2f, 8.5f}});
    s.Label({1.5f, 10}, QStringLiteral("1"), TerminalHeight, TAnchor::Left);
    NamesBeside(s, -1);
    b.Add(s);
  }
  {
    TSymbol s(lang, txSocket, "X", "16A");
    SocketContact(s, 0, "L");
    SocketContact(s, 5, "N");
    SocketContact(s, 10, "PE");
    // The housing box runs 2 mm beyond the outer contacts and spans y 7 to 12, around the cups.
    s.Box({-2, 7}, {12, 12});
    NamesBeside(s, -2);
    b.Add(s);
  }
  {
    TSymbol s(lang, txCeeSocket, "X", "32A");
    const char* const names[] = {"L1", "L2", "L3", "N", "PE"};
    for (int i = 0; i < 5; ++i)
      SocketContact(s, i * 5.f, names[i]);
    // Five contacts stand at x 0 to 20, so the box ends at 22.
    s.Box({-2, 7}, {22, 12});
    NamesBeside(s, -2);
    b.Add(s);
  }
  {
    TSymbol s(lang, txPlug, "X", "16A");
    PlugContact(s, 0, 9, "L");
    PlugContact(s, 5, 9, "N");
    PlugContact(s, 10, 9, "PE");
    // The housing bar at y 12 to 14 starts at the blades' lower ends, which are at 12 for tip 9.
    s.Box({-2, 12}, {12, 14});
    NamesBeside(s, -2);
    b.Add(s);
  }
  {
    TSymbol s(lang, txPlugSocket, "X");
    // Each pole puts a socket and a plug at the same x. With tip 8.6 the blade spans 8.6 to 11.6
    // and reaches into the cup around y 9.
    for (int i = 0; i < 2; ++i) {
      // number holds the digits for the whole iteration, so the pointer from constData stays valid
      // through both calls.
      const QByteArray number = QByteArray::number(i + 1);
      SocketContact(s, i * 5.f, number.constData());
      PlugContact(s, i * 5.f, 8.6f, number.constData());
    }
    NamesBeside(s, -2);
    b.Add(s);
  }
  for (const int pins : {2, 4}) {
    TSymbol s(lang, pins == 2 ? txHeader2 : txHeader4, "X");
    // Rows are 4 mm apart from y 0, so the box runs 2 mm above the first row and below the last:
    // for 4 pins, -2 to 14.
    s.Box({4, -2}, {8, pins * 4.f - 2});
    for (int i = 0; i < pins; ++i) {
      const float y = 4.f * i;
      // Each pin runs from x 0 to the box's left edge at 4. A filled 1.2 mm square in the box's
      // middle at x 6 marks the pin.
      s.Pin({0, y}, {4, y}).Box({5.4f, y - 0.6f}, {6.6f, y + 0.6f}, true);
      s.Label({9, y}, QString::number(i + 1), TerminalHeight, TAnchor::Left);
    }
    // The identifier goes above the box, and the value goes 0.8 mm below the box's bottom at pins
    // * 4 - 2.
    s.Names({4, -2.8f}, TAnchor::BottomLeft, {4, pins * 4.f - 1.2f}, TAnchor::TopLeft);
    b.Add(s);
  }
  for (const char* name : {"L1", "L2", "L3", "N", "PE"})
    Conductor(b, name);
  {
    TSymbol s(lang, txSupply, "X", "400V 50Hz");
    const char* const names[] = {"L1", "L2", "L3", "N", "PE"};
    for (int i = 0; i < 5; ++i) {
      const float y = i * 5.f;
      // Each of the five lines, one every 5 mm, is two pins meeting at x 20. Its name is anchored
      // to end 0.8 mm left of the line's start.
      s.Pin({0, y}, {20, y}).Pin({40, y}, {20, y});
      s.Terminal({-0.8f, y}, Text(names[i]), TAnchor::Right);
    }
    s.Names({0, -1.5f}, TAnchor::BottomLeft, {40, -1.5f}, TAnchor::BottomRight);
    b.Add(s);
  }
  Cable(b, txCable3, 3, "3x1.5");
  Cable(b, txCable5, 5, "5G2.5");
  {
    TSymbol s(lang, txPowerSupply, "T", "24V 5A");
    const char* const in[] = {"L", "N", "PE"};
    for (int i = 0; i < 3; ++i) {
      // The three inputs stand at x -5, 0 and 5.
      const float x = (i - 1) * 5.f;
      s.Pin({x, 0}, {x, 6}).PinTerminal({x, 0}, {x, 6}, Text(in[i]));
    }
    s.Pin({-5, 30}, {-5, 24}).PinTerminal({-5, 30}, {-5, 24}, QStringLiteral("+"));
    s.Pin({5, 30}, {5, 24}).PinTerminal({5, 30}, {5, 24}, QStringLiteral("-"));
    // The diagonal from the box's bottom-left to its top-right corner splits it. ~ goes in the
    // upper-left half by the inputs, and = goes in the lower-right half by the + and - outputs.
    s.Box({-10, 6}, {10, 24}).Line({{-10, 24}, {10, 6}});
    s.Label({-5, 11}, QStringLiteral("~"), 4).Label({5, 19}, QStringLiteral("="), 4);
    s.NamesRight({12, 10});
    b.Add(s.AskValue());
  }
  {
    // Two windings as two circles that overlap.
    TSymbol s(lang, txTransformer, "T", "230V/24V");
    // The circles about y 9 and 16 with radius 5 overlap between y 11 and 14.
    constexpr float Radius = 5, Upper = 9, Lower = 16;
    for (const float x : {-2.f, 2.f}) {
      // Each lead stops where it meets its circle. At x ±2 the upper leads end near y 4.42 and the
      // lower ones near 20.58.
      s.Pin({x, 0}, {x, CircleY(x, Upper, Radius, -1)});
      s.Pin({x, 25}, {x, CircleY(x, Lower, Radius, 1)});
    }
    s.Circle({0, Upper}, Radius).Circle({0, Lower}, Radius);
    // The flag is passed only for the leads at x -2, left of the centre.
    s.PinTerminal({-2, 0}, {-2, 4}, QStringLiteral("1U1"), true);
    s.PinTerminal({2, 0}, {2, 4}, QStringLiteral("1U2"));
    s.PinTerminal({-2, 25}, {-2, 21}, QStringLiteral("2U1"), true);
    s.PinTerminal({2, 25}, {2, 21}, QStringLiteral("2U2"));
    s.NamesRight({7, 10});
    b.Add(s.AskValue());
  }
  {
    // The conductor passes through the ring; the secondary leaves it to the right.
    TSymbol s(lang, txCurrentTransformer, "T", "100/5A");
    constexpr float Ring = 3;
    // The primary passes straight through the ring of radius 3 at y 10.
    s.Pin({0, 0}, {0, 10}).Pin({0, 20}, {0, 10}).Circle({0, 10}, Ring);
    s.PinTerminal({0, 0}, {0, 10}, QStringLiteral("P1"), true);
    s.PinTerminal({0, 20}, {0, 10}, QStringLiteral("P2"), true);
    for (const float y : {8.f, 12.f})
      s.Pin({10, y}, {std::sqrt(Ring * Ring - (y - 10) * (y - 10)), y});
    // S1 sits above the upper lead at y 8, and S2 below the lower lead at 12.
    s.Terminal({10, 7.2f}, QStringLiteral("S1"), TAnchor::BottomRight);
    s.Terminal({10, 12.8f}, QStringLiteral("S2"), TAnchor::TopRight);
    s.NamesRight({11, 4});
    b.Add(s.AskValue());
  }
  return b.Take();
}
