// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementTestSupport.h"
#include "InkSupport.h"
#include "ShapeTestSupport.h"
#include "TextRectRecords.h"

#include "TextRect.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {
using TextRects = ElementTest;

// Each coordinate is checked on its own against the tolerance, so two points count as near when
// they lie within the same square of side twice the tolerance.
bool Near(TFloatPoint a, TFloatPoint b, double tolerance = 1e-3) {
  return std::abs(a.X - b.X) <= tolerance && std::abs(a.Y - b.Y) <= tolerance;
}

// Builds a rectangle whose box spans 100..500 across and 100..300 down; the tests below work from
// these coordinates. Lines are rebuilt into line texts before SetRect places the box. The default
// line height of 40 sets the step between stacked lines.
std::unique_ptr<TTextRect> MakeTextRect(const QStringList& lines, uint8_t alignment = 0,
                                        int32_t height = 40) {
  auto rect = std::make_unique<TTextRect>();
  rect->Font = {QStringLiteral("Arial"), height, 0, clBlack};
  rect->Alignment = alignment;
  rect->Lines = lines;
  rect->RebuildLines();
  rect->SetRect(100, 100, 500, 300);
  return rect;
}

// Each language is tried in turn: language 2 must give the caption "Texte...", languages 0 and 1
// "Text...". The font comes from the settings, and the single line text is flagged as a
// text-rectangle line with the same font.
TEST_F(TextRects, NewRectangleHasOneCaptionLineInTheSettingsFont) {
  ElementSettings().TextRectFont = {QStringLiteral("Arial"), 55, fsItalic, 0x00AA00};
  for (int language : {0, 1, 2}) {
    ElementSettings().Language = language;
    const TTextRect rect;
    ASSERT_EQ(rect.Lines.size(), 1);
    EXPECT_EQ(rect.Lines[0],
              language == 2 ? QStringLiteral("Texte...") : QStringLiteral("Text..."));
    EXPECT_EQ(rect.Font, ElementSettings().TextRectFont);
    EXPECT_EQ(rect.Alignment, 0);
    ASSERT_EQ(rect.LineTexts.size(), 1u);
    EXPECT_TRUE(rect.LineTexts[0]->IsTextRectLine);
    EXPECT_EQ(rect.LineTexts[0]->Font, rect.Font);
  }
}

// Describes one layout: the rectangle's alignment, its box corners, and the expected position and
// running direction of every line.
struct TStackCase {
  const char* What;
  uint8_t Alignment;
  std::array<TFloatPoint, 4> Corners;
  // Where each line's top-left corner lies, given its measured width d.
  std::function<TFloatPoint(int line, double d)> TopLeft;
  // The direction of the lines' top edges.
  TFloatPoint Forward;
};

