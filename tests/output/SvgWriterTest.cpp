// SPDX-License-Identifier: GPL-3.0-or-later
#include "SVG.h"

#include <QXmlStreamReader>
#include <climits>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The lines Create writes before any shape.
constexpr int PrologueLines = 16;

// Drops the lines Create writes, so each shape test compares only what its own calls added. This
// depends on the prologue being exactly PrologueLines long, which the first test checks.
QStringList Shapes(const TSVG& svg) {
  return svg.Lines().mid(PrologueLines);
}

TEST(SvgWriter, CreateWritesThePrologueAndDocumentCloses) {
  TSVG svg;
  // The size is given in tenths of a millimetre: 2970 x 2100 becomes width 297.0mm and height
  // 210.0mm, while the viewBox keeps the raw numbers.
  svg.Create(2970, 2100, "Plan 1");
  // Every line ends in CR LF. The closing svg line is not one of the stored lines; Document
  // appends it each time it is called.
  const QByteArray expected = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                              "<!-- Created with \"Velto\" (https://www.velto.de) -->\r\n"
                              "<svg version=\"1.1\" baseProfile=\"full\"\r\n"
                              "xmlns=\"http://www.w3.org/2000/svg\"\r\n"
                              "width=\"297.0mm\" height=\"210.0mm\" viewBox=\"0 0 2970 2100\">\r\n"
                              "<title>Plan 1</title>\r\n"
                              "<defs>\r\n"
                              "<style type=\"text/css\">\r\n"
                              "<![CDATA[\r\n"
                              "polyline {stroke-linecap:round; stroke-linejoin:round}\r\n"
                              "polygon {stroke-linecap:round; stroke-linejoin:round}\r\n"
                              "path {stroke-linecap:round; stroke-linejoin:round}\r\n"
                              "circle {stroke-linecap:round; stroke-linejoin:round}\r\n"
                              "]]>\r\n"
                              "</style>\r\n"
                              "</defs>\r\n"
                              "</svg>\r\n";
  EXPECT_EQ(svg.Document(), expected);
  // Only the prologue is stored after Create; the closing tag in the text above is not counted.
  EXPECT_EQ(svg.Lines().size(), PrologueLines);
  // The closing line is not kept: more shapes may follow and the document be taken again.
  svg.Line(0, 0, 1, 1, clBlack, 1);
  EXPECT_EQ(svg.Lines().size(), PrologueLines + 1);
  // The new shape line sits between the prologue and the closing tag, which still appears only
  // once.
  EXPECT_TRUE(svg.Document().endsWith("stroke-width=\"1\" />\r\n</svg>\r\n"));
  // A second Create starts afresh.
  svg.SetDivisor(100);
  // Create clears the stored lines and sets the divisor back to 1, so a divisor set for an earlier
  // drawing does not carry over.
  svg.Create(10, 20, "x");
  EXPECT_EQ(svg.Lines().size(), PrologueLines);
  EXPECT_EQ(svg.Divisor(), 1);
}

// FormatNumber prints Value / Divisor with one decimal for each zero of a divisor of 10, 100 or
// 1000. It keeps trailing zeros (1230 / 100 gives 12.30) and keeps the minus sign when the whole
// part is zero (-5 / 100 gives -0.05). INT_MIN and INT_MAX print in full, and a divisor of 1, or 3
// as in the last case, prints the plain integer.
TEST(SvgWriter, NumbersArePrintedThroughTheDivisor) {
  struct TCase {
    int Value, Divisor;
    const char* Text;
  } const cases[] = {
      {5, 100, "0.05"},
      {-7, 100, "-0.07"},
      {12345, 100, "123.45"},
      {0, 100, "0.00"},
      {1230, 100, "12.30"},
      {-5, 100, "-0.05"},
      {-1234, 1000, "-1.234"},
      {7, 10, "0.7"},
      {-70, 10, "-7.0"},
      {42, 1, "42"},
      {-42, 1, "-42"},
      {INT_MIN, 100, "-21474836.48"},
      {INT_MAX, 1000, "2147483.647"},
      {17, 3, "17"}, // a divisor the writer has not got
  };
  // Each failure names the value and divisor it came from.
  for (const TCase& c : cases)
    EXPECT_EQ(TSVG::FormatNumber(c.Value, c.Divisor), c.Text) << c.Value << " / " << c.Divisor;
}

