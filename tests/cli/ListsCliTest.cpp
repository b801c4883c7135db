// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/ElementTestSupport.h"
#include "document/RelationDocument.h"

#include "CliCommands.h"
#include "DocumentFileIO.h"
#include "ParentChild.h"

#include <QTemporaryDir>
#include <QTextStream>

using namespace relation_document;

namespace {
// Exit code and the captured output and error text of one lists run.
struct ListsRun {
  int Exit;
  QString Out, Err;
};

// The coil K1 with its contacts K7 and K8 over two pages, written to a file.
class ListsCli : public ElementTest {
protected:
  // Both contacts are made children of the coil before saving, so the saved file holds the
  // relations the lists report. A fatal failure in this setup skips the test body.
  void SetUp() override {
    ElementTest::SetUp();
    TRelationDocument d;
    AssignParent(*d.Contact1, d.Coil);
    AssignParent(*d.Contact2, d.Coil);
    Path = Dir.filePath(QStringLiteral("relais.vlt7"));
    ASSERT_FALSE(SaveDocumentFile(Path, d.Document, TFileVariant::Document, false));
  }

  // Prefixes every call with English messages and the lists command, so cases name only the file
  // and the options.
  ListsRun Run(const QStringList& arguments) {
    QString out, err;
    QTextStream o(&out), e(&err);
    const int exit = RunCli(QStringList{"--lang", "en", "lists"} + arguments, &o, &e);
    o.flush();
    e.flush();
    return {exit, out, err};
  }

  QTemporaryDir Dir;
  QString Path;
};

TEST_F(ListsCli, WritesEachListAsTheClipboardGetsIt) {
  const struct {
    QStringList Options;
    QString Expected;
  } cases[] = {
      {{"--kind", "parents"},
       "1: Steuerung\tK1\tK1\r\n1: Steuerung\tK1\tK1 auf Seite \"2: Leistung\"\r\n"},
      {{"--kind", "parents", "--contacts", "--pages", "2"}, ""},
      {{"--kind", "contacts", "--pages", "2"},
       "2: Leistung\tK1\t1\t1\r\n2: Leistung\tK1\t2\t2\r\n"},
      {{"--kind", "links"},
       "1: Steuerung\tZum Motor\t->\t2: Leistung\tMotor\r\n"
       "1: Steuerung\tHandbuch\t->\tExtern\thttps://example.org/handbuch\r\n"
       "1: Steuerung\tFehlt\t->\t???\t???\r\n"},
  };
  for (const auto& c : cases) {
    const ListsRun run = Run(QStringList{Path} + c.Options);
    EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, c.Expected) << c.Options.join(' ').toStdString();
  }
}

// A missing --kind, an unknown kind, a missing value and pages 0 or 3 are all exit 1; a missing
// file is exit 2. In every case nothing is written to the output stream.
TEST_F(ListsCli, RefusesWrongArgumentsAndUnreadableFiles) {
  const struct {
    QStringList Arguments;
    int Exit;
    QString Said;
  } cases[] = {
      {{Path}, 1, "--kind"},
      {{Path, "--kind", "relays"}, 1, "\"relays\""},
      {{Path, "--kind"}, 1, "needs a value"},
      {{Path, "--kind", "links", "--pages", "0"}, 1, "\"0\""},
      {{Path, "--kind", "links", "--pages", "3"}, 1, "no page 3"},
      {{Dir.filePath("missing.vlt7"), "--kind", "links"}, 2, "missing.vlt7"},
  };
  for (const auto& c : cases) {
    const ListsRun run = Run(c.Arguments);
    EXPECT_EQ(run.Exit, c.Exit) << c.Arguments.join(' ').toStdString();
    EXPECT_TRUE(run.Err.contains(c.Said)) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.isEmpty());
  }
}
} // namespace
