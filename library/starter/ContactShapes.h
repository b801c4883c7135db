// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SymbolBuilder.h"

// The parts that contacts, switches and coils of control circuits are made of, drawn
// standing: a contact at `x` runs from its pin end (x, 0) at the top to (x, 20) at the
// bottom, its blade pivots at the bottom, and whatever operates it sits to the left at the
// end of a link at the height LinkY. Turn the symbol first for the lying forms.
namespace contact {
inline constexpr float Length = 20;
inline constexpr float TopInner = 7;
inline constexpr float BottomInner = 14;
inline constexpr float LinkY = 10;
// Where the operating parts stand: the end of the link from the blade.
inline constexpr float HeadX = -8;

enum class TKind { Make, Break, Changeover };

// The pins and the blade. A changeover contact has its make contact to the left and its
// break contact to the right, 3 mm off.
void Draw(TSymbol& s, TKind kind, float x = 0);
// Where the blade's middle is, from which a link leaves.
float BladeMiddle(TKind kind, float x = 0);
// The free end of a make contact's blade, left of its pins.
inline constexpr float MakeReach = 4;
// The terminal markings: top and bottom, or for a changeover contact the common one at the
// bottom, then the break and the make contact.
void Terminals(TSymbol& s, TKind kind, float x, const char* first, const char* second,
               const char* third = nullptr);

// Marks on the fixed contact: a circuit breaker's cross, a disconnector's bar, a
// contactor's half circle.
void BreakerMark(TSymbol& s, float x = 0);
void DisconnectorMark(TSymbol& s, float x = 0);
void ContactorMark(TSymbol& s, float x = 0);

// A dashed link at LinkY from the blade of the contact at `fromX` to `toX`.
void Link(TSymbol& s, float fromX, float toX = HeadX);
// Operating parts at the end of a link (at HeadX unless told).
void PushHead(TSymbol& s, float x = HeadX);
void MushroomHead(TSymbol& s, float x = HeadX);
void TurnHead(TSymbol& s, float x = HeadX);
void KeyHead(TSymbol& s, float x = HeadX);
void ThermalHead(TSymbol& s, float x = HeadX);
void ProximityHead(TSymbol& s, float x = HeadX);
// A box with a letter: pressure "p", temperature "t°", level and the like.
void LetterHead(TSymbol& s, const QString& letter, float x = HeadX);
void FloatHead(TSymbol& s, float x = HeadX);
// A detent on the link: the switch stays where it was put.
void Latch(TSymbol& s, float x = HeadX + 3);
// A cam follower on the blade: a position switch.
void PositionMark(TSymbol& s, TKind kind, float x = 0);
// The delay of a timer contact: delayed when operated (on-delay) or when released.
void Delay(TSymbol& s, TKind kind, bool onDelay, float x = 0);

// What operates a contact.
enum class THead {
  None,
  Push,
  Mushroom,
  Turn,
  Key,
  Position,
  Proximity,
  Thermal,
  Pressure,
  Temperature,
  Level,
  Float
};

// A whole contact symbol: the contact, what operates it, its delay, its terminal markings and
// where its identifier goes: left of a standing contact, below a lying one.
struct TContact {
  TKind Kind = TKind::Make;
  THead Head = THead::None;
  bool Lying = false;
  bool Latching = false;
  int Delay = 0; // 1 delayed when operated, 2 delayed when released
  const char* Terminals[3] = {nullptr, nullptr, nullptr};
};
void Build(TSymbol& s, const TContact& contact);
// Adds the contact to the page standing, and lying as well when `bothWays`.
void AddContact(TPageBuilder& b, const TUiText& caption, const char* prefix, TContact contact,
                bool bothWays = true);

// The identifier and value left of a standing symbol whose leftmost part is at `left`, or
// below a lying one.
void NamesBeside(TSymbol& s, float left);

// Make contacts side by side, 10 mm apart, each with its mark on the fixed contact and the
// terminals 1-2, 3-4, 5-6 ...; a link runs through their blades to HeadX.
using TMark = void (*)(TSymbol&, float);
void Poles(TSymbol& s, int count, TMark mark, bool link = true);
inline constexpr float PoleSpacing = 10;

// A coil from (x, 0) to (x, 20) with its box across the middle, A1 and A2; `extra` draws
// the box of a timer to the left: 0 none, 1 on-delay (crossed), 2 off-delay (filled).
void Coil(TSymbol& s, float x = 0, int extra = 0);
} // namespace contact
