// SPDX-License-Identifier: GPL-3.0-or-later
// Signal lamps, sounders, meters that show a state, and lighting.
#include "ContactShapes.h"
#include "StarterPages.h"

#include <numbers>

namespace {
using namespace contact;

constexpr TUiText txPage{u"Meldegeräte", u"Signalling", u"Signalisation"};
constexpr TUiText txLamp{u"Meldeleuchte", u"Signal lamp", u"Voyant lumineux"};
constexpr TUiText txTower{u"Signalsäule, 3 Leuchten", u"Signal tower, 3 lamps",
                          u"Colonne lumineuse, 3 feux"};
constexpr TUiText txLed{u"LED-Anzeige", u"LED indicator", u"Voyant à DEL"};
constexpr TUiText txBuzzer{u"Summer", u"Buzzer", u"Ronfleur"};
constexpr TUiText txBell{u"Wecker (Glocke)", u"Bell", u"Sonnerie"};
constexpr TUiText txHorn{u"Hupe", u"Horn", u"Avertisseur sonore"};
constexpr TUiText txSpeaker{u"Lautsprecher", u"Loudspeaker", u"Haut-parleur"};
constexpr TUiText txHourMeter{u"Betriebsstundenzähler", u"Hour meter", u"Compteur horaire"};
constexpr TUiText txDisplay{u"Digitalanzeige", u"Digital display", u"Afficheur numérique"};
constexpr TUiText txLuminaire{u"Leuchte", u"Luminaire", u"Luminaire"};
constexpr TUiText txFluorescent{u"Leuchtstofflampe", u"Fluorescent lamp", u"Tube fluorescent"};

// With radius 4 around y 10, the pins end at y 6 and 14, exactly on the circle.
constexpr float LampRadius = 4;

// A lamp at (x, 10) between pins at the top and bottom: a circle with a cross.
void Lamp(TSymbol& s, float x) {
  s.Pin({x, 0}, {x, 10 - LampRadius}).Pin({x, 20}, {x, 10 + LampRadius});
  s.Circle({x, 10}, LampRadius);
  // d = 4 · √2 / 2 ≈ 2.83, the x and y offset of the circle's 45° points, so the cross ends on the
  // circle.
  const float d = LampRadius * std::numbers::sqrt2_v<float> / 2;
  s.Line({{x - d, 10 - d}, {x + d, 10 + d}}).Line({{x - d, 10 + d}, {x + d, 10 - d}});
}

void LampSymbol(TPageBuilder& b, const QString& caption, const char* prefix, bool lying) {
  TSymbol s(b.Language(), caption, prefix, "24V");
  // Set before any drawing: Ellipse and Arc read Turn when called, and every point goes through
  // Map as it is added.
  s.Turned(lying);
  Lamp(s, 0);
  // Lying, the top pin is the right one: X1 stays left all the same.
  s.PinTerminal({0, 0}, {0, 6}, lying ? QStringLiteral("X2") : QStringLiteral("X1"));
  s.PinTerminal({0, 20}, {0, 14}, lying ? QStringLiteral("X1") : QStringLiteral("X2"));
  // -LampRadius is the circle's left edge.
  NamesBeside(s, -LampRadius);
  b.Add(s);
}

// Two leads from the bottom into a sounder.
void BottomLeads(TSymbol& s, float top) {
  // The first lead sets the insertion point at (-2, 20) unless a pin was drawn before. `top` is
  // where the leads meet the sounder's flat side.
  s.Pin({-2, 20}, {-2, top}).Pin({2, 20}, {2, top});
  // "1" goes on the far side of the left lead and "2" right of the right lead, so both names sit
  // outside the pair.
  s.PinTerminal({-2, 20}, {-2, top}, QStringLiteral("1"), true);
  s.PinTerminal({2, 20}, {2, top}, QStringLiteral("2"));
}

// Two leads from the left into a sounder.
void LeftLeads(TSymbol& s) {
  // The leads end at x 4 on the sounder's left edge; the upper one sets the insertion point at (0,
  // 8). Callers add any terminal names themselves.
  s.Pin({0, 8}, {4, 8}).Pin({0, 12}, {4, 12});
}
} // namespace

