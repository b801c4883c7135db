// SPDX-License-Identifier: GPL-3.0-or-later
#include "../document/DocumentBuilder.h"
#include "../elements/DimensionRecords.h"
#include "../elements/InkSupport.h"
#include "../elements/TextRectRecords.h"

#include "CliCommands.h"
#include "DocumentFileIO.h"
#include "Element.h"
#include "Polyline.h"
#include "SafeFileWriter.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Exit code of one in-process run plus everything it wrote to its output and error streams, kept
// as strings so the tests can search or compare them.
struct CliRun {
  int Exit;
  QString Out, Err;
};

// Runs the command-line entry point with string-backed streams instead of the console. Both
// streams are flushed before their strings are copied; QTextStream buffers, so without the flush
// the strings could still be empty or cut short. When languageFile is left empty,
// WithoutTheOptionTheLanguageFileDecides shows that the messages come out in German.
CliRun RunTool(const QStringList& arguments, const QString& languageFile = {}) {
  QString out, err;
  QTextStream o(&out), e(&err);
  const int exit = RunCli(arguments, &o, &e, languageFile);
  o.flush();
  e.flush();
  return {exit, out, err};
}

// An old-format document with one page holding two polyline records and one record of the legacy
// line kind. After conversion the page counts three polylines, so the legacy line is carried over
// as a polyline.
QByteArray Version50Document() {
  const QByteArray wire =
      QByteArray(1, char(ekPolyline)) +
      RecordBuilder().Common().Points({{0, 0}, {10, 10}}).I32(0xFF).U8(0).Bytes();
  const QByteArray line =
      QByteArray(1, char(ekLinie)) + RecordBuilder().Common().F32(0).F32(0).F32(5).F32(5).Bytes();
  return DocumentBuilder(50)
      .I32(0)
      .I32(0)
      .Page("Alt", 2, 3, wire + wire + line)
      .Switches(false, true)
      .Bytes();
}

// Converts the old document, then checks the start of the result and lets info describe both
// files. Info on the input still reports version 50 afterwards, so convert leaves its input as it
// was.
TEST(Cli, ConvertWritesACurrentDocumentAndInfoDescribesIt) {
  QTemporaryDir dir;
  const QString in = dir.filePath("alt.vlt"), out = dir.filePath("neu.vlt7");
  ASSERT_TRUE(WriteFileSafely(in, Version50Document(), false));
  const CliRun convert = RunTool({"--lang", "en", "convert", in, out});
  EXPECT_EQ(convert.Exit, 0) << convert.Err.toStdString();
  QFile written(out);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // Only the first eight bytes are compared. The page-file and library-page cases expect the same
  // start for their converted files.
  EXPECT_EQ(written.read(8), QByteArray("\x07VELTO70"));

  const CliRun info = RunTool({"--lang", "en", "info", out});
  EXPECT_EQ(info.Exit, 0);
  EXPECT_TRUE(info.Out.contains("Version: 70")) << info.Out.toStdString();
  EXPECT_TRUE(info.Out.contains("\"Alt\" 297 x 210 mm, 3 elements"));
  EXPECT_TRUE(info.Out.contains("polyline (4): 3")); // the legacy line became a polyline
  // The option is also accepted joined to its value with an equals sign.
  EXPECT_TRUE(RunTool({"--lang=en", "info", in}).Out.contains("Version: 50"));
}

// A page file of version 60: variables before and switches after its one page.
QByteArray Version60PageFile() {
  // Unlike the record in Version50Document, this polyline record has three more trailing fields.
  // Info must still count two elements for the page, so the reader has to accept them for version
  // 60.
  const QByteArray wire = QByteArray(1, char(ekPolyline)) + RecordBuilder()
                                                                .Common()
                                                                .Points({{0, 0}, {10, 10}})
                                                                .I32(0xFF)
                                                                .U8(0)
                                                                .U8(1)
                                                                .U8(2)
                                                                .I32(2)
                                                                .Bytes();
  // The single variable entry is read back after conversion as the name Projekt with the value
  // Netzteil, so it has to survive the round trip.
  return DocumentBuilder(60)
      .Variables({"Projekt|Netzteil"})
      .I32(0)
      .I32(0)
      .Page("Netz", 5, 2, wire + wire)
      .Switches(false, false)
      .Bytes();
}

