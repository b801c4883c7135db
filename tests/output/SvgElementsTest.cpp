// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/ElementTestSupport.h"

#include "Bauteil.h"
#include "Bemassung.h"
#include "Bezier.h"
#include "Gruppe.h"
#include "Kontakt.h"
#include "Kreis.h"
#include "Loetpunkt.h"
#include "PixelBitmap.h"
#include "Polygon.h"
#include "Polyline.h"
#include "Rechteck.h"
#include "ReferenceFont.h"
#include "SVG.h"
#include "Text.h"
#include "TextRect.h"

#include <QImage>
#include <QXmlStreamReader>
#include <functional>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {
using SvgElements = ElementTest;

// Create writes this many lines, the last of them the closing of the definitions; hatch patterns
// are inserted before that closing, as the fill test further down checks.
constexpr int PrologueLines = 16;

// Writes one element into a fresh 100 x 100 document named t and keeps only the lines after the
// prologue, so each case compares just the element's own lines.
QStringList SvgOf(const TElement& element) {
  TSVG svg;
  svg.Create(100, 100, "t");
  element.WriteSvg(svg);
  return svg.Lines().mid(PrologueLines);
}

// Default-constructs T, lets the callback set its fields and hands the element back owned.
template <class T> std::unique_ptr<T> Make(const std::function<void(T&)>& set) {
  auto element = std::make_unique<T>();
  set(*element);
  return element;
}

// The points are set first and the optional callback runs after them, so a callback can also
// change the points.
std::unique_ptr<TPolyline> Line(std::vector<TFloatPoint> points,
                                const std::function<void(TPolyline&)>& set = {}) {
  return Make<TPolyline>([&](TPolyline& e) {
    e.Points = points;
    if (set) set(e);
  });
}

// Name is the trace label, Build makes a new element each time it is called, and Lines are the
// lines the element must write after the prologue.
struct TKindCase {
  const char* Name;
  std::function<TElementPtr()> Build;
  QStringList Lines;
};

