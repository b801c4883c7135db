// SPDX-License-Identifier: GPL-3.0-or-later
#include "../numbering/NumberingTestSupport.h"

#include "CliCommands.h"
#include "DocumentFileIO.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
// Fixture for the renumber command: each Run captures what the command writes to standard output
// in Out and to standard error in Err, and every file lives in Dir.
class CliRenumber : public ElementTest {
protected:
  // Prefixes "--lang en renumber" so messages come in English and can be compared as text. Out and
  // Err are cleared first so a check sees only this run's output, and both streams are flushed so
  // the strings hold everything before the exit code is returned.
  int Run(const QStringList& arguments) {
    Out.clear();
    Err.clear();
    QTextStream o(&Out), e(&Err);
    const int exit = RunCli(QStringList({"--lang", "en", "renumber"}) + arguments, &o, &e);
    o.flush();
    e.flush();
    return exit;
  }
  QString Path(const char* name) const { return Dir.filePath(name); }

  QTemporaryDir Dir;
  QString Out, Err;
};

// Three pages with a component right of another in list order, so that sorting shows.
QString ThreePageDocument(const QString& path) {
  TDocument document;
  for (const char* name : {"1", "2", "3"}) {
    TPageData& page = document.AddPage(name);
    // The first component added lies right of the second, so list order and left-to-right order
    // differ on every page.
    Add(page, Component("R", 7, true, 500, 100));
    Add(page, Component("R", 7, true, 100, 100));
  }
  // A false result is what a successful save gives here, the same convention LoadDocumentFile
  // follows in PagesOf.
  EXPECT_FALSE(SaveDocumentFile(path, document, TFileVariant::Document, true));
  return path;
}

// Loads the file and lists each page's identifiers in element order, so whole documents compare as
// nested lists.
std::vector<QStringList> PagesOf(const QString& path) {
  TDocument document;
  EXPECT_FALSE(LoadDocumentFile(path, document));
  std::vector<QStringList> pages;
  for (const auto& page : document.Pages)
    pages.push_back(Identifiers(*page));
  return pages;
}

TEST_F(CliRenumber, RenumbersTheChosenPagesInTheChosenOrder) {
  const QString in = ThreePageDocument(Path("in.vlt7"));
  // Only pages 1 and 3 are renumbered, and numbering continues across them in that order. Sorted
  // by columns, page 1's left component (listed second) gets R1 and its right one R2, then page 3
  // goes on with R3 and R4. Page 2 keeps R7 R7, and the count is 4.
  ASSERT_EQ(Run({in, Path("out.vlt7"), "--pages", "1,3", "--sort", "columns", "--grid", "10"}),
            CliOk)
      << Err.toStdString();
  EXPECT_EQ(Out, "4 components renumbered\n");
  EXPECT_EQ(PagesOf(Path("out.vlt7")),
            std::vector<QStringList>({{"R2", "R1"}, {"R7", "R7"}, {"R4", "R3"}}));

  // Without options all three pages are numbered in list order, so each page's first-listed
  // component, the right one, gets the lower number.
  ASSERT_EQ(Run({in, Path("all.vlt7")}), CliOk);
  EXPECT_EQ(PagesOf(Path("all.vlt7")),
            std::vector<QStringList>({{"R1", "R2"}, {"R3", "R4"}, {"R5", "R6"}}));
  // The input is only read.
  EXPECT_EQ(PagesOf(in)[0], QStringList({"R7", "R7"}));

  // One component is told in the singular.
  TDocument single;
  Add(single.AddPage("1"), Component("R", 7, true, 100, 100));
  ASSERT_FALSE(SaveDocumentFile(Path("one.vlt7"), single, TFileVariant::Document, true));
  ASSERT_EQ(Run({Path("one.vlt7"), Path("one-out.vlt7")}), CliOk);
  EXPECT_EQ(Out, "1 component renumbered\n");
}

TEST_F(CliRenumber, RefusesWrongArgumentsAndNamesUnreadableFiles) {
  const QString in = ThreePageDocument(Path("in.vlt7"));
  const QString out = Path("out.vlt7");
  struct Case {
    QStringList Arguments;
    int Exit;
    const char* Message;
  };
  // Each faulty argument ends with CliUsage and an unreadable input ends with CliCannotRead. The
  // loop checks that no case leaves an output file behind.
  const Case cases[] = {
      {{in}, CliUsage, "renumber needs an input and an output file"},
      {{in, out, "--sort", "diagonal"}, CliUsage, "the sort \"diagonal\""},
      {{in, out, "--grid", "4"}, CliUsage, "the grid \"4\""},
      {{in, out, "--grid", "51"}, CliUsage, "the grid \"51\""},
      {{in, out, "--grid", "7.5"}, CliUsage, "the grid \"7.5\""},
      {{in, out, "--pages", "0"}, CliUsage, "the pages \"0\""},
      {{in, out, "--pages", "1,,2"}, CliUsage, "the pages \"1,,2\""},
      {{in, out, "--pages", "4"}, CliUsage, "there is no page 4: the document has 3"},
      {{in, out, "--pages"}, CliUsage, "--pages needs a value"},
      {{Path("missing.vlt7"), out}, CliCannotRead, "missing.vlt7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Arguments.join(u' ').toStdString());
    EXPECT_EQ(Run(c.Arguments), c.Exit);
    EXPECT_TRUE(Err.contains(c.Message)) << Err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
  }
}
} // namespace