// A library page holding one line.
QByteArray LibraryPage() {
  // Written by the current writer with the Library variant, so info reports version 70 for it even
  // before conversion.
  TDocument document;
  TPageData& page = document.AddPage(QStringLiteral("Sensoren"));
  auto line = std::make_unique<TPolyline>();
  line->Points = {{0, 0}, {100, 0}};
  page.Elements.push_back(std::move(line));
  return WriteDocumentBytes(document, TFileVariant::Library);
}

// A form sheet of version 40: nothing but its element list.
QByteArray Version40FormSheet() {
  const QByteArray line =
      QByteArray(1, char(ekLinie)) + RecordBuilder().Common().F32(0).F32(0).F32(5).F32(5).Bytes();
  // One leading integer and then two line records; info must report them as two elements on the
  // form sheet.
  return RecordBuilder().I32(1).Bytes() + line + line;
}

// Each kind of file is converted to a file of the same kind. Info reports the same contents line
// before and after; the version line is the only one that changes, to 70.
TEST(Cli, PageFilesAndFormSheetsConvertToTheirOwnKind) {
  QTemporaryDir dir;
  struct Case {
    const char* In;
    QByteArray Bytes;
    const char* Out;
    QByteArray Start;
    const char* Kind;
    const char* Version;
    const char* Contents;
  };
  // Start is the prefix each converted file must begin with. Page files and library pages share
  // one start, while the form sheet keeps a different four-byte start. The library's contents line
  // ends in a newline so that "1 element" cannot be matched by a line reading "1 elements".
  const Case cases[] = {
      {"alt.blt", Version60PageFile(), "neu.blt", QByteArray("\x07VELTO70"), "Kind: page file",
       "Version: 60", "\"Netz\" 297 x 210 mm, 2 elements"},
      {"alt.LIB", LibraryPage(), "neu.lib", QByteArray("\x07VELTO70"), "Kind: library page",
       "Version: 70", "\"Sensoren\" 297 x 210 mm, 1 element\n"},
      {"alt.sbk", Version40FormSheet(), "neu.sbk", QByteArray::fromHex("BAFFFFFF"),
       "Kind: form sheet", "Version: 40", "Form sheet: 2 elements"},
  };
  for (const Case& c : cases) {
    // Names the input in every failure message raised inside this iteration, so a failing case is
    // identifiable.
    SCOPED_TRACE(c.In);
    const QString in = dir.filePath(c.In), out = dir.filePath(c.Out);
    ASSERT_TRUE(WriteFileSafely(in, c.Bytes, false));
    const CliRun convert = RunTool({"--lang", "en", "convert", in, out});
    EXPECT_EQ(convert.Exit, 0) << convert.Err.toStdString();
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Reads only as many bytes as the expected prefix holds.
    EXPECT_EQ(written.read(c.Start.size()), c.Start);

    const CliRun before = RunTool({"--lang", "en", "info", in});
    EXPECT_EQ(before.Exit, 0) << before.Err.toStdString();
    EXPECT_TRUE(before.Out.contains(c.Kind)) << before.Out.toStdString();
    EXPECT_TRUE(before.Out.contains(c.Version));
    EXPECT_TRUE(before.Out.contains(c.Contents));
    const CliRun after = RunTool({"--lang", "en", "info", out});
    EXPECT_TRUE(after.Out.contains("Version: 70")) << after.Out.toStdString();
    EXPECT_TRUE(after.Out.contains(c.Contents));
  }
  // The converted page file keeps the variables it carried.
  TDocument document;
  // A false result is what AppendPageFile gives here when the converted page file loads.
  ASSERT_FALSE(AppendPageFile(dir.filePath("neu.blt"), document));
  EXPECT_EQ(document.UserVariables.Find("Projekt")->Value, QStringLiteral("Netzteil"));
  // With German messages the same file is labelled as a Blattdatei.
  EXPECT_TRUE(
      RunTool({"--lang", "de", "info", dir.filePath("neu.blt")}).Out.contains("Art: Blattdatei"));
}