// The colour holds red in its low byte, then green, then blue, so 0xFF8000 gives rgb(0,128,255).
// The returned text includes its double quotes, and a value with the top bit set, such as
// 0x80000005, comes out black.
TEST(SvgWriter, ColorsAreQuotedRgbAndSystemColorsBlack) {
  EXPECT_EQ(TSVG::ColorText(0x0000FF), "\"rgb(255,0,0)\"");
  EXPECT_EQ(TSVG::ColorText(0xFF8000), "\"rgb(0,128,255)\"");
  EXPECT_EQ(TSVG::ColorText(0xFFFFFF), "\"rgb(255,255,255)\"");
  EXPECT_EQ(TSVG::ColorText(int32_t(0x80000005)), "\"rgb(0,0,0)\"");
}

// Patterns are multiples of the pen width. Pattern 1 is 2 and 4 widths, so width 3 gives 6,12;
// pattern 2 is 8 and 5 widths, giving 24,15. A width of 0 counts as 1, patterns outside 1 to 6
// give an empty string, and a non-empty result starts with a space so it can follow other
// attributes.
TEST(SvgWriter, DashArraysInCorrectedPenWidths) {
  struct TCase {
    int Dash, Width;
    const char* Text;
  } const cases[] = {
      {1, 3, " stroke-dasharray=\"6,12\""},
      {2, 3, " stroke-dasharray=\"24,15\""},
      {3, 2, " stroke-dasharray=\"4,8,16,8\""},
      {4, 1, " stroke-dasharray=\"2,4,2,4,8,4\""},
      {5, 0, " stroke-dasharray=\"0,2\""}, // a width of 0 counts as 1
      {6, 0, " stroke-dasharray=\"0,4\""},
      {0, 3, ""},
      {7, 3, ""}, // beyond the patterns: solid, as the page draws it
      {-1, 3, ""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TSVG::DashArray(c.Dash, c.Width), c.Text) << c.Dash << " " << c.Width;
}

// EscapeText writes & as &amp; and < as &#60;, and turns the listed accented letters and signs
// into decimal references. Other characters such as é, ², Ω and € pass as they are, and > is
// escaped only where it closes "]]>". Control characters other than tab are dropped, as are U+FFFE
// and a lone surrogate; a full surrogate pair is kept.
TEST(SvgWriter, TextsAreEscapedForMarkup) {
  struct TCase {
    QString Text, Escaped;
  } const cases[] = {
      {u"Größe 5 µF & 3 °C"_s, u"Gr&#246;&#223;e 5 &#181;F &amp; 3 &#176;C"_s},
      {u"ÄÖÜäöü§©Ø"_s, u"&#196;&#214;&#220;&#228;&#246;&#252;&#167;&#169;&#216;"_s},
      {u"a<b && c"_s, u"a&#60;b &amp;&amp; c"_s},
      // The euro sign is written as the character it is.
      {u"10 €"_s, u"10 €"_s},
      // Other characters pass unchanged; ">" needs no escape but in "]]>".
      {u"é ² Ω → x > y"_s, u"é ² Ω → x > y"_s},
      {u"a]]>b"_s, u"a]]&#62;b"_s},
      // Characters that XML cannot hold are left out; pairs of surrogates are kept.
      {u"a\u0001b\u001Fc\uFFFEd\tz"_s, u"abcd\tz"_s},
      {u"\U0001D11E"_s, u"\U0001D11E"_s},
      {u"x"_s + QChar(0xD834) + u"y"_s, u"xy"_s},
      {QString(), QString()},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TSVG::EscapeText(c.Text), c.Escaped) << c.Text.toStdString();
  // Beyond & and <, EscapeAttribute turns double quotes into &quot; so the value can sit in a
  // double-quoted attribute; a plain > stays.
  EXPECT_EQ(TSVG::EscapeAttribute(u"Say \"Hi\" & <go>"_s), "Say &quot;Hi&quot; &amp; &#60;go>");
}

TEST(SvgWriter, PrimitivesWriteTheirExactLines) {
  TSVG svg;
  svg.Create(100, 100, "t");
  const QPoint three[] = {{123, -5}, {0, 1000}, {-40, 7}};
  // A width of 0 is written as stroke-width 1. The doubled space before fill is part of the line
  // the writer builds.
  svg.Line(1, -2, 30, 40, 0x0000FF, 0);
  // The fourth argument picks the dash pattern: 1 gives 6,12 beside stroke-width 3, and 0 in the
  // later call gives a solid line.
  svg.Polyline(three, 3, 1, 0xFF8000);
  // From here coordinates go through FormatNumber with divisor 100, so 1 and -2 print as 0.01 and
  // -0.02; stroke widths stay whole numbers.
  svg.SetDivisor(100);
  svg.Line(1, -2, 30, 40, 0x0000FF, 2);
  svg.Polyline(three, 3, 0, 0xFF8000);
  // Without stroke, the line still carries stroke-width and the dash pattern, here pattern 2 at
  // width 2, that is 16,10.
  svg.Polygon(three, {.Width = 2, .Dash = 2, .Stroke = false, .Fill = true, .FillColor = 0xFF00});
  svg.SetDivisor(1);
  // With Fill false, FillColor is not written; StrokeColor 0x00FFFF prints as rgb(255,255,0).
  svg.Polygon(three, {.Width = 0,
                      .Dash = 0,
                      .Stroke = true,
                      .Fill = false,
                      .StrokeColor = 0x00FFFF,
                      .FillColor = 0xFF00});
  svg.Circle({15, 25}, 6, {.Width = 2, .Stroke = false, .Fill = true, .FillColor = 0});
  svg.SetDivisor(100);
  // At divisor 100, the centre and radius are divided too, so 50 gives 0.50. The unset StrokeColor
  // prints black, and pattern 5 at width 0 gives 0,2.
  svg.Circle({100, 200}, 50, {.Width = 0, .Dash = 5, .Stroke = true, .Fill = false});
  const QStringList expected = {
      R"svg(<line x1="1" y1="-2" x2="30" y2="40"  fill="none" stroke="rgb(255,0,0)" stroke-width="1" />)svg",
      R"svg(<polyline points="123 -5 0 1000 -40 7" fill="none" stroke="rgb(0,128,255)" stroke-width="3" stroke-dasharray="6,12" />)svg",
      R"svg(<line x1="0.01" y1="-0.02" x2="0.30" y2="0.40"  fill="none" stroke="rgb(255,0,0)" stroke-width="2" />)svg",
      R"svg(<polyline points="1.23 -0.05 0.00 10.00 -0.40 0.07" fill="none" stroke="rgb(0,128,255)" stroke-width="3" />)svg",
      R"svg(<polygon points="1.23 -0.05 0.00 10.00 -0.40 0.07" fill="rgb(0,255,0)" stroke="none" stroke-width="2" stroke-dasharray="16,10" />)svg",
      R"svg(<polygon points="123 -5 0 1000 -40 7" fill="none" stroke="rgb(255,255,0)" stroke-width="1" />)svg",
      R"svg(<circle cx="15" cy="25" r="6" fill="rgb(0,0,0)" stroke="none" stroke-width="2" />)svg",
      R"svg(<circle cx="1.00" cy="2.00" r="0.50" fill="none" stroke="rgb(0,0,0)" stroke-width="1" stroke-dasharray="0,2" />)svg",
  };
  EXPECT_EQ(Shapes(svg), expected);
}

// PathBegin opens a path whose commands collect into one d attribute, and PathEnd writes that
// single line. The text passed to PathBegin is inserted as it is, before d.
TEST(SvgWriter, PathsCollectTheirCommandsIntoOneLine) {
  TSVG svg;
  svg.Create(100, 100, "t");
  svg.SetDivisor(100);
  const QPoint corners[] = {{100, 200}, {300, 400}};
  svg.PathBegin({.Width = 2, .Stroke = true, .Fill = true, .StrokeColor = 0, .FillColor = 0xFF},
                "style=\"x\"");
  svg.MoveTo({10, 20});
  // LineTo takes the whole span and writes one L followed by every point.
  svg.LineTo(corners);
  // ArcTo writes both radii, then a zero, the flag as 1 or 0, another zero and the end point: 500
  // prints as 5.00.
  svg.ArcTo(500, 500, true, {600, -700});
  svg.ArcTo(5, 6, false, {7, 8});
  svg.QuadTo({100, 100}, {200, 200});
  // Cubic pieces print whole numbers whatever the divisor.
  svg.CubicTo({1, 2}, {3, 4}, {5, 6});
  svg.ClosePath();
  svg.PathEnd();
  // An empty path has an empty d attribute.
  svg.PathBegin({.Width = 3, .Dash = 1, .Stroke = false, .Fill = false});
  svg.PathEnd();
  const QStringList expected = {
      R"svg(<path fill="rgb(255,0,0)" stroke="rgb(0,0,0)" stroke-width="2" style="x" d=" M 0.10 0.20 L 1.00 2.00 3.00 4.00 A 5.00 5.00 0 1 0 6.00 -7.00 A 0.05 0.06 0 0 0 0.07 0.08 Q 1.00 1.00 2.00 2.00 C 1 2 3 4 5 6 Z" />)svg",
      R"svg(<path fill="none" stroke="none" stroke-width="3" stroke-dasharray="6,12" d="" />)svg",
  };
  EXPECT_EQ(Shapes(svg), expected);
}

TEST(SvgWriter, TextPrintsItsTurnAndStretchInThousandthsAndKeepsTheDivisor) {
  TSVG svg;
  svg.Create(100, 100, "t");
  svg.SetDivisor(100);
  // At divisor 100, 1230 and -5 give 12.30 and -0.05. The angle and scales print with three
  // decimals (-90.000, 1.500), the size in pt, and colour 0xFF0000 as rgb(0,0,255).
  svg.Text({.At = {1230, -5},
            .Angle = -90,
            .HScale = 1.5,
            .VScale = 1,
            .Color = 0xFF0000,
            .Italic = false,
            .Bold = true,
            .Size = 28,
            .Font = "Arial",
            .Text = u"Größe 5 µF & 3 °C"_s});
  // 12.34567 rounds to 12.346 and -0.0004 prints as 0.000. "%1" stays literal in both font and
  // text, the font's quotes become &quot;, and the unset colour prints black.
  svg.Text({.At = {0, 0},
            .Angle = 12.34567,
            .HScale = -0.0004,
            .VScale = 2,
            .Italic = true,
            .Size = 9,
            .Font = "Times \"New\" %1",
            .Text = "%1 <b>"});
  EXPECT_EQ(svg.Divisor(), 100);
  const QStringList expected = {
      u"<text x=\"12.30\" y=\"-0.05\" font-family =\"Arial\" font-size =\"28pt\" "
      u"font-weight=\"bold\" font-style=\"normal\" fill=\"rgb(0,0,255)\" transform=\" "
      u"rotate(-90.000) scale(1.500,1.000)\">Gr&#246;&#223;e 5 &#181;F &amp; 3 &#176;C</text>"_s,
      R"svg(<text x="0.00" y="0.00" font-family ="Times &quot;New&quot; %1" font-size ="9pt" font-weight="normal" font-style="italic" fill="rgb(0,0,0)" transform=" rotate(12.346) scale(0.000,2.000)">%1 &#60;b></text>)svg",
  };
  EXPECT_EQ(Shapes(svg), expected);
}

TEST(SvgWriter, TheDocumentIsUtf8AndWellFormed) {
  TSVG svg;
  // The title is escaped like text: &, < and the listed letters become references, while € is
  // kept.
  svg.Create(100, 100, u"R&D <neu> Größe €"_s);
  svg.SetDivisor(100);
  svg.Text({.Font = u"Bäcker & Söhne"_s, .Text = u"10 € < 20 € & ]]> Ä\u0007"_s});
  const QByteArray bytes = svg.Document();
  // The three bytes after each space are € in UTF-8, not a reference.
  EXPECT_TRUE(bytes.contains("<title>R&amp;D &#60;neu> Gr&#246;&#223;e \xE2\x82\xAC</title>"));
  EXPECT_TRUE(bytes.contains(">10 \xE2\x82\xAC &#60; 20 \xE2\x82\xAC &amp; ]]&#62; &#196;</text>"));

  // Parsing the whole document with Qt's XML reader checks that it is well formed. readElementText
  // moves to the element's end, so each text is read once.
  QXmlStreamReader xml(bytes);
  QString title, text, font;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"title") title = xml.readElementText();
    if (xml.isStartElement() && xml.name() == u"text") {
      font = xml.attributes().value("font-family").toString();
      text = xml.readElementText();
    }
  }
  // ASSERT stops here if parsing failed, since the values below would be incomplete.
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(title, u"R&D <neu> Größe €"_s);
  // The BEL character was dropped when written, so it does not come back.
  EXPECT_EQ(text, u"10 € < 20 € & ]]> Ä"_s);
  EXPECT_EQ(font, u"Bäcker & Söhne"_s);
}
} // namespace
