// SPDX-License-Identifier: GPL-3.0-or-later
// What a document costs in memory, measured as the system counts it: the peak resident size of
// a process that opens it, from start to end.
#include "FileSystemSupport.h"
#include "Form1TestSupport.h"
#include "PictureSupport.h"

#include "../document/DocumentBuilder.h"
#include "../elements/RecordBuilder.h"

#include <QFile>

namespace {
constexpr long MemoryLimitKb = 300 * 1024;
const char* const DocumentVariable = "VELTO_MEMORY_DOCUMENT";

// A document of about a megabyte whose one picture unpacks to a gigabyte.
QByteArray PictureBombDocument() {
  const QByteArray bitmap = RecordBuilder()
                                .U8(ekPixelBitmap)
                                .Common()
                                .F32(100)
                                .F32(100)
                                .F32(1000)
                                .F32(100)
                                .F32(1000)
                                .F32(800)
                                .F32(100)
                                .F32(800)
                                .Raw(BlackPictureStream(18919, 18919))
                                .I32(4711)
                                .Bytes();
  return DocumentBuilder(70)
      .Variables({})
      .Switches(false, true)
      .I32(0)
      .I32(0)
      .Page("Bild", 5, 1, bitmap)
      .Bytes();
}

TEST(Memory, ADocumentWhosePictureUnpacksToAGigabyteOpensInLittleMemory) {
  QTemporaryDir dir;
  const QString path = dir.filePath("bombe.vlt7");
  const QByteArray bytes = PictureBombDocument();
  EXPECT_LT(bytes.size(), 1200 * 1024);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();
  const QByteArray document = QFile::encodeName(path);

  const TProgramRun info = RunProgram(VELTO_CLI_PATH, {"--lang", "en", "info", document});
  EXPECT_EQ(info.Exit, 0) << info.Out.toStdString();
  EXPECT_LT(info.PeakKb, MemoryLimitKb);
  EXPECT_TRUE(info.Out.contains("bitmap (9): 1")) << info.Out.toStdString();
  EXPECT_TRUE(info.Out.contains("1 picture is damaged or too large to show"))
      << info.Out.toStdString();
  RecordProperty("velto_cli_info_peak_kb", int(info.PeakKb));

  // The editor, in a process of its own: this very test program running only the test below.
  const TProgramRun editor = RunProgram(
      QFile::encodeName(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()),
      {"--gtest_filter=MemoryInEditor.*"}, QByteArray(DocumentVariable) + '=' + document);
  EXPECT_EQ(editor.Exit, 0) << editor.Out.toStdString();
  EXPECT_TRUE(editor.Out.contains("[  PASSED  ] 1 test")) << editor.Out.toStdString();
  EXPECT_LT(editor.PeakKb, MemoryLimitKb);
  RecordProperty("editor_peak_kb", int(editor.PeakKb));
}

TEST(Memory, AnSvgExportIsWrittenAsItIsMade) {
  // One polyline of a million points: held whole as text, its SVG would take some 180 MB.
  constexpr int Points = 1000000;
  RecordBuilder polyline;
  polyline.U8(ekPolyline).Common().I32(Points - 1);
  for (int i = 0; i < Points; ++i)
    polyline.F32(float(i % 2000)).F32(float(i / 2000));
  polyline.I32(0).U8(0).U8(0).U8(0).I32(1);
  const QByteArray bytes = DocumentBuilder(70)
                               .Variables({})
                               .Switches(false, true)
                               .I32(0)
                               .I32(0)
                               .Page("Linie", 5, 1, polyline.Bytes())
                               .Bytes();
  QTemporaryDir dir;
  const QString path = dir.filePath("linie.vlt7"), svg = dir.filePath("linie.svg");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();
  const TProgramRun run = RunProgram(
      VELTO_CLI_PATH, {"export", "svg", QFile::encodeName(path), QFile::encodeName(svg)});
  EXPECT_EQ(run.Exit, 0);
  EXPECT_LT(run.PeakKb, 120 * 1024);
  RecordProperty("svg_export_peak_kb", int(run.PeakKb));
  QFile written(svg);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_GT(written.size(), Points * 10);
  written.seek(written.size() - 8);
  EXPECT_EQ(written.readAll(), QByteArray("</svg>\r\n"));
}

// Runs only inside the picture test above, which measures it.
using MemoryInEditor = MainWindowTest;
TEST_F(MemoryInEditor, OpensTheDocumentAndDrawsItsPage) {
  const QString path = QFile::decodeName(qgetenv(DocumentVariable));
  if (path.isEmpty()) GTEST_SKIP() << "run by Memory.ADocumentWhosePictureUnpacksTo...";
  Start(QStringList{path});
  ASSERT_EQ(Page().Page().Elements.size(), 1u);
  Page().grab(); // draws the page with its picture's placeholder
  ASSERT_EQ(Prompts.Told.size(), 1);
  EXPECT_TRUE(Prompts.Told[0].contains(QStringLiteral("1 Bild ist beschädigt oder zu groß")))
      << Prompts.Told[0].toStdString();
}
} // namespace
