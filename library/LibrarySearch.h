// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LibraryFolder.h"
#include "PageData.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

class TBauteil;
struct TBiboEintrag;

// Text as the library search compares it: case folded, accents and umlauts dropped (ü is u,
// é is e, ß is ss), so that "schütz", "Schutz" and "SCHÜTZ" all meet.
QString FoldForSearch(const QString& text);

// An entry of a library page as the search knows it: where it is and what can be typed to
// find it.
struct TLibrarySearchEntry {
  const TBauteil* Component = nullptr;
  QString Caption;
  // Caption, identifier prefix, value and parts-list text, folded, one per line.
  QString Folded;
  // The folded caption alone, and the caption in one letter case with its accents, for
  // ranking.
  QString FoldedCaption;
  QString CaseFoldedCaption;
  QString FoldedIdentifier;
};

// A library page read for the search.
struct TLibrarySearchPage {
  QString FolderName;
  QString Path;
  QString Name;
  // What the file looked like when it was read: a change means reading it again.
  qint64 Size = -1;
  qint64 Modified = -1;
  std::unique_ptr<TPageData> Data;
  std::vector<TLibrarySearchEntry> Entries;
};

// A match: the page it is on and the entry on that page.
struct TLibrarySearchHit {
  const TLibrarySearchPage* Page = nullptr;
  const TLibrarySearchEntry* Entry = nullptr;
};

// Every entry of every page of every library folder, ready to be searched as the user types.
// Reading the pages is the slow part and happens only for files that changed since the last
// refresh; a search only compares the folded texts.
class TLibrarySearchIndex {
public:
  // Reads the library pages of the folders, in the folders' order and each folder's page
  // order, keeping what was read before of files that have not changed. Files that cannot
  // be read are left out.
  void Refresh(const std::vector<TBiboEintrag>& folders);
  // Adds a page that was read elsewhere, after the others.
  void AddPage(const QString& folderName, const QString& path, std::unique_ptr<TPageData> page);
  void Clear() { Pages.clear(); }

  // The entries whose texts hold every word of the query, best first: the identifier prefix
  // is the query, before the caption begins with it, before a word of the caption begins
  // with it, before a match anywhere; within each, a caption that holds the query as typed
  // (accents and umlauts included) first; among equals, library order. An empty query finds
  // nothing. `total` gets the number of matches without the limit.
  std::vector<TLibrarySearchHit> Find(const QString& query,
                                      size_t limit = std::numeric_limits<size_t>::max(),
                                      size_t* total = nullptr) const;

  // The entry with its children as an element list: what a drag from the library carries.
  QByteArray EntryElements(const TLibrarySearchHit& hit) const;

  size_t PageCount() const { return Pages.size(); }
  size_t EntryCount() const;

private:
  std::vector<std::unique_ptr<TLibrarySearchPage>> Pages;
};