TEST_F(SvgElements, EveryKindWritesItsShapes) {
  const TKindCase cases[] = {
      {"polyline in hundredths",
       [] {
         // Polyline points keep two decimals, so 40.004 is written 40.00; the defaults give a
         // black stroke two units wide.
         return Line({{10, 20}, {30.5f, 40.004f}, {-1.25f, 0}});
       },
       {R"svg(<polyline points="10.00 20.00 30.50 40.00 -1.25 0.00" fill="none" stroke="rgb(0,0,0)" stroke-width="2" />)svg"}},
      {"dashed two-coloured polyline: solid second colour under the dashes",
       [] {
         // Colours hold red in the low byte, so PenColor 0xFF0000 is written rgb(0,0,255) and
         // SecondColor 0x0000FF rgb(255,0,0). The dashes 6,12 are twice and four times the pen
         // width of 3, matching 4,8 for the same style at width 2 in the rectangle case.
         return Line({{0, 0}, {100, 0}}, [](TPolyline& e) {
           e.LineStyle = 1;
           e.PenWidth = 3;
           e.PenColor = 0xFF0000;
           e.TwoColored = true;
           e.SecondColor = 0x0000FF;
         });
       },
       {R"svg(<polyline points="0.00 0.00 100.00 0.00" fill="none" stroke="rgb(255,0,0)" stroke-width="3" />)svg",
        R"svg(<polyline points="0.00 0.00 100.00 0.00" fill="none" stroke="rgb(0,0,255)" stroke-width="3" stroke-dasharray="6,12" />)svg"}},
      {"two colours need a dash and a pen",
       [] {
         // With NoPen set, only one line is written, dashed in black, and no solid second-colour
         // line lies under it.
         return Line({{0, 0}, {100, 0}}, [](TPolyline& e) {
           e.LineStyle = 2;
           e.NoPen = true;
           e.TwoColored = true;
         });
       },
       {R"svg(<polyline points="0.00 0.00 100.00 0.00" fill="none" stroke="rgb(0,0,0)" stroke-width="2" stroke-dasharray="16,10" />)svg"}},
      {"closed polygon in whole units with fill and pattern",
       [] {
         // Polygon points are whole units, so 100.4 becomes 100 and 80.6 becomes 81; a Pattern of
         // 2 gives the dashes 16,10.
         return Make<TPolygon>([](TPolygon& e) {
           e.Points = {{0, 0}, {100.4f, 0}, {50, 80.6f}};
           e.NoFill = false;
           e.FillColor = 0x00FF00;
           e.Pattern = 2;
         });
       },
       {R"svg(<polygon points="0 0 100 0 50 81" fill="rgb(0,255,0)" stroke="rgb(0,0,0)" stroke-width="2" stroke-dasharray="16,10" />)svg"}},
      {"two-coloured polygon",
       [] {
         // A PenWidth of 0 is written as stroke-width 1. The solid second colour comes first,
         // under the dotted line in the pen colour.
         return Make<TPolygon>([](TPolygon& e) {
           e.Points = {{0, 0}, {10, 0}, {5, 8}};
           e.Pattern = 5;
           e.PenWidth = 0;
           e.TwoColored = true;
           e.SecondColor = 0xFF0000;
         });
       },
       {R"svg(<polygon points="0 0 10 0 5 8" fill="none" stroke="rgb(0,0,255)" stroke-width="1" />)svg",
        R"svg(<polygon points="0 0 10 0 5 8" fill="none" stroke="rgb(0,0,0)" stroke-width="1" stroke-dasharray="0,2" />)svg"}},
      {"rectangle with sharp corners: square pen corners, back to the start, no close",
       [] { return Make<TRechteck>([](TRechteck& e) {
              // The corners are written in whole units, 10.4 as 10 and 70.5 as 70; the path ends
              // with a move back to its start rather than a Z.
              e.SetFromRect({10.4f, 20, 110, 70.5f});
            }); },
       {R"svg(<path fill="none" stroke="rgb(0,0,0)" stroke-width="2" style="stroke-linecap:square; stroke-linejoin:miter" d=" M 10 20 L 110 20 110 70 10 70 10 20" />)svg"}},
      {"rectangle with rounded corners",
       [] {
         return Make<TRechteck>([](TRechteck& e) {
           e.SetFromRect({0, 0, 100, 50});
           // The rounding is set through the radius handle and PointsChanged runs before writing;
           // each written corner is a cubic curve reaching 10 units along both sides.
           e.RadiusHandle = e.HandleFromRounding(20);
           e.PointsChanged();
           e.NoFill = false;
           e.FillColor = 0xC0C0C0;
         });
       },
       {R"svg(<path fill="rgb(192,192,192)" stroke="rgb(0,0,0)" stroke-width="2" d=" M 0 10 C 0 0 10 0 10 0 L 90 0 C 100 0 100 10 100 10 L 100 40 C 100 50 90 50 90 50 L 10 50 C 0 50 0 40 0 40 L 0 10 Z" />)svg"}},
      {"two-coloured rectangle",
       [] {
         return Make<TRechteck>([](TRechteck& e) {
           // The solid line in the second colour is written first, then the pen colour dashed 4,8
           // over it, both with square caps.
           e.SetFromRect({0, 0, 10, 10});
           e.Pattern = 1;
           e.TwoColored = true;
           e.SecondColor = 0x00FF00;
         });
       },
       {R"svg(<path fill="none" stroke="rgb(0,255,0)" stroke-width="2" style="stroke-linecap:square; stroke-linejoin:miter" d=" M 0 0 L 10 0 10 10 0 10 0 0" />)svg",
        R"svg(<path fill="none" stroke="rgb(0,0,0)" stroke-width="2" stroke-dasharray="4,8" style="stroke-linecap:square; stroke-linejoin:miter" d=" M 0 0 L 10 0 10 10 0 10 0 0" />)svg"}},
      {"true circle: one circle element",
       [] {
         // Moving by (0.3, 20) shifts the centre from (50, 50) to (50.30, 70.00); a true circle is
         // one circle element with two decimals, and Pattern 3 gives the dashes 4,8,16,8.
         return Make<TKreis>([](TKreis& e) {
           e.SetFromRect(0, 0, 100, 100);
           e.MoveBy({0.3f, 20});
           e.Pattern = 3;
         });
       },
       {R"svg(<circle cx="50.30" cy="70.00" r="50.00" fill="none" stroke="rgb(0,0,0)" stroke-width="2" stroke-dasharray="4,8,16,8" />)svg"}},
      {"full ellipse: closed quadratic pieces through the midpoints",
       [] {
         return Make<TKreis>([](TKreis& e) {
           // Equal start and end angles make a full ellipse. Each Q takes one point as its control
           // and ends at the midpoint between that point and the next, so it starts at (150, 75),
           // halfway between (100, 100) and (200, 50), and is closed with Z.
           e.Points = {{200, 50}, {100, 0}, {0, 50}, {100, 100}};
           e.Centre = {100, 50};
           e.StartAngle = e.EndAngle = 0;
           e.NoFill = false;
           e.FillColor = 0xFF;
         });
       },
       {R"svg(<path fill="rgb(255,0,0)" stroke="rgb(0,0,0)" stroke-width="2" d=" M 150.00 75.00 Q 200.00 50.00 150.00 25.00 Q 100.00 0.00 50.00 25.00 Q 0.00 50.00 50.00 75.00 Q 100.00 100.00 150.00 75.00 Z" />)svg"}},
      {"open arc: from its start over the control points, straight into its end",
       [] {
         // From angle 0 to a quarter turn, the path starts at the first point (200, 50), curves
         // through the control points to (100, 0) and ends with a straight piece into the end
         // point.
         return Make<TKreis>([](TKreis& e) {
           e.Points = {{200, 50}, {100, 0}, {0, 50}, {100, 100}};
           e.Centre = {100, 50};
           e.StartAngle = 0;
           e.EndAngle = static_cast<float>(std::numbers::pi / 2);
         });
       },
       {R"svg(<path fill="none" stroke="rgb(0,0,0)" stroke-width="2" d=" M 200.00 50.00 Q 200.00 50.00 150.00 25.00 Q 100.00 0.00 100.00 0.00 L 100.00 0.00" />)svg"}},
      {"filled arc closes its path",
       [] {
         // NoPen writes stroke none but keeps the width. With no FillColor set, the fill is white,
         // and because the arc is filled its path closes with Z.
         return Make<TKreis>([](TKreis& e) {
           e.Points = {{200, 50}, {100, 0}, {0, 50}, {100, 100}};
           e.Centre = {100, 50};
           e.StartAngle = 0;
           e.EndAngle = static_cast<float>(std::numbers::pi / 2);
           e.NoPen = true;
           e.NoFill = false;
         });
       },
       {R"svg(<path fill="rgb(255,255,255)" stroke="none" stroke-width="2" d=" M 200.00 50.00 Q 200.00 50.00 150.00 25.00 Q 100.00 0.00 100.00 0.00 L 100.00 0.00 Z" />)svg"}},
      {"Bezier curve: whole segments only",
       [] {
         // Only the first four points form a whole cubic segment, so the fifth is dropped; 20.4 is
         // written 20.
         return Make<TBezier>([](TBezier& e) {
           e.Points = {{0, 0}, {10, 20.4f}, {30, 20}, {40, 0}, {50, 10}};
           e.PenColor = 0xFF0000;
         });
       },
       {R"svg(<path fill="none" stroke="rgb(0,0,255)" stroke-width="2" d=" M 0 0 C 10 20 30 20 40 0" />)svg"}},
      {"Bezier curve of three points: empty path",
       [] { return Make<TBezier>([](TBezier& e) {
              // Three points make no whole segment, so d is empty, but the path element is still
              // written.
              e.Points = {{0, 0}, {10, 20}, {30, 20}};
            }); },
       {R"svg(<path fill="none" stroke="rgb(0,0,0)" stroke-width="2" d="" />)svg"}},
      {"two-coloured Bezier curve with a line end in hundredths",
       [] {
         // LineStyle 6 gives the dashes 0,8 over a solid red line. The end bar of style 10 at size
         // 1 stands at x 31, one unit past the end at 30, reaching 6 units to either side.
         return Make<TBezier>([](TBezier& e) {
           e.Points = {{0, 0}, {10, 0}, {20, 0}, {30, 0}};
           e.LineStyle = 6;
           e.TwoColored = true;
           e.EndEnd = 10;
           e.EndSize = 1;
         });
       },
       {R"svg(<path fill="none" stroke="rgb(255,0,0)" stroke-width="2" d=" M 0 0 C 10 0 20 0 30 0" />)svg",
        R"svg(<path fill="none" stroke="rgb(0,0,0)" stroke-width="2" stroke-dasharray="0,8" d=" M 0 0 C 10 0 20 0 30 0" />)svg",
        R"svg(<polyline points="31.00 6.00 31.00 -6.00" fill="none" stroke="rgb(0,0,0)" stroke-width="2" />)svg"}},
      {"connection dot in whole units",
       [] { return Make<TLoetpunkt>([](TLoetpunkt& e) {
              // The dot's centre is rounded to whole units, 10.6 to 11 and 20.4 to 20, with radius
              // 6, a black fill and no stroke.
              e.Centre = {10.6f, 20.4f};
            }); },
       {R"svg(<circle cx="11" cy="20" r="6" fill="rgb(0,0,0)" stroke="none" stroke-width="2" />)svg"}},
      {"group: its children in order",
       [] {
         // Nested groups write no element of their own: the dot, then the inner group's line, in
         // the order they were added.
         return Make<TGruppe>([](TGruppe& e) {
           e.Children.push_back(Make<TLoetpunkt>([](TLoetpunkt& d) { d.Centre = {1, 2}; }));
           e.Children.push_back(Make<TGruppe>([](TGruppe& inner) {
             inner.Children.push_back(Line({{0, 0}, {1, 1}}));
           }));
         });
       },
       {R"svg(<circle cx="1" cy="2" r="6" fill="rgb(0,0,0)" stroke="none" stroke-width="2" />)svg",
        R"svg(<polyline points="0.00 0.00 1.00 1.00" fill="none" stroke="rgb(0,0,0)" stroke-width="2" />)svg"}},
      {"bitmap: nothing",
       [] {
         // A bitmap with corner points but no picture loaded writes no lines.
         return Make<TPixelBitmap>([](TPixelBitmap& e) {
           e.Points = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
         });
       },
       {}},
  };
  for (const TKindCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TElementPtr element = c.Build();
    EXPECT_EQ(SvgOf(*element), c.Lines);
  }
}

