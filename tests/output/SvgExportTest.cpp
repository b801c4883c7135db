// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/ElementTestSupport.h"

#include "Bauteil.h"
#include "Bezier.h"
#include "Gruppe.h"
#include "Kontakt.h"
#include "Kreis.h"
#include "Loetpunkt.h"
#include "PageData.h"
#include "PixelBitmap.h"
#include "Polygon.h"
#include "Polyline.h"
#include "Rechteck.h"
#include "SafeFileWriter.h"
#include "SvgExport.h"
#include "Text.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {
using SvgExport = ElementTest;

constexpr int PrologueLines = 16;

// Splits at '\n' and drops the last byte of each piece, so the file must end every line with
// "\r\n". Example: "a\r\nb\r\n" gives "a\r", "b\r" and an empty piece, then "a" and "b" once the
// empty piece is removed. A document without a final line end would lose its last real line here.
QList<QByteArray> Lines(const QByteArray& document) {
  QList<QByteArray> lines = document.split('\n');
  for (QByteArray& line : lines)
    line.chop(1);     // the carriage return
  lines.removeLast(); // after the last line end
  return lines;
}

// The tests that follow take a dot to cover 6 units around its centre, and it is written as circle
// r="6".
TElementPtr Dot(TFloatPoint centre) {
  auto dot = std::make_unique<TLoetpunkt>();
  dot->Centre = centre;
  return dot;
}

TElementPtr Wire(TFloatPoint a, TFloatPoint b) {
  auto wire = std::make_unique<TPolyline>();
  wire->Points = {a, b};
  return wire;
}

// The viewBox counts tenths of a millimetre: 297.0 mm is 2970 units. The title is the file name
// without folder and extension.
TEST_F(SvgExport, AnEmptyPageIsThePrologueAndTheClosingLine) {
  TPageData page;
  QTemporaryDir dir;
  const QString file = dir.filePath("Leeres Blatt.svg");
  ASSERT_TRUE(ExportSvg(page, TExportArea::WholePage, file));
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = Lines(written.readAll());
  // A page without elements gives no element lines: only the prologue and "</svg>".
  ASSERT_EQ(lines.size(), PrologueLines + 1);
  EXPECT_EQ(lines[4], "width=\"297.0mm\" height=\"210.0mm\" viewBox=\"0 0 2970 2100\">");
  EXPECT_EQ(lines[5], "<title>Leeres Blatt</title>");
  EXPECT_EQ(lines.last(), "</svg>");
}

TEST_F(SvgExport, TheWholePageIsWrittenWhereItLies) {
  TPageData page;
  page.Width = 100;
  page.Height = 50;
  page.Elements.push_back(Dot({100, 200}));
  page.Elements.push_back(Wire({300, 400}, {500, 450}));
  // The origin {0, 0} leaves every coordinate as it is. The width and height here are in units,
  // and 1000 x 500 units is 100.0 x 50.0 mm. False is the flag that the selection test below sets
  // to true.
  const QList<QByteArray> lines = Lines(SvgDocument(page, "p", {0, 0}, false, 1000, 500));
  ASSERT_EQ(lines.size(), PrologueLines + 3);
  EXPECT_EQ(lines[4], "width=\"100.0mm\" height=\"50.0mm\" viewBox=\"0 0 1000 500\">");
  // Circle centres are written without decimals, and polyline points with two.
  EXPECT_TRUE(lines[16].startsWith("<circle cx=\"100\" cy=\"200\" "));
  EXPECT_TRUE(lines[17].startsWith("<polyline points=\"300.00 400.00 500.00 450.00\" "));
  EXPECT_EQ(ExportFrame(page, TExportArea::WholePage).Width, 1000);
  EXPECT_EQ(ExportFrame(page, TExportArea::WholePage).Height, 500);
}