// The header is built with a different program name. Convert must fail with exit 2, name the file
// in its message and create no output file.
TEST(Cli, APageFileOfAnotherProgramIsReportedByName) {
  QTemporaryDir dir;
  const QString foreign = dir.filePath("fremd.blt");
  ASSERT_TRUE(WriteFileSafely(foreign, DocumentBuilder(70, "ANDERS").I32(0).Bytes(), false));
  const CliRun run = RunTool({"--lang", "en", "convert", foreign, dir.filePath("x.blt")});
  EXPECT_EQ(run.Exit, 2);
  EXPECT_TRUE(run.Err.contains("fremd.blt")) << run.Err.toStdString();
  EXPECT_FALSE(QFile::exists(dir.filePath("x.blt")));
}

// The exit codes these cases establish: 0 on success, 1 for wrong arguments, 2 when the input
// cannot be read (damaged or missing) and 3 when the output cannot be written.
TEST(Cli, ExitCodesAndMessagesNameTheFile) {
  QTemporaryDir dir;
  const QString bad = dir.filePath("kaputt.vlt7");
  // The valid document cut to its first 40 bytes is a damaged input. No --lang is given here, and
  // the message must still contain the full path.
  ASSERT_TRUE(WriteFileSafely(bad, Version50Document().left(40), false));
  const CliRun damaged = RunTool({"convert", bad, dir.filePath("x.vlt7")});
  EXPECT_EQ(damaged.Exit, 2);
  EXPECT_TRUE(damaged.Err.contains(bad));
  EXPECT_FALSE(QFile::exists(dir.filePath("x.vlt7")));

  const QString good = dir.filePath("gut.vlt");
  ASSERT_TRUE(WriteFileSafely(good, Version50Document(), false));
  // The input is fine, but the output lies in a directory that does not exist, so the write fails
  // with 3 rather than 2.
  EXPECT_EQ(RunTool({"convert", good, dir.filePath("fehlt/x.vlt7")}).Exit, 3);
  EXPECT_EQ(RunTool({"info", dir.filePath("fehlt.vlt7")}).Exit, 2);
  // No arguments at all count as a wrong argument.
  EXPECT_EQ(RunTool({}).Exit, 1);
  // A wrong argument is followed by one line of usage, so that the reason stays in sight.
  const CliRun wrong = RunTool({"--lang", "en", "frobnicate"});
  EXPECT_EQ(wrong.Exit, 1);
  // Empty parts are dropped, so exactly these two lines must appear and nothing else.
  EXPECT_EQ(wrong.Err.split(u'\n', Qt::SkipEmptyParts),
            QStringList({"velto-cli: unknown command \"frobnicate\"",
                         "Usage: velto-cli [--lang de|en|fr] COMMAND [ARGUMENTS]; velto-cli --help "
                         "lists the commands."}));
  // The help ends with the options and exit codes, after the commands of every area.
  const CliRun help = RunTool({"--lang", "en", "--help"});
  EXPECT_EQ(help.Exit, 0);
  EXPECT_TRUE(help.Out.contains("convert IN OUT"));
  // If "Exit codes:" were absent, indexOf would give -1 and every less-than check below would
  // fail.
  const qsizetype exitCodes = help.Out.indexOf("Exit codes:");
  for (const char* command : {"  bom IN", "  export FORMAT", "  print IN", "  thumbnail", "  info"})
    EXPECT_LT(help.Out.indexOf(command), exitCodes) << command;
  // Checked on its own because a command missing from the help also gives -1, and -1 passes the
  // less-than check above.
  EXPECT_GT(help.Out.indexOf("  bom IN"), 0);
}
// The German message keeps the English reason "the file does not exist" after the translated
// sentence, and the whole text is compared exactly.
TEST(Cli, MessagesFollowTheLanguageOption) {
  QTemporaryDir dir;
  const QString missing = dir.filePath("fehlt.vlt7");
  EXPECT_EQ(RunTool({"--lang", "de", "info", missing}).Err,
            QStringLiteral("velto-cli: Die Datei \"%1\" kann nicht gelesen werden. ").arg(missing) +
                "the file does not exist\n");
  // The uppercase value FR is accepted as French. Only the start is compared here, so the reason
  // that follows may read anything.
  EXPECT_TRUE(RunTool({"--lang", "FR", "info", missing})
                  .Err.startsWith(QStringLiteral("velto-cli: Le fichier \"%1\" n\u00b4a pas pu "
                                                 "\u00eatre lu.")
                                      .arg(missing)));

  const QString in = dir.filePath("alt.vlt");
  ASSERT_TRUE(WriteFileSafely(in, Version50Document(), false));
  const CliRun german = RunTool({"--lang", "de", "info", in});
  // Labels and words follow the language, and so does typography: the French lines put a space
  // before the colon.
  EXPECT_TRUE(german.Out.contains("Bl\u00e4tter: 1 (aktuell 1)")) << german.Out.toStdString();
  EXPECT_TRUE(german.Out.contains("\"Alt\" 297 x 210 mm, 3 Elemente"));
  const CliRun french = RunTool({"--lang=fr", "info", in});
  EXPECT_TRUE(french.Out.contains("Pages : 1 (actuelle 1)")) << french.Out.toStdString();
  EXPECT_TRUE(french.Out.contains("Version : 50"));

  const CliRun help = RunTool({"--lang", "fr", "--help"});
  EXPECT_TRUE(help.Out.startsWith("Utilisation : velto-cli")) << help.Out.toStdString();
}