TEST_F(TextRects, LinesStackFromTheTopEdgeAlignedAsAsked) {
  const std::array<TFloatPoint, 4> upright{{{100, 100}, {500, 100}, {500, 300}, {100, 300}}};
  // The box turned a quarter counter-clockwise: its lines run up the page.
  const std::array<TFloatPoint, 4> turned{{{100, 300}, {100, 100}, {500, 100}, {500, 300}}};
  // The top edge moved 50 to the right: each line starts a quarter of its height further left.
  const std::array<TFloatPoint, 4> skewed{{{150, 100}, {550, 100}, {500, 300}, {100, 300}}};
  const TStackCase cases[] = {
      {"left",
       0,
       upright,
       [](int i, double) {
         return TFloatPoint{100, 100 + 40.f * i};
       },
       {1, 0}},
      {"right",
       1,
       upright,
       [](int i, double d) {
         return TFloatPoint{static_cast<float>(500 - d), 100 + 40.f * i};
       },
       {1, 0}},
      {"centred",
       2,
       upright,
       [](int i, double d) {
         return TFloatPoint{static_cast<float>(100 + (400 - d) / 2), 100 + 40.f * i};
       },
       {1, 0}},
      {"turned",
       0,
       turned,
       [](int i, double) {
         return TFloatPoint{100 + 40.f * i, 300};
       },
       {0, -1}},
      {"skewed",
       0,
       skewed,
       [](int i, double) {
         return TFloatPoint{150 - 10.f * i, 100 + 40.f * i};
       },
       {1, 0}},
  };
  for (const TStackCase& c : cases) {
    SCOPED_TRACE(c.What);
    // The third line is empty, so it is still placed and measured like the others.
    auto rect =
        MakeTextRect({QStringLiteral("A"), QStringLiteral("BBBBBBB"), QString()}, c.Alignment);
    rect->Corners = c.Corners;
    rect->LayoutLines();
    ASSERT_EQ(rect->LineTexts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const TText& line = *rect->LineTexts[static_cast<size_t>(i)];
      const double d = line.Measure().Width;
      // The second corner must lie the measured width d along Forward from the first. That means
      // each line's top edge is exactly as long as its text, whatever the alignment or the turn.
      EXPECT_TRUE(Near(line.Box.C[0], c.TopLeft(i, d))) << "line " << i;
      const TFloatPoint end{static_cast<float>(line.Box.C[0].X + d * c.Forward.X),
                            static_cast<float>(line.Box.C[0].Y + d * c.Forward.Y)};
      EXPECT_TRUE(Near(line.Box.C[1], end)) << "line " << i;
      // The absolute value is taken so the check holds whatever sign TextHeight gives for a turned
      // line.
      EXPECT_NEAR(std::abs(line.TextHeight()), 40, 1e-3) << "line " << i;
    }
  }
  // The lines' own alignment numbers follow the text labels' order.
  EXPECT_EQ(MakeTextRect({QStringLiteral("x")}, 1)->LineTexts[0]->Alignment, 2);
  EXPECT_EQ(MakeTextRect({QStringLiteral("x")}, 2)->LineTexts[0]->Alignment, 1);
}

TEST_F(TextRects, LinesAreCutOffAtTheBox) {
  // At zoom 2 the box 100..500 by 100..300 draws at pixels 200..1000 by 200..600, which is the
  // QRect below. Each 50-high line takes 100 pixels.
  View().ZoomX = View().ZoomY = 2;
  // A line far wider than the box, and more lines than fit under each other.
  auto rect = MakeTextRect({QStringLiteral("Eine Zeile, viel zu lang f\u00fcr ihren Kasten"),
                            QStringLiteral("zwei"), QStringLiteral("drei"), QStringLiteral("vier"),
                            QStringLiteral("f\u00fcnf"), QStringLiteral("sechs")},
                           0, 50);
  // Guards the premise: the first line must be much wider than the 400-unit box, or the cut-off
  // checks prove nothing.
  ASSERT_GT(rect->LineTexts[0]->Measure().Width, 600);
  const QImage image = Rendered(*rect, {1400, 900});
  const QRect box(200, 200, 800, 400); // the box at zoom 2
  // All ink must stay within the box, with one pixel of slack on every side.
  const QRect ink = InkBounds(image);
  EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(ink))
      << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
  // The first line runs on to the right edge; the fourth line, just inside the bottom, shows.
  EXPECT_GT(InkCount(image, QRect(900, 200, 100, 100)), 20);
  // The fourth line falls at pixels 500..600, the last 100 pixels inside the box, so it must still
  // be drawn.
  EXPECT_GT(InkCount(image, QRect(200, 500, 200, 100)), 50);
  // The same rectangle without the box would have drawn the fifth and sixth lines below it.
  EXPECT_EQ(InkCount(image, QRect(0, 602, 1400, 298)), 0);
}