// Style is the value set as EndEnd; Line is the expected second line, or null when the style draws
// nothing.
struct TLineEndCase {
  int Style, EndSize;
  const char* Line;
};

// Each expected shape is measured from E = (101, 0). Style 4 at size 0 (s 3) is centred at 101 - 3
// = 98; style 5 at size 2 (s 12) at 89. The diamonds run from 101 - 12 to 101 with a half-width of
// 6, and the large square from 101 - 24 to 101 with a half-width of 12.
TEST_F(SvgElements, LineEndsAtTheLastPoint) {
  // A line to the right ending at (100, 0) with a pen of 2: s is 6 for the medium size, 3 for
  // small and 12 for large; E lies one unit beyond the end.
  const TLineEndCase cases[] = {
      {1, 1,
       R"svg(<polygon points="79.60 5.40 100.00 0.00 79.60 -5.40" fill="rgb(255,255,255)" stroke="rgb(0,0,255)" stroke-width="2" />)svg"},
      {2, 1,
       R"svg(<polygon points="79.60 5.40 100.00 0.00 79.60 -5.40" fill="rgb(0,0,255)" stroke="rgb(0,0,255)" stroke-width="2" />)svg"},
      {3, 1,
       R"svg(<polyline points="79.60 5.40 100.00 0.00 79.60 -5.40" fill="none" stroke="rgb(0,0,255)" stroke-width="2" />)svg"},
      {4, 0,
       R"svg(<circle cx="98.00" cy="0.00" r="3.00" fill="rgb(255,255,255)" stroke="rgb(0,0,255)" stroke-width="2" />)svg"},
      {5, 2,
       R"svg(<circle cx="89.00" cy="0.00" r="12.00" fill="rgb(0,0,255)" stroke="rgb(0,0,255)" stroke-width="2" />)svg"},
      {6, 1,
       R"svg(<polygon points="89.00 0.00 95.00 6.00 101.00 0.00 95.00 -6.00" fill="rgb(255,255,255)" stroke="rgb(0,0,255)" stroke-width="2" />)svg"},
      {7, 1,
       R"svg(<polygon points="89.00 0.00 95.00 6.00 101.00 0.00 95.00 -6.00" fill="rgb(0,0,255)" stroke="rgb(0,0,255)" stroke-width="2" />)svg"},
      {8, 2,
       R"svg(<polygon points="77.00 12.00 77.00 -12.00 101.00 -12.00 101.00 12.00" fill="rgb(255,255,255)" stroke="rgb(0,0,255)" stroke-width="2" />)svg"},
      {9, 0,
       R"svg(<polygon points="95.00 3.00 95.00 -3.00 101.00 -3.00 101.00 3.00" fill="rgb(0,0,255)" stroke="rgb(0,0,255)" stroke-width="2" />)svg"},
      {10, 1,
       R"svg(<polyline points="101.00 6.00 101.00 -6.00" fill="none" stroke="rgb(0,0,255)" stroke-width="2" />)svg"},
      {11, 1, nullptr},
  };
  for (const TLineEndCase& c : cases) {
    SCOPED_TRACE(c.Style);
    // PenColor 0xFF0000 is written rgb(0,0,255), as the expected end shapes show.
    const auto line = Line({{0, 0}, {100, 0}}, [&](TPolyline& e) {
      e.PenColor = 0xFF0000;
      e.LineStyle = 3; // the line's pattern does not reach its ends
      e.EndEnd = static_cast<uint8_t>(c.Style);
      e.EndSize = c.EndSize;
    });
    const QStringList lines = SvgOf(*line);
    // A style that draws nothing leaves only the polyline itself.
    ASSERT_EQ(lines.size(), c.Line ? 2 : 1);
    if (c.Line) {
      EXPECT_EQ(lines[1], c.Line);
    }
  }
}

