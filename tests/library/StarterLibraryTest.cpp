// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/ElementTestSupport.h"

#include "Bauteil.h"
#include "ElementWalk.h"
#include "LibraryEntries.h"
#include "LibraryFolder.h"
#include "LibraryPageFile.h"
#include "Polygon.h"
#include "StarterLibrary.h"
#include "StarterSymbols.h"
#include "Windows1252.h"

#include <QTemporaryDir>
#include <cmath>
#include <set>

namespace {
using StarterLibrary = ElementTest;

// The letter codes of IEC 81346-2 that identifiers begin with.
const QString LetterCodes = QStringLiteral("ABCEFGKMPQRSTUVWX");

bool OnMillimetreGrid(float units) {
  return std::abs(units / 10 - std::round(units / 10)) < 0.005f;
}

// A polygon of many points that all lie at one distance from their middle: a circle drawn
// the old way.
bool IsPolygonCircle(const TPolygon& polygon) {
  const auto& points = polygon.Points;
  if (points.size() < 8) return false;
  double cx = 0, cy = 0;
  for (const TFloatPoint& p : points)
    cx += p.X, cy += p.Y;
  cx /= points.size(), cy /= points.size();
  double low = 1e9, high = 0;
  for (const TFloatPoint& p : points) {
    const double r = std::hypot(p.X - cx, p.Y - cy);
    low = std::min(low, r), high = std::max(high, r);
  }
  return high > 0 && (high - low) / high < 0.05;
}

// Every text a component shows or keeps, for the check that the files can hold them.
QStringList TextsOf(TBauteil& component) {
  QStringList texts{component.LibraryCaption, component.Identifier, component.PartsListText,
                    component.IdentifierText.Text, component.ValueText.Text};
  ForEachElement(component.Body.Children, TWalkDepth::GroupsAndBodies, [&](TElement& e) {
    if (e.Kind == ekText || e.Kind == ekKontakt) texts << static_cast<TText&>(e).Text;
  });
  return texts;
}

// The pages as the program finds them: written to files and read back, in file order.
std::vector<TPageData> WrittenPages(const QTemporaryDir& dir, int language) {
  const QString folder = dir.filePath(QString::number(language));
  EXPECT_TRUE(WriteStarterLibrary(folder, language));
  std::vector<TPageData> pages;
  for (int n = 1;; ++n) {
    const QString path = folder + QStringLiteral("/LIB%1.LIB").arg(n);
    if (!QFile::exists(path)) break;
    TPageData page;
    EXPECT_FALSE(LoadLibraryPage(path, page)) << path.toStdString();
    pages.push_back(std::move(page));
  }
  return pages;
}

TEST_F(StarterLibrary, EveryComponentIsNamedAndConnectsOnTheGrid) {
  QTemporaryDir dir;
  std::vector<int> counts;
  // Coils on their own take the contacts drawn elsewhere as children.
  QStringList lonelyParents;
  for (const int language : {0, 1, 2}) {
    const std::vector<TStarterPage> built = BuildStarterPages(language);
    std::vector<TPageData> pages = WrittenPages(dir, language);
    ASSERT_EQ(pages.size(), built.size());
    int entries = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
      TPageData& page = pages[i];
      // Page names fit the files whole, in the language of the library.
      EXPECT_EQ(page.Name, UiText(built[i].Name, language));
      EXPECT_LE(page.Name.size(), LibraryPageNameMax);
      SCOPED_TRACE(page.Name.toStdString());
      for (TBauteil* component : TopLevelComponents(page.Elements)) {
        SCOPED_TRACE(component->LibraryCaption.toStdString());
        EXPECT_FALSE(component->LibraryCaption.isEmpty());
        if (component->Parent) {
          // A contact of a coil shows the coil's identifier and counts as part of it.
          EXPECT_EQ(component->Identifier, "<PARENT_ID>");
          EXPECT_TRUE(component->Parent->AcceptsChildren);
          EXPECT_FALSE(component->AutoNumber);
          EXPECT_FALSE(component->InPartsList);
        } else {
          ++entries;
          ASSERT_FALSE(component->Identifier.isEmpty());
          // Net symbols (earth, supply, conductors) carry the net's name instead of a letter.
          const bool net = !component->AutoNumber && !component->InPartsList;
          EXPECT_TRUE(net || (component->Identifier.size() == 1 &&
                              LetterCodes.contains(component->Identifier)));
          EXPECT_TRUE(component->AcceptsChildren || component->Children.empty());
          if (component->AcceptsChildren && component->Children.empty() && language == 0)
            lonelyParents << component->LibraryCaption;
        }
        std::vector<TFloatPoint*> points;
        component->AddSnapPoints(points);
        EXPECT_GE(points.size(), 2u);
        for (const TFloatPoint* p : points)
          EXPECT_TRUE(OnMillimetreGrid(p->X) && OnMillimetreGrid(p->Y)) << p->X << ", " << p->Y;
        // A dropped symbol lands with its pins on the page grid: it is placed by a pin.
        const TFloatPoint insertion = component->InsertionPoint();
        EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](const TFloatPoint* p) {
          return std::abs(p->X - insertion.X) < 0.05f && std::abs(p->Y - insertion.Y) < 0.05f;
        }));
        ForEachElement(component->Body.Children, TWalkDepth::GroupsAndBodies, [](TElement& e) {
          EXPECT_FALSE(e.Kind == ekPolygon && IsPolygonCircle(static_cast<TPolygon&>(e)));
        });
        for (const QString& text : TextsOf(*component)) {
          EXPECT_EQ(FromWindows1252(ToWindows1252(text)), text) << text.toStdString();
          EXPECT_FALSE(text.contains(QStringLiteral(">="))) << text.toStdString();
        }
      }
    }
    EXPECT_GE(entries, 150) << "language " << language;
    counts.push_back(entries);
    RecordProperty("entries_language_" + std::to_string(language), entries);
  }
  // The three languages hold the same symbols.
  EXPECT_EQ(counts[0], counts[1]);
  EXPECT_EQ(counts[1], counts[2]);
  EXPECT_EQ(lonelyParents, QStringList({"Relaisspule", "Schützspule"}));
}