TStarterPage SignallingPage(int lang) {
  TPageBuilder b(lang, txPage);
  LampSymbol(b, UiText(txLamp, lang), "P", false);
  // LyingCaption appends the language's word for horizontal to the lamp's caption.
  LampSymbol(b, LyingCaption(txLamp, lang), "P", true);
  {
    TSymbol s(lang, txTower, "P", "24V");
    const char* const colours[] = {"RD", "YE", "GN"};
    // Three lamps at x 0, 10 and 20. Each has its own top pin and a stub from the circle's bottom
    // (14) to a common bar at y 17.
    for (int i = 0; i < 3; ++i) {
      const float x = i * 10.f;
      s.Pin({x, 0}, {x, 6}).Circle({x, 10}, LampRadius);
      // The same 45° offset as in Lamp.
      const float d = LampRadius * std::numbers::sqrt2_v<float> / 2;
      s.Line({{x - d, 10 - d}, {x + d, 10 + d}}).Line({{x - d, 10 + d}, {x + d, 10 - d}});
      s.Line({{x, 14}, {x, 17}});
      s.PinTerminal({x, 0}, {x, 6}, QString::number(i + 1));
      // The colour code sits 0.8 mm above the top pin end, centred over its lamp.
      s.Label({x, -0.8f}, QString::fromLatin1(colours[i]), TerminalHeight, TAnchor::BottomCentre);
    }
    // The bar joins all three stubs, and a single N pin leaves its middle at x 10.
    s.Line({{0, 17}, {20, 17}}).Pin({10, 22}, {10, 17});
    s.PinTerminal({10, 22}, {10, 17}, QStringLiteral("N"));
    NamesBeside(s, -LampRadius);
    b.Add(s);
  }
  {
    TSymbol s(lang, txLed, "P", "GN");
    s.Pin({0, 0}, {0, 7}).Pin({0, 20}, {0, 13});
    // A triangle pointing down to a bar at y 13, with the "-" pin below it.
    s.Shape({{-3, 7}, {3, 7}, {0, 13}}, false).Line({{-3, 13}, {3, 13}});
    // Two 1 mm-headed arrows pointing away to the upper right.
    s.Arrow({2.5f, 10.5f}, {5, 8}, 1).Arrow({3.5f, 12.5f}, {6, 10}, 1);
    s.PinTerminal({0, 0}, {0, 7}, QStringLiteral("+"), true)
        .PinTerminal({0, 20}, {0, 13}, QStringLiteral("-"), true);
    s.NamesRight({6, 11});
    b.Add(s);
  }
  {
    // A dome on its flat side.
    TSymbol s(lang, txBuzzer, "P", "24V");
    // Half the circle, between 0 and 180 degrees, closed by its diameter at y 10.
    s.Arc({0, 10}, 4, 0, 180).Line({{-4, 10}, {4, 10}});
    // The leads end at y 10, on the dome's flat side.
    BottomLeads(s, 10);
    NamesBeside(s, -5);
    b.Add(s);
  }
  {
    // The bell's dome with its striker.
    TSymbol s(lang, txBell, "P", "24V");
    // The dome sits 2 mm lower than the buzzer's, leaving room above y 20 for the striker.
    s.Arc({0, 12}, 4, 0, 180).Line({{-4, 12}, {4, 12}});
    // Stem from 12 to 14, then a ball of radius 1 at y 15, between the leads at x ±2.
    s.Line({{0, 12}, {0, 14}}).Circle({0, 15}, 1);
    BottomLeads(s, 12);
    NamesBeside(s, -5);
    b.Add(s);
  }
  {
    TSymbol s(lang, txHorn, "P", "24V");
    LeftLeads(s);
    // The mouth's narrow end spans y 7 to 13, enclosing both lead ends at y 8 and 12, and widens
    // to 3 to 17 at x 12.
    s.Shape({{4, 7}, {12, 3}, {12, 17}, {4, 13}}, false);
    // Terminal names sit at the leads' outer ends, "1" above the upper lead and "2" below the
    // lower one.
    s.Terminal({0.4f, 7.2f}, QStringLiteral("1"), TAnchor::BottomLeft);
    s.Terminal({0.4f, 12.8f}, QStringLiteral("2"), TAnchor::TopLeft);
    s.NamesRight({13, 6});
    b.Add(s);
  }
  {
    TSymbol s(lang, txSpeaker, "P", "8R");
    LeftLeads(s);
    // A 3 × 6 mm magnet box, followed by the cone from its right edge to x 11.
    s.Box({4, 7}, {7, 13}).Shape({{7, 7}, {11, 3}, {11, 17}, {7, 13}}, false);
    s.NamesRight({12, 6});
    b.Add(s);
  }
  {
    TSymbol s(lang, txHourMeter, "P", "24V");
    // A 10 × 8 mm box between pins ending at y 6 and 14.
    s.Pin({0, 0}, {0, 6}).Pin({0, 20}, {0, 14}).Box({-5, 6}, {5, 14});
    s.Label({0, 10}, QStringLiteral("h"), 4);
    s.PinTerminal({0, 0}, {0, 6}, QStringLiteral("A1"))
        .PinTerminal({0, 20}, {0, 14}, QStringLiteral("A2"));
    NamesBeside(s, -5);
    b.Add(s);
  }
  {
    TSymbol s(lang, txDisplay, "P", "4-20mA");
    s.Pin({0, 0}, {0, 6}).Pin({0, 20}, {0, 14}).Box({-8, 6}, {8, 14});
    // The text shows all segments lit.
    s.Label({0, 10}, QStringLiteral("8.8.8.8"), 4);
    s.PinTerminal({0, 0}, {0, 6}, QStringLiteral("+"))
        .PinTerminal({0, 20}, {0, 14}, QStringLiteral("-"));
    // -8 is the wider box's left edge.
    NamesBeside(s, -8);
    b.Add(s);
  }
  // The luminaire reuses the lamp's drawing under prefix E.
  LampSymbol(b, UiText(txLuminaire, lang), "E", false);
  {
    // The tube with its electrodes at the ends.
    TSymbol s(lang, txFluorescent, "E", "58W");
    // Horizontal pins; the left one comes first and is the insertion point at (0, 0).
    s.Pin({0, 0}, {3, 0}).Pin({25, 0}, {22, 0});
    // The tube is 2 mm high, with a 5 mm stroke at each end for the electrodes.
    s.Box({3, -1}, {22, 1}).Line({{3, -2.5f}, {3, 2.5f}}).Line({{22, -2.5f}, {22, 2.5f}});
    s.Names({3, -3}, TAnchor::BottomLeft, {3, 3}, TAnchor::TopLeft);
    b.Add(s);
  }
  return b.Take();
}