TEST_F(SvgElements, LineEndsFollowTheirDirectionAndShortLinesHaveNone) {
  // Pointing left from (100, 0) back to the start at (0, 0), and down at the far end.
  const auto line = Line({{0, 0}, {100, 0}, {100, 50}}, [](TPolyline& e) {
    e.StartEnd = 4;
    e.EndEnd = 10;
    e.EndSize = 1;
  });
  const QStringList expected = {
      R"svg(<polyline points="0.00 0.00 100.00 0.00 100.00 50.00" fill="none" stroke="rgb(0,0,0)" stroke-width="2" />)svg",
      R"svg(<circle cx="5.00" cy="0.00" r="6.00" fill="rgb(255,255,255)" stroke="rgb(0,0,0)" stroke-width="2" />)svg",
      R"svg(<polyline points="94.00 51.00 106.00 51.00" fill="none" stroke="rgb(0,0,0)" stroke-width="2" />)svg",
  };
  EXPECT_EQ(SvgOf(*line), expected);

  // A line end needs a neighbour to point away from.
  const auto single = Line({{5, 5}}, [](TPolyline& e) { e.StartEnd = e.EndEnd = 2; });
  EXPECT_EQ(SvgOf(*single).size(), 1);
  const auto bezier = Make<TBezier>([](TBezier& e) {
    e.Points = {{5, 5}};
    e.StartEnd = e.EndEnd = 5;
  });
  EXPECT_EQ(SvgOf(*bezier).size(), 1);
}

