// SPDX-License-Identifier: GPL-3.0-or-later
// Exported SVG files drawn by a real SVG renderer must show what the page's own drawing
// shows: the same ink in the same places, texts included.
#include "../elements/ElementTestSupport.h"
#include "ExportTestSupport.h"
#include "InkCells.h"

#include "Bauteil.h"
#include "Bezier.h"
#include "CliCommands.h"
#include "DocumentFileIO.h"
#include "Gruppe.h"
#include "Kontakt.h"
#include "Kreis.h"
#include "Loetpunkt.h"
#include "Polygon.h"
#include "Polyline.h"
#include "Rechteck.h"
#include "Text.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <numbers>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
using SvgRender = ElementTest;

// Pages are compared at half a pixel per unit in cells of 10 x 10 pixels (2 x 2 mm).
constexpr double Zoom = 0.5;
constexpr int Cell = 10;

// Runs the program's command line in this process, with output and errors caught in strings. A
// non-zero exit is reported together with the error text, and the exit code is still returned so
// that callers can stop the test.
int RunTool(const QStringList& arguments) {
  QString out, err;
  QTextStream o(&out), e(&err);
  const int exit = RunCli(arguments, &o, &e);
  // The stream buffers its text, and it reaches err only after the flush.
  e.flush();
  if (exit != 0) ADD_FAILURE() << arguments.join(' ').toStdString() << ": " << err.toStdString();
  return exit;
}

// Lines default to pen width 4.
std::unique_ptr<TPolyline> Wire(std::vector<TFloatPoint> points, int penWidth = 4) {
  auto wire = std::make_unique<TPolyline>();
  wire->Points = std::move(points);
  wire->PenWidth = penWidth;
  return wire;
}

// style takes the font style bits, such as fsBold or fsItalic, and is 0 for plain text.
std::unique_ptr<TText> Label(const QString& text, TFloatPoint at, int height, uint8_t style = 0) {
  auto label = std::make_unique<TText>(TTextFont{"Arial", height, style, 0x000080}, text);
  label->PlaceAt(at);
  return label;
}

void AddLines(TPageData& page) {
  page.Elements.push_back(Wire({{100, 100}, {600, 100}, {600, 400}, {1100, 400}}));
  // Every line end, at both ends of its own wire, in all three sizes.
  for (int style = 1; style <= 10; ++style) {
    // Style 1 lies at y = 620 and style 10 at y = 1700. Each wire rises 60 units over its 500-unit
    // length.
    const float y = 500 + 120 * style;
    auto wire = Wire({{150, y}, {650, y - 60}}, 3);
    wire->StartEnd = static_cast<uint8_t>(style);
    wire->EndEnd = static_cast<uint8_t>(style);
    // style % 3 goes 1, 2, 0, so each end style is tried in more than one size.
    wire->EndSize = style % 3;
    page.Elements.push_back(std::move(wire));
  }
  // A wide, dashed, two-coloured line whose corner at (2700, 100) is also tested.
  auto dashed = Wire({{1200, 100}, {2700, 100}, {2700, 700}}, 6);
  dashed->LineStyle = 2;
  dashed->TwoColored = true;
  dashed->SecondColor = 0x00C000;
  page.Elements.push_back(std::move(dashed));
  // Dots at both corners of the first wire and at the end of the dashed one.
  for (TFloatPoint c : {TFloatPoint{600, 100}, TFloatPoint{600, 400}, TFloatPoint{2700, 700}}) {
    auto dot = std::make_unique<TLoetpunkt>();
    dot->Centre = c;
    page.Elements.push_back(std::move(dot));
  }
  auto polygon = std::make_unique<TPolygon>();
  polygon->Points = {{1200, 900}, {1700, 850}, {1900, 1300}, {1400, 1500}, {1300, 1200}};
  // NoFill is cleared so that the fill colour is drawn.
  polygon->NoFill = false;
  polygon->FillColor = 0xA0A0A0;
  polygon->PenWidth = 5;
  page.Elements.push_back(std::move(polygon));
  auto curve = std::make_unique<TBezier>();
  curve->Points = {{2000, 900}, {2200, 600},  {2500, 1400}, {2700, 1000},
                   {2800, 800}, {2900, 1500}, {2600, 1800}};
  curve->PenWidth = 5;
  // The curve gets different line ends at its start and at its end, with EndSize 2.
  curve->StartEnd = 9;
  curve->EndEnd = 2;
  curve->EndSize = 2;
  page.Elements.push_back(std::move(curve));
}

