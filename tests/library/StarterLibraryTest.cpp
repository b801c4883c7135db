// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/ElementTestSupport.h"

#include "Bauteil.h"
#include "LibraryFolder.h"
#include "LibraryPageFile.h"
#include "StarterLibrary.h"
#include "StarterSymbols.h"
#include "ViewState.h"

#include <QTemporaryDir>
#include <cmath>

namespace {
using StarterLibrary = ElementTest;

TEST_F(StarterLibrary, EverySymbolIsNumberedWithItsPinsOnTheGrid) {
  for (int language : {0, 1, 2}) {
    int symbols = 0;
    for (TStarterPage& page : BuildStarterPages(language)) {
      SCOPED_TRACE(UiText(page.Name, language).toStdString());
      EXPECT_FALSE(page.Components.empty());
      for (const TElementPtr& element : page.Components) {
        ASSERT_EQ(element->Kind, ekBauteil);
        auto& component = static_cast<TBauteil&>(*element);
        SCOPED_TRACE(component.LibraryCaption.toStdString());
        ++symbols;
        EXPECT_FALSE(component.LibraryCaption.isEmpty());
        EXPECT_FALSE(component.Identifier.isEmpty());
        // Children take their identifier from their parent.
        EXPECT_EQ(component.AutoNumber, component.Parent == nullptr);
        std::vector<TFloatPoint*> points;
        component.AddSnapPoints(points);
        EXPECT_FALSE(points.empty());
        for (const TFloatPoint* p : points) {
          EXPECT_EQ(std::fmod(p->X, 10.f), 0.f) << p->X;
          EXPECT_EQ(std::fmod(p->Y, 10.f), 0.f) << p->Y;
        }
      }
    }
    EXPECT_GE(symbols, 45);
  }
}

TEST_F(StarterLibrary, FillsOnlyAnEmptyFolder) {
  QTemporaryDir program, user;
  const QString folder = user.path() + QStringLiteral("/BIBO/");
  // No shipped files: the pages are drawn now.
  ASSERT_TRUE(InstallStarterLibrary(folder, program.path(), 1));
  const std::vector<TLibraryPageRef> pages = ScanLibraryFolder(folder);
  ASSERT_EQ(pages.size(), 6u);
  EXPECT_EQ(pages[0].Name, "Connectors and meters");
  TPageData page;
  ASSERT_FALSE(LoadLibraryPage(pages[0].Path, page));
  EXPECT_FALSE(page.Elements.empty());
  EXPECT_FALSE(InstallStarterLibrary(folder, program.path(), 1));

  // Shipped files are copied as they are.
  ASSERT_TRUE(WriteStarterLibrary(StarterLibraryFolder(program.path(), 2), 2));
  const QString french = user.path() + QStringLiteral("/fr/");
  ASSERT_TRUE(InstallStarterLibrary(french, program.path(), 2));
  EXPECT_EQ(ScanLibraryFolder(french).size(), 6u);
}
} // namespace
