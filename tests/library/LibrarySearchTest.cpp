// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/ElementTestSupport.h"
#include "LibraryTestSupport.h"

#include "LibraryEntries.h"
#include "LibrarySearch.h"
#include "Settings.h"
#include "StarterSymbols.h"
#include "Stream.h"

#include <QTemporaryDir>

namespace {
using LibrarySearch = ElementTest;

// The starter library of a language as one index, as if every page were a file.
TLibrarySearchIndex StarterIndex(int language) {
  // Each starter page is filed under the folder name "Standard" with its name in the given
  // language. Its components are moved out of the built page, so the index owns them from here on.
  TLibrarySearchIndex index;
  for (TStarterPage& starter : BuildStarterPages(language)) {
    auto page = std::make_unique<TPageData>();
    const QString name = UiText(starter.Name, language);
    page->Name = name;
    page->Elements = std::move(starter.Components);
    index.AddPage(QStringLiteral("Standard"), name, std::move(page));
  }
  return index;
}

// Keeps the hits' captions in the order Find returned them, so tests can check both membership and
// ranking.
QStringList Captions(const std::vector<TLibrarySearchHit>& hits) {
  QStringList captions;
  for (const TLibrarySearchHit& hit : hits)
    captions << hit.Entry->Caption;
  return captions;
}

// Folding lowers the case, drops accents and umlauts, spells ß as ss and Œ as oe, and turns a tab
// into a space. For example, "SCHÜTZ" folds to "schutz".
TEST(LibrarySearchFold, CaseAccentsAndUmlautsFallAway) {
  const struct {
    const char16_t* Typed;
    const char16_t* Folded;
  } cases[] = {
      {u"Schütz", u"schutz"},          {u"SCHÜTZ", u"schutz"},
      {u"Résistance", u"resistance"},  {u"Straße", u"strasse"},
      {u"Œuvre", u"oeuvre"},           {u"Näherungsschalter", u"naherungsschalter"},
      {u"Relais\tmit", u"relais mit"}, {u"Entraînements", u"entrainements"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FoldForSearch(QString::fromUtf16(c.Typed)), QString::fromUtf16(c.Folded));
  // The micro sign of the files and the Greek letter someone may type meet.
  EXPECT_EQ(FoldForSearch(QStringLiteral("10\u00B5")), FoldForSearch(QStringLiteral("10\u03BC")));
}

// A query need not match the start of a caption word. "SCHUTZ" finds "Motorschutzschalter", and
// "NE555" finds "555 timer", which has no such word in its caption.
TEST_F(LibrarySearch, FindsEntriesByCaptionPrefixAndValueInAnyCase) {
  const struct {
    int Language;
    const char16_t* Query;
    const char16_t* Expected; // a caption among the hits
  } cases[] = {
      {0, u"relais", u"Relais mit Kontakten"},
      {1, u"Relay", u"Relay with contacts"},
      {0, u"schütz", u"Schütz mit Haupt- und Hilfskontakten"},
      {0, u"schutz", u"Schütz mit Haupt- und Hilfskontakten"},
      {0, u"SCHUTZ", u"Motorschutzschalter, 3-polig"},
      {2, u"resistance", u"Résistance"},
      {2, u"détecteur", u"Détecteur inductif PNP"},
      {1, u"NE555", u"555 timer"},
      {1, u"breaker 3-pole", u"Motor protective circuit breaker, 3-pole"},
  };
  // Each language's index is built once and shared by all cases of that language.
  std::map<int, TLibrarySearchIndex> indexes;
  for (const int language : {0, 1, 2})
    indexes.emplace(language, StarterIndex(language));
  for (const auto& c : cases) {
    const QString query = QString::fromUtf16(c.Query);
    SCOPED_TRACE(query.toStdString());
    size_t total = 0;
    // With a limit of 1000, no case is cut. So the total, which counts every match before the cut,
    // must equal the number of hits returned.
    const std::vector<TLibrarySearchHit> hits = indexes.at(c.Language).Find(query, 1000, &total);
    EXPECT_EQ(total, hits.size());
    EXPECT_TRUE(Captions(hits).contains(QString::fromUtf16(c.Expected)))
        << Captions(hits).join(u'|').toStdString();
    // Contacts of a coil are found with their coil, not on their own.
    for (const TLibrarySearchHit& hit : hits)
      EXPECT_EQ(hit.Entry->Component->Parent, nullptr);
  }
  // Every word must match.
  const QStringList both = Captions(indexes.at(1).Find(QStringLiteral("breaker 3-pole")));
  // "breaker" alone would match the 1-pole breaker; "3-pole" keeps it out.
  EXPECT_FALSE(both.contains(QStringLiteral("Circuit breaker (MCB), 1-pole")));
  EXPECT_TRUE(indexes.at(1).Find(QStringLiteral("xyzzy")).empty());
  // A query of only spaces has no words, and it finds nothing rather than everything.
  EXPECT_TRUE(indexes.at(1).Find(QStringLiteral("   ")).empty());
}

TEST_F(LibrarySearch, BestMatchesComeFirstAndTheLimitCuts) {
  const TLibrarySearchIndex index = StarterIndex(1);
  // A caption that begins with the query before one with a word that does, before the rest.
  const QStringList relay = Captions(index.Find(QStringLiteral("relay")));
  // At least three hits are needed so that both indexOf lookups below can succeed.
  ASSERT_GE(relay.size(), 3);
  EXPECT_TRUE(relay[0].startsWith(QStringLiteral("Relay")));
  EXPECT_LT(relay.indexOf(QStringLiteral("Relay coil")),
            relay.indexOf(QStringLiteral("Thermal overload relay")));
  // The identifier prefix typed alone puts its components first.
  const std::vector<TLibrarySearchHit> k = index.Find(QStringLiteral("k"));
  ASSERT_FALSE(k.empty());
  EXPECT_EQ(k.front().Entry->Component->Identifier, "K");
  // Typed with its umlaut, the word with the umlaut comes first; without, the one without.
  const TLibrarySearchIndex german = StarterIndex(0);
  // Both queries fold to "schutz". The typed umlaut decides which of the equally matching captions
  // ranks first.
  EXPECT_EQ(german.Find(QStringLiteral("schütz")).front().Entry->Caption,
            "Schütz mit Haupt- und Hilfskontakten");
  EXPECT_TRUE(german.Find(QStringLiteral("schutz"))
                  .front()
                  .Entry->Caption.startsWith(QStringLiteral("Schutz")));
  size_t total = 0;
  // The limit of 5 cuts the returned list, but the total still counts every match. It equals the
  // size of the earlier call that had no limit.
  EXPECT_EQ(index.Find(QStringLiteral("k"), 5, &total).size(), 5u);
  EXPECT_EQ(total, k.size());
}

TEST_F(LibrarySearch, EntryTravelsWithItsChildren) {
  const TLibrarySearchIndex index = StarterIndex(1);
  const std::vector<TLibrarySearchHit> hits = index.Find(QStringLiteral("relay with contacts"));
  ASSERT_FALSE(hits.empty());
  ASSERT_EQ(hits[0].Entry->Caption, "Relay with contacts");
  TElementList dropped;
  // EntryElements gives the entry as element bytes, which are added to an empty list as a drop
  // would add them.
  AppendElementBytes(dropped, index.EntryElements(hits[0]));
  const std::vector<TBauteil*> components = TopLevelComponents(dropped);
  // Three top-level components: the relay, and the two contacts that are also its children, each
  // pointing back to it as Parent.
  ASSERT_EQ(components.size(), 3u);
  EXPECT_EQ(components[0]->Children.size(), 2u);
  EXPECT_EQ(components[1]->Parent, components[0]);
  // The library keeps no mark of what was taken.
  for (const TLibrarySearchHit& hit : index.Find(QStringLiteral("relay")))
    EXPECT_FALSE(hit.Entry->Component->LibraryMark);
}

// Two folders are indexed together, and their hits come back in folder order.
TEST_F(LibrarySearch, RefreshReadsOnlyChangedPagesOfEveryFolder) {
  QTemporaryDir first, second;
  WriteLibraryPage(first.filePath(QStringLiteral("LIB1.LIB")), QStringLiteral("Relays"), [] {
    std::vector<std::unique_ptr<TBauteil>> v;
    v.push_back(LineComponent("K", "Relay"));
    return v;
  }());
  WriteLibraryPage(second.filePath(QStringLiteral("LIB1.LIB")), QStringLiteral("Mine"), [] {
    std::vector<std::unique_ptr<TBauteil>> v;
    v.push_back(LineComponent("K", "My relay"));
    v.push_back(LineComponent("R", "My resistor"));
    return v;
  }());
  // A file that begins like a page but holds nothing more is skipped by Refresh. So only the two
  // good pages count.
  QFile broken(second.filePath(QStringLiteral("BROKEN.LIB")));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("VELTO70 but nothing after it");
  broken.close();
  const std::vector<TBiboEintrag> folders{{QStringLiteral("Standard"), first.path()},
                                          {QStringLiteral("User"), second.path()}};
  TLibrarySearchIndex index;
  index.Refresh(folders);
  EXPECT_EQ(index.PageCount(), 2u);
  const std::vector<TLibrarySearchHit> hits = index.Find(QStringLiteral("relay"));
  // Only the two relays match. "My resistor" shares no word with the query.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].Page->FolderName, "Standard");
  EXPECT_EQ(hits[1].Page->FolderName, "User");
  EXPECT_EQ(hits[1].Page->Name, "Mine");
  // The page's address is kept, to check after the next Refresh that the unchanged page was not
  // rebuilt.
  const TLibrarySearchPage* kept = hits[0].Page;

  // A page written again is read again; the other is kept as it was read.
  WriteLibraryPage(second.filePath(QStringLiteral("LIB1.LIB")), QStringLiteral("Mine"), [] {
    std::vector<std::unique_ptr<TBauteil>> v;
    v.push_back(LineComponent("K", "My relay"));
    v.push_back(LineComponent("K", "Another relay"));
    v.push_back(LineComponent("R", "My resistor"));
    return v;
  }());
  // Only the rewritten page in the second folder is read again. It now adds "Another relay", which
  // gives three hits.
  index.Refresh(folders);
  const std::vector<TLibrarySearchHit> after = index.Find(QStringLiteral("relay"));
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0].Page, kept);
  // A folder taken off the list takes its pages along.
  index.Refresh({folders[1]});
  EXPECT_EQ(index.Find(QStringLiteral("relay")).size(), 2u);
}
} // namespace