TEST_F(TextRects, DottedBoxOnScreenWhenSelectedOrEmpty) {
  auto rect = MakeTextRect({QStringLiteral("Hallo")});
  auto boxInk = [](const QImage& image) {
    // The middle of the right edge, where the short line does not reach.
    return InkCount(image, QRect(498, 180, 5, 40));
  };
  // An unselected rectangle with text, drawn on screen, shows no dotted box.
  EXPECT_EQ(boxInk(Rendered(*rect, {700, 400})), 0);
  rect->SetSelected(true);
  const QImage selected = Rendered(*rect, {700, 400});
  EXPECT_GT(boxInk(selected), 0);
  // Selected text takes the selection colour.
  const QRgb selection = ToQColor(SelectionColors().Outline).rgb();
  // Counts exact selection-colour pixels in the area of the first line, at 100..200 by 100..140.
  int selectionInk = 0;
  for (int y = 100; y < 140; ++y)
    for (int x = 100; x < 200; ++x)
      selectionInk += selected.pixel(x, y) == selection ? 1 : 0;
  EXPECT_GT(selectionInk, 20);
  // Output mode hides the box even though the rectangle is still selected. The mode is switched
  // back at once so the later checks draw on screen.
  View().OutputMode = true;
  EXPECT_EQ(boxInk(Rendered(*rect, {700, 400})), 0) << "not in output";
  View().OutputMode = false;
  rect->SetSelected(false);
  // The third argument draws the rectangle as it looks while dragged; the box then shows even when
  // unselected.
  EXPECT_GT(boxInk(Rendered(*rect, {700, 400}, true)), 0) << "while dragged";
  rect->Lines.clear();
  rect->RebuildLines();
  // With no lines left the box is drawn, so an empty rectangle stays visible.
  EXPECT_GT(boxInk(Rendered(*rect, {700, 400})), 0) << "without lines";
}

TEST_F(TextRects, OnlyTheTextIsHitOnceThereIsText) {
  // Two empty lines count as no text, so the whole box answers hits, but a point outside it does
  // not.
  auto empty = MakeTextRect({QString(), QString()});
  EXPECT_TRUE(empty->HitTest(400, 250)) << "anywhere in the box";
  EXPECT_FALSE(empty->HitTest(600, 250));

  auto rect = MakeTextRect({QStringLiteral("Hallo"), QString()});
  EXPECT_TRUE(rect->HitTest(110, 120)) << "on the text";
  // Once a line has text, only the text is hit. The region excludes the empty part, yet the bounds
  // still cover the whole box.
  EXPECT_FALSE(rect->HitTest(400, 250)) << "the empty part of the box";
  EXPECT_FALSE(rect->GetRegion(false).Contains({400, 250}));
  EXPECT_EQ(rect->GetBounds(), (TFloatRect{100, 100, 500, 300}));
}

TEST_F(TextRects, TransformsMoveTheBoxAndLayTheLinesOutAgain) {
  auto rect = MakeTextRect({QStringLiteral("Hallo"), QStringLiteral("Welt")});
  rect->MoveBy({10, 20});
  EXPECT_EQ(rect->Corners[0], (TFloatPoint{110, 120}));
  EXPECT_TRUE(Near(rect->LineTexts[1]->Box.C[0], {110, 160}));
  EXPECT_EQ(rect->GetOrigin(), rect->Corners[0]);

  // Mirrored, the corners change places so that the lines stay readable.
  rect->MirrorHorizontal({0, 0});
  // Mirrored about x = 0, the box 110..510 becomes -510..-110. Corner 0 moves to the new left
  // side, -510, so the text still reads left to right.
  EXPECT_EQ(rect->Corners[0], (TFloatPoint{-510, 120}));
  EXPECT_TRUE(Near(rect->LineTexts[0]->Box.C[0], {-510, 120}));
  rect->MirrorVertical({0, 0});
  EXPECT_EQ(rect->Corners[0], (TFloatPoint{-510, -320}));
  EXPECT_TRUE(Near(rect->LineTexts[1]->Box.C[0], {-510, -280}));

  // Scaling moves the box, not the text height.
  rect->ScaleAbout({0, 0}, 2, 2);
  // Doubling about the origin takes corner 0 from (-510,-320) to (-1020,-640), while the lines
  // keep their height of 40.
  EXPECT_EQ(rect->Corners[0], (TFloatPoint{-1020, -640}));
  EXPECT_NEAR(std::abs(rect->LineTexts[0]->TextHeight()), 40, 1e-3);

  // A quarter turn clockwise, unless Shift is held.
  auto turned = MakeTextRect({QStringLiteral("Hallo")});
  turned->RotateAbout({100, 100}, std::numbers::pi / 2);
  EXPECT_TRUE(Near(turned->Corners[1], {100, 500}));
  EXPECT_TRUE(Near(turned->LineTexts[0]->Box.C[0], {100, 100}));
  EXPECT_GT(turned->LineTexts[0]->Box.C[1].Y, 100) << "the line runs down the page";
  ElementSettings().ShiftHeld = [] { return true; };
  // With ShiftHeld answering true, a second turn leaves corner 1 where the first turn put it.
  turned->RotateAbout({100, 100}, std::numbers::pi / 2);
  EXPECT_TRUE(Near(turned->Corners[1], {100, 500}));

  // SetColor changes the rectangle's font and also the font of every line text.
  rect->SetColor(0x0000FF);
  EXPECT_EQ(rect->Font.Color, 0x0000FF);
  EXPECT_EQ(rect->LineTexts[1]->Font.Color, 0x0000FF);
}

