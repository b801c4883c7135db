// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibrarySearch.h"

#include "Bauteil.h"
#include "LibraryEntries.h"
#include "LibraryPageFile.h"
#include "Settings.h"

#include <QFileInfo>
#include <algorithm>
#include <map>

namespace {
// Letters that decomposition does not take apart.
QString FoldLetter(QChar c) {
  // Maps a few letters that NFKD leaves whole to plain letters; every other character is returned
  // unchanged.
  switch (c.unicode()) {
  case u'ß':
    return QStringLiteral("ss");
  case u'æ':
    return QStringLiteral("ae");
  case u'œ':
    return QStringLiteral("oe");
  case u'ø':
    return QStringLiteral("o");
  case u'ł':
    return QStringLiteral("l");
  default:
    return QString(c);
  }
}

// The query's words, folded.
QStringList QueryWords(const QString& query) {
  // Blanks separate the words and empty parts are dropped, so a query of only blanks has no words.
  return FoldForSearch(query).split(u' ', Qt::SkipEmptyParts);
}

// Every word must occur somewhere in the entry's folded text, in any order and in any field. The
// fields are joined by line breaks, and words never hold one, so a word cannot match across two
// fields.
bool MatchesAll(const TLibrarySearchEntry& entry, const QStringList& words) {
  for (const QString& word : words)
    if (!entry.Folded.contains(word)) return false;
  return true;
}

// 0 is best: the identifier prefix is the query; 1 the caption starts with it; 2 a word of
// the caption starts with the first word; 3 any other match.
constexpr int RankCount = 4;
// For a caption "Relais 12V" and query "12", rank 1 fails, but "12" is found at position 7 after a
// blank, giving rank 2. For "lais", no match sits at a word start, so the rank is 3.
int Rank(const TLibrarySearchEntry& entry, const QString& foldedQuery, const QStringList& words) {
  if (entry.FoldedIdentifier == foldedQuery) return 0;
  if (entry.FoldedCaption.startsWith(foldedQuery)) return 1;
  const QString& first = words.front();
  for (qsizetype at = entry.FoldedCaption.indexOf(first); at >= 0;
       at = entry.FoldedCaption.indexOf(first, at + 1))
    if (at == 0 || !entry.FoldedCaption[at - 1].isLetterOrNumber()) return 2;
  return 3;
}

// One search entry per top-level component; components with a parent are part of another and are
// skipped.
std::vector<TLibrarySearchEntry> EntriesOf(const TPageData& page) {
  std::vector<TLibrarySearchEntry> entries;
  for (const TElementPtr& element : page.Elements) {
    if (element->Kind != ekBauteil) continue;
    const auto& component = static_cast<const TBauteil&>(*element);
    if (component.Parent) continue;
    TLibrarySearchEntry entry;
    entry.Component = &component;
    entry.Caption = component.LibraryCaption;
    entry.FoldedCaption = FoldForSearch(component.LibraryCaption);
    entry.CaseFoldedCaption = component.LibraryCaption.toCaseFolded();
    entry.FoldedIdentifier = FoldForSearch(component.Identifier);
    entry.Folded = entry.FoldedCaption + u'\n' + entry.FoldedIdentifier + u'\n' +
                   FoldForSearch(component.ValueText.Text) + u'\n' +
                   FoldForSearch(component.PartsListText);
    entries.push_back(std::move(entry));
  }
  return entries;
}
} // namespace

QString FoldForSearch(const QString& text) {
  // NFKD splits accented letters into a base letter and a combining mark; dropping the marks turns
  // "Schütz" into "schutz". Case folding then makes "Straße" into "strasse" through `FoldLetter`.
  const QString decomposed = text.normalized(QString::NormalizationForm_KD);
  QString folded;
  folded.reserve(decomposed.size());
  for (const QChar c : decomposed) {
    if (c.category() == QChar::Mark_NonSpacing) continue;
    // Tabs and line breaks in a caption separate words like blanks.
    if (c.isSpace()) {
      folded += u' ';
      continue;
    }
    folded += FoldLetter(c.toCaseFolded());
  }
  return folded;
}

