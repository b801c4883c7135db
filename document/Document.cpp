// SPDX-License-Identifier: GPL-3.0-or-later
#include "Document.h"

#include "FileTexts.h"

TPageData& TDocument::AddPage(const QString& name) {
  auto page = std::make_unique<TPageData>();
  page->Name = name;
  Pages.push_back(std::move(page));
  // The reference stays valid while the page is in Pages, because the unique_ptr owns the page.
  // Later push_backs move only pointers.
  return *Pages.back();
}

QString FirstPageName(int language) {
  return UiText(txFirstPageName, language);
}
