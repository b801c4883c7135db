// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryTestSupport.h"

#include "../elements/ElementTestSupport.h"

#include "ComponentLinks.h"
#include "LibraryEntries.h"
#include "LibraryFolder.h"
#include "Rechteck.h"
#include "SafeFileWriter.h"

#include <QTemporaryDir>

namespace {
// Each test gets a fresh temporary directory, and Path joins a file name into it.
class LibraryFiles : public ElementTest {
protected:
  QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }
  QTemporaryDir Dir;
};

TEST_F(LibraryFiles, ScanListsPagesByNameInAnyCaseOfExtension) {
  WriteLibraryPage(Path("b.LIB"), QStringLiteral("resistors"));
  WriteLibraryPage(Path("a.lib"), QStringLiteral("Diodes"));
  WriteLibraryPage(Path("c.Lib"), QStringLiteral("Resistors"));
  // A file without a LIB extension in any case is not scanned at all.
  WriteLibraryPage(Path("page.blt"), QStringLiteral("Not a library"));
  QFile foreign(Path("foreign.LIB"));
  ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
  // This file has a LIB extension but no page in it. It must turn up in skipped, not in the
  // result.
  foreign.write("This is not a Velto file at all, only some text");
  foreign.close();

  QStringList skipped;
  // skipped receives the bare file names of LIB files that could not be read as pages.
  const std::vector<TLibraryPageRef> pages = ScanLibraryFolder(Dir.path(), &skipped);
  // Three pages remain: a.lib, b.LIB and c.Lib. The .blt file and the foreign file are left out.
  ASSERT_EQ(pages.size(), 3u);
  // The pages are sorted by page name, so "Diodes" comes before both spellings of "resistors".
  EXPECT_EQ(pages[0].Name, "Diodes");
  // Equal names regardless of case: the path decides.
  EXPECT_EQ(pages[1].Path, Path("b.LIB"));
  EXPECT_EQ(pages[2].Path, Path("c.Lib"));
  EXPECT_EQ(skipped, QStringList{QStringLiteral("foreign.LIB")});
  // A folder that does not exist yields an empty list instead of an error.
  EXPECT_TRUE(ScanLibraryFolder(Path("missing")).empty());
}

TEST_F(LibraryFiles, NextFileNameTakesTheFirstFreeNumber) {
  const QString folder = Dir.path() + u'/';
  // In an empty folder the first name is LIB1.LIB.
  EXPECT_EQ(NextLibraryFileName(folder), folder + "LIB1.LIB");
  WriteLibraryPage(folder + "LIB1.LIB", QStringLiteral("one"));
  WriteLibraryPage(folder + "LIB3.LIB", QStringLiteral("three"));
  // LIB1 and LIB3 exist, so the gap at 2 is taken. A folder given without its trailing slash gives
  // the same result.
  EXPECT_EQ(NextLibraryFileName(Dir.path()), folder + "LIB2.LIB");
}

TEST_F(LibraryFiles, PageWrittenAndReadBackIsEqual) {
  TPageData page;
  page.Name = QStringLiteral("Passive");
  auto parent = LineComponent("K", "Relay");
  // Only a component that accepts children keeps its child linked after reading.
  parent->AcceptsChildren = true;
  auto child = LineComponent("K", "Contact", 200);
  // The child refers to its parent by ID. Reading turns this back into the Parent pointer checked
  // below.
  child->ParentID = parent->ID;
  page.Elements.push_back(std::move(parent));
  page.Elements.push_back(std::move(child));
  page.Elements.push_back(LineComponent("R", "Resistor"));
  const QByteArray written = WriteLibraryPageBytes(page);
  // SaveLibraryPage returns an error value that tests false on success.
  ASSERT_FALSE(SaveLibraryPage(Path("LIB1.LIB"), page));

  TPageData read;
  ASSERT_FALSE(LoadLibraryPage(Path("LIB1.LIB"), read));
  EXPECT_EQ(read.Name, "Passive");
  ASSERT_EQ(read.Elements.size(), 3u);
  // Writing the read page again gives the very same bytes, so nothing was lost or reordered.
  EXPECT_EQ(WriteLibraryPageBytes(read), written);
  // The child found its parent again.
  const auto* readParent = static_cast<TBauteil*>(read.Elements[0].get());
  const auto* readChild = static_cast<TBauteil*>(read.Elements[1].get());
  EXPECT_EQ(readChild->Parent, readParent);
  // The child is no entry of its own, which leaves two entries for three components.
  EXPECT_EQ(RebuildEntries(read.Elements).size(), 2u);
  EXPECT_EQ(ReadLibraryPageName(Path("LIB1.LIB")), QStringLiteral("Passive"));
}

