// SPDX-License-Identifier: GPL-3.0-or-later
#include "SymbolBuilder.h"

#include "Kontakt.h"
#include "Kreis.h"
#include "Polygon.h"
#include "Polyline.h"
#include "Rechteck.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float Unit = 10; // drawing units per millimetre
// Dashes of mechanical links, in millimetres.
constexpr float DashLength = 1.5f;
// One dash plus one gap gives a period of 2.5 mm along a dashed line.
constexpr float DashGap = 1;

// A new text for a label that is placed already: its box grows or shrinks with it.
void ShowText(TText& text, const QString& shown) {
  // Font, alignment and height stay as they are; only the text and the box fitted to it change.
  text.Relayout(shown, text.Font, text.Alignment, text.TextHeight());
}

// U scales millimetres to drawing units, e.g. (2.5, 13) becomes (25, 130). Callers map points
// before scaling them.
TFloatPoint U(P p) {
  return {p.X * Unit, p.Y * Unit};
}

// Black pen of SymbolPen width, solid line style. The fill is black but drawn only when `filled`.
void PlainStyle(TElement& e, bool filled) {
  e.PenWidth = SymbolPen;
  e.PenColor = clBlack;
  e.LineStyle = 0;
  e.NoPen = false;
  e.NoFill = !filled;
  e.FillColor = clBlack;
  e.FillStyle = 0;
}

// Polygons and the closed shapes keep the same three style fields, in classes of their own.
template <typename TShape> void PlainShapeStyle(TShape& shape, bool filled) {
  PlainStyle(shape, filled);
  shape.TwoColored = false;
  shape.Pattern = 0;
}

// The height is rounded to whole drawing units, e.g. 2.5 mm becomes 25.
TTextFont SymbolFont(float heightMm) {
  return TTextFont{QStringLiteral("Arial"), static_cast<int32_t>(std::lround(heightMm * Unit)), 0,
                   clBlack};
}
} // namespace

TSymbol& TwoPins(TSymbol& s, float a, float b) {
  // Pins run from x 0 and 20 in to a and b on y 0. The first one sets the insertion point at (0,
  // 0).
  return s.Pin({0, 0}, {a, 0}).Pin({20, 0}, {b, 0});
}

TSymbol& NamesAboveBelow(TSymbol& s, float above, float below) {
  // The names are centred at x 10, over and under the middle of a 20 mm two-pin symbol.
  return s.Names({10, above}, TAnchor::BottomCentre, {10, below}, TAnchor::TopCentre);
}

QString LyingCaption(const TUiText& caption, int language) {
  static constexpr TUiText Lying{u"%1, waagerecht", u"%1, horizontal", u"%1, horizontal"};
  // %1 in the template is replaced by the caption already translated into the same language.
  return UiText(Lying, language, UiText(caption, language));
}

TSymbol::TSymbol(int language, const TUiText& caption, const char* prefix, const char* value)
    : TSymbol(language, UiText(caption, language), prefix, value) {}

TSymbol::TSymbol(int language, const QString& caption, const char* prefix, const char* value)
    : Lang(language), Component(std::make_unique<TBauteil>()) {
  Component->LibraryCaption = caption;
  Component->Identifier = QString::fromUtf8(prefix);
  // Symbols are numbered on drop unless Net or ChildOf clear this later.
  Component->AutoNumber = true;
  // Numbering keeps the height the identifier has, so the font comes first.
  for (TText* text : {&Component->IdentifierText, &Component->ValueText}) {
    text->Font = SymbolFont(NameHeight);
    text->Alignment = 0;
    text->PlaceAt({0, 0});
  }
  // Number 0 is set before the value text; Build sets it again after all placing.
  Component->SetNumber(0);
  Component->ValueText.SetText(QString::fromUtf8(value));
  // These default positions hold only until a later Names call places the texts again.
  Names({0, -8}, TAnchor::TopLeft, {0, -4}, TAnchor::TopLeft);
}

TSymbol& TSymbol::Turned(bool turned) {
  // Only drawing calls made after this see the flag.
  Turn = turned;
  return *this;
}

void TSymbol::AddToBody(std::unique_ptr<TElement> element) {
  Component->Body.Children.push_back(std::move(element));
}

TSymbol& TSymbol::Pin(P end, P inner) {
  // Only the first pin (or an explicit InsertAt) fixes the insertion point, so pin order decides
  // where a symbol is held.
  if (!HasInsertion) InsertAt(end);
  auto line = std::make_unique<TPolyline>();
  PlainStyle(*line, false);
  line->TwoColored = false;
  line->StartEnd = line->EndEnd = 0;
  // End, inner, end: a there-and-back polyline that draws the pin once, each point mapped before
  // scaling.
  line->Points = {U(Map(end)), U(Map(inner)), U(Map(end))};
  AddToBody(std::move(line));
  return *this;
}