// With this INI file and no option, the messages come out in French. The later lines show that the
// option overrides the file, that a missing file falls back to German, and that the default file
// RunTool passes when none is given also yields German.
TEST(Cli, WithoutTheOptionTheLanguageFileDecides) {
  QTemporaryDir dir;
  const QString languageFile = dir.filePath("SPRACHE.INI");
  ASSERT_TRUE(WriteFileSafely(languageFile, "[Sprache]\r\nSprache=2\r\n", false));
  EXPECT_TRUE(RunTool({"frobnicate"}, languageFile).Err.startsWith("velto-cli: commande inconnue"));
  // The option wins over the file.
  EXPECT_TRUE(RunTool({"--lang", "en", "frobnicate"}, languageFile)
                  .Err.startsWith("velto-cli: unknown command \"frobnicate\""));
  // No file at all: German.
  EXPECT_TRUE(RunTool({"frobnicate"}, dir.filePath("fehlt.ini"))
                  .Err.startsWith("velto-cli: unbekannter Befehl \"frobnicate\""));
  // The language file the program ships selects German.
  EXPECT_TRUE(RunTool({}).Err.startsWith("velto-cli: kein Befehl angegeben"));
}

// An unsupported value, a missing value and an empty joined value are all exit 1. The complaint is
// in German because no usable language was given and the default file selects German.
TEST(Cli, AWrongLanguageOptionIsAWrongArgument) {
  for (const QStringList& arguments :
       {QStringList{"--lang", "es", "--help"}, QStringList{"--lang"}, QStringList{"--lang="}}) {
    const CliRun run = RunTool(arguments);
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE(run.Err.startsWith("velto-cli: --lang braucht de, en oder fr"))
        << run.Err.toStdString();
  }
  // The option belongs before the command.
  EXPECT_EQ(RunTool({"--help", "--lang", "en"}).Exit, 0);
  // Placed after the command, the option is not taken as the language option and info fails with
  // exit 1. Placed after --help (line above), it does not stop the help from succeeding.
  EXPECT_EQ(RunTool({"info", "--lang", "en"}).Exit, 1);
}

// Builds a text whose box is the axis-aligned rectangle from topLeft, with corners in the order
// top-left, top-right, bottom-right, bottom-left. The text height is the height truncated to an
// integer. For example, Label("GND", {1700, 100}, 300, 100) gives corners (1700,100), (2000,100),
// (2000,200) and (1700,200), and a height of 100.
TextFields Label(const char* text, TFloatPoint topLeft, float width, float height) {
  TextFields f;
  f.Text = text;
  f.Height = static_cast<int32_t>(height);
  f.Box = {{topLeft,
            {topLeft.X + width, topLeft.Y},
            {topLeft.X + width, topLeft.Y + height},
            {topLeft.X, topLeft.Y + height}}};
  return f;
}