void AddShapes(TPageData& page) {
  auto plain = std::make_unique<TRechteck>();
  plain->SetFromRect({100, 100, 700, 500});
  plain->PenWidth = 6;
  page.Elements.push_back(std::move(plain));
  auto rounded = std::make_unique<TRechteck>();
  rounded->SetFromRect({900, 100, 1600, 600});
  // The handle is set directly rather than through SetFromRect. PointsChanged follows so that the
  // shape is rebuilt with the rounding.
  rounded->RadiusHandle = rounded->HandleFromRounding(200);
  rounded->PointsChanged();
  rounded->NoFill = false;
  rounded->FillColor = 0xB0B0B0;
  page.Elements.push_back(std::move(rounded));
  auto turned = std::make_unique<TRechteck>();
  turned->SetFromRect({1900, 200, 2600, 500});
  // A turn of 30 degrees about the middle of the rectangle: ((1900 + 2600) / 2, (200 + 500) / 2) =
  // (2250, 350).
  turned->RotateAbout({2250, 350}, std::numbers::pi / 6);
  turned->Pattern = 1;
  turned->PenWidth = 8;
  page.Elements.push_back(std::move(turned));
  auto circle = std::make_unique<TKreis>();
  circle->SetFromRect(100, 800, 700, 1400);
  circle->PenWidth = 6;
  page.Elements.push_back(std::move(circle));
  auto ellipse = std::make_unique<TKreis>();
  ellipse->SetFromRect(900, 900, 1700, 1300);
  // A turn of -22.5 degrees about the middle of the ellipse's box.
  ellipse->RotateAbout({1300, 1100}, -std::numbers::pi / 8);
  ellipse->NoFill = false;
  ellipse->FillColor = 0x909090;
  page.Elements.push_back(std::move(ellipse));
  auto arc = std::make_unique<TKreis>();
  arc->SetFromRect(1900, 800, 2700, 1600);
  arc->StartAngle = 0;
  // An open arc from 0 to 225 degrees.
  arc->EndAngle = static_cast<float>(std::numbers::pi * 1.25);
  arc->PenWidth = 6;
  page.Elements.push_back(std::move(arc));
  auto filledArc = std::make_unique<TKreis>();
  filledArc->SetFromRect(300, 1500, 1100, 2000);
  // The filled arc spans from 90 to 270 degrees, half of the ellipse.
  filledArc->StartAngle = static_cast<float>(std::numbers::pi / 2);
  filledArc->EndAngle = static_cast<float>(std::numbers::pi * 1.5);
  filledArc->NoFill = false;
  filledArc->FillColor = 0x808080;
  page.Elements.push_back(std::move(filledArc));
}

