// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bauteil.h"
#include "Document.h"
#include "Gruppe.h"

#include <memory>
#include <vector>

// A component as the list sees it. An identifier ending in "#n" is numbered automatically
// with the prefix before the "#".
struct TPartSpec {
  TPartSpec(const char* identifier, const QString& value, bool inList = true,
            const QString& extra = {})
      : Identifier(QString::fromUtf8(identifier)), Value(value), InList(inList), Extra(extra) {}

  QString Identifier;
  QString Value;
  bool InList = true;
  QString Extra; // the parts-list text
};

inline std::unique_ptr<TBauteil> MakePart(const TPartSpec& spec) {
  auto part = std::make_unique<TBauteil>();
  part->InPartsList = spec.InList;
  part->PartsListText = spec.Extra;
  part->ValueText.SetText(spec.Value);
  if (const qsizetype hash = spec.Identifier.indexOf(u'#'); hash >= 0) {
    part->AutoNumber = true;
    part->Identifier = spec.Identifier.left(hash);
    part->SetNumber(spec.Identifier.mid(hash + 1).toInt());
  } else {
    part->Identifier = spec.Identifier;
    part->IdentifierText.SetText(spec.Identifier);
  }
  return part;
}

// A document with one page per list of parts, named "Blatt 1", "Blatt 2" ...
inline std::unique_ptr<TDocument>
MakePartsDocument(const std::vector<std::vector<TPartSpec>>& pages) {
  auto document = std::make_unique<TDocument>();
  for (size_t p = 0; p < pages.size(); ++p) {
    TPageData& page = document->AddPage(QStringLiteral(" Blatt %1 ").arg(p + 1));
    for (const TPartSpec& spec : pages[p])
      page.Elements.push_back(MakePart(spec));
  }
  return document;
}

inline std::vector<int> AllPages(const TDocument& document) {
  std::vector<int> pages;
  for (int i = 0; i < int(document.Pages.size()); ++i)
    pages.push_back(i);
  return pages;
}
