// SPDX-License-Identifier: GPL-3.0-or-later
// Amplifiers, logic in the boxes of IEC 60617-12, timers, regulators and chips by pin count.
#include "StarterPages.h"
#include "SymbolBuilder.h"

namespace {
// Builds the integrated-circuit page. IntegratedCircuitPage makes each symbol, draws it through
// TSymbol and adds it to the TPageBuilder, whose Take result is returned. Amplifier draws the
// triangle shared by the three amplifier symbols and returns the symbol, so the caller can go on
// drawing. Gate, FlipFlop, Regulator and Chip each build and add a whole symbol from their
// arguments, so the gates differ only in sign, input count, output circle and hysteresis. The 555
// timer is laid out from a table of pins, each with its pin end, inner end, number, function name
// and the name's place.
constexpr TUiText txPage{u"Integrierte Schaltungen", u"Integrated circuits", u"Circuits intégrés"};
constexpr TUiText txOpAmp{u"Operationsverstärker", u"Operational amplifier",
                          u"Amplificateur opérationnel"};
constexpr TUiText txOpAmpSupply{u"Operationsverstärker mit Versorgung",
                                u"Operational amplifier with supply",
                                u"Amplificateur opérationnel avec alimentation"};
constexpr TUiText txComparator{u"Komparator", u"Comparator", u"Comparateur"};
constexpr TUiText txAnd{u"UND-Gatter", u"AND gate", u"Porte ET"};
constexpr TUiText txOr{u"ODER-Gatter", u"OR gate", u"Porte OU"};
constexpr TUiText txNot{u"NICHT-Gatter (Inverter)", u"NOT gate (inverter)",
                        u"Porte NON (inverseur)"};
constexpr TUiText txNand{u"NAND-Gatter", u"NAND gate", u"Porte NON-ET"};
constexpr TUiText txNor{u"NOR-Gatter", u"NOR gate", u"Porte NON-OU"};
constexpr TUiText txXor{u"Exklusiv-ODER-Gatter", u"XOR gate", u"Porte OU exclusif"};
constexpr TUiText txXnor{u"Äquivalenz-Gatter (XNOR)", u"XNOR gate", u"Porte NON-OU exclusif"};
constexpr TUiText txBuffer{u"Puffer", u"Buffer", u"Tampon"};
constexpr TUiText txSchmitt{u"Schmitt-Trigger-Inverter", u"Schmitt trigger inverter",
                            u"Inverseur à trigger de Schmitt"};
constexpr TUiText txDFlipFlop{u"D-Flipflop", u"D flip-flop", u"Bascule D"};
constexpr TUiText txJkFlipFlop{u"JK-Flipflop", u"JK flip-flop", u"Bascule JK"};
constexpr TUiText txSrLatch{u"RS-Flipflop", u"SR latch", u"Bascule RS"};
constexpr TUiText txTimer{u"Timer 555", u"555 timer", u"Temporisateur 555"};
constexpr TUiText txRegulator{u"Spannungsregler, fest", u"Voltage regulator, fixed",
                              u"Régulateur de tension fixe"};
constexpr TUiText txAdjustable{u"Spannungsregler, einstellbar", u"Voltage regulator, adjustable",
                               u"Régulateur de tension ajustable"};
constexpr TUiText txChip{u"IC, %1 Pins", u"IC, %1 pins", u"Circuit intégré, %1 broches"};

// Reads a C string as UTF-8 into a QString, for pin numbers and names.
QString Text(const char* text) {
  return QString::fromUtf8(text);
}

// The triangle of an amplifier: inputs at (0, -4) and (0, 4), output at (20, 0).
TSymbol& Amplifier(TSymbol& s) {
  // The base stands at x 3 and the apex at 17, so the inputs stop on the base and the output pin
  // runs from 20 back to the apex.
  s.Shape({{3, -8}, {3, 8}, {17, 0}}, false);
  s.Pin({0, -4}, {3, -4}).Pin({0, 4}, {3, 4}).Pin({20, 0}, {17, 0});
  // The inverting input at y -4 is marked with an en dash (U+2013), the other input with +.
  s.Label({4, -4}, QStringLiteral("\u2013"), 3, TAnchor::Left)
      .Label({4, 4}, QStringLiteral("+"), 3, TAnchor::Left);
  // Returns the symbol from Names so callers can chain further drawing, as the supply and
  // comparator variants do.
  return s.Names({11, -5}, TAnchor::BottomLeft, {11, 5}, TAnchor::TopLeft);
}

// The sign ">=" that OR boxes carry, drawn: Windows-1252, the files' text, has no such
// character.
void GreaterOrEqual(TSymbol& s, P topLeft) {
  // Draws a chevron w wide and h tall pointing right, with a bar 0.5 mm under it. Gate writes a 1
  // just right of it to make the OR box's sign.
  const float w = 1.3f, h = 1.5f;
  s.Line({{topLeft.X, topLeft.Y}, {topLeft.X + w, topLeft.Y + h / 2}, {topLeft.X, topLeft.Y + h}});
  s.Line({{topLeft.X, topLeft.Y + h + 0.5f}, {topLeft.X + w, topLeft.Y + h + 0.5f}});
}

// The sign written in a gate's box: &, a drawn >= with 1, =1, or 1.
enum class TSign { And, Or, Xor, Identity };

// An IEC gate: inputs at (0, -3) and (0, 3) or one input at (0, 0), output at (16, 0).
void Gate(TPageBuilder& b, const TUiText& caption, TSign sign, int inputs, bool inverted,
          bool hysteresis = false) {
  TSymbol s(b.Language(), caption, "K");
  // The box spans x 3 to 12 and y -5 to 5, and the sign goes near its top-left corner.
  s.Box({3, -5}, {12, 5});
  constexpr P SignAt{4.5f, -3.2f};
  switch (sign) {
  case TSign::And:
    s.Label(SignAt, QStringLiteral("&"), 3, TAnchor::TopLeft);
    break;
  case TSign::Or:
    GreaterOrEqual(s, {SignAt.X, SignAt.Y + 0.5f});
    s.Label({SignAt.X + 1.7f, SignAt.Y}, QStringLiteral("1"), 3, TAnchor::TopLeft);
    break;
  case TSign::Xor:
    s.Label(SignAt, QStringLiteral("=1"), 3, TAnchor::TopLeft);
    break;
  case TSign::Identity:
    s.Label(SignAt, QStringLiteral("1"), 3, TAnchor::TopLeft);
    break;
  }
  // The hysteresis sign is two lines drawn in the box's lower part, between y 1 and 3.5.
  if (hysteresis)
    s.Line({{5, 3.5f}, {8, 3.5f}, {8, 1}, {9.5f, 1}}).Line({{6.5f, 3.5f}, {6.5f, 1}, {9.5f, 1}});
  // Any input count other than 1 gives the two inputs.
  if (inputs == 1)
    s.Pin({0, 0}, {3, 0});
  else
    s.Pin({0, -3}, {3, -3}).Pin({0, 3}, {3, 3});
  // An inverted output's radius-1 circle at x 13 touches the box at 12, so the pin stops at the
  // circle's far edge, 14. Otherwise the pin reaches the box.
  if (inverted)
    s.Circle({13, 0}, 1).Pin({16, 0}, {14, 0});
  else
    s.Pin({16, 0}, {12, 0});
  // The names are placed 0.5 mm above and below the box at its left edge.
  b.Add(s.Names({3, -5.5f}, TAnchor::BottomLeft, {3, 5.5f}, TAnchor::TopLeft));
}

// A name inside a box at a pin, with a bar over it for an inverted output.
void PinLabel(TSymbol& s, P at, const char* text, TAnchor anchor, bool bar = false) {
  s.Label(at, Text(text), 2.5f, anchor);
  // The bar lies between 1.8 and 0.4 mm left of at, 1.6 mm above it, so it fits over a short label
  // that ends at at, as with TAnchor::Right.
  if (bar) s.Line({{at.X - 1.8f, at.Y - 1.6f}, {at.X - 0.4f, at.Y - 1.6f}});
}

// A flip-flop box from (4, -8) to (16, 8) with its inputs on the left, Q and not Q on the
// right.
void FlipFlop(TPageBuilder& b, const TUiText& caption, const char* value,
              std::initializer_list<std::pair<float, const char*>> inputs, bool clocked) {
  TSymbol s(b.Language(), caption, "K", value);
  // The box runs from x 4 to 16 and y -8 to 8. Each input is a pin from x 0 to the left edge at
  // the y given.
  s.Box({4, -8}, {16, 8});
  for (const auto& [y, name] : inputs) {
    s.Pin({0, y}, {4, y});
    // Only an input named C1 in a clocked flip-flop counts as the clock, and QByteArrayView
    // compares the text, not the pointer. The SR latch passes clocked false.
    const bool clock = clocked && QByteArrayView(name) == "C1";
    PinLabel(s, {clock ? 6.2f : 4.6f, y}, name, TAnchor::Left);
    // The dynamic-input triangle juts 1.4 mm into the box, which is why the clock's name starts at
    // 6.2 instead of 4.6.
    if (clock) s.Line({{4, y - 1}, {5.4f, y}, {4, y + 1}});
  }
  // Q leaves at y -4 straight from the edge at 16. The inverted output at y 4 has a radius-1
  // circle at 17 between the edge and its pin, which stops at 18.
  s.Pin({20, -4}, {16, -4}).Pin({20, 4}, {18, 4}).Circle({17, 4}, 1);
  PinLabel(s, {15.4f, -4}, "Q", TAnchor::Right);
  // The same letter Q with a bar over it stands for the inverted output.
  PinLabel(s, {14.4f, 4}, "Q", TAnchor::Right, true);
  b.Add(s.Names({4, -8.5f}, TAnchor::BottomLeft, {4, 8.5f}, TAnchor::TopLeft));
}

// A regulator: in at the left, out at the right, ground or adjust at the bottom.
void Regulator(TPageBuilder& b, const TUiText& caption, const char* value, const char* third) {
  TSymbol s(b.Language(), caption, "T", value);
  // The input pin from x 0 and the output pin from 24 meet the box at 5 and 19. The third pin
  // comes up from y 9 to the box's bottom edge at 4.
  s.Pin({0, 0}, {5, 0}).Pin({24, 0}, {19, 0}).Pin({12, 9}, {12, 4}).Box({5, -4}, {19, 4});
  // The pin numbers follow the third pin's name. GND gives IN 1, GND 2, OUT 3; ADJ gives ADJ 1,
  // OUT 2, IN 3.
  const bool adjustable = QByteArrayView(third) == "ADJ";
  s.PinFunction({5.6f, -1}, QStringLiteral("%1").arg(adjustable ? 3 : 1), QStringLiteral("IN"),
                TAnchor::Left);
  s.PinFunction({18.4f, -1}, QStringLiteral("%1").arg(adjustable ? 2 : 3), QStringLiteral("OUT"),
                TAnchor::Right);
  // The third pin's function name is the third text itself.
  s.PinFunction({12, 3.6f}, QStringLiteral("%1").arg(adjustable ? 1 : 2), Text(third),
                TAnchor::BottomCentre);
  // The value goes below the box at x 13, just right of the bottom pin at 12.
  b.Add(s.Names({5, -4.5f}, TAnchor::BottomLeft, {13, 4.5f}, TAnchor::TopLeft).AskValue());
}

// A chip in a dual in-line package: pins 1 to n/2 down the left, the rest up the right.
void Chip(TPageBuilder& b, int pins) {
  TSymbol s(b.Language(), UiText(txChip, b.Language(), QString::number(pins)), "K");
  // Half the pins go on each side: 8 pins give 4 per side at y 0, 4, 8 and 12, and a box from y -2
  // to 14.
  const int side = pins / 2;
  const float height = side * 4.f;
  s.Box({5, -2}, {17, height - 2});
  for (int i = 0; i < side; ++i) {
    const float y = i * 4.f;
    s.Pin({0, y}, {5, y}).Pin({22, y}, {17, y});
    s.PinTerminal({0, y}, {5, y}, QString::number(i + 1), true);
    // The right side counts back up: row i there is pin pins - i. With 8 pins the right side reads
    // 8, 7, 6, 5 from the top, across from 1 to 4.
    s.PinTerminal({22, y}, {17, y}, QString::number(pins - i), true);
  }
  // The notch that marks pin 1's end.
  s.Arc({11, -2}, 1, 180, 360);
  b.Add(s.Names({5, -2.5f}, TAnchor::BottomLeft, {5, height - 1.5f}, TAnchor::TopLeft).AskValue());
}
} // namespace

