// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementTestSupport.h"

#include "Element.h"
#include "Polygon.h"
#include "Polyline.h"
#include "Stream.h"

namespace {
using ElementBase = ElementTest;

// The factory ignores bit 0x80 of the code, so each code with it set makes the same kind as
// without it. Codes 13 and 15, and 13 with the high bit, make nothing.
TEST_F(ElementBase, FactoryIgnoresTheHighBitAndKnowsNoKind13) {
  for (uint8_t code : {0, 1, 2, 4, 5, 12}) {
    const TElementPtr plain = CreateElement(code);
    const TElementPtr high = CreateElement(code | 0x80);
    ASSERT_TRUE(plain && high) << int(code);
    EXPECT_EQ(plain->Kind, high->Kind);
  }
  EXPECT_EQ(CreateElement(13), nullptr);
  EXPECT_EQ(CreateElement(15), nullptr);
  EXPECT_EQ(CreateElement(0x80 | 13), nullptr);
}

TEST_F(ElementBase, NewElementHasTheHeaderDefaults) {
  // The polygon's constructor applies the start-up shape style, which equals the header's
  // defaults.
  const TPolygon polygon;
  EXPECT_EQ(polygon.PenWidth, 2);
  EXPECT_EQ(polygon.PenColor, clBlack);
  EXPECT_EQ(polygon.FillColor, clWhite);
  EXPECT_TRUE(polygon.NoFill);
  EXPECT_FALSE(polygon.NoPen);
  EXPECT_EQ(polygon.LineStyle, 0);
  EXPECT_TRUE(polygon.Visible);
  EXPECT_FALSE(polygon.FormSheet);
}

// SetColor always sets the pen colour, and the fill colour too unless it is white.
TEST_F(ElementBase, SetColorLeavesWhiteAlone) {
  TPolygon polygon;
  polygon.SetColor(clRed);
  EXPECT_EQ(polygon.PenColor, clRed);
  EXPECT_EQ(polygon.FillColor, clWhite);
  polygon.FillColor = 0x00FF00;
  polygon.SetColor(0x123456);
  EXPECT_EQ(polygon.FillColor, 0x123456);
}

// The common record is 23 bytes: no-pen and no-fill bytes, pen width and pen colour as
// little-endian 32-bit integers, line style plus 3 padding bytes, fill colour, fill style plus 3
// padding bytes, and the form-sheet byte.
TEST_F(ElementBase, CommonRecordLayoutAndNegativeColours) {
  TPolygon polygon;
  polygon.NoPen = true;
  polygon.NoFill = false;
  polygon.PenWidth = 7;
  polygon.PenColor = 0x010203;
  polygon.LineStyle = 3;
  polygon.FillColor = 0x0A0B0C;
  polygon.FillStyle = 6;
  polygon.FormSheet = true;
  TStreamWriter out;
  polygon.WriteCommonRecord(out);
  const QByteArray expected = QByteArray::fromHex("01 00 07000000 03020100 03 000000"
                                                  "0C0B0A00 06 000000 01");
  EXPECT_EQ(out.Data().toHex(' '), expected.toHex(' '));

  // Negative colours read as black; padding bytes are ignored.
  QByteArray bytes = expected;
  // Bytes 6 to 9 hold the pen colour, here -1; bytes 11 to 13 are the padding after the line
  // style.
  bytes.replace(6, 4, QByteArray::fromHex("FFFFFFFF"));
  bytes.replace(11, 3, QByteArray::fromHex("ABCDEF"));
  TPolygon read;
  TStreamReader in(bytes);
  read.ReadCommonRecord(in);
  EXPECT_EQ(read.PenColor, 0);
  EXPECT_EQ(read.FillColor, 0x0A0B0C);
  EXPECT_TRUE(read.FormSheet);
  EXPECT_TRUE(in.AtEnd());
}

// When selected, the pen takes the outline colour. A black fill takes the outline colour, white
// stays white, and any other fill takes the selection fill.
TEST_F(ElementBase, SelectionColours) {
  TPolygon polygon;
  polygon.Selected = true;
  EXPECT_EQ(polygon.DrawPenColor(), SelectionColors().Outline);
  polygon.FillColor = clBlack;
  EXPECT_EQ(polygon.DrawFillColor(), SelectionColors().Outline);
  polygon.FillColor = clWhite;
  EXPECT_EQ(polygon.DrawFillColor(), clWhite);
  polygon.FillColor = 0x00FF00;
  EXPECT_EQ(polygon.DrawFillColor(), SelectionColors().Fill);
}
} // namespace