// A document whose first page holds a text, a contact, a group and a component, each in its
// own quarter of the page; the second page is empty.
QByteArray KindsDocument() {
  // Coordinates are in page units. RenderDrawsThePageWhereItsElementsAre expects each element at
  // half these values at zoom 0.5: this text's box at (100,100), 600 by 150, becomes (50,50), 300
  // by 75.
  const QByteArray text = Element(ekText, TextRecord(70, Label("Netzteil", {100, 100}, 600, 150)));
  const QByteArray contact =
      Element(ekKontakt, TextRecord(70, Label("GND", {1700, 100}, 300, 100)) +
                             RecordBuilder().Sized("Pin 1").Bytes());
  // The group's line and text are nested elements. Info counts them in its per-kind totals, which
  // is why it reports two texts and two polylines rather than one of each.
  const QByteArray group = Element(
      ekGruppe,
      GroupRecord({Element(ekPolyline, PolylineRecord(70, {100, 1200}, {900, 1200})),
                   Element(ekText, TextRecord(70, Label("Gruppe", {100, 1300}, 400, 100)))}));
  // The component's texts are fields of its record rather than elements, so the page holds four
  // elements. Its body polyline is the second polyline info counts.
  ComponentFields component;
  component.Body = {Element(ekPolyline, PolylineRecord(70, {1700, 1300}, {2500, 1300}))};
  component.IdentifierText = Label("R1", {1700, 1400}, 200, 100);
  component.IdentifierText.WithShownText = true;
  component.IdentifierText.ShownText = "R1";
  component.ValueText = Label("10k", {2100, 1400}, 300, 100);
  return DocumentBuilder(70)
      .Variables({})
      .Switches(false, true)
      .I32(0)
      .I32(1)
      .Page("Alle", 5, 4,
            text + contact + group + Element(ekBauteil, ComponentRecord(70, component)))
      .Page("Leer", 5)
      .Bytes();
}

// The page is 297 by 210 mm, which is 2970 by 2100 units. Zoom 1 gives one pixel per unit, so zoom
// 0.5 gives 1485 by 1050 pixels.
TEST(Cli, RenderDrawsThePageWhereItsElementsAre) {
  QTemporaryDir dir;
  const QString in = dir.filePath("alle.vlt7"), out = dir.filePath("alle.png");
  ASSERT_TRUE(WriteFileSafely(in, KindsDocument(), false));
  const CliRun run = RunTool({"render", in, out, "--zoom", "0.5"});
  ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
  const QImage image(out);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(1485, 1050));
  // Each element inks its own place at half a pixel per unit, and nothing else is drawn.
  const QRect places[] = {{50, 50, 300, 75},     // the text
                          {850, 50, 150, 50},    // the contact
                          {50, 600, 400, 100},   // the group's line and text
                          {850, 650, 400, 100}}; // the component's line and texts
  int inked = 0;
  for (QRect place : places) {
    // Widened by three pixels on every side for antialiased edges and pen widths. Even widened,
    // the four places do not overlap, so no ink is counted twice in the sum.
    place.adjust(-3, -3, 3, 3); // smoothed edges and pen widths
    EXPECT_GT(InkCount(image, place), 200) << place.x() << "," << place.y();
    inked += InkCount(image, place);
  }
  // The whole image's ink equals the sum over the four places, so nothing is drawn outside them.
  EXPECT_EQ(InkCount(image, image.rect()), inked);

  // The empty second page is white; by default the current (first) page is drawn at zoom 1.
  ASSERT_EQ(RunTool({"render", in, out, "--page", "2"}).Exit, 0);
  // An empty ink rectangle means the image holds no ink at all.
  EXPECT_TRUE(InkBounds(QImage(out)).isEmpty());
  // With --grid the grid shows across the whole page, as on screen.
  ASSERT_EQ(RunTool({"render", in, out, "--page", "2", "--grid"}).Exit, 0);
  const QRect grid = InkBounds(QImage(out));
  // The grid reaches across nearly the full 2970 by 2100 image drawn at the default zoom 1.
  EXPECT_GT(grid.width(), 2900);
  EXPECT_GT(grid.height(), 2000);
  ASSERT_EQ(RunTool({"render", in, out}).Exit, 0);
  // Without --page or --zoom the result is the full page at one pixel per unit.
  EXPECT_EQ(QImage(out).size(), QSize(2970, 2100));

  const CliRun info = RunTool({"--lang", "en", "info", in});
  // Info says that its totals include the nested elements.
  EXPECT_TRUE(info.Out.contains("inside groups and component bodies")) << info.Out.toStdString();
  EXPECT_TRUE(info.Out.contains("text (3): 2"));
  EXPECT_TRUE(info.Out.contains("polyline (4): 2"));
  EXPECT_TRUE(info.Out.contains("\"Alle\" 297 x 210 mm, 4 elements"));
}