TStarterPage IntegratedCircuitPage(int lang) {
  TPageBuilder b(lang, txPage);
  {
    TSymbol s(lang, txOpAmp, "K", "LM358");
    b.Add(Amplifier(s));
  }
  {
    TSymbol s(lang, txOpAmpSupply, "K", "TL072");
    // The supply pins at x 10 end on the triangle's slanted edges. The upper edge runs from (3,
    // -8) to (17, 0), so at x 10 it is at y -4, and the lower edge is at 4 by symmetry.
    Amplifier(s).Pin({10, -10}, {10, -4}).Pin({10, 10}, {10, 4});
    s.PinTerminal({10, -10}, {10, -4}, QStringLiteral("V+"), true);
    s.PinTerminal({10, 10}, {10, 4}, QStringLiteral("V-"), true);
    // The names are passed again at (12, ∓6), 2 mm right of the supply pins, instead of
    // Amplifier's (11, ∓5).
    s.Names({12, -6}, TAnchor::BottomLeft, {12, 6}, TAnchor::TopLeft);
    b.Add(s);
  }
  {
    TSymbol s(lang, txComparator, "K", "LM393");
    // A small step from (8, -1) to (11, 1) inside the triangle tells the comparator apart from the
    // plain amplifier.
    Amplifier(s).Line({{8, -1}, {9.5f, -1}, {9.5f, 1}, {11, 1}});
    b.Add(s);
  }
  // Each inverted gate is its plain gate plus the output circle. NAND is AND, NOR is OR and XNOR
  // is XOR, while NOT and the Schmitt trigger use the buffer's 1.
  Gate(b, txAnd, TSign::And, 2, false);
  Gate(b, txOr, TSign::Or, 2, false);
  Gate(b, txNot, TSign::Identity, 1, true);
  Gate(b, txNand, TSign::And, 2, true);
  Gate(b, txNor, TSign::Or, 2, true);
  Gate(b, txXor, TSign::Xor, 2, false);
  Gate(b, txXnor, TSign::Xor, 2, true);
  Gate(b, txBuffer, TSign::Identity, 1, false);
  Gate(b, txSchmitt, TSign::Identity, 1, true, true);
  // Inputs are given as y and name. C1 is drawn as the clock only in the two clocked flip-flops.
  FlipFlop(b, txDFlipFlop, "74HC74", {{-4, "1D"}, {4, "C1"}}, true);
  FlipFlop(b, txJkFlipFlop, "74HC107", {{-5, "1J"}, {0, "C1"}, {5, "1K"}}, true);
  FlipFlop(b, txSrLatch, "74HC279", {{-4, "S"}, {4, "R"}}, false);
  {
    TSymbol s(lang, txTimer, "K", "NE555");
    // The box spans x 5 to 25 and y -10 to 10, and the pins stand 5 mm out from it at the top,
    // bottom and sides.
    s.Box({5, -10}, {25, 10});
    struct TPin {
      P End, Inner;
      const char* Number;
      const char* Name;
      P At;
      TAnchor Anchor;
    };
    // Each row gives the pin end, where the pin meets the box, the pin number and the function
    // name. It also gives where that name goes, 0.6 mm inside the box, and how it is anchored
    // there.
    const TPin pins[] = {
        {{10, -15}, {10, -10}, "8", "VCC", {10, -9.4f}, TAnchor::TopCentre},
        {{20, -15}, {20, -10}, "4", "R", {20, -9.4f}, TAnchor::TopCentre},
        {{15, 15}, {15, 10}, "1", "GND", {15, 9.4f}, TAnchor::BottomCentre},
        {{0, -5}, {5, -5}, "2", "TR", {5.6f, -5}, TAnchor::Left},
        {{0, 0}, {5, 0}, "6", "THR", {5.6f, 0}, TAnchor::Left},
        {{0, 5}, {5, 5}, "5", "CV", {5.6f, 5}, TAnchor::Left},
        {{30, -5}, {25, -5}, "3", "Q", {24.4f, -5}, TAnchor::Right},
        {{30, 5}, {25, 5}, "7", "DIS", {24.4f, 5}, TAnchor::Right},
    };
    for (const TPin& pin : pins) {
      s.Pin(pin.End, pin.Inner);
      s.PinFunction(pin.At, Text(pin.Number), Text(pin.Name), pin.Anchor);
      // Numbers above the pins at the sides, right of those at the top and bottom.
      s.PinTerminal(pin.End, pin.Inner, Text(pin.Number), pin.End.Y == pin.Inner.Y);
    }
    // The names go right of the box at x 26, above and below its edges.
    b.Add(s.Names({26, -10.5f}, TAnchor::BottomLeft, {26, 10.5f}, TAnchor::TopLeft));
  }
  // The text GND or ADJ picks Regulator's pin numbering.
  Regulator(b, txRegulator, "7805", "GND");
  Regulator(b, txAdjustable, "LM317", "ADJ");
  for (const int pins : {8, 14, 16})
    Chip(b, pins);
  return b.Take();
}