TEST_F(SvgExport, ElementsAreShiftedToAMarginOfFourMillimetres) {
  TPageData page;
  page.Elements.push_back(Dot({100, 200})); // from (94, 194) to (106, 206)
  page.Elements.push_back(Wire({300, 400}, {500, 450.5f}));
  page.Elements.push_back(Wire({1000, 1000}, {1100, 1000}));
  page.Elements[1]->SetSelected(true);

  // All elements: the box from (94, 194) to (1100, 1000), 80 units larger.
  const TExportFrame all = ExportFrame(page, TExportArea::AllElements);
  // The box runs from (94, 194) to (1100, 1000), and the margin is 40 units (4 mm). So the origin
  // is (94 - 40, 194 - 40) = (54, 154), the width is 1006 + 80 = 1086 and the height is 806 + 80 =
  // 886.
  EXPECT_EQ(all.Origin, (TFloatPoint{54, 154}));
  EXPECT_EQ(all.Width, 1006 + 80);
  EXPECT_EQ(all.Height, 806 + 80);
  QList<QByteArray> lines = Lines(SvgDocument(page, "p", all.Origin, false, 1086, 886));
  ASSERT_EQ(lines.size(), PrologueLines + 4);
  EXPECT_EQ(lines[4], "width=\"108.6mm\" height=\"88.6mm\" viewBox=\"0 0 1086 886\">");
  // Each coordinate has the origin subtracted: 100 - 54 = 46 and 200 - 154 = 46.
  EXPECT_TRUE(lines[16].startsWith("<circle cx=\"46\" cy=\"46\" r=\"6\" "));
  // 300 - 54 = 246, 400 - 154 = 246, 500 - 54 = 446 and 450.5 - 154 = 296.5, so the half unit is
  // kept.
  EXPECT_TRUE(lines[17].startsWith("<polyline points=\"246.00 246.00 446.00 296.50\" "));
  EXPECT_TRUE(lines[18].startsWith("<polyline points=\"946.00 846.00 1046.00 846.00\" "));

  // Only the selection: the wire alone starts at (40, 40).
  const TExportFrame selection = ExportFrame(page, TExportArea::SelectedElements);
  // Only the selected wire, from (300, 400) to (500, 450.5), counts here. Its origin is (260,
  // 360), its width 200 + 80 and its height 50.5 + 80 = 130.5, which is why the float comparison
  // is used.
  EXPECT_EQ(selection.Origin, (TFloatPoint{260, 360}));
  EXPECT_EQ(selection.Width, 280);
  EXPECT_FLOAT_EQ(selection.Height, 130.5);
  // The frame height of 130.5 is passed as 131. True limits the output to selected elements: one
  // element line follows the prologue.
  lines = Lines(SvgDocument(page, "p", selection.Origin, true, 280, 131));
  ASSERT_EQ(lines.size(), PrologueLines + 2);
  // 300 - 260 = 40, 400 - 360 = 40, 500 - 260 = 240 and 450.5 - 360 = 90.5.
  EXPECT_TRUE(lines[16].startsWith("<polyline points=\"40.00 40.00 240.00 90.50\" "));

  // The elements are back where they were.
  EXPECT_EQ(static_cast<TLoetpunkt&>(*page.Elements[0]).Centre, (TFloatPoint{100, 200}));
  // Building a document must leave the page's own coordinates untouched, for the selected wire as
  // well as for the others.
  EXPECT_EQ(static_cast<TPolyline&>(*page.Elements[1]).Points[1], (TFloatPoint{500, 450.5f}));
}

TEST_F(SvgExport, AFileThatCannotBeWrittenIsReportedAndLeavesNoFile) {
  TPageData page;
  page.Elements.push_back(Dot({10, 10}));
  QTemporaryDir dir;
  // The folder "fehlt" is never created, so the file cannot be opened. The export must return
  // false and fill in the reason.
  const QString file = dir.filePath("fehlt/bild.svg");
  QString why;
  EXPECT_FALSE(ExportSvg(page, TExportArea::WholePage, file, &why));
  EXPECT_FALSE(why.isEmpty());
  EXPECT_FALSE(QFile::exists(file));

  // An existing file is replaced whole; the title is the name without folder and extension.
  const QString existing = dir.filePath("R&D <1>.v2.svg");
  // A 5000-byte file already stands at this name. The shorter SVG must replace it whole, so its
  // last line is "</svg>" and no leftover 'x' follows.
  ASSERT_TRUE(WriteFileSafely(existing, QByteArray(5000, 'x'), false));
  ASSERT_TRUE(ExportSvg(page, TExportArea::AllElements, existing));
  QFile written(existing);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = Lines(written.readAll());
  // '&' and '<' are escaped in the title, and '>' is left as it is. Only ".svg" is removed, so
  // ".v2" stays in the title.
  EXPECT_EQ(lines[5], "<title>R&amp;D &#60;1>.v2</title>");
  // The dot at (10, 10) covers 12 units, and with the margin that is 12 + 80 = 92 units, or 9.2
  // mm.
  EXPECT_EQ(lines[4], "width=\"9.2mm\" height=\"9.2mm\" viewBox=\"0 0 92 92\">");
  EXPECT_EQ(lines.last(), "</svg>");
}

std::unique_ptr<TText> Label(const QString& text, TFloatPoint at) {
  auto label = std::make_unique<TText>(TTextFont{"Arial", 40, fsBold, 0x804020}, text);
  label->PlaceAt(at);
  return label;
}

