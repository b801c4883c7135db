// SPDX-License-Identifier: GPL-3.0-or-later
// Fuses, circuit breakers, residual-current and motor protection, surge protection.
#include "ContactShapes.h"
#include "StarterPages.h"

#include <cmath>

namespace {
using namespace contact;

constexpr TUiText txPage{u"Schutzgeräte", u"Protection devices", u"Appareils de protection"};
constexpr TUiText txFuse{u"Sicherung", u"Fuse", u"Fusible"};
constexpr TUiText txFuse3{u"Sicherung, 3-polig", u"Fuse, 3-pole", u"Fusible tripolaire"};
constexpr TUiText txBreaker1{u"Leitungsschutzschalter, 1-polig", u"Circuit breaker (MCB), 1-pole",
                             u"Disjoncteur unipolaire"};
constexpr TUiText txBreaker1N{u"Leitungsschutzschalter, 1-polig + N",
                              u"Circuit breaker (MCB), 1-pole + N", u"Disjoncteur phase + neutre"};
constexpr TUiText txBreaker3{u"Leitungsschutzschalter, 3-polig", u"Circuit breaker (MCB), 3-pole",
                             u"Disjoncteur tripolaire"};
constexpr TUiText txRcd2{u"FI-Schutzschalter, 2-polig", u"Residual-current device (RCD), 2-pole",
                         u"Interrupteur différentiel bipolaire"};
constexpr TUiText txRcd4{u"FI-Schutzschalter, 4-polig", u"Residual-current device (RCD), 4-pole",
                         u"Interrupteur différentiel tétrapolaire"};
constexpr TUiText txRcbo{u"FI/LS-Schalter, 2-polig", u"RCBO, 2-pole",
                         u"Disjoncteur différentiel bipolaire"};
constexpr TUiText txMotorProtection{u"Motorschutzschalter, 3-polig",
                                    u"Motor protective circuit breaker, 3-pole",
                                    u"Disjoncteur moteur tripolaire"};
constexpr TUiText txOverload{u"Motorschutzrelais (thermisch)", u"Thermal overload relay",
                             u"Relais thermique de surcharge"};
constexpr TUiText txOverloadBreak{u"Motorschutzrelais, Öffner 95-96",
                                  u"Overload relay contact, NC 95-96",
                                  u"Contact de relais thermique, NF 95-96"};
constexpr TUiText txOverloadMake{u"Motorschutzrelais, Schließer 97-98",
                                 u"Overload relay contact, NO 97-98",
                                 u"Contact de relais thermique, NO 97-98"};
constexpr TUiText txSurgeArrester{u"Überspannungsableiter", u"Surge arrester", u"Parafoudre"};
constexpr TUiText txVaristor{u"Varistor", u"Varistor (VDR)", u"Varistance"};
constexpr TUiText txFuseSwitch{u"Sicherungs-Lasttrennschalter, 3-polig",
                               u"Fuse switch disconnector, 3-pole",
                               u"Interrupteur-sectionneur à fusibles tripolaire"};

// Half the fuse box width. It is also passed to NamesBeside, where it places the names by the
// box's left edge for a fuse at x = 0.
constexpr float FuseHalfWidth = 1.5f;

// A fuse from (x, 0) to (x, 20) with its terminals.
void FuseAt(TSymbol& s, float x, const char* top, const char* bottom) {
  // The pins run from the ends at y = 0 and 20 to the box edges at 6 and 14, and the line through
  // the box joins them.
  s.Pin({x, 0}, {x, 6}).Pin({x, 20}, {x, 14});
  s.Box({x - FuseHalfWidth, 6}, {x + FuseHalfWidth, 14}).Line({{x, 6}, {x, 14}});
  // The markings arrive as C strings and are turned into QStrings with fromLatin1. Every caller
  // here passes digits.
  s.PinTerminal({x, 0}, {x, 6}, QString::fromLatin1(top));
  s.PinTerminal({x, 20}, {x, 14}, QString::fromLatin1(bottom));
}

// The trip of a circuit breaker at the end of its link: the magnetic "I>" and the thermal
// release. Returns the left end.
float Releases(TSymbol& s) {
  // The heads are drawn leftwards from HeadX: the letter head, a dashed link 1 long from HeadX - 4
  // to HeadX - 5, then the thermal head from HeadX - 5. The returned HeadX - 9 is where the names
  // go, and where the motor protector attaches its next head.
  LetterHead(s, QStringLiteral("I>"), HeadX);
  s.Dashed({HeadX - 4, LinkY}, {HeadX - 5, LinkY});
  ThermalHead(s, HeadX - 5);
  return HeadX - 9;
}

// The residual-current release: a summation ring round the bottom leads, wired to the box
// that trips on a fault current, "I" with a delta, at the end of the link.
float ResidualRelease(TSymbol& s, int poles, float x) {
  // span is the distance from the first pole to the last. For example, 4 poles give 3 PoleSpacing.
  const float span = (poles - 1) * PoleSpacing;
  // The ring at y = 17 is centred midway between the outer poles. Its horizontal size span/2 + 3
  // reaches 3 beyond each outer pole.
  s.Ellipse({span / 2, 17}, span / 2 + 3, 1);
  // The release box is 5 wide, from x - 5 to x, and 4 high around LinkY.
  const float left = x - 5;
  s.Box({left, LinkY - 2}, {x, LinkY + 2});
  s.Label({left + 1.4f, LinkY}, QStringLiteral("I"), 2.5f);
  // The open triangle drawn beside the I, from left + 2.4 to left + 4.2, forms the delta.
  s.Shape({{left + 2.4f, LinkY + 0.9f}, {left + 3.3f, LinkY - 0.9f}, {left + 4.2f, LinkY + 0.9f}},
          false);
  // x = -3 is the ring's leftmost point: its centre span/2 minus its half size span/2 + 3 gives -3
  // for any pole count. The wire runs along y = 17 from there and rises to the bottom of the
  // release box.
  s.Line({{-3, 17}, {left + 2.5f, 17}, {left + 2.5f, LinkY + 2}});
  return left;
}

// Poles that end in N for the last one.
void PolesWithNeutral(TSymbol& s, int poles, TMark mark) {
  // Only poles - 1 poles go through Poles. The last one is drawn by hand below, so its terminals
  // read N on both ends.
  Poles(s, poles - 1, mark, false);
  const float x = (poles - 1) * PoleSpacing;
  Draw(s, TKind::Make, x);
  if (mark) mark(s, x);
  Terminals(s, TKind::Make, x, "N", "N");
  // The link starts at the middle of the neutral blade, the rightmost pole, and runs to HeadX.
  Link(s, BladeMiddle(TKind::Make, x), HeadX);
}

// With neutral set, the last of the poles becomes N, so the 1-pole + N breaker is built with poles
// = 2.
void Breaker(TPageBuilder& b, const TUiText& caption, int poles, bool neutral) {
  TSymbol s(b.Language(), caption, "F", "B16");
  if (neutral)
    PolesWithNeutral(s, poles, BreakerMark);
  else
    Poles(s, poles, BreakerMark);
  // Releases draws the heads and returns their left end, and that end becomes the position for the
  // names.
  NamesBeside(s, Releases(s));
  b.Add(s.AskValue());
}

void Residual(TPageBuilder& b, const TUiText& caption, int poles, bool overcurrent) {
  // overcurrent adds the breaker mark on each pole and an I> head left of the residual release,
  // and it puts the B16 rating into the default value.
  TSymbol s(b.Language(), caption, "F", overcurrent ? "B16 30mA" : "40A 30mA");
  PolesWithNeutral(s, poles, overcurrent ? BreakerMark : nullptr);
  // The residual release ends at HeadX, where the link from PolesWithNeutral stops.
  float left = ResidualRelease(s, poles, HeadX);
  if (overcurrent) {
    // The extra I> head joins the residual box through a dash 1 long. left then moves by 5: 1 for
    // the dash plus the 4 that a letter head takes, as in Releases.
    s.Dashed({left, LinkY}, {left - 1, LinkY});
    LetterHead(s, QStringLiteral("I>"), left - 1);
    left -= 5;
  }
  NamesBeside(s, left);
  b.Add(s.AskValue());
}

// A bimetal in each pole: the current runs through a bent strip in a box.
void OverloadPoles(TSymbol& s) {
  // The three poles sit at x = 0, PoleSpacing and 2 PoleSpacing and are numbered 1-2, 3-4 and 5-6
  // from top to bottom.
  for (int i = 0; i < 3; ++i) {
    const float x = i * PoleSpacing;
    s.Pin({x, 0}, {x, 7}).Pin({x, 20}, {x, 13});
    s.Box({x - 2, 7}, {x + 2, 13});
    // The strip comes down from the box top at y = 7, jogs 1.2 left between y = 8.5 and 11.5, and
    // returns to the pole line before the box bottom at 13.
    s.Line({{x, 7}, {x, 8.5f}, {x - 1.2f, 8.5f}, {x - 1.2f, 11.5f}, {x, 11.5f}, {x, 13}});
    const QString top = QString::number(2 * i + 1), bottom = QString::number(2 * i + 2);
    s.PinTerminal({x, 0}, {x, 7}, top);
    s.PinTerminal({x, 20}, {x, 13}, bottom);
  }
}
} // namespace