TEST_F(TextRects, RecordsOfEveryVersionReadAndWriteTheNewestForm) {
  struct TCase {
    int Version;
    int32_t QuarterTurns;
    std::array<TFloatPoint, 4> Corners;
  };
  // Older edges are rounded to whole units, ties to even; each quarter turn passes the
  // corners round once, and no more than three times.
  const TFloatPoint tl{100, 201}, tr{900, 201}, br{900, 600}, bl{100, 600};
  // Stored edges of 100.4 and 200.6 are read as 100 and 201. Turn count 7 lands on the same
  // corners as 3, and -1 on the same as 0. Versions 60 and 70 take the stored corners unchanged.
  const TCase cases[] = {
      {40, 0, {tl, tr, br, bl}},
      {50, 1, {bl, tl, tr, br}},
      {50, 2, {br, bl, tl, tr}},
      {50, 3, {tr, br, bl, tl}},
      {50, 7, {tr, br, bl, tl}},
      {50, -1, {tl, tr, br, bl}},
      {60, 0, {{{100, 200}, {900, 200}, {900, 600}, {100, 600}}}},
      {70, 0, {{{100, 200}, {900, 200}, {900, 600}, {100, 600}}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Version);
    SCOPED_TRACE(c.QuarterTurns);
    TextRectFields fields;
    fields.QuarterTurns = c.QuarterTurns;
    // Centred alignment (2) is stored so the read can show it is neither dropped nor remapped.
    fields.Alignment = 2;
    const QByteArray record = TextRectRecord(c.Version, fields);
    const auto rect = ReadRecord<TTextRect>(record, ekTextRect, c.Version);
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->Corners, c.Corners);
    EXPECT_EQ(rect->Alignment, 2);
    EXPECT_EQ(rect->Font, (TTextFont{QStringLiteral("Arial"), 50, 0, 0x0000AA}));
    EXPECT_EQ(rect->Lines, (QStringList{QStringLiteral("Erste Zeile"), QString(),
                                        QStringLiteral("Dritte Zeile")}));
    EXPECT_EQ(rect->LineTexts.size(), 3u);
    EXPECT_TRUE(rect->FormSheet);
    const QByteArray written = WrittenRecord(*rect);
    // Reading the written bytes back and writing them again must give the same bytes.
    EXPECT_EQ(Rewritten(written), written);
    if (c.Version >= 60) {
      // The written record, minus its leading kind byte, must equal the version 70 record built
      // from the same fields.
      EXPECT_EQ(written.mid(1), TextRectRecord(70, fields));
    }
  }
}

