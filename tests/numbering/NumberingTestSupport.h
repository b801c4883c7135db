// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../elements/ElementTestSupport.h"

#include "Bauteil.h"
#include "Document.h"
#include "ElementWalk.h"
#include "Gruppe.h"
#include "Rechteck.h"

#include <QStringList>
#include <memory>

// A component whose box is a 20 x 20 units body around (x, y), its texts hidden so that the
// box is the body's alone. With `automatic`, `identifier` is the prefix and `number` its
// number; otherwise `identifier` is taken as typed.
inline std::unique_ptr<TBauteil> Component(const QString& identifier, int32_t number,
                                           bool automatic, float x = 100, float y = 100,
                                           const QString& value = {}) {
  auto component = std::make_unique<TBauteil>();
  auto body = std::make_unique<TRechteck>();
  body->SetFromRect({x - 10, y - 10, x + 10, y + 10});
  component->Body.Children.push_back(std::move(body));
  component->ShowIdentifier = false;
  component->ShowValue = false;
  component->AutoNumber = automatic;
  component->Identifier = identifier;
  component->ValueText.SetText(value);
  if (automatic)
    component->SetNumber(number);
  else
    component->IdentifierText.SetText(identifier);
  return component;
}

inline TBauteil& Add(TPageData& page, std::unique_ptr<TBauteil> component) {
  TBauteil& added = *component;
  page.Elements.push_back(std::move(component));
  return added;
}

// The identifier texts of the page's components, top level and inside groups, in list order.
inline QStringList Identifiers(const TPageData& page) {
  QStringList texts;
  ForEachElement(page.Elements, TWalkDepth::Groups, [&](TElement& element) {
    if (element.Kind == ekBauteil) texts << static_cast<TBauteil&>(element).IdentifierText.Text;
  });
  return texts;
}
