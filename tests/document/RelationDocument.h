// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bauteil.h"
#include "Document.h"
#include "ElementSettings.h"
#include "Gruppe.h"
#include "Kontakt.h"
#include "Polygon.h"

#include <memory>
#include <utility>

// A small control circuit over two pages, for links and parent-child relations:
//
//   page 1 "Steuerung": the relay coil K1 (24V, terminals A1 A2), which accepts children; the
//     make contact K7 (13 14); the text "Zum Motor" linking to "Motor"; the text "Handbuch"
//     with an external link; the text "Fehlt" linking to a name no target carries.
//   page 2 "Leistung": the contact K8 (1 2); a group holding the link target "Motor".
//
// No relation exists yet: the tests make them.
namespace relation_document {

inline std::unique_ptr<TText> Label(const QString& text, float x, float y) {
  auto label = std::make_unique<TText>(ElementSettings().TextFont, text);
  label->PlaceAt({x, y});
  return label;
}

inline std::unique_ptr<TBauteil> Part(const QString& identifier, const QString& value, float x,
                                      float y, std::initializer_list<const char*> terminals) {
  auto part = std::make_unique<TBauteil>();
  auto body = std::make_unique<TPolygon>();
  body->Points = {{x, y}, {x + 100, y}, {x + 100, y + 100}, {x, y + 100}};
  part->Body.Children.push_back(std::move(body));
  float offset = 0;
  for (const char* name : terminals) {
    auto contact = std::make_unique<TKontakt>();
    contact->ContactName = QString::fromLatin1(name);
    contact->Text = contact->ShownText = contact->ContactName;
    contact->PlaceAt({x + 110, y + offset});
    offset += 50;
    part->Body.Children.push_back(std::move(contact));
  }
  part->Identifier = identifier;
  part->IdentifierText.SetText(identifier);
  part->IdentifierText.PlaceAt({x, y - 60});
  part->ValueText.SetText(value);
  part->ValueText.PlaceAt({x, y + 110});
  part->ShowValue = !value.isEmpty();
  part->AutoNumber = false;
  part->InPartsList = true;
  part->ID = TBauteil::NewID();
  return part;
}

struct TRelationDocument {
  TDocument Document;
  TBauteil* Coil = nullptr;
  TBauteil* Contact1 = nullptr; // K7 on page 1
  TBauteil* Contact2 = nullptr; // K8 on page 2
  TText* LinkToMotor = nullptr;
  TText* Manual = nullptr;
  TText* Dangling = nullptr;
  TText* Motor = nullptr; // the target, inside a group on page 2

  TRelationDocument() {
    TPageData& control = Document.AddPage(QStringLiteral("Steuerung"));
    TPageData& power = Document.AddPage(QStringLiteral("Leistung"));
    auto coil = Part(QStringLiteral("K1"), QStringLiteral("24V"), 200, 200, {"A1", "A2"});
    coil->AcceptsChildren = true;
    coil->ID = 100;
    Coil = coil.get();
    control.Elements.push_back(std::move(coil));
    auto contact1 = Part(QStringLiteral("K7"), {}, 600, 200, {"13", "14"});
    contact1->AutoNumber = true;
    Contact1 = contact1.get();
    control.Elements.push_back(std::move(contact1));
    auto link = Label(QStringLiteral("Zum Motor"), 200, 600);
    link->InternalLink = QStringLiteral("Motor");
    LinkToMotor = link.get();
    control.Elements.push_back(std::move(link));
    auto manual = Label(QStringLiteral("Handbuch"), 200, 700);
    manual->ExternalLink = QStringLiteral("https://example.org/handbuch");
    Manual = manual.get();
    control.Elements.push_back(std::move(manual));
    auto dangling = Label(QStringLiteral("Fehlt"), 200, 800);
    dangling->InternalLink = QStringLiteral("Nirgends");
    Dangling = dangling.get();
    control.Elements.push_back(std::move(dangling));

    auto contact2 = Part(QStringLiteral("K8"), {}, 200, 200, {"1", "2"});
    Contact2 = contact2.get();
    power.Elements.push_back(std::move(contact2));
    auto group = std::make_unique<TGruppe>();
    auto motor = Label(QStringLiteral("Motor"), 1200, 1500);
    motor->LinkTarget = true;
    Motor = motor.get();
    group->Children.push_back(std::move(motor));
    group->Children.push_back(Label(QStringLiteral("M1"), 1200, 1600));
    power.Elements.push_back(std::move(group));
  }
};

} // namespace relation_document
