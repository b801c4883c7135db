// SPDX-License-Identifier: GPL-3.0-or-later
#include "StarterSymbols.h"

#include "Bauteil.h"
#include "ComponentLinks.h"
#include "LibraryEntries.h"
#include "Polygon.h"
#include "Polyline.h"
#include "Rechteck.h"

#include <cmath>
#include <numbers>

// Symbols are laid out in millimetres (ten drawing units) so that every pin end lies on the
// 1 mm grid. An open polyline inside a component offers both its ends as connection points,
// so the strokes of a symbol are closed polygons, and a pin is a polyline that runs from its
// end into the symbol and back: both of its ends are the pin's end.
namespace {
constexpr float Unit = 10; // drawing units per millimetre
constexpr int32_t Pen = 3; // 0.3 mm
constexpr int32_t LabelHeight = 30;
constexpr int CirclePoints = 36;

struct P {
  float X, Y;
};
TFloatPoint U(P p) {
  return {p.X * Unit, p.Y * Unit};
}

void PlainStyle(TElement& e, bool filled) {
  e.PenWidth = Pen;
  e.PenColor = clBlack;
  e.LineStyle = 0;
  e.NoPen = false;
  e.NoFill = !filled;
  e.FillColor = clBlack;
  e.FillStyle = 0;
}

std::vector<P> ArcPoints(P c, float r, float fromDeg, float toDeg, int steps) {
  std::vector<P> points;
  for (int i = 0; i <= steps; ++i) {
    const double a = (fromDeg + (toDeg - fromDeg) * i / steps) * std::numbers::pi / 180;
    points.push_back(
        {static_cast<float>(c.X + r * std::cos(a)), static_cast<float>(c.Y + r * std::sin(a))});
  }
  return points;
}

class TSymbol {
public:
  TSymbol(int language, const TUiText& caption, const char* prefix, const char* value)
      : Component(std::make_unique<TBauteil>()) {
    Component->LibraryCaption = UiText(caption, language);
    Component->Identifier = QString::fromLatin1(prefix);
    Component->AutoNumber = true;
    Component->SetNumber(0);
    // Numbering keeps the height the identifier has, so the font comes after it.
    Component->ValueText.SetText(QString::fromLatin1(value));
    for (TText* text : {&Component->IdentifierText, &Component->ValueText}) {
      text->Font = TTextFont{QStringLiteral("Arial"), LabelHeight, 0, clBlack};
      text->PlaceAt({0, 0});
    }
  }

