// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageCaption.h"

#include "Document.h"

// at() throws for an index outside the pages; with numbering on, index 0 named "Plan" gives "1:
// Plan".
QString PageCaption(const TDocument& document, int index) {
  const QString& name = document.Pages.at(index)->Name;
  if (document.PageTabNumbers) return QString::number(index + 1) + QStringLiteral(": ") + name;
  return name;
}

QString PageTabCaption(const TDocument& document, int index) {
  return PageCaption(document, index) + u' ';
}