TEST_F(LibraryFiles, OtherElementsAreDroppedWhenAPageIsRead) {
  TPageData page;
  page.Name = QStringLiteral("Mixed");
  page.Elements.push_back(std::make_unique<TRechteck>());
  page.Elements.push_back(LineComponent("R", "Resistor"));
  page.Elements.push_back(std::make_unique<TPolyline>());
  ASSERT_FALSE(SaveLibraryPage(Path("mixed.LIB"), page));
  TPageData read;
  ASSERT_FALSE(LoadLibraryPage(Path("mixed.LIB"), read));
  // The rectangle and the polyline are gone, and only the component is kept.
  ASSERT_EQ(read.Elements.size(), 1u);
  EXPECT_EQ(read.Elements[0]->Kind, ekBauteil);
}

TEST_F(LibraryFiles, DamagedOrForeignPagesAreNamedAndLeaveThePageEmpty) {
  TPageData page;
  page.Name = QStringLiteral("Full");
  for (int i = 0; i < 3; ++i)
    page.Elements.push_back(LineComponent("R", "Resistor"));
  const QByteArray bytes = WriteLibraryPageBytes(page);
  struct TCase {
    const char* Name;
    QByteArray Bytes;
    TFileError::TKind Kind;
  };
  // The truncated case loses its last 7 bytes, and the header case keeps only the first 30 bytes.
  const TCase cases[] = {
      {"truncated.LIB", bytes.left(bytes.size() - 7), TFileError::Damaged},
      {"header.LIB", bytes.left(30), TFileError::Damaged},
      {"foreign.LIB", QByteArray("\x07OTHER70abc") + bytes.mid(11), TFileError::ForeignFile},
      // A count of elements that the bytes cannot hold is no reason to allocate.
      {"count.LIB", bytes.left(76) + QByteArray::fromHex("ffffff7f"), TFileError::Damaged},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_TRUE(WriteFileSafely(Path(c.Name), c.Bytes, false));
    TPageData read;
    // A leftover element shows that a failed load also empties the page instead of leaving old
    // content.
    read.Elements.push_back(LineComponent("X", "old"));
    const TFileError error = LoadLibraryPage(Path(c.Name), read);
    // Each failure reports both its kind and the file it concerns.
    EXPECT_EQ(error.Kind, c.Kind);
    EXPECT_EQ(error.Path, Path(c.Name));
    EXPECT_TRUE(read.Elements.empty());
  }
}

TEST_F(LibraryFiles, EntriesMoveCopyAndDeleteWithTheirChildren) {
  TElementList list;
  auto parent = LineComponent("K", "Relay");
  parent->AcceptsChildren = true;
  TBauteil* relay = parent.get();
  auto child = LineComponent("K", "Contact");
  child->ParentID = parent->ID;
  list.push_back(LineComponent("R", "first"));
  list.push_back(std::move(parent));
  list.push_back(std::move(child));
  list.push_back(LineComponent("C", "last"));
  list.push_back(std::make_unique<TRechteck>());
  std::vector<TElement*> all;
  // Only components are collected, for the link rebuild below.
  for (auto& e : list)
    if (e->Kind == ekBauteil) all.push_back(e.get());
  // Parent and child are linked by their IDs before the entries are built.
  RebuildParentChildLinks(TopLevelComponents(list), all);

  std::vector<TBauteil*> entries = RebuildEntries(list);
  // The entries are first, relay and last. The child belongs to relay, and the rectangle is no
  // entry.
  ASSERT_EQ(entries.size(), 3u);
  // Five elements were pushed and four remain, so rebuilding the entries removed the rectangle
  // from the list.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(entries[1], relay);

  // A copy of the parent takes a new identity; its copied child follows it.
  MarkEntry(list, relay);
  // Marking the parent marks its child too, which makes two marked components.
  EXPECT_EQ(MarkedComponents(list).size(), 2u);
  // The copy is made by writing the marked elements to bytes and appending them to the list again.
  AppendElementBytes(list, WriteMarkedElements(list));
  entries = RebuildEntries(list);
  ASSERT_EQ(entries.size(), 4u);
  auto* copy = entries[3];
  EXPECT_NE(copy->ID, relay->ID);
  ASSERT_EQ(copy->Children.size(), 1u);
  EXPECT_EQ(relay->Children.size(), 1u);
  // The copy has a child object of its own, and the original relay keeps its single child.
  EXPECT_NE(copy->Children[0], relay->Children[0]);

  // Down: the entry takes the target's place behind it.
  ASSERT_TRUE(MoveEntry(list, *entries[0], *entries[2]));
  entries = RebuildEntries(list);
  EXPECT_EQ(entries[1]->LibraryCaption, "last");
  EXPECT_EQ(entries[2]->LibraryCaption, "first");
  // Moving an entry onto itself changes nothing and returns false.
  EXPECT_FALSE(MoveEntry(list, *entries[0], *entries[0]));

  MarkEntry(list, copy);
  // Deleting the marked copy also removes its child, so 2 components are deleted.
  EXPECT_EQ(DeleteMarked(list), 2);
  EXPECT_EQ(RebuildEntries(list).size(), 3u);
}
} // namespace