  // A pin from its end (a connection point) into the symbol.
  TSymbol& Pin(P end, P inner) {
    auto line = std::make_unique<TPolyline>();
    PlainStyle(*line, false);
    line->TwoColored = false;
    line->StartEnd = line->EndEnd = 0;
    line->Points = {U(end), U(inner), U(end)};
    Component->Body.Children.push_back(std::move(line));
    return *this;
  }
  // Lines inside the symbol, connection points nowhere.
  TSymbol& Stroke(std::initializer_list<P> points) { return Stroke(std::vector<P>(points)); }
  TSymbol& Stroke(const std::vector<P>& points) {
    for (size_t i = 1; i < points.size(); ++i)
      Shape({points[i - 1], points[i]}, false);
    return *this;
  }
  TSymbol& Shape(const std::vector<P>& points, bool filled) {
    auto shape = std::make_unique<TPolygon>();
    PlainStyle(*shape, filled);
    shape->TwoColored = false;
    shape->Pattern = 0;
    for (P p : points)
      shape->Points.push_back(U(p));
    Component->Body.Children.push_back(std::move(shape));
    return *this;
  }
  TSymbol& Box(float left, float top, float right, float bottom, bool filled = false) {
    auto box = std::make_unique<TRechteck>();
    PlainStyle(*box, filled);
    box->TwoColored = false;
    box->Pattern = 0;
    box->SetFromRect({left * Unit, top * Unit, right * Unit, bottom * Unit});
    Component->Body.Children.push_back(std::move(box));
    return *this;
  }
  TSymbol& Circle(P c, float r, bool filled = false) {
    std::vector<P> points = ArcPoints(c, r, 0, 360, CirclePoints);
    points.pop_back();
    return Shape(points, filled);
  }
  TSymbol& Arc(P c, float r, float fromDeg, float toDeg) {
    return Stroke(ArcPoints(c, r, fromDeg, toDeg, 12));
  }
  // An arrow with a filled head at `to`.
  TSymbol& Arrow(P from, P to, float head = 1.2f) {
    const float dx = to.X - from.X, dy = to.Y - from.Y;
    const float length = std::hypot(dx, dy);
    const float ux = dx / length, uy = dy / length;
    const P base{to.X - ux * head, to.Y - uy * head};
    Stroke({from, base});
    return Shape({to,
                  {base.X - uy * head * 0.45f, base.Y + ux * head * 0.45f},
                  {base.X + uy * head * 0.45f, base.Y - ux * head * 0.45f}},
                 true);
  }
  TSymbol& Label(P topLeft, const char* text, float heightMm = 3) {
    auto label = std::make_unique<TText>(
        TTextFont{QStringLiteral("Arial"), static_cast<int32_t>(heightMm * Unit), 0, clBlack},
        QString::fromLatin1(text));
    label->PlaceAt(U(topLeft));
    Component->Body.Children.push_back(std::move(label));
    return *this;
  }
  // Where the identifier and the value stand: their top-left corners.
  TSymbol& Texts(P identifier, P value) {
    Component->IdentifierText.PlaceAt(U(identifier));
    Component->ValueText.PlaceAt(U(value));
    return *this;
  }
  TSymbol& AskValue() {
    Component->AskValue = true;
    return *this;
  }
  TSymbol& Parent() {
    Component->AcceptsChildren = true;
    return *this;
  }
  std::unique_ptr<TBauteil> Build() { return std::move(Component); }

private:
  std::unique_ptr<TBauteil> Component;
};

// Two pins along the x axis at 0 and `length` mm, running in to `a` and `b`.
TSymbol& TwoPins(TSymbol& s, float a, float b, float length = 20) {
  return s.Pin({0, 0}, {a, 0}).Pin({length, 0}, {b, 0});
}
// Identifier above, value below a horizontal symbol.
TSymbol& TextsAboveBelow(TSymbol& s, float x = 6, float above = -7, float below = 3.5f) {
  return s.Texts({x, above}, {x, below});
}

struct TPageBuilder {
  int Language;
  TStarterPage Page;
  void Add(TSymbol& symbol) { Page.Components.push_back(symbol.Build()); }
};

// Captions, three languages each.
constexpr TUiText txResistor{u"Widerstand", u"Resistor", u"Résistance"};
constexpr TUiText txResistorUs{u"Widerstand (US)", u"Resistor (US)", u"Résistance (US)"};
constexpr TUiText txPotentiometer{u"Potentiometer", u"Potentiometer", u"Potentiomètre"};
constexpr TUiText txVariableResistor{u"Einstellbarer Widerstand", u"Variable resistor",
                                     u"Résistance variable"};
constexpr TUiText txCapacitor{u"Kondensator", u"Capacitor", u"Condensateur"};
constexpr TUiText txPolarCapacitor{u"Elko", u"Polarised capacitor", u"Condensateur polarisé"};
constexpr TUiText txVariableCapacitor{u"Drehkondensator", u"Variable capacitor",
                                      u"Condensateur variable"};
constexpr TUiText txInductor{u"Spule", u"Inductor", u"Bobine"};
constexpr TUiText txCoreInductor{u"Drossel mit Kern", u"Inductor with core", u"Self à noyau"};
constexpr TUiText txTransformer{u"Transformator", u"Transformer", u"Transformateur"};
constexpr TUiText txDiode{u"Diode", u"Diode", u"Diode"};
constexpr TUiText txZener{u"Z-Diode", u"Zener diode", u"Diode Zener"};
constexpr TUiText txLed{u"Leuchtdiode", u"LED", u"DEL"};
constexpr TUiText txSchottky{u"Schottky-Diode", u"Schottky diode", u"Diode Schottky"};
constexpr TUiText txNpn{u"NPN-Transistor", u"NPN transistor", u"Transistor NPN"};
constexpr TUiText txPnp{u"PNP-Transistor", u"PNP transistor", u"Transistor PNP"};
constexpr TUiText txNmos{u"N-MOSFET", u"N-channel MOSFET", u"MOSFET canal N"};
constexpr TUiText txPmos{u"P-MOSFET", u"P-channel MOSFET", u"MOSFET canal P"};
constexpr TUiText txOpAmp{u"Operationsverstärker", u"Op-amp", u"Amplificateur opérationnel"};
constexpr TUiText txComparator{u"Komparator", u"Comparator", u"Comparateur"};
constexpr TUiText txAnd{u"UND", u"AND", u"ET"};
constexpr TUiText txOr{u"ODER", u"OR", u"OU"};
constexpr TUiText txNot{u"NICHT", u"NOT", u"NON"};
constexpr TUiText txNand{u"NAND", u"NAND", u"NON-ET"};
constexpr TUiText txNor{u"NOR", u"NOR", u"NON-OU"};
constexpr TUiText txXor{u"Exklusiv-ODER", u"XOR", u"OU exclusif"};
constexpr TUiText txSwitch{u"Schalter", u"Switch", u"Interrupteur"};
constexpr TUiText txChangeover{u"Umschalter", u"Changeover switch", u"Inverseur"};
constexpr TUiText txPushNo{u"Taster (Schließer)", u"Push button (NO)", u"Bouton-poussoir (NO)"};
constexpr TUiText txPushNc{u"Taster (Öffner)", u"Push button (NC)", u"Bouton-poussoir (NF)"};
constexpr TUiText txRelay{u"Relais mit Kontakten", u"Relay with contacts", u"Relais avec contacts"};
constexpr TUiText txRelayNo{u"Relaiskontakt (Schließer)", u"Relay contact (NO)",
                            u"Contact de relais (NO)"};
constexpr TUiText txRelayNc{u"Relaiskontakt (Öffner)", u"Relay contact (NC)",
                            u"Contact de relais (NF)"};
constexpr TUiText txFuse{u"Sicherung", u"Fuse", u"Fusible"};
constexpr TUiText txLamp{u"Lampe", u"Lamp", u"Lampe"};
constexpr TUiText txBattery{u"Batterie", u"Battery", u"Batterie"};
constexpr TUiText txDcSource{u"Spannungsquelle", u"Voltage source", u"Source de tension"};
constexpr TUiText txAcSource{u"Wechselspannungsquelle", u"AC source", u"Source alternative"};
constexpr TUiText txCurrentSource{u"Stromquelle", u"Current source", u"Source de courant"};
constexpr TUiText txMotor{u"Motor", u"Motor", u"Moteur"};
constexpr TUiText txGround{u"Masse", u"Ground", u"Masse"};
constexpr TUiText txChassis{u"Gehäusemasse", u"Chassis ground", u"Masse châssis"};
constexpr TUiText txSupply{u"Versorgung", u"Supply", u"Alimentation"};
constexpr TUiText txTerminal{u"Klemme", u"Terminal", u"Borne"};
constexpr TUiText txConnector2{u"Stecker 2-polig", u"Connector, 2 pins", u"Connecteur 2 broches"};
constexpr TUiText txConnector4{u"Stiftleiste 4-polig", u"Header, 4 pins", u"Barrette 4 broches"};
constexpr TUiText txVoltmeter{u"Spannungsmesser", u"Voltmeter", u"Voltmètre"};
constexpr TUiText txAmmeter{u"Strommesser", u"Ammeter", u"Ampèremètre"};
constexpr TUiText txWattmeter{u"Leistungsmesser", u"Wattmeter", u"Wattmètre"};

constexpr TUiText txPassive{u"Passive Bauteile", u"Passive", u"Composants passifs"};
constexpr TUiText txSemiconductors{u"Halbleiter", u"Semiconductors", u"Semi-conducteurs"};
constexpr TUiText txLogic{u"Logik", u"Logic", u"Logique"};
constexpr TUiText txSwitches{u"Schalter und Relais", u"Switches and relays",
                             u"Interrupteurs et relais"};
constexpr TUiText txSources{u"Quellen und Versorgung", u"Sources and supply",
                            u"Sources et alimentation"};
constexpr TUiText txConnectors{u"Stecker und Messgeräte", u"Connectors and meters",
                               u"Connecteurs et appareils de mesure"};

TStarterPage PassivePage(int lang) {
  TPageBuilder b{lang, {txPassive, {}}};
  {
    TSymbol s(lang, txResistor, "R", "10k");
    TwoPins(s, 5, 15).Box(5, -2, 15, 2).AskValue();
    b.Add(TextsAboveBelow(s));
  }
  {
    TSymbol s(lang, txResistorUs, "R", "10k");
    TwoPins(s, 4, 16).Stroke(
        {{4, 0}, {5, -2}, {7, 2}, {9, -2}, {11, 2}, {13, -2}, {15, 2}, {16, 0}});
    s.AskValue();
    b.Add(TextsAboveBelow(s));
  }
  {
    TSymbol s(lang, txPotentiometer, "R", "10k");
    TwoPins(s, 5, 15).Box(5, -2, 15, 2).Pin({10, 6}, {10, 4.5f}).Arrow({10, 4.5f}, {10, 2.1f});
    s.AskValue().Texts({6, -7}, {12, 3.5f});
    b.Add(s);
  }
  {
    TSymbol s(lang, txVariableResistor, "R", "10k");
    TwoPins(s, 5, 15).Box(5, -2, 15, 2).Arrow({6, 4}, {14.5f, -4});
    s.AskValue();
    b.Add(TextsAboveBelow(s, 6, -8, 4.5f));
  }
  {
    TSymbol s(lang, txCapacitor, "C", "100n");
    TwoPins(s, 9, 11).Stroke({{9, -3}, {9, 3}}).Stroke({{11, -3}, {11, 3}});
    s.AskValue();
    b.Add(TextsAboveBelow(s, 8, -7, 4));
  }
  {
    TSymbol s(lang, txPolarCapacitor, "C", "10u");
    TwoPins(s, 9, 11)
        .Stroke({{9, -3}, {9, 3}})
        .Box(11, -3, 12, 3, true)
        .Label({6, -5.5f}, "+", 3.5f);
    s.AskValue();
    b.Add(TextsAboveBelow(s, 8, -7.5f, 4));
  }
  {
    TSymbol s(lang, txVariableCapacitor, "C", "500p");
    TwoPins(s, 9, 11).Stroke({{9, -3}, {9, 3}}).Stroke({{11, -3}, {11, 3}}).Arrow({6, 4}, {14, -4});
    s.AskValue();
    b.Add(TextsAboveBelow(s, 8, -8, 4.5f));
  }
  {
    TSymbol s(lang, txInductor, "L", "10m");
    TwoPins(s, 4, 16);
    for (int i = 0; i < 4; ++i)
      s.Arc({5.5f + 3 * i, 0}, 1.5f, 180, 360);
    s.AskValue();
    b.Add(TextsAboveBelow(s, 6, -6, 2));
  }
  {
    TSymbol s(lang, txCoreInductor, "L", "10m");
    TwoPins(s, 4, 16);
    for (int i = 0; i < 4; ++i)
      s.Arc({5.5f + 3 * i, 0}, 1.5f, 180, 360);
    s.Stroke({{4, -2.5f}, {16, -2.5f}}).Stroke({{4, -3.2f}, {16, -3.2f}});
    s.AskValue();
    b.Add(TextsAboveBelow(s, 6, -7.5f, 2));
  }
  {
    TSymbol s(lang, txTransformer, "T", "230V/12V");
    s.Pin({0, 0}, {4, 0}).Pin({0, 12}, {4, 12}).Pin({16, 0}, {12, 0}).Pin({16, 12}, {12, 12});
    s.Stroke({{4, 0}, {5.5f, 0}}).Stroke({{4, 12}, {5.5f, 12}});
    s.Stroke({{12, 0}, {10.5f, 0}}).Stroke({{12, 12}, {10.5f, 12}});
    for (int i = 0; i < 4; ++i) {
      s.Arc({5.5f, 1.5f + 3 * i}, 1.5f, -90, 90);
      s.Arc({10.5f, 1.5f + 3 * i}, 1.5f, 90, 270);
    }
    s.Stroke({{7.6f, -1}, {7.6f, 13}}).Stroke({{8.4f, -1}, {8.4f, 13}});
    b.Add(s.Texts({17, 3}, {17, 6.5f}));
  }
  return std::move(b.Page);
}

// A diode from 0 to 20 mm, anode left; `cathode` draws the bar.
TSymbol& DiodeBody(TSymbol& s) {
  TwoPins(s, 7, 13).Shape({{7, -3}, {7, 3}, {13, 0}}, false);
  return s;
}

// A bipolar transistor: base at (0, 0), collector at (10, -10), emitter at (10, 10).
TSymbol& Bipolar(TSymbol& s, bool npn) {
  s.Pin({0, 0}, {5, 0}).Stroke({{5, -4}, {5, 4}}).Circle({7, 0}, 6);
  s.Pin({10, -10}, {10, -5}).Stroke({{10, -5}, {5, -2}});
  s.Pin({10, 10}, {10, 5});
  if (npn)
    s.Arrow({5, 2}, {10, 5});
  else
    s.Stroke({{10, 5}, {7.6f, 3.6f}}).Arrow({8.2f, 3.9f}, {5.2f, 2.1f});
  return s.Texts({14, -4}, {14, 0.5f});
}

// A MOSFET: gate at (0, 0), drain at (10, -10), source at (10, 10).
TSymbol& Mosfet(TSymbol& s, bool nChannel) {
  s.Pin({0, 0}, {4, 0}).Stroke({{4, 0}, {4, 4}}).Stroke({{4, -4}, {4, 0}});
  s.Stroke({{5.5f, -4.5f}, {5.5f, -2}}).Stroke({{5.5f, -1.2f}, {5.5f, 1.2f}});
  s.Stroke({{5.5f, 2}, {5.5f, 4.5f}});
  s.Pin({10, -10}, {10, -3.2f}).Stroke({{10, -3.2f}, {5.5f, -3.2f}});
  s.Pin({10, 10}, {10, 0}).Stroke({{10, 3.2f}, {5.5f, 3.2f}});
  if (nChannel)
    s.Stroke({{10, 0}, {7.5f, 0}}).Arrow({8, 0}, {5.7f, 0}, 1.5f);
  else
    s.Stroke({{5.7f, 0}, {8, 0}}).Arrow({7.5f, 0}, {10, 0}, 1.5f);
  return s.Texts({12, -4}, {12, 0.5f});
}

// A triangle amplifier: inputs at (0, -5) and (0, 5), output at (20, 0).
TSymbol& Amplifier(TSymbol& s) {
  s.Shape({{3, -8}, {3, 8}, {17, 0}}, false);
  s.Pin({0, -4}, {3, -4}).Pin({0, 4}, {3, 4}).Pin({20, 0}, {17, 0});
  s.Label({4, -6}, "-", 3).Label({4, 2}, "+", 3);
  return s.Texts({11, -9}, {11, 5});
}

TStarterPage SemiconductorPage(int lang) {
  TPageBuilder b{lang, {txSemiconductors, {}}};
  {
    TSymbol s(lang, txDiode, "D", "1N4148");
    DiodeBody(s).Stroke({{13, -3}, {13, 3}});
    b.Add(TextsAboveBelow(s, 7, -7, 4));
  }
  {
    TSymbol s(lang, txZener, "D", "5V1");
    DiodeBody(s).Stroke({{12, -3}, {13, -3}, {13, 3}, {14, 3}});
    b.Add(TextsAboveBelow(s, 7, -7, 4));
  }
  {
    TSymbol s(lang, txLed, "D", "red");
    DiodeBody(s)
        .Stroke({{13, -3}, {13, 3}})
        .Arrow({10, -3.5f}, {12.5f, -6}, 1)
        .Arrow({12, -2.5f}, {14.5f, -5}, 1);
    b.Add(TextsAboveBelow(s, 5, -10, 4));
  }
  {
    TSymbol s(lang, txSchottky, "D", "BAT54");
    DiodeBody(s).Stroke({{12, -2}, {12, -3}, {13, -3}, {13, 3}, {14, 3}, {14, 2}});
    b.Add(TextsAboveBelow(s, 7, -7, 4));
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
    TSymbol s(lang, txNmos, "Q", "IRF540");
    b.Add(Mosfet(s, true));
  }
  {
    TSymbol s(lang, txPmos, "Q", "IRF9540");
    b.Add(Mosfet(s, false));
  }
  {
    TSymbol s(lang, txOpAmp, "U", "LM358");
    b.Add(Amplifier(s));
  }
  {
    TSymbol s(lang, txComparator, "U", "LM393");
    Amplifier(s).Stroke({{8, -1}, {9.5f, -1}, {9.5f, 1}, {11, 1}});
    b.Add(s);
  }
  return std::move(b.Page);
}

// An IEC gate: inputs at (0, -2.5) and (0, 2.5) or one input at (0, 0), output at (16, 0).
void Gate(TPageBuilder& b, const TUiText& caption, const char* sign, int inputs, bool inverted) {
  TSymbol s(b.Language, caption, "U", "");
  s.Box(3, -5, 12, 5).Label({4.5f, -4.5f}, sign, 3);
  if (inputs == 1)
    s.Pin({0, 0}, {3, 0});
  else
    s.Pin({0, -3}, {3, -3}).Pin({0, 3}, {3, 3});
  if (inverted)
    s.Circle({12.8f, 0}, 0.8f).Pin({16, 0}, {13.6f, 0});
  else
    s.Pin({16, 0}, {12, 0});
  b.Add(s.Texts({3, -9}, {3, 6}));
}

TStarterPage LogicPage(int lang) {
  TPageBuilder b{lang, {txLogic, {}}};
  Gate(b, txAnd, "&", 2, false);
  Gate(b, txOr, ">=1", 2, false);
  Gate(b, txNot, "1", 1, true);
  Gate(b, txNand, "&", 2, true);
  Gate(b, txNor, ">=1", 2, true);
  Gate(b, txXor, "=1", 2, false);
  return std::move(b.Page);
}

// A make contact from 0 to 20 mm.
TSymbol& MakeContact(TSymbol& s) {
  return TwoPins(s, 6, 14).Stroke({{6, 0}, {13.5f, -3.5f}});
}
TSymbol& BreakContact(TSymbol& s) {
  return TwoPins(s, 6, 14).Stroke({{14, 0}, {14, 1.5f}}).Stroke({{6, 0}, {15, 1.5f}});
}

TStarterPage SwitchPage(int lang) {
  TPageBuilder b{lang, {txSwitches, {}}};
  {
    TSymbol s(lang, txSwitch, "S", "");
    b.Add(TextsAboveBelow(MakeContact(s), 7, -8, 2));
  }
  {
    TSymbol s(lang, txChangeover, "S", "");
    s.Pin({0, 0}, {6, 0}).Pin({20, -4}, {14, -4}).Pin({20, 4}, {14, 4}).Stroke({{6, 0}, {14, 3}});
    b.Add(s.Texts({7, -9}, {7, 5}));
  }
  {
    TSymbol s(lang, txPushNo, "S", "");
    MakeContact(s).Stroke({{10, -1.8f}, {10, -6}}).Stroke({{8.5f, -6}, {11.5f, -6}});
    b.Add(s.Texts({13, -9}, {7, 2}));
  }
  {
    TSymbol s(lang, txPushNc, "S", "");
    BreakContact(s).Stroke({{10, 0.9f}, {10, -4}}).Stroke({{8.5f, -4}, {11.5f, -4}});
    b.Add(s.Texts({13, -8}, {7, 3}));
  }
  {
    // The coil is the parent; its contacts are its children and take their identifier from it.
    TSymbol coil(lang, txRelay, "K", "24V");
    coil.Pin({0, 0}, {5, 0}).Pin({20, 0}, {15, 0}).Box(5, -3, 15, 3).Parent();
    std::unique_ptr<TBauteil> parent = coil.Build();
    parent->IdentifierText.PlaceAt({60, -80});
    parent->ValueText.PlaceAt({60, 40});
    const int32_t id = parent->ID;
    b.Page.Components.push_back(std::move(parent));
    for (const bool make : {true, false}) {
      TSymbol contact(lang, make ? txRelayNo : txRelayNc, "K", "");
      (make ? MakeContact(contact) : BreakContact(contact)).Texts({7, -8}, {7, 3});
      std::unique_ptr<TBauteil> child = contact.Build();
      child->AutoNumber = false;
      child->ShowValue = false;
      child->ParentID = id;
      b.Page.Components.push_back(std::move(child));
    }
  }
  {
    TSymbol s(lang, txFuse, "F", "1A");
    TwoPins(s, 5, 15).Box(5, -1.5f, 15, 1.5f).Stroke({{5, 0}, {15, 0}});
    b.Add(TextsAboveBelow(s, 6, -6, 3));
  }
  {
    TSymbol s(lang, txLamp, "H", "24V");
    TwoPins(s, 6, 14).Circle({10, 0}, 4);
    const float d = 4 * std::numbers::sqrt2_v<float> / 2;
    s.Stroke({{10 - d, -d}, {10 + d, d}}).Stroke({{10 - d, d}, {10 + d, -d}});
    b.Add(TextsAboveBelow(s, 6, -9, 5));
  }
  return std::move(b.Page);
}

TStarterPage SourcePage(int lang) {
  TPageBuilder b{lang, {txSources, {}}};
  {
    TSymbol s(lang, txBattery, "G", "9V");
    TwoPins(s, 9, 11)
        .Stroke({{9, -4}, {9, 4}})
        .Box(11, -2, 12, 2, true)
        .Label({5.5f, -7}, "+", 3.5f);
    b.Add(TextsAboveBelow(s, 8, -9, 5));
  }
  {
    TSymbol s(lang, txDcSource, "G", "12V");
    TwoPins(s, 5, 15).Circle({10, 0}, 5).Stroke({{5, 0}, {15, 0}}).Label({1, -6.5f}, "+", 3.5f);
    b.Add(TextsAboveBelow(s, 6, -10, 6));
  }
  {
    TSymbol s(lang, txAcSource, "G", "230V");
    TwoPins(s, 5, 15).Circle({10, 0}, 5);
    s.Arc({8.5f, 0}, 1.5f, 180, 360).Arc({11.5f, 0}, 1.5f, 0, 180);
    b.Add(TextsAboveBelow(s, 6, -10, 6));
  }
  {
    TSymbol s(lang, txCurrentSource, "G", "1mA");
    TwoPins(s, 5, 15).Circle({10, 0}, 5).Stroke({{10, -5}, {10, 5}});
    b.Add(TextsAboveBelow(s, 6, -10, 6));
  }
  {
    TSymbol s(lang, txMotor, "M", "");
    TwoPins(s, 5, 15).Circle({10, 0}, 5).Label({8, -2}, "M", 4);
    b.Add(TextsAboveBelow(s, 6, -10, 6));
  }
  {
    TSymbol s(lang, txGround, "GND", "");
    s.Pin({0, 0}, {0, 3}).Stroke({{-3, 3}, {3, 3}}).Stroke({{-2, 4.2f}, {2, 4.2f}});
    s.Stroke({{-1, 5.4f}, {1, 5.4f}});
    std::unique_ptr<TBauteil> ground = s.Texts({4, -1}, {4, 2}).Build();
    ground->ShowIdentifier = ground->ShowValue = false;
    ground->InPartsList = false;
    b.Page.Components.push_back(std::move(ground));
  }
  {
    TSymbol s(lang, txChassis, "GND", "");
    s.Pin({0, 0}, {0, 3}).Stroke({{-3, 3}, {3, 3}});
    for (float x : {-3.f, 0.f, 3.f})
      s.Stroke({{x, 3}, {x - 1.5f, 5.5f}});
    std::unique_ptr<TBauteil> ground = s.Texts({4, -1}, {4, 2}).Build();
    ground->ShowIdentifier = ground->ShowValue = false;
    ground->InPartsList = false;
    b.Page.Components.push_back(std::move(ground));
  }
  {
    TSymbol s(lang, txSupply, "VCC", "+5V");
    s.Pin({0, 0}, {0, -4}).Stroke({{-3, -4}, {3, -4}});
    std::unique_ptr<TBauteil> supply = s.Texts({4, -2}, {-3, -9}).Build();
    supply->ShowIdentifier = false;
    supply->InPartsList = false;
    b.Page.Components.push_back(std::move(supply));
  }
  return std::move(b.Page);
}

// A round meter from 0 to 20 mm with its letter inside.
void Meter(TPageBuilder& b, const TUiText& caption, const char* letter) {
  TSymbol s(b.Language, caption, "P", "");
  TwoPins(s, 5, 15).Circle({10, 0}, 5).Label({8.5f, -2}, letter, 4);
  b.Add(TextsAboveBelow(s, 6, -10, 6));
}

TStarterPage ConnectorPage(int lang) {
  TPageBuilder b{lang, {txConnectors, {}}};
  {
    TSymbol s(lang, txTerminal, "X", "");
    s.Pin({0, 0}, {4, 0}).Circle({5, 0}, 1);
    b.Add(s.Texts({1, -6}, {1, 2}));
  }
  {
    TSymbol s(lang, txConnector2, "X", "");
    s.Box(4, -4, 8, 8);
    for (int i = 0; i < 2; ++i)
      s.Pin({0, 4.f * i}, {4, 4.f * i}).Circle({6, 4.f * i}, 0.6f, true);
    b.Add(s.Texts({4, -8}, {4, 9}));
  }
  {
    TSymbol s(lang, txConnector4, "X", "");
    s.Box(4, -4, 8, 16);
    for (int i = 0; i < 4; ++i)
      s.Pin({0, 4.f * i}, {4, 4.f * i}).Circle({6, 4.f * i}, 0.6f, true);
    b.Add(s.Texts({4, -8}, {4, 17}));
  }
  Meter(b, txVoltmeter, "V");
  Meter(b, txAmmeter, "A");
  Meter(b, txWattmeter, "W");
  return std::move(b.Page);
}
} // namespace

std::vector<TStarterPage> BuildStarterPages(int language) {
  std::vector<TStarterPage> pages;
  pages.push_back(PassivePage(language));
  pages.push_back(SemiconductorPage(language));
  pages.push_back(LogicPage(language));
  pages.push_back(SwitchPage(language));
  pages.push_back(SourcePage(language));
  pages.push_back(ConnectorPage(language));
  // The relay's contacts find their coil as after reading a page.
  for (TStarterPage& page : pages) {
    std::vector<TElement*> all;
    for (const TElementPtr& e : page.Components)
      all.push_back(e.get());
    RebuildParentChildLinks(TopLevelComponents(page.Components), all);
  }
  return pages;
}