TSymbol& TSymbol::InsertAt(P point) {
  // Stored mapped but still in millimetres; Build scales it to drawing units.
  Insertion = Map(point);
  HasInsertion = true;
  return *this;
}

TSymbol& TSymbol::Line(std::initializer_list<P> points) {
  return Line(std::vector<P>(points));
}

TSymbol& TSymbol::Line(const std::vector<P>& points) {
  // Fewer than two points draws nothing.
  if (points.size() < 2) return *this;
  // There and back: a closed outline that draws the line once over, with no ends to snap to.
  std::vector<P> outline = points;
  // This appends the inner points in reverse. For A, B, C the outline is A, B, C, B, and closing
  // returns to A; for two points it stays A, B.
  for (size_t i = points.size() - 1; i-- > 1;)
    outline.push_back(points[i]);
  return Shape(outline, false);
}

TSymbol& TSymbol::Dashed(P from, P to) {
  const float dx = to.X - from.X, dy = to.Y - from.Y;
  const float length = std::hypot(dx, dy);
  // A zero-length line adds nothing and avoids dividing by zero below.
  if (length <= 0) return *this;
  const float ux = dx / length, uy = dy / length;
  // Dashes start every 2.5 mm and the last one is cut at the end. Over 5 mm this gives 0–1.5 and
  // 2.5–4, and no dash at 5.
  for (float at = 0; at < length; at += DashLength + DashGap) {
    const float end = std::min(length, at + DashLength);
    Line({{from.X + ux * at, from.Y + uy * at}, {from.X + ux * end, from.Y + uy * end}});
  }
  return *this;
}

TSymbol& TSymbol::Shape(const std::vector<P>& points, bool filled) {
  auto shape = std::make_unique<TPolygon>();
  PlainShapeStyle(*shape, filled);
  for (P p : points)
    shape->Points.push_back(U(Map(p)));
  AddToBody(std::move(shape));
  return *this;
}

// Corners are mapped first, then sorted into left/top and right/bottom, so any two opposite
// corners work, turned or not.
TSymbol& TSymbol::Box(P a, P b, bool filled) {
  const P ma = Map(a), mb = Map(b);
  auto box = std::make_unique<TRechteck>();
  PlainShapeStyle(*box, filled);
  box->SetFromRect({std::min(ma.X, mb.X) * Unit, std::min(ma.Y, mb.Y) * Unit,
                    std::max(ma.X, mb.X) * Unit, std::max(ma.Y, mb.Y) * Unit});
  AddToBody(std::move(box));
  return *this;
}

TSymbol& TSymbol::Ellipse(P centre, float radiusX, float radiusY) {
  const P c = Map(centre);
  // Only the centre goes through Map, so the radii are swapped here when the symbol is turned.
  const float rx = Turn ? radiusY : radiusX, ry = Turn ? radiusX : radiusY;
  auto circle = std::make_unique<TKreis>();
  PlainShapeStyle(*circle, false);
  circle->SetFromRect((c.X - rx) * Unit, (c.Y - ry) * Unit, (c.X + rx) * Unit, (c.Y + ry) * Unit);
  AddToBody(std::move(circle));
  return *this;
}

TSymbol& TSymbol::Circle(P centre, float radius, bool filled) {
  Ellipse(centre, radius, radius);
  // Ellipse has just appended the TKreis as the last child; that element is restyled filled.
  if (filled) PlainShapeStyle(static_cast<TKreis&>(*Component->Body.Children.back()), true);
  return *this;
}

TSymbol& TSymbol::Arc(P centre, float radius, float fromDeg, float toDeg) {
  Ellipse(centre, radius, radius);
  auto& circle = static_cast<TKreis&>(*Component->Body.Children.back());
  // Laying a drawing down turns its arcs a quarter clockwise, too.
  const float turn = Turn ? -90.f : 0.f;
  const auto radians = [turn](float degrees) {
    // Degrees become radians, and negatives are lifted by whole turns: turned, 0° gives -π/2,
    // stored as 3π/2. Values above 2π are not reduced.
    float r = (degrees + turn) * float(std::numbers::pi) / 180;
    while (r < 0)
      r += 2 * float(std::numbers::pi);
    return r;
  };
  circle.StartAngle = radians(fromDeg);
  circle.EndAngle = radians(toDeg);
  // The handles go onto the outline at the angles.
  std::vector<TFloatPoint*> handles;
  // The handle vector is local and discarded; only the call's effect on `circle` is kept.
  circle.GetEditPoints(handles);
  return *this;
}

