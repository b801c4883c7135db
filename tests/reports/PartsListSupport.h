// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bauteil.h"
#include "Document.h"
#include "Gruppe.h"

#include <memory>
#include <vector>

// A component as the list sees it. An identifier ending in "#n" is numbered automatically
// with the prefix before the "#".
struct TPartRow {
  TPartRow(const char* identifier, const QString& value, bool inList = true,
           const QString& extra = {})
      : Identifier(QString::fromUtf8(identifier)), Value(value), InList(inList), Extra(extra) {}

  QString Identifier;
  QString Value;
  bool InList = true;
  QString Extra; // the parts-list text
};

inline std::unique_ptr<TBauteil> MakePart(const TPartRow& row) {
  auto part = std::make_unique<TBauteil>();
  part->InPartsList = row.InList;
  part->PartsListText = row.Extra;
  part->ValueText.SetText(row.Value);
  if (const qsizetype hash = row.Identifier.indexOf(u'#'); hash >= 0) {
    part->AutoNumber = true;
    part->Identifier = row.Identifier.left(hash);
    part->SetNumber(row.Identifier.mid(hash + 1).toInt());
  } else {
    part->Identifier = row.Identifier;
    part->IdentifierText.SetText(row.Identifier);
  }
  return part;
}

// A document with one page per list of parts, named "Blatt 1", "Blatt 2" ...
inline std::unique_ptr<TDocument>
MakePartsDocument(const std::vector<std::vector<TPartRow>>& pages) {
  auto document = std::make_unique<TDocument>();
  for (size_t p = 0; p < pages.size(); ++p) {
    TPageData& page = document->AddPage(QStringLiteral(" Blatt %1 ").arg(p + 1));
    for (const TPartRow& row : pages[p])
      page.Elements.push_back(MakePart(row));
  }
  return document;
}

inline std::vector<int> AllPages(const TDocument& document) {
  std::vector<int> pages;
  for (int i = 0; i < int(document.Pages.size()); ++i)
    pages.push_back(i);
  return pages;
}