TEST(Cli, RenderMeasuresDimensionsWithThePagesScale) {
  // 400 units are 40 mm on paper; the page's scale of 2.5 makes them 100.
  DimensionFields dimension;
  // At zoom 1 the points lie at pixels x 100 and 500, so the value is centred at (100 + 500) / 2 =
  // 300.
  dimension.P1 = {100, 300};
  dimension.P2 = {500, 300};
  dimension.Offset = 0;
  dimension.UpperTolText.Text = "";
  dimension.Prefix = dimension.Suffix = "";
  dimension.Factor = 10;
  TextRectFields textRect;
  textRect.Corners = {{{1500, 1000}, {2500, 1000}, {2500, 1400}, {1500, 1400}}};
  const QByteArray elements = Element(ekBemassung, DimensionRecord(70, dimension)) +
                              Element(ekTextRect, TextRectRecord(70, textRect));
  QTemporaryDir dir;
  const QString in = dir.filePath("mass.vlt7"), out = dir.filePath("mass.png");
  ASSERT_TRUE(WriteFileSafely(in,
                              DocumentBuilder(70)
                                  .Variables({})
                                  .Switches(false, true)
                                  .I32(0)
                                  .I32(0)
                                  .Page("M", 5, 2, elements)
                                  .Bytes(),
                              false));
  ASSERT_EQ(RunTool({"render", in, out}).Exit, 0);
  const QImage image(out);
  // The value's three digits in their band above the line, between the extension lines and
  // centred; "40" would be two digits, some 31 pixels, wide.
  const QRect value = InkBounds(image.copy(150, 262, 300, 32)).translated(150, 262);
  EXPECT_GT(value.width(), 38) << value.width();
  EXPECT_NEAR(value.center().x(), 300, 4);
  // The text rectangle inks its box and nothing beyond it.
  const QRect box(1500, 1000, 1001, 401);
  EXPECT_GT(InkCount(image, box), 500);
  // The region x 1000 to 2969, over the full height, lies clear of the dimension. Its ink must
  // equal the box's ink, so the text rectangle draws nothing outside its box.
  EXPECT_EQ(InkCount(image, QRect(1000, 0, 1970, 2100)), InkCount(image, box));

  const CliRun info = RunTool({"--lang", "en", "info", in});
  EXPECT_TRUE(info.Out.contains("text rectangle (10): 1")) << info.Out.toStdString();
  EXPECT_TRUE(info.Out.contains("dimension (14): 1"));
}

