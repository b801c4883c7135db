// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bauteil.h"
#include "StarterSymbols.h"
#include "UiText.h"

#include <memory>
#include <vector>

// The pen that draws the starter symbols, in drawing units: 0.25 mm.
inline constexpr int32_t SymbolPen = 3;
// Identifier and value labels are 3 mm high (the whole cell, ascent and descent).
inline constexpr float NameHeight = 3;
// Terminal markings are smaller, as on a real device.
inline constexpr float TerminalHeight = 2.2f;

// A point in millimetres.
struct P {
  float X, Y;
};

// Which point of a text's box a label is placed by.
enum class TAnchor {
  TopLeft,
  TopRight,
  Left,
  Right,
  Centre,
  TopCentre,
  BottomCentre,
  BottomLeft,
  BottomRight
};

// Draws one library symbol in millimetres. Pins end on the 1 mm grid; a pin is an open
// polyline that runs from its end into the symbol and back, so that both of its ends are the
// pin's end, and every other stroke is a closed shape, which a component does not connect
// to. Circles and arcs are circle elements whose centres and handles also lie on the grid.
//
// Contacts, coils and most control symbols are drawn standing, the way current paths run in
// a control circuit; after Turned() every further point is turned a quarter clockwise, which
// lays a standing drawing down. Texts stay upright: their anchors turn, the text does not.
class TSymbol {
public:
  TSymbol(int language, const TUiText& caption, const char* prefix, const char* value = "");
  TSymbol(int language, const QString& caption, const char* prefix, const char* value = "");

  int Language() const { return Lang; }
  // From here on the drawing is turned a quarter clockwise.
  TSymbol& Turned(bool turned = true);
  bool IsTurned() const { return Turn; }
  // Where a point of the drawing lands.
  P Map(P p) const { return Turn ? P{-p.Y, p.X} : p; }

  // A pin from its end, a connection point, into the symbol. The first pin is the
  // component's insertion point, unless InsertAt names another.
  TSymbol& Pin(P end, P inner);
  TSymbol& InsertAt(P point);
  // A line through the points; it connects nowhere.
  TSymbol& Line(std::initializer_list<P> points);
  TSymbol& Line(const std::vector<P>& points);
  // A line drawn in dashes, for mechanical links between the parts of a device.
  TSymbol& Dashed(P from, P to);
  TSymbol& Shape(const std::vector<P>& points, bool filled);
  TSymbol& Box(P a, P b, bool filled = false);
  TSymbol& Circle(P centre, float radius, bool filled = false);
  TSymbol& Ellipse(P centre, float radiusX, float radiusY);
  // The arc from `fromDeg` counter-clockwise to `toDeg`, in degrees with 0 to the right and
  // 90 up, as the arc handles of a circle count them.
  TSymbol& Arc(P centre, float radius, float fromDeg, float toDeg);
  // A line with a filled head at `to`.
  TSymbol& Arrow(P from, P to, float head = 1.2f);

  // A text label in the body, placed by one point of its box.
  TSymbol& Label(P at, const QString& text, float height = 3, TAnchor anchor = TAnchor::Centre);
  // A terminal marking: a contact whose name is the marking.
  TSymbol& Terminal(P at, const QString& name, TAnchor anchor);
  // A pin of a chip: a contact named by the pin's number that shows the pin's function.
  TSymbol& PinFunction(P at, const QString& number, const QString& function, TAnchor anchor);
  // A terminal marking beside the end of the pin from `end` to `inner`: right of a standing
  // pin and below a lying one, or on the other side.
  TSymbol& PinTerminal(P end, P inner, const QString& name, bool otherSide = false);
  // Where the identifier and the value stand, each placed by one point of its box. A text
  // placed by a right point grows to the left when its number grows.
  TSymbol& Names(P identifier, TAnchor identifierAnchor, P value, TAnchor valueAnchor);
  // Identifier over value, their left edges at the point.
  TSymbol& NamesRight(P topLeft);
  // Identifier over value, their right edges at the point.
  TSymbol& NamesLeft(P topRight);

  TSymbol& AskValue();
  TSymbol& HideValue();
  TSymbol& HideNames();
  TSymbol& HideIdentifier();
  // A net symbol (ground, supply, conductor): the identifier is the net's name, it is not
  // numbered and no part of the parts list.
  TSymbol& Net();
  TSymbol& PartsListText(const char* text);
  TSymbol& Parent();
  // A contact of a parent: it shows the parent's identifier, is neither numbered nor listed,
  // and finds its parent by the parent's identity when the page is read.
  TSymbol& ChildOf(const TBauteil& parent);

  std::unique_ptr<TBauteil> Build();

private:
  void AddToBody(std::unique_ptr<TElement> element);
  void PlaceText(TText& text, P at, TAnchor anchor, bool mapped);
  void AddTerminal(P at, const QString& name, const QString& text, TAnchor anchor, bool mapped,
                   float height);

  int Lang;
  bool Turn = false;
  bool HasInsertion = false;
  P Insertion{0, 0};
  std::unique_ptr<TBauteil> Component;
};

// Two pins on the x axis at 0 and 20 mm running in to `a` and `b`: the lying two-pin symbol
// of electronics.
TSymbol& TwoPins(TSymbol& s, float a, float b);
// Identifier above and value below a lying two-pin symbol, both centred.
TSymbol& NamesAboveBelow(TSymbol& s, float above, float below);

// The caption of the lying form of a symbol.
QString LyingCaption(const TUiText& caption, int language);

// The page a set of symbols is collected on.
class TPageBuilder {
public:
  TPageBuilder(int language, const TUiText& name) : Lang(language), Page{name, {}} {}
  int Language() const { return Lang; }
  // Adds the component and returns it, for children that follow their parent.
  const TBauteil& Add(TSymbol& symbol);
  TStarterPage Take() { return std::move(Page); }

private:
  int Lang;
  TStarterPage Page;
};
