// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContactShapes.h"

#include <algorithm>

namespace contact {
namespace {
// The blade's free end: a make contact leans left past its fixed contact, a break contact
// leans right onto the hook of its fixed contact.
constexpr P MakeTip{-4, 6};
// The break blade ends 0.4 to the right of the hook's end (2.8 against HookLength 2.4).
constexpr P BreakTip{2.8f, 6};
constexpr float HookLength = 2.4f;
// A changeover contact's fixed contacts stand this far to either side.
constexpr float ChangeoverSpread = 3;
// Leans toward the break side at +ChangeoverSpread and stops 0.7 short of it.
constexpr P ChangeoverTip{2.3f, 6};
// Half the height of the operating parts.
constexpr float HeadHalf = 2;
// The arc of a timer contact, left of the contact.
constexpr float DelayArcX = -7;
// The reach of 1.94 in Delay is sqrt(2² − 0.5²) ≈ 1.936 for this radius and the cords' half gap of
// 0.5; a change to either needs the reach worked out again.
constexpr float DelayArcRadius = 2;

// Terminal names are written in the source as UTF-8 literals.
QString Text(const char* text) {
  return QString::fromUtf8(text);
}
} // namespace

// Draws the contact at horizontal position x. The fixed pins run from y 0 and y Length toward
// TopInner and BottomInner, and the blade runs from the bottom pin's inner end to its tip, whose y
// of 6 does not follow x. A changeover contact has its common pin at the bottom and two fixed
// contacts on top: the break one at x + 3, with a 1.5 hook pointing back toward the blade, and the
// make one at x − 3.
void Draw(TSymbol& s, TKind kind, float x) {
  switch (kind) {
  case TKind::Make:
    s.Pin({x, 0}, {x, TopInner}).Pin({x, Length}, {x, BottomInner});
    s.Line({{x, BottomInner}, {x + MakeTip.X, MakeTip.Y}});
    break;
  case TKind::Break:
    s.Pin({x, 0}, {x, TopInner}).Pin({x, Length}, {x, BottomInner});
    s.Line({{x, TopInner}, {x + HookLength, TopInner}});
    s.Line({{x, BottomInner}, {x + BreakTip.X, BreakTip.Y}});
    break;
  case TKind::Changeover: {
    const float make = x - ChangeoverSpread, brk = x + ChangeoverSpread;
    s.Pin({x, Length}, {x, BottomInner});
    s.Pin({brk, 0}, {brk, TopInner}).Pin({make, 0}, {make, TopInner});
    s.Line({{brk, TopInner}, {brk - 1.5f, TopInner}});
    s.Line({{x, BottomInner}, {x + ChangeoverTip.X, ChangeoverTip.Y}});
    break;
  }
  }
}

// Returns x plus half the blade tip's horizontal offset, where the operating link and marks
// attach: x − 2 for make, x + 1.4 for break and x + 1.15 for changeover. The final return covers a
// value outside the three kinds.
float BladeMiddle(TKind kind, float x) {
  switch (kind) {
  case TKind::Make:
    return x + MakeTip.X / 2;
  case TKind::Break:
    return x + BreakTip.X / 2;
  case TKind::Changeover:
    return x + ChangeoverTip.X / 2;
  }
  return x;
}

// A make or break contact takes first at the top pin and second at the bottom. A changeover
// contact takes first at the common bottom pin, second at the break side on the right and third,
// if given, at the make side on the left.
void Terminals(TSymbol& s, TKind kind, float x, const char* first, const char* second,
               const char* third) {
  if (kind != TKind::Changeover) {
    s.PinTerminal({x, 0}, {x, TopInner}, Text(first));
    s.PinTerminal({x, Length}, {x, BottomInner}, Text(second));
    return;
  }
  s.PinTerminal({x, Length}, {x, BottomInner}, Text(first));
  s.PinTerminal({x + ChangeoverSpread, 0}, {x + ChangeoverSpread, TopInner}, Text(second));
  if (third)
    s.PinTerminal({x - ChangeoverSpread, 0}, {x - ChangeoverSpread, TopInner}, Text(third),
                  !s.IsTurned());
}

// An X with arms of 0.8 centred on the top fixed contact's inner end.
void BreakerMark(TSymbol& s, float x) {
  constexpr float h = 0.8f;
  s.Line({{x - h, TopInner - h}, {x + h, TopInner + h}});
  s.Line({{x - h, TopInner + h}, {x + h, TopInner - h}});
}

void DisconnectorMark(TSymbol& s, float x) {
  s.Line({{x - 1, TopInner}, {x + 1, TopInner}});
}

// A half circle of radius 1 on the top fixed contact's inner end, drawn from 180 to 360 degrees.
void ContactorMark(TSymbol& s, float x) {
  s.Arc({x, TopInner}, 1, 180, 360);
}

void Link(TSymbol& s, float fromX, float toX) {
  s.Dashed({fromX, LinkY}, {toX, LinkY});
}

// Each head is drawn leftward from x and ends at x on the link. Build subtracts from `left` how
// far each head reaches past x, so those amounts must follow any change to a head's drawing.
void PushHead(TSymbol& s, float x) {
  s.Line({{x + 1, LinkY - 1.5f}, {x, LinkY - 1.5f}, {x, LinkY + 1.5f}, {x + 1, LinkY + 1.5f}});
}

void MushroomHead(TSymbol& s, float x) {
  s.Line({{x, LinkY - HeadHalf}, {x, LinkY + HeadHalf}});
  s.Arc({x, LinkY}, HeadHalf, 90, 270);
}

void TurnHead(TSymbol& s, float x) {
  s.Line({{x + 1, LinkY + 1.5f}, {x, LinkY + 1.5f}, {x, LinkY - 1.5f}, {x - 1, LinkY - 1.5f}});
}

// The circle's centre at x − 3 with radius 1 reaches x − 4, which is what Build subtracts for a
// key.
void KeyHead(TSymbol& s, float x) {
  s.Line({{x, LinkY}, {x - 2, LinkY}});
  s.Line({{x, LinkY}, {x, LinkY + 1.2f}}).Line({{x - 0.8f, LinkY}, {x - 0.8f, LinkY + 1.2f}});
  s.Circle({x - 3, LinkY}, 1);
}

void ThermalHead(TSymbol& s, float x) {
  s.Line({{x, LinkY},
          {x, LinkY - 1.5f},
          {x - 2, LinkY - 1.5f},
          {x - 2, LinkY + 1.5f},
          {x - 4, LinkY + 1.5f},
          {x - 4, LinkY}});
}

// A diamond 2 × HeadHalf wide, with its right corner on the end of the link.
void ProximityHead(TSymbol& s, float x) {
  s.Shape({{x, LinkY},
           {x - HeadHalf, LinkY - HeadHalf},
           {x - 2 * HeadHalf, LinkY},
           {x - HeadHalf, LinkY + HeadHalf}},
          false);
}

// A square of side 2 × HeadHalf to the left of x, with the letter centred in it at height 2.5.
void LetterHead(TSymbol& s, const QString& letter, float x) {
  s.Box({x - 2 * HeadHalf, LinkY - HeadHalf}, {x, LinkY + HeadHalf});
  s.Label({x - HeadHalf, LinkY}, letter, 2.5f);
}

// The float's circle, centred at x − 2 with radius 1, reaches x − 3.
void FloatHead(TSymbol& s, float x) {
  s.Line({{x, LinkY}, {x - 2, LinkY}, {x - 2, LinkY + 1}});
  s.Circle({x - 2, LinkY + 2}, 1);
}

void Latch(TSymbol& s, float x) {
  s.Line({{x - 0.7f, LinkY}, {x, LinkY + 1}, {x + 0.7f, LinkY}});
}

// A triangle pointing right to the blade's middle, 2 long and 2.4 tall.
void PositionMark(TSymbol& s, TKind kind, float x) {
  const float m = BladeMiddle(kind, x);
  s.Shape({{m, LinkY}, {m - 2, LinkY - 1.2f}, {m - 2, LinkY + 1.2f}}, false);
}

// Two parallel cords 1 apart run left from the blade's middle to the arc centred at x + DelayArcX;
// onDelay picks which side of the arc they stop on and which half of the circle is drawn.
void Delay(TSymbol& s, TKind kind, bool onDelay, float x) {
  const float m = BladeMiddle(kind, x);
  const float arc = x + DelayArcX;
  // The two cords meet the arc on its hollow side when the delay is on operating, on its
  // round side when it is on releasing.
  constexpr float Cord = 0.5f;
  const float reach = 1.94f; // where the cords meet an arc of radius 2
  const float end = onDelay ? arc - reach : arc + reach;
  s.Line({{m, LinkY - Cord}, {end, LinkY - Cord}}).Line({{m, LinkY + Cord}, {end, LinkY + Cord}});
  if (onDelay)
    s.Arc({arc, LinkY}, DelayArcRadius, 90, 270);
  else
    s.Arc({arc, LinkY}, DelayArcRadius, 270, 90);
}

// The order matters: the symbol is turned, and for a lying contact its insertion point is set,
// before any drawing. `left` tracks the leftmost drawn x so that the names go beside it: a plain
// make contact keeps −4, its tip; a delay moves it to −7 − 2 − 0.5 = −9.5; a head replaces it with
// HeadX less the head's reach, 3 for a float head.
void Build(TSymbol& s, const TContact& c) {
  s.Turned(c.Lying);
  // A lying contact is inserted by its left pin, the one its blade pivots on.
  if (c.Lying) s.InsertAt({0, Length});
  Draw(s, c.Kind);
  // Terminal names are drawn only when the first one is given.
  if (c.Terminals[0]) Terminals(s, c.Kind, 0, c.Terminals[0], c.Terminals[1], c.Terminals[2]);
  const float blade = BladeMiddle(c.Kind);
  float left = c.Kind == TKind::Make         ? MakeTip.X
               : c.Kind == TKind::Changeover ? -ChangeoverSpread
                                             : 0;
  if (c.Delay) {
    Delay(s, c.Kind, c.Delay == 1);
    left = DelayArcX - DelayArcRadius - 0.5f;
  }
  if (c.Head == THead::Position) {
    PositionMark(s, c.Kind);
    // For a break contact, whose blade middle is 1.4, this gives −0.6; for a make contact, −4
    // stays.
    left = std::min(left, blade - 2);
  }
  // A head other than Position also overrides a delay's `left`, since `left` is reset to HeadX.
  if (c.Head != THead::None && c.Head != THead::Position) {
    Link(s, blade);
    left = HeadX;
    switch (c.Head) {
    case THead::Push:
      PushHead(s);
      break;
    case THead::Mushroom:
      MushroomHead(s), left -= HeadHalf;
      break;
    case THead::Turn:
      TurnHead(s), left -= 1;
      break;
    case THead::Key:
      KeyHead(s), left -= 4;
      break;
    case THead::Proximity:
      ProximityHead(s), left -= 2 * HeadHalf;
      break;
    case THead::Thermal:
      ThermalHead(s), left -= 4;
      break;
    case THead::Pressure:
      LetterHead(s, QStringLiteral("p")), left -= 2 * HeadHalf;
      break;
    case THead::Temperature:
      LetterHead(s, QStringLiteral("t\u00B0")), left -= 2 * HeadHalf;
      break;
    case THead::Level:
      LetterHead(s, QStringLiteral("L")), left -= 2 * HeadHalf;
      break;
    case THead::Float:
      FloatHead(s), left -= 3;
      break;
    case THead::None:
    case THead::Position:
      break;
    }
  }
  if (c.Latching) Latch(s);
  NamesBeside(s, left);
}

// Draws `count` make contacts PoleSpacing apart, with the optional mark on each. Pole i gets
// terminal 2i + 1 at the top and 2i + 2 at the bottom, so the third pole has 5 and 6. The link
// starts at the last pole's blade middle.
void Poles(TSymbol& s, int count, TMark mark, bool link) {
  for (int i = 0; i < count; ++i) {
    const float x = i * PoleSpacing;
    Draw(s, TKind::Make, x);
    if (mark) mark(s, x);
    // The byte arrays live until Terminals has turned their text into strings.
    const QByteArray top = QByteArray::number(2 * i + 1), bottom = QByteArray::number(2 * i + 2);
    Terminals(s, TKind::Make, x, top.constData(), bottom.constData());
  }
  if (link) Link(s, BladeMiddle(TKind::Make, (count - 1) * PoleSpacing));
}

// Adds the upright form and, with bothWays, a lying form after it under the lying caption;
// `contact` is a copy, so setting Lying affects only this call.
void AddContact(TPageBuilder& b, const TUiText& caption, const char* prefix, TContact contact,
                bool bothWays) {
  for (const bool lying : {false, true}) {
    if (lying && !bothWays) break;
    TSymbol s(b.Language(),
              lying ? LyingCaption(caption, b.Language()) : UiText(caption, b.Language()), prefix);
    contact.Lying = lying;
    Build(s, contact);
    b.Add(s);
  }
}

// A turned symbol gets its two name lines centred at x = −Length / 2, from y 4 and NameHeight
// below that; an upright one gets them 1 to the left of `left`, at y 6.5.
void NamesBeside(TSymbol& s, float left) {
  if (s.IsTurned())
    s.Names({-Length / 2, 4}, TAnchor::TopCentre, {-Length / 2, 4 + NameHeight},
            TAnchor::TopCentre);
  else
    s.NamesLeft({left - 1, 6.5f});
}

// A coil box 10 wide from y 7 to 13 at x, with pins reaching it from 0 and Length, A1 at the top
// and A2 at the bottom. An `extra` of 1 adds a 4-wide crossed box on its left, and 2 adds the same
// box drawn with Box's third argument true; other values add nothing.
void Coil(TSymbol& s, float x, int extra) {
  constexpr float Top = 7, Bottom = 13, Half = 5;
  s.Pin({x, 0}, {x, Top}).Pin({x, Length}, {x, Bottom});
  s.Box({x - Half, Top}, {x + Half, Bottom});
  s.PinTerminal({x, 0}, {x, Top}, QStringLiteral("A1"));
  s.PinTerminal({x, Length}, {x, Bottom}, QStringLiteral("A2"));
  if (extra == 1) {
    s.Box({x - Half - 4, Top}, {x - Half, Bottom});
    s.Line({{x - Half - 4, Top}, {x - Half, Bottom}})
        .Line({{x - Half - 4, Bottom}, {x - Half, Top}});
  } else if (extra == 2) {
    s.Box({x - Half - 4, Top}, {x - Half, Bottom}, true);
  }
}
} // namespace contact