TEST_F(StarterLibrary, PagesHaveTheirNamesInThreeLanguagesAndContactsLieAndStand) {
  const std::vector<TStarterPage> german = BuildStarterPages(0);
  std::set<QString> names[3];
  for (const TStarterPage& page : german)
    for (const int language : {0, 1, 2}) {
      const QString name = UiText(page.Name, language);
      EXPECT_FALSE(name.isEmpty());
      EXPECT_TRUE(names[language].insert(name).second) << name.toStdString();
    }
  // Every lying contact has its standing form beside it.
  int lying = 0;
  for (const TStarterPage& page : BuildStarterPages(1)) {
    std::set<QString> captions;
    for (const TElementPtr& e : page.Components)
      captions.insert(static_cast<const TBauteil&>(*e).LibraryCaption);
    for (const QString& caption : captions)
      if (caption.endsWith(QStringLiteral(", horizontal"))) {
        ++lying;
        EXPECT_TRUE(captions.count(caption.chopped(12))) << caption.toStdString();
      }
  }
  EXPECT_GE(lying, 15);
}

TEST_F(StarterLibrary, FillsOnlyAnEmptyFolder) {
  QTemporaryDir program, user;
  const QString folder = user.path() + QStringLiteral("/BIBO/");
  const size_t pageCount = BuildStarterPages(1).size();
  // No shipped files: the pages are drawn now.
  ASSERT_TRUE(InstallStarterLibrary(folder, program.path(), 1));
  const std::vector<TLibraryPageRef> pages = ScanLibraryFolder(folder);
  ASSERT_EQ(pages.size(), pageCount);
  EXPECT_EQ(pages[0].Name, "Contactors and relays");
  TPageData page;
  ASSERT_FALSE(LoadLibraryPage(pages[0].Path, page));
  EXPECT_FALSE(page.Elements.empty());
  EXPECT_FALSE(InstallStarterLibrary(folder, program.path(), 1));

  // Shipped files are copied as they are.
  ASSERT_TRUE(WriteStarterLibrary(StarterLibraryFolder(program.path(), 2), 2));
  const QString french = user.path() + QStringLiteral("/fr/");
  ASSERT_TRUE(InstallStarterLibrary(french, program.path(), 2));
  EXPECT_EQ(ScanLibraryFolder(french).size(), pageCount);
}
} // namespace