// The text element of a label: its anchor, turn, stretch, size and font.
struct TTextLine {
  double X, Y, Angle, HScale;
  int Size;
};

// Builds the exact text line the writer produces: coordinates with two decimals, angle and stretch
// with three, and the colour fixed to rgb(0,0,255), the written form of 0xFF0000.
QString TextLine(const TTextLine& t, const char* style, const QString& escaped) {
  return QStringLiteral("<text x=\"%1\" y=\"%2\" font-family =\"Arial\" font-size =\"%3pt\" %4 "
                        "fill=\"rgb(0,0,255)\" transform=\" rotate(%5) scale(%6,1.000)\">%7</text>")
      .arg(QString::number(t.X, 'f', 2), QString::number(t.Y, 'f', 2), QString::number(t.Size),
           QLatin1String(style), QString::number(t.Angle, 'f', 3),
           QString::number(t.HScale, 'f', 3), escaped);
}

TEST_F(SvgElements, TextsAreTextElementsOnTheirBaseline) {
  const TTextFont font{"Arial", 40, 0, 0xFF0000};
  const QString shown = u"Größe 5 µF & 3 °C"_s;
  // Characters beyond ASCII are written as decimal character references and & as &amp;.
  const QString escaped = u"Gr&#246;&#223;e 5 &#181;F &amp; 3 &#176;C"_s;
  // The baseline lies the font's descent above the bottom of the box.
  const int descent =
      RoundUnit(TReferenceFont::For(font).Descent() * font.Height / TReferenceFont::CellHeight);
  ASSERT_GT(descent, 3);
  const char* plain = "font-weight=\"normal\" font-style=\"normal\"";

  TText text(font, shown);
  text.PlaceAt({100, 200});
  // C[3] is the box corner whose Y is used as the bottom; the text is 40 units high from 200, so
  // the bottom lies below 230.
  const double bottom = text.Box.C[3].Y;
  ASSERT_GT(bottom, 230);
  // 40 units are 30 points at 96 pixels per inch, written as round(30 / 1.08).
  EXPECT_EQ(SvgOf(text), QStringList{TextLine({100, bottom - descent, 0, 1, 28}, plain, escaped)});

  // Turned a quarter counter-clockwise about its bottom left corner: the baseline runs up the
  // page and the text's top points left. The anchor is given in the turned frame.
  text.RotateAbout({100, static_cast<float>(bottom)}, -std::numbers::pi / 2);
  EXPECT_EQ(SvgOf(text),
            QStringList{TextLine({-bottom, 100.0 - descent, -90, 1, 28}, plain, escaped)});

  // Twice as wide: the stretch divides the anchor's x.
  TText wide(font, shown);
  wide.PlaceAt({100, 200});
  // The transform scale(2, 1) doubles x, so an anchor written at 50 lands back at 100.
  wide.Box.StretchWidth(2, 0);
  EXPECT_EQ(SvgOf(wide), QStringList{TextLine({50, bottom - descent, 0, 2, 28}, plain, escaped)});

  // Mirrored across its left side with Shift held, so its corners keep their places: a
  // negative stretch reads it backwards.
  ElementSettings().ShiftHeld = [] { return true; };
  TText mirrored(font, shown);
  mirrored.PlaceAt({100, 200});
  // A stretch of -1 turns the written x of -100 back into 100.
  mirrored.MirrorHorizontal({100, 0});
  EXPECT_EQ(SvgOf(mirrored),
            QStringList{TextLine({-100, bottom - descent, 0, -1, 28}, plain, escaped)});
  ElementSettings().ShiftHeld = [] { return false; };

  // Bold italic at height 20 is written as 14 points, and its descent is taken from its own font
  // rather than the plain one's.
  TText styled(TTextFont{"Arial", 20, fsBold | fsItalic, 0xFF0000}, "R1");
  styled.PlaceAt({0, 0});
  const int smallDescent =
      RoundUnit(TReferenceFont::For(styled.Font).Descent() * 20 / TReferenceFont::CellHeight);
  EXPECT_EQ(SvgOf(styled),
            QStringList{TextLine({0, styled.Box.C[3].Y - smallDescent, 0, 1, 14},
                                 "font-weight=\"bold\" font-style=\"italic\"", "R1")});
}