TEST(Cli, RenderRefusesWhatItCannotDo) {
  QTemporaryDir dir;
  const QString in = dir.filePath("alle.vlt7"), out = dir.filePath("x.png");
  ASSERT_TRUE(WriteFileSafely(in, KindsDocument(), false));
  struct TCase {
    QStringList Arguments;
    int Exit;
    const char* Says;
  };
  // Exit 1 is for argument errors, 2 for an unreadable input and 3 for an unwritable output. Says
  // is a part of the message that must appear. Zoom 30 would make the page 89100 by 63000 pixels,
  // so it is refused with a request for a smaller zoom.
  const TCase cases[] = {
      {{"render", in}, 1, "input and an output"},
      {{"render", in, out, "--page", "3"}, 1, "no page 3"},
      {{"render", in, out, "--page", "0"}, 1, "the page \"0\""},
      {{"render", in, out, "--zoom", "0"}, 1, "the zoom \"0\""},
      {{"render", in, out, "--zoom", "zwei"}, 1, "the zoom"},
      {{"render", in, out, "--zoom", "30"}, 1, "smaller zoom"},
      {{"render", in, out, "--zoom"}, 1, "needs a value"},
      {{"render", in, out, "--farbe", "rot"}, 1, "unknown option"},
      {{"render", dir.filePath("fehlt.vlt7"), out}, 2, "fehlt.vlt7"},
      {{"render", in, dir.filePath("fehlt/x.png")}, 3, "x.png"},
  };
  for (const TCase& c : cases) {
    const CliRun run = RunTool(QStringList{"--lang", "en"} + c.Arguments);
    EXPECT_EQ(run.Exit, c.Exit) << c.Arguments.join(' ').toStdString();
    EXPECT_TRUE(run.Err.contains(QLatin1String(c.Says))) << run.Err.toStdString();
  }
  // None of the refused runs may leave the output file behind.
  EXPECT_FALSE(QFile::exists(out));
  EXPECT_TRUE(
      RunTool({"--lang", "en", "--help"}).Out.contains("render IN OUT.png [--page N] [--zoom Z]"));
}

// Without --zoom, the largest zoom up to 1 that fits is chosen: 0.81 turns 11890 by 8410 into 9631
// by 6812 pixels. The choice is reported on the error stream even though the exit code is 0, and
// the German message writes the zoom with a decimal comma.
TEST(Cli, RenderWithoutAZoomFitsALargePageAndSaysSo) {
  QTemporaryDir dir;
  const QString in = dir.filePath("a0.vlt7"), out = dir.filePath("a0.png");
  // An A0 page lying, 11890 x 8410 pixels at zoom 1: more than a picture may have.
  TDocument document;
  TPageData& page = document.AddPage(QStringLiteral("A0"));
  page.Width = 1189;
  page.Height = 841;
  // A false result is what SaveDocumentFile gives here when the file is saved.
  ASSERT_FALSE(SaveDocumentFile(in, document, TFileVariant::Document, true));
  const CliRun run = RunTool({"--lang", "de", "render", in, out});
  ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
  EXPECT_EQ(run.Err,
            "velto-cli: Blatt 1 wird mit Zoom 0,81 gezeichnet, dem gr\u00f6\u00dften bis 1, "
            "bei dem es in ein Bild passt\n");
  // Read from its header: the picture is larger than Qt decodes by default.
  EXPECT_EQ(QImageReader(out).size(), QSize(9631, 6812));
  // A zoom asked for is kept, or refused.
  const CliRun asked = RunTool({"--lang", "en", "render", in, out, "--zoom", "1"});
  // An explicit zoom is never lowered: zoom 1 does not fit, so the run fails with 1.
  EXPECT_EQ(asked.Exit, 1);
  EXPECT_TRUE(asked.Err.contains("choose a smaller zoom")) << asked.Err.toStdString();
}

