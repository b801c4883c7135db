// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/InkSupport.h"

#include "CliCommands.h"
#include "DesktopTexts.h"
#include "DocumentFileIO.h"
#include "Polygon.h"
#include "SafeFileWriter.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Exit code plus the standard output and standard error text of one CLI run.
struct TThumbnailRun {
  int Exit;
  QString Out, Err;
};

// Only "--lang en" is prefixed and the command name comes with the arguments, so options such as
// --version go through here too.
TThumbnailRun RunThumbnailCli(const QStringList& arguments) {
  QString out, err;
  QTextStream o(&out), e(&err);
  const int exit = RunCli(QStringList{"--lang", "en"} + arguments, &o, &e);
  o.flush();
  e.flush();
  return {exit, out, err};
}

// A black block from (left, top) to (right, bottom) in drawing units.
TElementPtr Block(float left, float top, float right, float bottom, bool formSheet = false) {
  // Corners run clockwise from the top left. Fill and pen are both set, so the ink bounds of the
  // drawn image match the block.
  auto block = std::make_unique<TPolygon>();
  block->Points = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  block->NoFill = false;
  block->FillColor = 0;
  block->PenColor = 0;
  block->FormSheet = formSheet;
  return block;
}

// Two A4 landscape pages: the first black on its right half, the second on its left half,
// and the second is the current page.
TDocument TwoPages() {
  TDocument document;
  // The first page is 2970 units wide, and its block spans x 1600 to 2900, the right half. Its
  // form-sheet flag checks that such elements are drawn as well.
  document.AddPage("Rechts").Elements.push_back(Block(1600, 100, 2900, 2000, true));
  document.AddPage("Links").Elements.push_back(Block(100, 100, 1300, 2000));
  // The second page is current, yet the document test below expects the first page in the
  // thumbnail.
  document.CurrentPage = 1;
  return document;
}

TEST(Thumbnail, DrawsTheFirstPageFittedIntoTheSize) {
  QTemporaryDir dir;
  const QString in = dir.filePath("zwei.vlt7"), out = dir.filePath("zwei.png");
  TDocument document = TwoPages();
  ASSERT_FALSE(SaveDocumentFile(in, document, TFileVariant::Document, false));
  const TThumbnailRun run = RunThumbnailCli({"thumbnail", in, out, "--size", "256"});
  ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
  const QImage image(out);
  // 297 x 210 mm with the longer side 256 pixels; the block at 256 / 2970 pixels per unit.
  ASSERT_EQ(image.size(), QSize(256, 181));
  const QRect ink = InkBounds(image);
  EXPECT_NEAR(ink.left(), 138, 1);
  EXPECT_NEAR(ink.right(), 250, 1);
  EXPECT_NEAR(ink.top(), 9, 1);
  EXPECT_NEAR(ink.bottom(), 172, 1);
  EXPECT_EQ(image.pixel(200, 90), qRgb(0, 0, 0));

  // Without --size the desktop's normal size; a portrait page stands upright.
  document.Pages[0]->Width = 210;
  document.Pages[0]->Height = 297;
  ASSERT_FALSE(SaveDocumentFile(in, document, TFileVariant::Document, false));
  ASSERT_EQ(RunThumbnailCli({"thumbnail", in, out}).Exit, 0);
  // A 210 × 297 page stands upright at the default long side of 128 pixels: 128 × 210 / 297 ≈ 90.5
  // gives 91 wide.
  EXPECT_EQ(QImage(out).size(), QSize(91, 128));
}