TEST_F(TextRects, RecordFieldsAsStored) {
  // Right alignment is stored as 1 and centred as 2; a line keeps at most 250 characters.
  auto rect = MakeTextRect({QString(300, u'x'), QStringLiteral("kurz")}, 1);
  const QByteArray written = WrittenRecord(*rect);
  // This is the byte after the kind byte, the 23-byte lead and the 32 bytes of corner coordinates.
  // It holds the alignment, which is 1 for right.
  EXPECT_EQ(written[1 + 23 + 32], 1);
  // The size adds up the kind byte, lead, corners and alignment. Then come the 5-character font
  // name, style, colour, height and line count. Last are the first line cut to 250 characters and
  // the 4-character "kurz".
  EXPECT_EQ(written.size(),
            1 + 23 + 32 + 1 + (4 + 1 + 5) + 1 + 4 + 4 + 4 + (4 + 1 + 250) + (4 + 1 + 4));
  const auto read = ReadRecord<TTextRect>(written.mid(1), ekTextRect, 70);
  EXPECT_EQ(read->Lines[0], QString(250, u'x'));
  EXPECT_EQ(MakeTextRect({QStringLiteral("x")}, 2)->Alignment, 2);

  // A font the system lacks keeps its name; heights are kept between 1 and 5000.
  TextRectFields fields;
  fields.FontName = "Keine Schrift 123";
  fields.Height = 0;
  // A height of 0 is read as 1, the lower end of the kept range.
  const auto replaced = ReadRecord<TTextRect>(TextRectRecord(70, fields), ekTextRect, 70);
  EXPECT_EQ(replaced->Font.Name, QStringLiteral("Keine Schrift 123"));
  EXPECT_EQ(replaced->Font.Height, 1);
}

TEST_F(TextRects, DamagedRecordsEndTheReadWithAReason) {
  const QByteArray good = TextRectRecord(70, TextRectFields{});
  // Offset of the line count in the version 70 record: after the lead, corners and alignment, then
  // the font name, the style byte, the colour and the height.
  const qsizetype countAt = 23 + 32 + 1 + (4 + 1 + 5) + 1 + 4 + 4;
  struct TDamage {
    const char* What;
    qsizetype At;
    QByteArray Bytes;
  };
  const TDamage cases[] = {
      {"text line count", countAt, QByteArray::fromHex("FFFFFF7F")},
      {"text line count", countAt, QByteArray::fromHex("FFFFFFFF")},
      {"text line count", countAt, QByteArray::fromHex("10000000")}, // 16 lines, 3 stored
      {"claims 300 characters", countAt + 4, QByteArray::fromHex("2C010000")},
      {"claims 256 characters", 23 + 32 + 1, QByteArray::fromHex("00010000")}, // font name
      {"beyond any drawing", 23 + 4, QByteArray::fromHex("0000C07F")},         // NaN
  };
  for (const TDamage& d : cases) {
    // A kind byte is put in front, so each damaged offset is shifted by one when the bytes are
    // replaced.
    QByteArray bytes = QByteArray(1, char(ekTextRect)) + good;
    bytes.replace(d.At + 1, d.Bytes.size(), d.Bytes);
    TStreamReader stream(bytes);
    try {
      ReadElement(stream, {});
      ADD_FAILURE() << d.What << ": no error";
    } catch (const TReadError& e) {
      EXPECT_TRUE(e.Message().contains(QLatin1String(d.What))) << e.what();
    }
  }
  // Every shorter prefix of an older (50) and a newest (70) record must throw TReadError, never
  // return a half-read element. The version scope makes the reader expect that version's layout.
  for (int version : {50, 70}) {
    const QByteArray record = TextRectRecord(version, TextRectFields{});
    TFileVersionScope scope(version);
    for (qsizetype length = 0; length < record.size(); ++length) {
      const QByteArray bytes = QByteArray(1, char(ekTextRect)) + record.left(length);
      TStreamReader stream(bytes);
      EXPECT_THROW(ReadElement(stream, {}), TReadError) << version << " cut at " << length;
    }
  }
}
} // namespace
