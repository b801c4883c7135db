// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecentFiles.h"
#include "FileFilters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Traced: a, b, c, d give d c b a; b again moves to the front, b d c a; e gives e b d c a, cut to
// four.
TEST(RecentFiles, NewestFirstAtMostFourWithoutRepeats) {
  QStringList files;
  for (const char* path : {"/a", "/b", "/c", "/d", "/b", "/e"})
    AddRecentFile(files, path);
  EXPECT_EQ(files, QStringList({"/e", "/b", "/d", "/c"}));
}

TEST(RecentFiles, PruningDropsWhatIsGone) {
  QTemporaryDir dir;
  const QString kept = dir.filePath("kept.vlt7");
  QFile file(kept);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  QStringList files = {dir.filePath("gone.vlt7"), kept, dir.path()};
  // The missing file and the folder are dropped; true reports a change, and a second pass finds
  // nothing to drop.
  EXPECT_TRUE(PruneRecentFiles(files));
  EXPECT_EQ(files, QStringList{kept});
  EXPECT_FALSE(PruneRecentFiles(files));
}

// A long folder is cut in the middle, 17 + 3 + 10 = 30 characters; a name too long for that keeps
// only its last 27 characters after "...".
TEST(RecentFiles, CaptionsKeepTheFileNameWithinThirtyCharacters) {
  const struct {
    QString Path, Caption;
  } cases[] = {
      {"/home/anna/plan.vlt7", "/home/anna/plan.vlt7"},
      {"/home/anna/Projekte/Werkstatt/plan.vlt7", "/home/anna/Projek.../plan.vlt7"},
      {"/a/Ein sehr langer Name eines Schaltplans.vlt7", "...Name eines Schaltplans.vlt7"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RecentFileCaption(c.Path), c.Caption) << c.Path.toStdString();
    EXPECT_LE(RecentFileCaption(c.Path).size(), 30);
  }
}

TEST(FileFilters, PairsBecomeQtFiltersWithThePairsPatterns) {
  // The part after '|' supplies the patterns, ';' separated, which replace those in the
  // description's brackets; pairs are joined by ";;" and a description without brackets gets them
  // added.
  EXPECT_EQ(QtFileFilter("Forms (*.sbk)|*.sbk"), "Forms (*.sbk)");
  EXPECT_EQ(QtFileFilter("Schaltpläne (*.vlt*)|*.vlt7;*.vlt*"), "Schaltpläne (*.vlt7 *.vlt*)");
  EXPECT_EQ(QtFileFilter("A (*.x)|*.x|B|*.y;*.z"), "A (*.x);;B (*.y *.z)");
}

TEST(FileFilters, DocumentNames) {
  // The suffix is added when none is given; a trailing dot gets no second one, an existing .vlt is
  // kept and a dot in a folder name does not count.
  EXPECT_EQ(WithDocumentSuffix("/p/plan"), "/p/plan.vlt7");
  EXPECT_EQ(WithDocumentSuffix("/p/plan."), "/p/plan.vlt7");
  EXPECT_EQ(WithDocumentSuffix("/p/plan.vlt"), "/p/plan.vlt");
  EXPECT_EQ(WithDocumentSuffix("/p.d/plan"), "/p.d/plan.vlt7");
  EXPECT_TRUE(IsOldFormatName("/p/PLAN.VLT"));
  EXPECT_FALSE(IsOldFormatName("/p/plan.vlt7"));
  // The old suffix is recognised in any case and replaced by a lowercase vlt7, keeping the name's
  // own case.
  EXPECT_EQ(CurrentFormatName("/p/PLAN.VLT"), "/p/PLAN.vlt7");
}
} // namespace