TEST(Thumbnail, DrawsPageFilesAndFormSheets) {
  QTemporaryDir dir;
  TDocument document = TwoPages();
  // Both variants are saved from this document; with CurrentPage 0 the page they hold is the
  // right-half one.
  document.CurrentPage = 0; // page files and form sheets hold the current page
  for (const auto& [name, variant] : {std::pair{"blatt.blt", TFileVariant::PageFile},
                                      std::pair{"formblatt.sbk", TFileVariant::FormSheet}}) {
    const QString in = dir.filePath(name), out = dir.filePath("vorschau.png");
    ASSERT_FALSE(SaveDocumentFile(in, document, variant, false)) << name;
    const TThumbnailRun run = RunThumbnailCli({"thumbnail", in, out, "--size", "64"});
    ASSERT_EQ(run.Exit, 0) << name << run.Err.toStdString();
    const QImage image(out);
    // At 64 pixels the height is 2100 × 64 / 2970 ≈ 45. Pixel x 50 is about unit 2320, inside the
    // block, and x 10 is about unit 464, outside it.
    EXPECT_EQ(image.size(), QSize(64, 45)) << name;
    EXPECT_EQ(image.pixel(50, 22), qRgb(0, 0, 0)) << name;
    EXPECT_FALSE(IsInk(image, 10, 22)) << name;
  }
}

TEST(Thumbnail, RefusesWhatItCannotDo) {
  QTemporaryDir dir;
  const QString in = dir.filePath("zwei.vlt7"), out = dir.filePath("x.png");
  TDocument document = TwoPages();
  ASSERT_FALSE(SaveDocumentFile(in, document, TFileVariant::Document, false));
  const QString foreign = dir.filePath("fremd.vlt7");
  // The file has a drawing's extension but not a drawing's content, so loading fails with exit 2.
  ASSERT_TRUE(WriteFileSafely(foreign, "PNG and not a drawing", false));
  struct TCase {
    QStringList Arguments;
    int Exit;
    const char* Says;
  };
  // Exit 1 is for arguments, where the size must lie from 1 to 4096 and --page is unknown to this
  // command. Exit 2 is for an input that cannot be read. Exit 3 is for an output that cannot be
  // written, here because the folder "fehlt" does not exist.
  const TCase cases[] = {
      {{"thumbnail", in}, 1, "an input file and a PNG file"},
      {{"thumbnail", in, out, "--size"}, 1, "needs a value"},
      {{"thumbnail", in, out, "--size", "0"}, 1, "the size \"0\""},
      {{"thumbnail", in, out, "--size", "4097"}, 1, "from 1 to 4096"},
      {{"thumbnail", in, out, "--size", "groß"}, 1, "the size"},
      {{"thumbnail", in, out, "--page", "2"}, 1, "unknown option"},
      {{"thumbnail", dir.filePath("fehlt.vlt7"), out}, 2, "fehlt.vlt7"},
      {{"thumbnail", foreign, out}, 2, "fremd.vlt7"},
      {{"thumbnail", in, dir.filePath("fehlt/x.png")}, 3, "x.png"},
  };
  for (const TCase& c : cases) {
    const TThumbnailRun run = RunThumbnailCli(c.Arguments);
    EXPECT_EQ(run.Exit, c.Exit) << c.Arguments.join(' ').toStdString();
    EXPECT_TRUE(run.Err.contains(QLatin1String(c.Says))) << run.Err.toStdString();
  }
  // No case, not even the ones refused late, leaves x.png behind.
  EXPECT_FALSE(QFile::exists(out));
}

TEST(Thumbnail, TheHelpAndTheVersionTellOfIt) {
  const TThumbnailRun version = RunThumbnailCli({"--version"});
  EXPECT_EQ(version.Exit, 0);
  // The version output is exactly one line, the program name, the product in parentheses and a
  // major.minor number.
  EXPECT_TRUE(
      QRegularExpression(R"(^velto-cli \(Velto\) \d+\.\d+\n$)").match(version.Out).hasMatch())
      << version.Out.toStdString();
  for (const char* language : {"de", "en", "fr"}) {
    QString out;
    QTextStream stream(&out);
    // RunCli is called here with only the output stream, and each of the three languages must name
    // the thumbnail command and --version in its help.
    EXPECT_EQ(RunCli({"--lang", language, "--help"}, &stream), 0);
    stream.flush();
    EXPECT_TRUE(out.contains("thumbnail ")) << language;
    EXPECT_TRUE(out.contains("--version")) << language;
  }
}
} // namespace