// The output name contains a space. The SVG title is taken from that name without its extension,
// which differs from the page's own name "Alle".
TEST(Cli, ExportWritesAPageAsSvg) {
  QTemporaryDir dir;
  const QString in = dir.filePath("alle.vlt7"), out = dir.filePath("Alle Elemente.svg");
  ASSERT_TRUE(WriteFileSafely(in, KindsDocument(), false));
  const CliRun run = RunTool({"export", "svg", in, out, "--page", "1"});
  ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
  QFile written(out);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray svg = written.readAll();
  EXPECT_TRUE(svg.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"));
  // The size is given in millimetres and the viewBox in page units, ten units per millimetre, so
  // drawing coordinates stay in page units. Lines end in CRLF.
  EXPECT_TRUE(svg.contains("width=\"297.0mm\" height=\"210.0mm\" viewBox=\"0 0 2970 "
                           "2100\">\r\n<title>Alle Elemente</title>"));
  for (const char* text :
       {">Netzteil</text>", ">GND</text>", ">Gruppe</text>", ">R1</text>", ">10k</text>"})
    EXPECT_TRUE(svg.contains(text)) << text;
  // Exactly two polylines are drawn: the group's line and the component's body. The texts appear
  // as text elements.
  EXPECT_EQ(svg.count("<polyline "), 2);

  // The empty second page has no shapes; the format may be given in capitals.
  ASSERT_EQ(RunTool({"export", "SVG", in, out, "--page", "2"}).Exit, 0);
  QFile empty(out);
  ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
  // The file of an empty page ends directly after its definitions.
  EXPECT_TRUE(empty.readAll().endsWith("</defs>\r\n</svg>\r\n"));
}

TEST(Cli, ExportRefusesWhatItCannotDo) {
  QTemporaryDir dir;
  const QString in = dir.filePath("alle.vlt7"), out = dir.filePath("x.svg");
  ASSERT_TRUE(WriteFileSafely(in, KindsDocument(), false));
  struct TCase {
    QStringList Arguments;
    int Exit;
    const char* Says;
  };
  // --zoom belongs to render, not export. --area, --dpi and --bw are checked per format: 10 and
  // 1201 are both refused as resolutions, and --bw is refused for jpg. Asking for the elements'
  // area of the empty page fails with 2, not 1.
  const TCase cases[] = {
      {{"export"}, 1, "export needs a picture format, an input and an output file"},
      {{"export", "tiff", in, out}, 1, "unknown picture format \"tiff\""},
      {{"export", "svg", in}, 1, "export needs a picture format, an input and an output file"},
      {{"export", "svg", in, out, "--page", "3"}, 1, "no page 3"},
      {{"export", "svg", in, out, "--page", "x"}, 1, "the page \"x\""},
      {{"export", "svg", in, out, "--page"}, 1, "--page needs a value"},
      {{"export", "svg", in, out, "--zoom", "2"}, 1, "unknown option \"--zoom\""},
      {{"export", "png", in, out, "--area", "selection"}, 1, "the area \"selection\""},
      {{"export", "png", in, out, "--dpi", "10"}, 1, "the resolution \"10\""},
      {{"export", "png", in, out, "--dpi", "1201"}, 1, "the resolution \"1201\""},
      {{"export", "jpg", in, out, "--bw"}, 1, "--bw is for bmp and png only"},
      {{"export", "png", in, out, "--page", "2", "--area", "elements"},
       2,
       "page 2 has no elements"},
      {{"export", "svg", dir.filePath("fehlt.vlt7"), out}, 2, "fehlt.vlt7"},
      {{"export", "svg", in, dir.filePath("fehlt/x.svg")}, 3, "x.svg"},
  };
  for (const TCase& c : cases) {
    const CliRun run = RunTool(QStringList{"--lang", "en"} + c.Arguments);
    EXPECT_EQ(run.Exit, c.Exit) << c.Arguments.join(' ').toStdString();
    EXPECT_TRUE(run.Err.contains(QLatin1String(c.Says))) << run.Err.toStdString();
  }
  // No refused run may leave the output file behind.
  EXPECT_FALSE(QFile::exists(out));
  // The short name tif is not accepted either. The German and French messages name it as given.
  EXPECT_TRUE(RunTool({"--lang", "de", "export", "tif", in, out})
                  .Err.startsWith("velto-cli: unbekanntes Bildformat \"tif\""));
  EXPECT_TRUE(RunTool({"--lang", "fr", "export", "tif", in, out})
                  .Err.startsWith(u"velto-cli: format d\u00b4image inconnu \"tif\""_s));
  // The help tells of the command in every language.
  const char* usage = "export FORMAT %1 [--page N] [--area page|elements] [--dpi D] [--bw]";
  // The usage line is the same in every language apart from the translated placeholders for the
  // input and the output.
  EXPECT_TRUE(RunTool({"--lang", "en", "--help"}).Out.contains(QString(usage).arg("IN OUT")));
  EXPECT_TRUE(RunTool({"--lang", "de", "--help"}).Out.contains(QString(usage).arg("EIN AUS")));
  EXPECT_TRUE(RunTool({"--lang", "fr", "--help"})
                  .Out.contains(QString(usage).arg(u"ENTR\u00c9E SORTIE"_s)));
}
} // namespace
