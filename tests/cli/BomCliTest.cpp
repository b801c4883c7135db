// SPDX-License-Identifier: GPL-3.0-or-later
#include "../reports/PartsListSupport.h"

#include "CliCommands.h"
#include "DocumentFileIO.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct BomRun {
  int Exit;
  QString Out, Err;
};

class BomCli : public ::testing::Test {
protected:
  void SetUp() override {
    // Two pages: R2, R1 and X1 on the first, C1 on the second. The value with a semicolon in it
    // exercises quoting.
    auto document =
        MakePartsDocument({{{"R2", "10k"}, {"R1", "10k"}, {"X1", "Klemme; 3"}}, {{"C1", "100n"}}});
    Path = Dir.filePath("plan.vlt7");
    // SaveDocumentFile must give a false result here for the tests to run.
    ASSERT_FALSE(SaveDocumentFile(Path, *document, TFileVariant::Document, false));
  }

  BomRun Run(const QStringList& arguments) {
    QString out, err;
    QTextStream o(&out), e(&err);
    // Every run asks for English messages and the bom command. The streams are flushed before
    // their strings are read.
    const int exit = RunCli(QStringList{"--lang", "en", "bom"} + arguments, &o, &e);
    o.flush();
    e.flush();
    return {exit, out, err};
  }

  QTemporaryDir Dir;
  QString Path;
};

TEST_F(BomCli, WritesTheDelimitedList) {
  const struct {
    QStringList Options;
    QString Expected;
  } cases[] = {
      {{}, "C1;100n;\r\nR1;10k;\r\nR2;10k;\r\nX1;\"Klemme; 3\";\r\n"},
      {{"--pages", "1", "--collect", "--names"},
       "Identifier;Number;Value\r\nR1,R2;2;10k\r\nX1;1;\"Klemme; 3\"\r\n"},
      {{"--separator", "tab", "--pages", "2-2,2"}, "C1\t100n\t\r\n"},
  };
  // By default all pages are listed, sorted by identifier, with semicolons, CRLF line ends and a
  // trailing separator. --collect merges equal values with a count, and --names adds the header
  // row. A repeated page range still lists page 2 once.
  for (const auto& c : cases) {
    const BomRun run = Run(QStringList{Path} + c.Options);
    EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, c.Expected) << c.Options.join(' ').toStdString();
  }
}

TEST_F(BomCli, RefusesWrongArgumentsAndUnreadableFiles) {
  const struct {
    QStringList Arguments;
    int Exit;
    QString Said;
  } cases[] = {
      {{}, 1, "exactly one input file"},       {{Path, "--separator", "comma"}, 1, "\"comma\""},
      {{Path, "--pages", "0"}, 1, "\"0\""},    {{Path, "--pages", "3"}, 1, "no page 3"},
      {{Path, "--pages"}, 1, "needs a value"}, {{Dir.filePath("missing.vlt7")}, 2, "missing.vlt7"},
  };
  // Argument faults exit with 1 and an unreadable file with 2. Either way the message goes to the
  // error stream and nothing goes to standard output.
  for (const auto& c : cases) {
    const BomRun run = Run(c.Arguments);
    EXPECT_EQ(run.Exit, c.Exit) << c.Arguments.join(' ').toStdString();
    EXPECT_TRUE(run.Err.contains(c.Said)) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.isEmpty());
  }
}
} // namespace
