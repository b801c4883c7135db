// SPDX-License-Identifier: GPL-3.0-or-later
// Where velto-cli writes: standard output for "-", devices without replacing them, never over
// a read-only file; and names that are not UTF-8.
#include "../document/DocumentBuilder.h"
#include "FileSystemSupport.h"

#include "CliCommands.h"
#include "Element.h"
#include "NativeNames.h"
#include "SafeFileWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {
// A one-page document holding a single polyline from (0, 0) to (x, 10); an infinite x puts the
// line beyond any drawing.
QByteArray Drawing(float x = 10) {
  const QByteArray line =
      QByteArray(1, char(ekPolyline)) +
      RecordBuilder().Common().Points({{0, 0}, {x, 10}}).I32(0).U8(0).U8(0).U8(0).I32(1).Bytes();
  return DocumentBuilder(70)
      .Variables({})
      .Switches(false, true)
      .I32(0)
      .I32(0)
      .Page("Blatt", 5, 1, line)
      .Bytes();
}

// Runs the command in-process. Standard output is discarded, and only the error text is handed
// back.
int RunTool(const QStringList& arguments, QString* err = nullptr) {
  QString out, errors;
  QTextStream o(&out), e(&errors);
  const int exit = RunCli(arguments, &o, &e);
  e.flush();
  if (err) *err = errors;
  return exit;
}

TEST(CliFiles, ADashWritesToStandardOutput) {
  QTemporaryDir dir;
  const QString in = dir.filePath("plan.vlt7"), out = dir.filePath("kopie.vlt7");
  ASSERT_TRUE(WriteFileSafely(in, Drawing(), false));
  // The in-process convert produces the file that the real program's output to "-" must equal byte
  // for byte.
  ASSERT_EQ(RunTool({"convert", in, out}), 0);
  const TProgramRun convert = RunProgram(VELTO_CLI_PATH, {"convert", QFile::encodeName(in), "-"});
  EXPECT_EQ(convert.Exit, 0);
  EXPECT_EQ(convert.Out, ReadBytes(out));
  const TProgramRun svg = RunProgram(VELTO_CLI_PATH, {"export", "svg", QFile::encodeName(in), "-"});
  EXPECT_EQ(svg.Exit, 0);
  EXPECT_TRUE(svg.Out.startsWith("<?xml")) << svg.Out.left(100).toStdString();
  // The SVG ends with a CRLF line end after the closing tag.
  EXPECT_TRUE(svg.Out.endsWith("</svg>\r\n"));
  const TProgramRun png = RunProgram(VELTO_CLI_PATH, {"render", QFile::encodeName(in), "-"});
  EXPECT_EQ(png.Exit, 0);
  // The PNG signature shows that the image bytes went to standard output.
  EXPECT_TRUE(png.Out.startsWith("\x89PNG"));
}

TEST(CliFiles, DevicesAndReadOnlyFilesAreNeverReplaced) {
  QTemporaryDir dir;
  const QString in = dir.filePath("plan.vlt7");
  ASSERT_TRUE(WriteFileSafely(in, Drawing(), false));
  for (const char* device : {"/dev/null"}) {
    EXPECT_EQ(RunTool({"render", in, device}), CliOk);
    EXPECT_EQ(RunTool({"convert", in, device}), CliOk);
    EXPECT_EQ(RunTool({"export", "svg", in, device}), CliOk);
    // Writing must have gone into the device rather than replacing it with a file, so /dev/null is
    // still a character device.
    EXPECT_TRUE(S_ISCHR(StatOf(device).st_mode)) << device;
  }
  QString err;
  // Every write to /dev/full fails, so the tool must report that the file can not be written.
  EXPECT_EQ(RunTool({"--lang", "en", "convert", in, "/dev/full"}, &err), CliCannotWrite);
  EXPECT_TRUE(err.startsWith("velto-cli: The file \"/dev/full\" can not be written."));

  const QString fixed = dir.filePath("fest.vlt7");
  ASSERT_TRUE(WriteFileSafely(fixed, "old", false));
  ::chmod(QFile::encodeName(fixed).constData(), 0444);
  EXPECT_EQ(RunTool({"--lang", "en", "convert", in, fixed}, &err), CliCannotWrite);
  EXPECT_EQ(err, QStringLiteral("velto-cli: The file \"%1\" can not be written.\n").arg(fixed));
  // The refused write leaves the old content in place.
  EXPECT_EQ(ReadBytes(fixed), QByteArray("old"));
}

TEST(CliFiles, NamesThatAreNotUtf8AreReadAndWritten) {
  QTemporaryDir dir;
  // Both names carry bytes that are not valid UTF-8, and they are handed to the program as raw
  // native names.
  const QByteArray in = QFile::encodeName(dir.path()) + "/pl\xe4n.vlt7";
  const QByteArray out = QFile::encodeName(dir.path()) + "/k\xf6pie \xff.vlt7";
  ASSERT_TRUE(WriteFileSafely(NameFromNative(in), Drawing(), false));
  const TProgramRun convert = RunProgram(VELTO_CLI_PATH, {"convert", in, out});
  EXPECT_EQ(convert.Exit, 0);
  EXPECT_TRUE(IsExistingFile(NameFromNative(out)));
  const TProgramRun info = RunProgram(VELTO_CLI_PATH, {"--lang", "en", "info", out});
  EXPECT_EQ(info.Exit, 0);
  EXPECT_TRUE(info.Out.contains("Pages: 1")) << info.Out.toStdString();
  // The files are removed here, before the temporary folder goes out of scope.
  RemoveFolderFiles(dir.path());
}

TEST(CliFiles, WhatADrawingHoldsBeyondAnyDrawingIsSaid) {
  QTemporaryDir dir;
  const QString in = dir.filePath("weit.vlt7"), out = dir.filePath("neu.vlt7");
  // The infinite coordinate makes the one element lie beyond any drawing. Converting still
  // succeeds and only reports what was left out.
  ASSERT_TRUE(WriteFileSafely(in, Drawing(std::numeric_limits<float>::infinity()), false));
  QString err;
  EXPECT_EQ(RunTool({"--lang", "en", "convert", in, out}, &err), CliOk);
  EXPECT_EQ(err, QStringLiteral("velto-cli: In the file \"%1\":\n1 element lies beyond any "
                                "drawing and was left out.\n")
                     .arg(in));
}
} // namespace