// A page with one element of every kind that the file holds, and texts with the characters
// that markup and other programs are particular about.
TPageData EveryKindPage() {
  TPageData page;
  page.Elements.push_back(Wire({10, 10}, {200, 10}));
  auto polygon = std::make_unique<TPolygon>();
  polygon->Points = {{10, 50}, {100, 50}, {50, 120}};
  page.Elements.push_back(std::move(polygon));
  auto rectangle = std::make_unique<TRechteck>();
  rectangle->SetFromRect({300, 10, 400, 80});
  page.Elements.push_back(std::move(rectangle));
  auto circle = std::make_unique<TKreis>();
  circle->SetFromRect(500, 10, 600, 60);
  page.Elements.push_back(std::move(circle));
  auto curve = std::make_unique<TBezier>();
  curve->Points = {{10, 200}, {50, 150}, {100, 250}, {150, 200}};
  // This line end is drawn as a polygon, which the shape count below relies on.
  curve->EndEnd = 2;
  page.Elements.push_back(std::move(curve));
  page.Elements.push_back(Dot({300, 200}));
  auto bitmap = std::make_unique<TPixelBitmap>();
  // The bitmap has only corner points. The count below expects no image element for it.
  bitmap->Points = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  page.Elements.push_back(std::move(bitmap));
  page.Elements.push_back(Label(u"Größe 5 µF & 3 °C"_s, {10, 300}));
  // "]]>" and the control character U+0001 cannot stand as they are in XML text. The expected text
  // below has two spaces where U+0001 was, so the export drops that character.
  page.Elements.push_back(Label(u"10 € < 20 € ]]> \u0001 Ø©§"_s, {10, 400}));
  auto contact = std::make_unique<TKontakt>();
  contact->SetText("<GND>");
  page.Elements.push_back(std::move(contact));
  auto group = std::make_unique<TGruppe>();
  group->Children.push_back(Label("\"quoted\" 'text'", {10, 500}));
  page.Elements.push_back(std::move(group));
  auto component = std::make_unique<TBauteil>();
  component->Body.Children.push_back(Wire({400, 400}, {500, 400}));
  // Both texts of the component must reach the file, next to the wire in its body.
  component->IdentifierText.SetText("R&1");
  component->ValueText.SetText("4k7 Ω");
  page.Elements.push_back(std::move(component));
  return page;
}

TEST_F(SvgExport, EveryExportIsWellFormedAndKeepsItsTexts) {
  TPageData page = EveryKindPage();
  QTemporaryDir dir;
  const QString file = dir.filePath(u"Schaltplan Ä&Ö.svg"_s);
  // Both areas must give well-formed files. Only AllElements moves the coordinates to the margin.
  for (TExportArea area : {TExportArea::WholePage, TExportArea::AllElements}) {
    ASSERT_TRUE(ExportSvg(page, area, file));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&written);
    QString title, encoding;
    QStringList texts;
    QMap<QString, int> shapes;
    while (!xml.atEnd()) {
      xml.readNext();
      // The encoding comes from the XML declaration and is expected in lower case.
      if (xml.isStartDocument()) encoding = xml.documentEncoding().toString();
      if (!xml.isStartElement()) continue;
      const QString name = xml.name().toString();
      ++shapes[name];
      // readElementText returns the text with its escapes resolved. Comparing it with the strings
      // put in shows that escaping reverses exactly.
      if (name == u"title") title = xml.readElementText();
      if (name == u"text") texts << xml.readElementText();
    }
    // A parse error stops this pass and reports the reader's message and line.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " in line "
                                 << xml.lineNumber();
    EXPECT_EQ(encoding, "utf-8");
    EXPECT_EQ(title, u"Schaltplan Ä&Ö"_s);
    const QStringList expected = {u"Größe 5 µF & 3 °C"_s,
                                  u"10 € < 20 € ]]>  Ø©§"_s,
                                  "<GND>",
                                  "\"quoted\" 'text'",
                                  "R&1",
                                  u"4k7 Ω"_s};
    // The order of the texts follows the order of the elements on the page, including those inside
    // the group and the component.
    EXPECT_EQ(texts, expected);
    // The wire, the component's wire and two line ends' worth of shapes; no bitmap.
    EXPECT_EQ(shapes["polyline"], 2);
    EXPECT_EQ(shapes["polygon"], 2); // the polygon and the Bezier curve's arrow
    // One path each, as the existing comment says. The dot is the only circle.
    EXPECT_EQ(shapes["path"], 3);    // rectangle, ellipse and curve
    EXPECT_EQ(shapes["circle"], 1);  // the dot
    EXPECT_EQ(shapes["image"], 0);
  }
}
} // namespace