TStarterPage ProtectionPage(int lang) {
  TPageBuilder b(lang, txPage);
  // The standing fuse comes first, then the lying one, whose caption comes from LyingCaption.
  for (const bool lying : {false, true}) {
    TSymbol s(lang, lying ? LyingCaption(txFuse, lang) : UiText(txFuse, lang), "F", "10A");
    s.Turned(lying);
    // Lying, the top pin is the right one: its marking reads from the left all the same.
    FuseAt(s, 0, lying ? "2" : "1", lying ? "1" : "2");
    NamesBeside(s, -FuseHalfWidth);
    b.Add(s.AskValue());
  }
  {
    TSymbol s(lang, txFuse3, "F", "16A");
    for (int i = 0; i < 3; ++i) {
      // The numbers are held in named QByteArrays, so the pointers from constData stay valid
      // through FuseAt. The poles are numbered 1-2, 3-4 and 5-6.
      const QByteArray top = QByteArray::number(2 * i + 1), bottom = QByteArray::number(2 * i + 2);
      FuseAt(s, i * PoleSpacing, top.constData(), bottom.constData());
    }
    NamesBeside(s, -FuseHalfWidth);
    b.Add(s.AskValue());
  }
  // The three breakers are 1 pole, 1 pole + N built as 2 poles with N last, and 3 poles.
  Breaker(b, txBreaker1, 1, false);
  Breaker(b, txBreaker1N, 2, true);
  Breaker(b, txBreaker3, 3, false);
  // The RCDs have 2 and 4 poles with N last, and the RCBO adds the overcurrent release.
  Residual(b, txRcd2, 2, false);
  Residual(b, txRcd4, 4, false);
  Residual(b, txRcbo, 2, true);
  {
    TSymbol s(lang, txMotorProtection, "Q", "2.5-4A");
    Poles(s, 3, BreakerMark);
    // The motor protector adds a TurnHead 2 left of both releases and puts the names 1 further
    // left.
    float left = Releases(s);
    s.Dashed({left, LinkY}, {left - 2, LinkY});
    TurnHead(s, left - 2);
    NamesBeside(s, left - 3);
    b.Add(s.AskValue());
  }
  {
    TSymbol relay(lang, txOverload, "F", "1.6-2.5A");
    OverloadPoles(relay);
    NamesBeside(relay, -3);
    // The relay is made a parent before b.Add. The two contacts are then tied with ChildOf to the
    // TBauteil that Add returns, so the relay must be added first.
    relay.Parent().AskValue();
    const TBauteil& parent = b.Add(relay);
    for (const bool make : {false, true}) {
      TSymbol contact(lang, make ? txOverloadMake : txOverloadBreak, "F");
      // Both contacts carry a thermal head. Only the kind and the terminal numbers change between
      // the NC 95-96 and the NO 97-98.
      Build(contact, {make ? TKind::Make : TKind::Break,
                      THead::Thermal,
                      false,
                      false,
                      0,
                      {make ? "97" : "95", make ? "98" : "96"}});
      contact.ChildOf(parent);
      b.Add(contact);
    }
  }
  {
    TSymbol s(lang, txSurgeArrester, "F", "275V");
    // The box is 4 wide between y = 6 and 14 with an arrow through it, and the terminals are L on
    // top and PE at the bottom. The symbol is added without AskValue.
    s.Pin({0, 0}, {0, 6}).Pin({0, 20}, {0, 14}).Box({-2, 6}, {2, 14});
    s.Arrow({0, 7}, {0, 13});
    s.PinTerminal({0, 0}, {0, 6}, QStringLiteral("L"))
        .PinTerminal({0, 20}, {0, 14}, QStringLiteral("PE"));
    NamesBeside(s, -2);
    b.Add(s);
  }
  {
    TSymbol s(lang, txVaristor, "F", "275V");
    s.Pin({0, 0}, {0, 6}).Pin({0, 20}, {0, 14}).Box({-1.5f, 6}, {1.5f, 14});
    // The slant has a short flat foot at its lower left, from x = -3.5 to -2.5, and then crosses
    // the box up to (2.5, 4.5). The U label sits to its right.
    s.Line({{-3.5f, 15.5f}, {-2.5f, 15.5f}, {2.5f, 4.5f}})
        .Label({3.2f, 12}, QStringLiteral("U"), 2.5f, TAnchor::Left);
    NamesBeside(s, -3.5f);
    b.Add(s.AskValue());
  }
  {
    // Each blade is a fuse link.
    TSymbol s(lang, txFuseSwitch, "Q", "63A");
    for (int i = 0; i < 3; ++i) {
      const float x = i * PoleSpacing;
      // Each pole's pins stop at TopInner and BottomInner. The blade runs from the bottom inner
      // end to (x - MakeReach, 6).
      s.Pin({x, 0}, {x, TopInner}).Pin({x, 20}, {x, BottomInner});
      DisconnectorMark(s, x);
      const P from{x, BottomInner}, to{x - MakeReach, 6};
      // Drawing the fuse link along the slanted blade needs the blade's direction. (nx, ny) is the
      // unit normal scaled by 1.1, the link's half width.
      const float dx = to.X - from.X, dy = to.Y - from.Y, length = std::hypot(dx, dy);
      const float nx = -dy / length * 1.1f, ny = dx / length * 1.1f;
      // a and c lie at 20 % and 85 % of the blade's length, and the link covers the part between
      // them.
      const P a{from.X + dx * 0.2f, from.Y + dy * 0.2f},
          c{from.X + dx * 0.85f, from.Y + dy * 0.85f};
      s.Line({from, to});
      // The four corners are a and c shifted ±1.1 along the normal, which gives a rectangle 2.2
      // wide lying along the blade.
      s.Shape(
          {{a.X + nx, a.Y + ny}, {c.X + nx, c.Y + ny}, {c.X - nx, c.Y - ny}, {a.X - nx, a.Y - ny}},
          false);
      const QString top = QString::number(2 * i + 1), bottom = QString::number(2 * i + 2);
      s.PinTerminal({x, 0}, {x, TopInner}, top).PinTerminal({x, 20}, {x, BottomInner}, bottom);
    }
    // The link is given only the middle of the last pole's blade, without the end point the other
    // Link calls pass.
    Link(s, BladeMiddle(TKind::Make, 2 * PoleSpacing));
    PushHead(s);
    // The names sit 1 left of HeadX.
    NamesBeside(s, HeadX - 1);
    b.Add(s.AskValue());
  }
  return b.Take();
}