TSymbol& TSymbol::Arrow(P from, P to, float head) {
  const float dx = to.X - from.X, dy = to.Y - from.Y;
  const float length = std::hypot(dx, dy);
  const float ux = dx / length, uy = dy / length;
  // The shaft stops `head` short of the tip, where the triangle's base begins.
  const P base{to.X - ux * head, to.Y - uy * head};
  Line({from, base});
  // A filled triangle of length `head` and half-width 0.45 · head. From (0, 0) to (4, 0) with head
  // 1: shaft to (3, 0), triangle (4, 0), (3, 0.45), (3, -0.45).
  return Shape({to,
                {base.X - uy * head * 0.45f, base.Y + ux * head * 0.45f},
                {base.X + uy * head * 0.45f, base.Y - ux * head * 0.45f}},
               true);
}

void TSymbol::PlaceText(TText& text, P at, TAnchor anchor, bool mapped) {
  // Callers that have already mapped the point pass false so it is not mapped twice. Names also
  // passes false, so name positions are not mapped.
  const P p = mapped ? Map(at) : at;
  text.PlaceAt(U(p));
  // The size is measured after placing, in drawing units, and the anchor shifts the text by it.
  // For example, BottomCentre with w 40 and h 25 moves the text by (-20, -25).
  const TText::TMeasure m = text.Measure();
  const auto w = static_cast<float>(m.Width), h = static_cast<float>(m.Height);
  float dx = 0, dy = 0;
  switch (anchor) {
  case TAnchor::TopLeft:
    break;
  case TAnchor::TopRight:
    dx = -w;
    break;
  case TAnchor::Left:
    dy = -h / 2;
    break;
  case TAnchor::Right:
    dx = -w, dy = -h / 2;
    break;
  case TAnchor::Centre:
    dx = -w / 2, dy = -h / 2;
    break;
  case TAnchor::TopCentre:
    dx = -w / 2;
    break;
  case TAnchor::BottomCentre:
    dx = -w / 2, dy = -h;
    break;
  case TAnchor::BottomLeft:
    dy = -h;
    break;
  case TAnchor::BottomRight:
    dx = -w, dy = -h;
    break;
  }
  text.MoveBy({dx, dy});
  // A text placed by its right edge keeps that edge when it grows.
  const bool right =
      anchor == TAnchor::TopRight || anchor == TAnchor::Right || anchor == TAnchor::BottomRight;
  const bool centred =
      anchor == TAnchor::Centre || anchor == TAnchor::TopCentre || anchor == TAnchor::BottomCentre;
  // The alignment is 2 for right-anchored, 1 for centred and 0 for left-anchored texts. Later
  // relayouts in ShowText and Build keep that side.
  text.Alignment = right ? 2 : centred ? 1 : 0;
}

TSymbol& TSymbol::Label(P at, const QString& text, float height, TAnchor anchor) {
  auto label = std::make_unique<TText>(SymbolFont(height), text);
  PlaceText(*label, at, anchor, true);
  AddToBody(std::move(label));
  return *this;
}

void TSymbol::AddTerminal(P at, const QString& name, const QString& text, TAnchor anchor,
                          bool mapped, float height) {
  // The contact's name and its shown text are separate: Terminal passes the same string for both,
  // while PinFunction shows a function under a pin number.
  auto contact = std::make_unique<TKontakt>();
  contact->Font = SymbolFont(height);
  contact->ContactName = name;
  contact->SetText(text);
  PlaceText(*contact, at, anchor, mapped);
  AddToBody(std::move(contact));
}

TSymbol& TSymbol::Terminal(P at, const QString& name, TAnchor anchor) {
  AddTerminal(at, name, name, anchor, true, TerminalHeight);
  return *this;
}

TSymbol& TSymbol::PinFunction(P at, const QString& number, const QString& function,
                              TAnchor anchor) {
  AddTerminal(at, number, function, anchor, true, 2.5f);
  return *this;
}

TSymbol& TSymbol::PinTerminal(P end, P inner, const QString& name, bool otherSide) {
  constexpr float Aside = 0.8f, Along = 0.4f;
  const P e = Map(end), i = Map(inner);
  // Standing and lying are judged after mapping, so a turned symbol's pins get their names beside
  // them the right way.
  const bool standing = std::abs(i.X - e.X) < std::abs(i.Y - e.Y);
  P at{};
  TAnchor anchor{};
  if (standing) {
    const bool endAtTop = i.Y > e.Y;
    const float side = otherSide ? -1.f : 1.f;
    // A standing pin gets its name 0.8 mm beside it and 0.4 mm in from its end. For (0, 0)→(0, 5)
    // this is (0.8, 0.4), TopLeft; with otherSide it is (-0.8, 0.4), TopRight.
    at = {e.X + side * Aside, e.Y + (endAtTop ? Along : -Along)};
    anchor = otherSide ? (endAtTop ? TAnchor::TopRight : TAnchor::BottomRight)
                       : (endAtTop ? TAnchor::TopLeft : TAnchor::BottomLeft);
  } else {
    const bool endAtLeft = i.X > e.X;
    const float side = otherSide ? -1.f : 1.f;
    // A lying pin gets its name 0.8 mm below it (above with otherSide) and 0.4 mm in from its end.
    at = {e.X + (endAtLeft ? Along : -Along), e.Y + side * Aside};
    anchor = otherSide ? (endAtLeft ? TAnchor::BottomLeft : TAnchor::BottomRight)
                       : (endAtLeft ? TAnchor::TopLeft : TAnchor::TopRight);
  }
  // `at` is already mapped, so it is placed with mapped set to false.
  AddTerminal(at, name, name, anchor, false, TerminalHeight);
  return *this;
}

