// SPDX-License-Identifier: GPL-3.0-or-later
// Motors, generators, drives and electromechanical actuators.
#include "ContactShapes.h"
#include "StarterPages.h"

#include <cmath>

namespace {
using namespace contact;

// Builds the page of motors, generators, drives and actuators. MotorPage makes each symbol, draws
// it through TSymbol and adds it to the TPageBuilder, whose Take result is returned. The round
// machines share a circle of radius MachineRadius about (0, MachineY). Machine draws that circle
// with its letter and kind of current, and calls Lead for each lead to bend it from its pin onto
// the circle. AddMachine wraps Machine for the plain machines. The others build on Machine,
// ActuatorCoil or DriveBox, apart from the fan, which draws its own circle and calls Lead itself.
constexpr TUiText txPage{u"Motoren und Antriebe", u"Motors and drives",
                         u"Moteurs et entraînements"};
constexpr TUiText txMotor3{u"Drehstrommotor", u"Three-phase motor", u"Moteur triphasé"};
constexpr TUiText txMotor3Pe{u"Drehstrommotor mit PE", u"Three-phase motor with PE",
                             u"Moteur triphasé avec PE"};
constexpr TUiText txMotorStarDelta{u"Drehstrommotor, Stern-Dreieck (6 Klemmen)",
                                   u"Three-phase motor, star-delta (6 terminals)",
                                   u"Moteur triphasé étoile-triangle (6 bornes)"};
constexpr TUiText txMotor1{u"Wechselstrommotor", u"Single-phase motor", u"Moteur monophasé"};
constexpr TUiText txMotorDc{u"Gleichstrommotor", u"DC motor", u"Moteur à courant continu"};
constexpr TUiText txStepper{u"Schrittmotor", u"Stepper motor", u"Moteur pas à pas"};
constexpr TUiText txFan{u"Lüfter", u"Fan", u"Ventilateur"};
constexpr TUiText txGenerator3{u"Drehstromgenerator", u"Three-phase generator",
                               u"Générateur triphasé"};
constexpr TUiText txGenerator{u"Generator", u"Generator", u"Générateur"};
constexpr TUiText txConverter{u"Frequenzumrichter", u"Frequency converter",
                              u"Variateur de fréquence"};
constexpr TUiText txSoftStarter{u"Sanftanlasser", u"Soft starter", u"Démarreur progressif"};
constexpr TUiText txValve{u"Magnetventil", u"Solenoid valve", u"Électrovanne"};
constexpr TUiText txSolenoid{u"Hubmagnet", u"Solenoid", u"Électroaimant"};
constexpr TUiText txBrake{u"Bremse, elektromagnetisch", u"Brake, electromagnetic",
                          u"Frein électromagnétique"};

// The machine circle spans y 7 to 21, so a top lead's 5 mm pin from y 0 ends 2 mm above the
// circle's top.
constexpr float MachineY = 14;
constexpr float MachineRadius = 7;

// A lead from the pin end at (x, y) that bends towards the machine's centre and ends on its
// circle.
void Lead(TSymbol& s, float x, float y, const QString& terminal, bool top = true) {
  // The pin runs 5 mm from its end towards the machine: downwards for a top lead, upwards
  // otherwise.
  const float inner = top ? y + 5 : y - 5;
  s.Pin({x, y}, {x, inner});
  // The line ends on the circle along the direction to the centre (0, MachineY), at the unit
  // vector (dx, dy) / length times the radius. For x -10 at the top, dx is -10, dy is -9 and
  // length about 13.45, so it ends near (-5.20, 9.32). For x 0 it ends straight at the top, (0,
  // 7).
  const float dx = x, dy = inner - MachineY, length = std::hypot(dx, dy);
  s.Line({{x, inner}, {dx / length * MachineRadius, MachineY + dy / length * MachineRadius}});
  // The flag is passed for the leads left of the centre, where x < 0.
  s.PinTerminal({x, y}, {x, inner}, terminal, x < 0);
}

// A round machine with its letter and kind of current, leads from the top.
void Machine(TSymbol& s, const char* letter, const char* current,
             std::initializer_list<std::pair<float, const char*>> leads) {
  s.Circle({0, MachineY}, MachineRadius);
  // The letter sits 1.3 mm above the centre, and the kind of current 2.5 mm below it.
  s.Label({0, MachineY - 1.3f}, QString::fromUtf8(letter), 4);
  // An empty current, as the stepper passes, draws no second label. current is dereferenced, so it
  // must not be null.
  if (*current) s.Label({0, MachineY + 2.5f}, QString::fromUtf8(current), 3);
  for (const auto& [x, terminal] : leads)
    Lead(s, x, 0, QString::fromUtf8(terminal));
}

// A coil with the slanted line of an electromechanical actuator.
void ActuatorCoil(TSymbol& s) {
  // The box spans x -4 to 4 and y 7 to 13, so LinkY, 10, crosses its middle. The slant runs from
  // its bottom-left to its top-right corner.
  s.Pin({0, 0}, {0, 7}).Pin({0, 20}, {0, 13}).Box({-4, 7}, {4, 13}).Line({{-4, 13}, {4, 7}});
  s.PinTerminal({0, 0}, {0, 7}, QStringLiteral("A1"))
      .PinTerminal({0, 20}, {0, 13}, QStringLiteral("A2"));
}

// A drive in a box with its supply at the top and its motor at the bottom.
void DriveBox(TSymbol& s) {
  const char* const in[] = {"L1", "L2", "L3"};
  const char* const out[] = {"U", "V", "W"};
  for (int i = 0; i < 3; ++i) {
    // The three poles stand 10 mm apart at x -10, 0 and 10, with the supply from y 0 to 6 and the
    // motor from 30 to 24. The box from x -14 to 14 and y 6 to 24 meets all six pins.
    const float x = (i - 1) * 10.f;
    s.Pin({x, 0}, {x, 6}).Pin({x, 30}, {x, 24});
    s.PinTerminal({x, 0}, {x, 6}, QString::fromLatin1(in[i]));
    s.PinTerminal({x, 30}, {x, 24}, QString::fromLatin1(out[i]));
  }
  s.Box({-14, 6}, {14, 24});
}

void AddMachine(TPageBuilder& b, const TUiText& caption, const char* prefix, const char* value,
                const char* letter, const char* current,
                std::initializer_list<std::pair<float, const char*>> leads) {
  TSymbol s(b.Language(), caption, prefix, value);
  Machine(s, letter, current, leads);
  // The names go at (9, 16), 2 mm right of the circle.
  s.NamesRight({MachineRadius + 2, MachineY + 2});
  b.Add(s.AskValue());
}
} // namespace