TEST_F(SvgElements, ShearedTextsAreOutlinesAndHiddenOnesNothing) {
  TText text(TTextFont{"Arial", 40, 0, 0x00FF00}, "AB");
  text.PlaceAt({0, 0});
  // A shear of 0.5 turns the text into outlines: one path filled and stroked in the text's colour
  // with a width of 1.
  text.SkewAbout({0, 40}, 0.5, 0);
  const QStringList lines = SvgOf(text);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines[0].startsWith(
      R"svg(<path fill="rgb(0,255,0)" stroke="rgb(0,255,0)" stroke-width="1" d=" M )svg"))
      << lines[0].toStdString();
  // "A" has two contours and "B" three, each moved to, drawn and closed.
  EXPECT_EQ(lines[0].count(" M "), 5);
  EXPECT_EQ(lines[0].count(" Z"), 5);
  EXPECT_TRUE(lines[0].endsWith(R"svg( Z" />)svg"));

  // Slightly sheared texts stay text elements.
  TText leaning(TTextFont{"Arial", 40, 0, 0}, "AB");
  leaning.PlaceAt({0, 0});
  // At a shear of 0.05 the text is still written as a text element.
  leaning.SkewAbout({0, 40}, 0.05, 0);
  EXPECT_TRUE(SvgOf(leaning).value(0).startsWith("<text "));

  // An invisible text writes nothing at all.
  leaning.Visible = false;
  EXPECT_TRUE(SvgOf(leaning).isEmpty());
}

TEST_F(SvgElements, ComponentsWriteBodyAndTheTextsTheyShow) {
  // The body's children come first, then only the texts whose Show flag is set: R1 with the value
  // hidden, 10k with the identifier hidden.
  TBauteil component;
  component.Body.Children.push_back(Line({{0, 0}, {10, 0}}));
  component.IdentifierText.SetText("R1");
  component.ValueText.SetText("10k");
  component.ShowValue = false;
  QStringList lines = SvgOf(component);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith("<polyline points=\"0.00 0.00 10.00 0.00\""));
  EXPECT_TRUE(lines[1].endsWith(">R1</text>")) << lines[1].toStdString();

  component.ShowValue = true;
  component.ShowIdentifier = false;
  lines = SvgOf(component);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[1].endsWith(">10k</text>"));

  // A contact is a text; its frame is not written.
  TKontakt contact;
  contact.SetText("GND");
  // Framed is set, yet only the text line is written.
  contact.Framed = true;
  lines = SvgOf(contact);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines[0].endsWith(">GND</text>"));
}
} // namespace

namespace {
using SvgDimensionsAndTextRects = SvgElements;

// Trims each line before the comparison, so indented lines count too.
int CountStarting(const QStringList& lines, const QString& start) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const QString& line) {
    return line.trimmed().startsWith(start);
  }));
}