void AddTexts(TPageData& page) {
  // These texts use characters that need escaping in markup and some outside ASCII. They appear in
  // two styles and in sizes up to 300, so that misplaced glyphs cover whole cells.
  page.Elements.push_back(Label(u"Größe & <€> 5 µF"_s, {100, 100}, 120));
  page.Elements.push_back(Label(u"Ä&Ö<Ü"_s, {100, 400}, 200, fsBold));
  page.Elements.push_back(Label(u"€"_s, {1200, 400}, 300));
  page.Elements.push_back(Label("&", {1500, 400}, 300, fsItalic));
  page.Elements.push_back(Label("<", {1800, 400}, 300));
  auto turned = Label(u"Stromlaufplan Blatt 2"_s, {2400, 1800}, 100);
  // A turn of -90 degrees makes the text run vertically.
  turned->RotateAbout({2400, 1900}, -std::numbers::pi / 2);
  page.Elements.push_back(std::move(turned));
  auto wide = Label("Klemme X1", {100, 800}, 100);
  // The text box is stretched to 1.6 times its width.
  wide->Box.StretchWidth(1.6, 0);
  page.Elements.push_back(std::move(wide));
  auto sheared = Label("Schiefer Text", {100, 1100}, 100);
  // Shears the text by 0.6 about its lower left.
  sheared->SkewAbout({100, 1200}, 0.6, 0);
  page.Elements.push_back(std::move(sheared));

  auto component = std::make_unique<TBauteil>();
  auto body = std::make_unique<TRechteck>();
  body->SetFromRect({1300, 1300, 1500, 1400});
  body->PenWidth = 5;
  component->Body.Children.push_back(std::move(body));
  component->Body.Children.push_back(Wire({{1200, 1350}, {1300, 1350}}));
  component->Body.Children.push_back(Wire({{1500, 1350}, {1600, 1350}}));
  component->IdentifierText.Font.Height = 80;
  // After the height changes, the text is laid out again and then placed.
  component->IdentifierText.Relayout("R12", component->IdentifierText.Font, 0, 80);
  component->IdentifierText.PlaceAt({1300, 1180});
  component->ValueText.Font.Height = 80;
  component->ValueText.Relayout(u"4k7 Ω"_s, component->ValueText.Font, 0, 80);
  component->ValueText.PlaceAt({1300, 1450});
  page.Elements.push_back(std::move(component));

  auto group = std::make_unique<TGruppe>();
  // A contact inside a group, laid out again for its smaller font.
  auto contact = std::make_unique<TKontakt>();
  contact->Font.Height = 60;
  contact->Relayout("GND", contact->Font, 0, 60);
  contact->PlaceAt({300, 1600});
  group->Children.push_back(std::move(contact));
  group->Children.push_back(Wire({{250, 1700}, {800, 1700}}));
  page.Elements.push_back(std::move(group));
}

TEST_F(SvgRender, TheRendererInksWhereThePageInks) {
  // The test skips when no SVG renderer is installed, rather than failing.
  const QString rsvg = QStandardPaths::findExecutable("rsvg-convert");
  if (rsvg.isEmpty())
    GTEST_SKIP() << "rsvg-convert is missing (Debian package librsvg2-bin): SVG files are not "
                    "drawn and compared";

  TDocument document;
  AddLines(document.AddPage("Linien"));
  AddShapes(document.AddPage("Formen"));
  AddTexts(document.AddPage("Texte"));
  QTemporaryDir dir;
  const QString file = dir.filePath("plan.vlt7");
  // Success is a false return here, as in the second test.
  ASSERT_FALSE(SaveDocumentFile(file, document, TFileVariant::Document, false));

  // Each page is drawn by the program, exported as SVG and drawn again by rsvg-convert. The two
  // images are then compared cell by cell.
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(document.Pages[page - 1]->Name.toStdString());
    const QString png = dir.filePath(QStringLiteral("page%1.png").arg(page));
    const QString svg = dir.filePath(QStringLiteral("page%1.svg").arg(page));
    const QString drawn = dir.filePath(QStringLiteral("page%1-svg.png").arg(page));
    const QString number = QString::number(page);
    ASSERT_EQ(RunTool({"render", file, png, "--page", number, "--zoom", QString::number(Zoom)}), 0);
    ASSERT_EQ(RunTool({"export", "svg", file, svg, "--page", number}), 0);
    const QImage own(png);
    ASSERT_FALSE(own.isNull());

    QProcess renderer;
    // The SVG is drawn at the exact pixel size of the program's own image and on white, so the
    // cells of both grids cover the same spots.
    renderer.start(rsvg, {"--width", QString::number(own.width()), "--height",
                          QString::number(own.height()), "--background-color", "white", "--output",
                          drawn, svg});
    // Waits for up to two minutes.
    ASSERT_TRUE(renderer.waitForFinished(120000));
    ASSERT_EQ(renderer.exitCode(), 0) << renderer.readAllStandardError().toStdString();
    const QImage other(drawn);
    ASSERT_EQ(other.size(), own.size());

    const TInkCells ownCells(own, Cell), otherCells(other, Cell);
    // More than 300 inked cells keep the 2% allowance below meaningful.
    ASSERT_GT(ownCells.Count(), 300);
    // A few cells may differ along the edges of texts, whose fonts the renderer sizes in
    // whole points.
    const int allowed = ownCells.Count() / 50;
    // Ink missing from the SVG image and ink that it adds are counted separately, and each count
    // must stay within the allowance.
    const QStringList missing = ownCells.Unmatched(otherCells);
    const QStringList extra = otherCells.Unmatched(ownCells);
    EXPECT_LE(missing.size(), allowed)
        << "not drawn from the SVG: " << missing.join(' ').toStdString();
    EXPECT_LE(extra.size(), allowed)
        << "drawn only from the SVG: " << extra.join(' ').toStdString();
  }
}
} // namespace