TStarterPage MotorPage(int lang) {
  TPageBuilder b(lang, txPage);
  AddMachine(b, txMotor3, "M", "4kW", "M", "3~", {{-10, "U1"}, {0, "V1"}, {10, "W1"}});
  {
    TSymbol s(lang, txMotor3Pe, "M", "4kW");
    Machine(s, "M", "3~", {{-10, "U1"}, {0, "V1"}, {10, "W1"}});
    // The protective conductor goes to the housing.
    s.Pin({20, 0}, {20, 5}).Line({{20, 5}, {20, MachineY}, {MachineRadius, MachineY}});
    s.PinTerminal({20, 0}, {20, 5}, QStringLiteral("PE"));
    s.NamesRight({MachineRadius + 2, MachineY + 2});
    b.Add(s.AskValue());
  }
  {
    TSymbol s(lang, txMotorStarDelta, "M", "7.5kW");
    Machine(s, "M", "3~", {{-10, "U1"}, {0, "V1"}, {10, "W1"}});
    const char* const ends[] = {"U2", "V2", "W2"};
    for (int i = 0; i < 3; ++i) {
      const float x = (i - 1) * 10.f;
      // The lower leads repeat Lead's arithmetic with top false, running from y 28 up to 23 and
      // then onto the circle. For x 10, dy is 9 and the line ends near (5.20, 18.68).
      const float inner = 2 * MachineY - 5;
      s.Pin({x, 2 * MachineY}, {x, inner});
      const float dy = inner - MachineY, length = std::hypot(x, dy);
      s.Line({{x, inner}, {x / length * MachineRadius, MachineY + dy / length * MachineRadius}});
      s.PinTerminal({x, 2 * MachineY}, {x, inner}, QString::fromLatin1(ends[i]), x < 0);
    }
    // The names move to (12, 11), further from the lower leads.
    s.NamesRight({MachineRadius + 5, MachineY - 3});
    b.Add(s.AskValue());
  }
  AddMachine(b, txMotor1, "M", "0.37kW", "M", "1~", {{-5, "U1"}, {5, "U2"}});
  AddMachine(b, txMotorDc, "M", "24V", "M", "=", {{-5, "A1"}, {5, "A2"}});
  {
    TSymbol s(lang, txStepper, "M", "1.8°");
    // The four leads stand at x -15 to 15, and the outer ones end near (∓6.00, 10.40) on the
    // circle.
    Machine(s, "M", "", {{-15, "A1"}, {-5, "A2"}, {5, "B1"}, {15, "B2"}});
    // A square wave is drawn below the letter, where the kind of current would otherwise go.
    s.Line(
        {{-3, 17}, {-3, 15.5f}, {-1, 15.5f}, {-1, 17}, {1, 17}, {1, 15.5f}, {3, 15.5f}, {3, 17}});
    s.NamesRight({MachineRadius + 2, MachineY + 2});
    b.Add(s);
  }
  {
    TSymbol s(lang, txFan, "M", "24V DC");
    // The radius-1 circle at the centre is the hub the two blades leave from.
    s.Circle({0, MachineY}, MachineRadius).Circle({0, MachineY}, 1);
    // The two blades are one filled shape mirrored by sign, reaching from x ±1 out to ±5.5.
    for (const float sign : {-1.f, 1.f})
      s.Shape({{sign * 1, MachineY - 0.5f},
               {sign * 5, MachineY - 2.5f},
               {sign * 5.5f, MachineY + 0.5f},
               {sign * 1, MachineY + 0.5f}},
              true);
    Lead(s, -5, 0, QStringLiteral("+"));
    Lead(s, 5, 0, QStringLiteral("-"));
    s.NamesRight({MachineRadius + 2, MachineY + 2});
    b.Add(s);
  }
  AddMachine(b, txGenerator3, "G", "10kVA", "G", "3~", {{-10, "U1"}, {0, "V1"}, {10, "W1"}});
  AddMachine(b, txGenerator, "G", "230V", "G", "~", {{-5, "U1"}, {5, "U2"}});
  {
    TSymbol s(lang, txConverter, "T", "4kW");
    DriveBox(s);
    s.Line({{-14, 24}, {14, 6}});
    // ~ sits on both sides of the diagonal, and f sits in the lower half beside the output's ~.
    s.Label({-7, 11}, QStringLiteral("~"), 4).Label({7, 19}, QStringLiteral("~"), 4);
    s.Label({-2.5f, 20}, QStringLiteral("f"), 3);
    s.NamesRight({16, 10});
    b.Add(s.AskValue());
  }
  {
    // The voltage rises along a ramp.
    TSymbol s(lang, txSoftStarter, "Q", "4kW");
    DriveBox(s);
    s.Line({{-8, 19}, {-3, 19}, {4, 11}, {8, 11}});
    s.NamesRight({16, 10});
    b.Add(s.AskValue());
  }
  {
    TSymbol s(lang, txValve, "M", "24V DC");
    ActuatorCoil(s);
    // A dashed link at LinkY leads from the coil box's right edge at x 4 to the valve: two
    // triangles whose tips meet at (12, 10).
    s.Dashed({4, LinkY}, {8, LinkY});
    s.Shape({{8, 8}, {12, 10}, {8, 12}}, false).Shape({{16, 8}, {12, 10}, {16, 12}}, false);
    NamesBeside(s, -4);
    b.Add(s);
  }
  {
    TSymbol s(lang, txSolenoid, "M", "24V DC");
    ActuatorCoil(s);
    NamesBeside(s, -4);
    b.Add(s);
  }
  {
    // The shoes hold the drum until the coil lifts them.
    TSymbol s(lang, txBrake, "M", "24V DC");
    ActuatorCoil(s);
    s.Dashed({4, LinkY}, {8, LinkY});
    // The drum is a radius-2 circle at x 11, between the shoes at x 8 and 14, each 1 mm off it.
    s.Circle({11, LinkY}, 2).Line({{8, 8}, {8, 12}}).Line({{14, 8}, {14, 12}});
    NamesBeside(s, -4);
    b.Add(s);
  }
  return b.Take();
}