TEST_F(SvgDimensionsAndTextRects, DimensionsWriteLinesHeadsAndTheirValue) {
  struct TCase {
    uint8_t Type;
    int Lines, Heads, Paths;
  };
  // Standard: two extension lines and the dimension line, two heads; radius: the line and one
  // head; angle: the two legs, the arc and two heads.
  const TCase cases[] = {
      {dtStandard, 3, 2, 0}, {dtRadial, 1, 1, 0}, {dtDiameter, 1, 2, 0}, {dtAngle, 2, 2, 1}};
  for (const TCase& c : cases) {
    TBemassung dimension;
    // The three points span a right angle at (100, 100) with an offset of 50, and Layout runs
    // before writing so the dimension's parts follow those points.
    dimension.DimType = c.Type;
    dimension.P1 = {100, 100};
    dimension.P2 = {400, 100};
    dimension.P3 = {100, 400};
    dimension.Offset = 50;
    dimension.LineColor = 0x0000FF;
    dimension.Layout();
    const QStringList svg = SvgOf(dimension);
    EXPECT_EQ(CountStarting(svg, u"<line"_s), c.Lines)
        << int(c.Type) << svg.join('\n').toStdString();
    EXPECT_EQ(CountStarting(svg, u"<polygon"_s), c.Heads) << int(c.Type);
    EXPECT_EQ(CountStarting(svg, u"<path"_s), c.Paths) << int(c.Type);
    EXPECT_EQ(CountStarting(svg, u"<text"_s), 1) << int(c.Type);
    // LineColor 0x0000FF is written rgb(255,0,0), which is how the heads are found among the
    // polygons.
    EXPECT_TRUE(svg.filter(u"<polygon"_s).join(' ').contains(u"rgb(255,0,0)"_s)) << int(c.Type);
  }
  TBemassung hidden;
  // ShowDimensions is a shared setting; with it off, a dimension writes nothing.
  ElementSettings().ShowDimensions = false;
  EXPECT_TRUE(SvgOf(hidden).isEmpty());
}

TEST_F(SvgDimensionsAndTextRects, TextRectanglesWriteTheirLinesInTheirColour) {
  TTextRect rect;
  rect.SetRect(0, 0, 2000, 1000);
  rect.Lines = {u"Erste Zeile"_s, u"Zweite & letzte"_s};
  rect.Font.Color = 0x00FF00;
  // RebuildLines runs after the lines and colour are changed, before writing. Each line becomes
  // its own text element in 0x00FF00, written rgb(0,255,0), with & escaped.
  rect.RebuildLines();
  const QStringList svg = SvgOf(rect);
  ASSERT_EQ(CountStarting(svg, u"<text"_s), 2) << svg.join('\n').toStdString();
  EXPECT_TRUE(svg.join('\n').contains(u"Zweite &amp; letzte"_s));
  EXPECT_EQ(svg.filter(u"rgb(0,255,0)"_s).size(), 2);
  EXPECT_EQ(CountStarting(svg, u"<path"_s) + CountStarting(svg, u"<polygon"_s), 0)
      << "no frame or background";
}
} // namespace

