// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TBauteil;
struct TDocument;

// What one component list is made from: the components of the chosen pages in page order and
// the pages' captions. The components are the document's; the source lives only as long as
// the list window that shows it, which is modal, so the drawing cannot change meanwhile.
struct TPartsListSource {
  std::vector<TBauteil*> Components;
  QStringList PageCaptions;
  QString FileName;
};

// Pages are counted from 0 and taken in page order whatever order `pages` names them in;
// numbers outside the document are left out.
TPartsListSource CollectPartsList(const TDocument& document, const std::vector<int>& pages);
