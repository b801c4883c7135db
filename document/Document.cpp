// SPDX-License-Identifier: GPL-3.0-or-later
#include "Document.h"

TPageData& TDocument::AddPage(const QString& name) {
  auto page = std::make_unique<TPageData>();
  page->Name = name;
  Pages.push_back(std::move(page));
  return *Pages.back();
}

QString FirstPageName(int language) {
  return language == 0 ? QStringLiteral("Blatt 1") : QStringLiteral("Page 1");
}