namespace {
// Pixels of the dark red text, which the bright red shape over it is not.
int TextPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      // A pixel counts when its red is below 200 and its green and blue are below 100. White
      // pixels fail every threshold, and a pixel with red at 200 or above fails the first one.
      n += qRed(p) < 200 && qGreen(p) < 100 && qBlue(p) < 100 ? 1 : 0;
    }
  return n;
}

TEST_F(SvgRender, AHatchedOrClearShapeOverATextLeavesTheTextVisible) {
  if (QStandardPaths::findExecutable("rsvg-convert").isEmpty())
    GTEST_SKIP() << "rsvg-convert is missing (Debian package librsvg2-bin)";
  QTemporaryDir dir;
  // Builds a one-page document with the text and, if a fill style is given, a same-coloured
  // rectangle over it. The document is exported as SVG through the command line and drawn at 1188
  // x 840 pixels, and the result is the count of text pixels left.
  const auto textShown = [&](std::optional<int> fillStyle) {
    TDocument document;
    TPageData& page = document.AddPage("Blatt");
    page.Elements.push_back(Label("Schaltplan", {500, 500}, 200));
    if (fillStyle) {
      auto cover = std::make_unique<TPolygon>();
      // The rectangle from (400, 350) to (2200, 900) lies over the text placed at (500, 500).
      cover->Points = {{400, 350}, {2200, 350}, {2200, 900}, {400, 900}};
      cover->NoFill = false;
      cover->FillColor = 0x0000FF;
      cover->PenColor = 0x0000FF;
      cover->FillStyle = static_cast<uint8_t>(*fillStyle);
      page.Elements.push_back(std::move(cover));
    }
    // Each run gets its own file names, and no cover at all is named "cover-1".
    const QString name = QStringLiteral("cover%1").arg(fillStyle.value_or(-1));
    const QString file = dir.filePath(name + ".vlt7"), svg = dir.filePath(name + ".svg");
    EXPECT_FALSE(SaveDocumentFile(file, document, TFileVariant::Document, false));
    EXPECT_EQ(RunTool({"export", "svg", file, svg}), 0);
    const QString png = dir.filePath(name + ".png");
    const TProgramRun run = RunProgram(QStandardPaths::findExecutable("rsvg-convert"),
                                       {"--width", "1188", "--height", "840", "--background-color",
                                        "white", "--output", png, svg});
    EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
    return TextPixels(QImage(png));
  };
  const int alone = textShown(std::nullopt);
  // More than 500 pixels of bare text make the ratios below meaningful.
  ASSERT_GT(alone, 500);
  // With fill style 0, less than 5% of the text pixels may show.
  EXPECT_LT(textShown(0), alone / 20) << "a solid fill covers the text";
  // Fill style 1 must leave exactly as many text pixels as no cover at all.
  EXPECT_EQ(textShown(1), alone) << "a clear fill is no fill";
  // Fill styles 2 to 7 must each leave more than 70% of the text pixels.
  for (int hatch = 2; hatch <= 7; ++hatch)
    EXPECT_GT(textShown(hatch), alone * 7 / 10) << "hatch " << hatch;
}
} // namespace