namespace {
using SvgFillsAndPictures = ElementTest;

TEST_F(SvgFillsAndPictures, ClearFillsAreNoneAndHatchesArePatternsDefinedOnce) {
  // Builds a triangle filled with the given style and colour: style 0 is a solid fill, 1 is none,
  // and 2 to 7 are hatches.
  const auto polygon = [](int fillStyle, TColor color) {
    return Make<TPolygon>([&](TPolygon& e) {
      e.Points = {{0, 0}, {100, 0}, {50, 80}};
      e.NoFill = false;
      e.FillColor = color;
      e.FillStyle = static_cast<uint8_t>(fillStyle);
    });
  };
  TSVG svg;
  svg.Create(100, 100, "t");
  polygon(1, 0x0000FF)->WriteSvg(svg);
  polygon(4, 0x0000FF)->WriteSvg(svg);
  // The same style and colour reuse the pattern id hatch4-0000ff, so five shapes add only two
  // patterns.
  polygon(4, 0x0000FF)->WriteSvg(svg); // the same hatch again
  polygon(6, 0x00FF00)->WriteSvg(svg);
  polygon(0, 0x0000FF)->WriteSvg(svg);
  const QStringList lines = svg.Lines();
  // Two patterns in the definitions, before they close; then the shapes.
  ASSERT_EQ(lines.size(), PrologueLines + 2 + 5);
  // The patterns are inserted before the definitions close, at 15 and 16, pushing </defs> to 17.
  // The id holds the stored colour in hex, while the stroke holds it converted, so 0000ff strokes
  // in rgb(255,0,0).
  EXPECT_EQ(
      lines[15],
      R"svg(<pattern id="hatch4-0000ff" patternUnits="userSpaceOnUse" width="20" height="20" patternTransform="rotate(45)"><line x1="0" y1="10" x2="20" y2="10" stroke="rgb(255,0,0)" stroke-width="2" /></pattern>)svg");
  EXPECT_EQ(
      lines[16],
      R"svg(<pattern id="hatch6-00ff00" patternUnits="userSpaceOnUse" width="20" height="20"><line x1="0" y1="10" x2="20" y2="10" stroke="rgb(0,255,0)" stroke-width="2" /><line x1="10" y1="0" x2="10" y2="20" stroke="rgb(0,255,0)" stroke-width="2" /></pattern>)svg");
  EXPECT_EQ(lines[17], "</defs>");
  const QString head = u"<polygon points=\"0 0 100 0 50 80\" fill="_s;
  const QString tail = u" stroke=\"rgb(0,0,0)\" stroke-width=\"2\" />"_s;
  EXPECT_EQ(lines[18], head + u"\"none\""_s + tail);
  EXPECT_EQ(lines[19], head + u"\"url(#hatch4-0000ff)\""_s + tail);
  EXPECT_EQ(lines[20], head + u"\"url(#hatch4-0000ff)\""_s + tail);
  EXPECT_EQ(lines[21], head + u"\"url(#hatch6-00ff00)\""_s + tail);
  EXPECT_EQ(lines[22], head + u"\"rgb(255,0,0)\""_s + tail);

  // Every hatch turns its lines its own way; the document stays well-formed.
  TSVG all;
  all.Create(100, 100, "t");
  // Each of the styles 2 to 7 in colour 0 adds a pattern of its own, six in all.
  for (int style = 2; style <= 7; ++style)
    polygon(style, 0)->WriteSvg(all);
  const QStringList patterns = all.Lines().filter(u"<pattern"_s);
  ASSERT_EQ(patterns.size(), 6);
  EXPECT_EQ(patterns[0].count(u"<line"_s), 1);                                    // horizontal
  EXPECT_TRUE(patterns[1].contains(u"x1=\"10\" y1=\"0\" x2=\"10\" y2=\"20\""_s)); // vertical
  EXPECT_TRUE(patterns[2].contains(u"rotate(45)"_s));  // upper left to lower right
  EXPECT_TRUE(patterns[3].contains(u"rotate(-45)"_s)); // lower left to upper right
  EXPECT_EQ(patterns[4].count(u"<line"_s), 2);         // cross
  EXPECT_TRUE(patterns[5].contains(u"rotate(45)"_s) && patterns[5].count(u"<line"_s) == 2);
  // Reads the whole document through to its end; any malformed markup sets the error.
  QXmlStreamReader xml(all.Document());
  while (!xml.atEnd())
    xml.readNext();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

TEST_F(SvgFillsAndPictures, PicturesAreEmbeddedAsPngInTheirBox) {
  QImage picture(4, 2, QImage::Format_RGB32);
  picture.fill(qRgb(0, 0, 200));
  // The one yellow pixel in a corner makes a flipped or turned round trip compare unequal.
  picture.setPixel(3, 1, qRgb(255, 255, 0));
  TPixelBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromImage(picture));
  bitmap.Points = {{10, 20}, {50, 20}, {50, 40}, {10, 40}};
  QStringList lines = SvgOf(bitmap);
  ASSERT_EQ(lines.size(), 1);
  const QString prefix =
      u"<image x=\"10.00\" y=\"20.00\" width=\"40.00\" height=\"20.00\" "
      u"preserveAspectRatio=\"none\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      u"xlink:href=\"data:image/png;base64,"_s;
  ASSERT_TRUE(lines[0].startsWith(prefix)) << lines[0].toStdString();
  ASSERT_TRUE(lines[0].endsWith(u"\" />"_s));
  // Cuts off the prefix and the closing four characters, a quote, a space and />, then decodes the
  // base64 PNG.
  const QByteArray png = QByteArray::fromBase64(
      lines[0].mid(prefix.size(), lines[0].size() - prefix.size() - 4).toLatin1());
  const QImage back = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(back, picture);

  // A turned box maps the picture's pixels onto it.
  bitmap.RotateAbout({10, 20}, std::numbers::pi / 2);
  lines = SvgOf(bitmap);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines[0].startsWith(
      u"<image width=\"4\" height=\"2\" transform=\"matrix(0.000000 10.000000 -10.000000 "
      u"0.000000 10.000000 20.000000)\""_s))
      << lines[0].toStdString();

  // A hidden picture is not written.
  bitmap.Visible = false;
  EXPECT_TRUE(SvgOf(bitmap).isEmpty());
}
} // namespace