TSymbol& TSymbol::Names(P identifier, TAnchor identifierAnchor, P value, TAnchor valueAnchor) {
  PlaceText(Component->IdentifierText, identifier, identifierAnchor, false);
  PlaceText(Component->ValueText, value, valueAnchor, false);
  return *this;
}

TSymbol& TSymbol::NamesRight(P topLeft) {
  // The value stands NameHeight millimetres below the identifier, with the same left edge.
  return Names(topLeft, TAnchor::TopLeft, {topLeft.X, topLeft.Y + NameHeight}, TAnchor::TopLeft);
}

TSymbol& TSymbol::NamesLeft(P topRight) {
  return Names(topRight, TAnchor::TopRight, {topRight.X, topRight.Y + NameHeight},
               TAnchor::TopRight);
}

TSymbol& TSymbol::AskValue() {
  Component->AskValue = true;
  return *this;
}

TSymbol& TSymbol::HideValue() {
  Component->ShowValue = false;
  return *this;
}

TSymbol& TSymbol::HideNames() {
  Component->ShowValue = Component->ShowIdentifier = false;
  return *this;
}

TSymbol& TSymbol::HideIdentifier() {
  Component->ShowIdentifier = false;
  return *this;
}

TSymbol& TSymbol::Net() {
  // A net symbol is neither numbered nor listed in the parts list.
  Component->AutoNumber = false;
  Component->InPartsList = false;
  ShowText(Component->IdentifierText, Component->Identifier);
  return *this;
}

TSymbol& TSymbol::PartsListText(const char* text) {
  Component->PartsListText = QString::fromUtf8(text);
  return *this;
}

TSymbol& TSymbol::Parent() {
  Component->AcceptsChildren = true;
  return *this;
}

TSymbol& TSymbol::ChildOf(const TBauteil& parent) {
  // What assigning a parent on the page does, so that a contact dropped with its coil and
  // one given its coil later look alike.
  static const QString ParentId = QStringLiteral("<PARENT_ID>");
  // The identifier and value texts become placeholders. The component drops out of numbering, the
  // parts list and the value display, and records the parent's ID.
  Component->Identifier = ParentId;
  Component->AutoNumber = false;
  Component->InPartsList = false;
  Component->ShowValue = false;
  Component->ParentID = parent.ID;
  ShowText(Component->IdentifierText, ParentId);
  ShowText(Component->ValueText, QStringLiteral("<PARENT_VALUE>"));
  return *this;
}

std::unique_ptr<TBauteil> TSymbol::Build() {
  // The identifier and value were placed before their final texts were set; their boxes
  // follow the texts now, keeping the side they were placed by.
  for (TText* text : {&Component->IdentifierText, &Component->ValueText})
    text->Relayout(text->Text, text->Font, text->Alignment, NameHeight * Unit);
  // Numbering runs again now that the final texts and positions are set.
  Component->SetNumber(0);
  // The insertion point is the first pin's end, so that a dropped symbol's pins land on the
  // page's grid.
  const TFloatPoint origin = Component->GetOrigin();
  const TFloatPoint insertion = U(Insertion);
  // The offset runs from the component's origin to the insertion point in drawing units. A first
  // pin end at (0, 0) with an origin at (-50, -80) gives (50, 80).
  Component->OriginOffset = {insertion.X - origin.X, insertion.Y - origin.Y};
  // The component is handed over, and this TSymbol no longer owns one.
  return std::move(Component);
}

const TBauteil& TPageBuilder::Add(TSymbol& symbol) {
  std::unique_ptr<TBauteil> component = symbol.Build();
  // Children stand in a row to the right of their parent, as a drop puts them.
  if (component->ParentID != 0 && !Page.Components.empty()) {
    const TFloatRect before = Page.Components.back()->GetBounds();
    const TFloatRect box = component->GetBounds();
    // Whole millimetres, so that the pins stay on the grid.
    component->MoveBy({std::round((before.Right - box.Left) / 10 + 5) * 10, 0});
  }
  // The reference is taken before the pointer moves into the page; moving a unique_ptr leaves the
  // object where it is.
  const TBauteil& added = *component;
  Page.Components.push_back(std::move(component));
  return added;
}