// Pages whose path, size and modification time are unchanged are reused without reading their file
// again; all others are read afresh. Cached pages whose files are no longer listed are dropped
// with `known`. Pages that fail to load are left out.
void TLibrarySearchIndex::Refresh(const std::vector<TBiboEintrag>& folders) {
  std::map<QString, std::unique_ptr<TLibrarySearchPage>> known;
  for (std::unique_ptr<TLibrarySearchPage>& page : Pages)
    known[page->Path] = std::move(page);
  Pages.clear();
  for (const TBiboEintrag& folder : folders) {
    for (const TLibraryPageRef& ref : ScanLibraryFolder(LibraryFolderPath(folder))) {
      const QFileInfo file(ref.Path);
      const qint64 size = file.size(), modified = file.lastModified().toMSecsSinceEpoch();
      auto it = known.find(ref.Path);
      if (it != known.end() && it->second->Size == size && it->second->Modified == modified) {
        // The folder's display name is updated because it can change while its files do not.
        it->second->FolderName = folder.Name;
        Pages.push_back(std::move(it->second));
        known.erase(it);
        continue;
      }
      auto data = std::make_unique<TPageData>();
      if (LoadLibraryPage(ref.Path, *data)) continue;
      AddPage(folder.Name, ref.Path, std::move(data));
      Pages.back()->Size = size;
      Pages.back()->Modified = modified;
    }
  }
}

void TLibrarySearchIndex::AddPage(const QString& folderName, const QString& path,
                                  std::unique_ptr<TPageData> data) {
  auto page = std::make_unique<TLibrarySearchPage>();
  page->FolderName = folderName;
  page->Path = path;
  page->Name = data->Name;
  page->Entries = EntriesOf(*data);
  page->Data = std::move(data);
  Pages.push_back(std::move(page));
}

std::vector<TLibrarySearchHit> TLibrarySearchIndex::Find(const QString& query, size_t limit,
                                                         size_t* total) const {
  if (total) *total = 0;
  const QStringList words = QueryWords(query);
  if (words.isEmpty()) return {};
  const QString folded = words.join(u' ');
  // The query as typed, with blanks collapsed and case folded but accents kept, for the split
  // described below.
  const QString typed = query.simplified().toCaseFolded();
  // The ranks, each split by whether the caption holds the query as typed (who types the
  // umlaut of "schütz" means Schütz before Schutz), each in library order: a stable split
  // instead of a sort.
  std::vector<TLibrarySearchHit> ranked[2 * RankCount];
  for (const std::unique_ptr<TLibrarySearchPage>& page : Pages)
    for (const TLibrarySearchEntry& entry : page->Entries)
      if (MatchesAll(entry, words)) {
        const bool asTyped = entry.CaseFoldedCaption.contains(typed);
        // Bucket = 2 × rank + 1 when the typed form is missing; a rank 1 hit without the typed
        // form lands in bucket 3.
        ranked[2 * Rank(entry, folded, words) + (asTyped ? 0 : 1)].push_back({page.get(), &entry});
      }
  if (total)
    for (const auto& rank : ranked)
      *total += rank.size();
  std::vector<TLibrarySearchHit> hits;
  for (const auto& rank : ranked)
    for (const TLibrarySearchHit& hit : rank) {
      // Hits are taken bucket by bucket, at most `limit` of them. `total` still counts every
      // match.
      if (hits.size() == limit) return hits;
      hits.push_back(hit);
    }
  return hits;
}

QByteArray TLibrarySearchIndex::EntryElements(const TLibrarySearchHit& hit) const {
  if (!hit.Page || !hit.Entry || !hit.Page->Data) return {};
  TElementList& elements = hit.Page->Data->Elements;
  // The entry's component is marked only while it is written; the marks are cleared again
  // afterwards.
  MarkEntry(elements, hit.Entry->Component);
  const QByteArray bytes = WriteMarkedElements(elements);
  MarkEntry(elements, nullptr);
  return bytes;
}

size_t TLibrarySearchIndex::EntryCount() const {
  size_t count = 0;
  for (const std::unique_ptr<TLibrarySearchPage>& page : Pages)
    count += page->Entries.size();
  return count;
}
