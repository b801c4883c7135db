// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/DimensionRecords.h"
#include "../elements/ElementTestSupport.h"
#include "../elements/TextRectRecords.h"
#include "DocumentBuilder.h"

#include "Bauteil.h"
#include "Bemassung.h"
#include "BmpFile.h"
#include "DocumentFile.h"
#include "ElementWalk.h"
#include "Kreis.h"
#include "TextRect.h"
#include "ZlibStream.h"

#include <QImage>
#include <QPainter>
#include <map>

namespace {
using DocumentAllKinds = ElementTest;

// A small two-coloured picture for the bitmap records.
QByteArray PictureBmp() {
  // A 6 by 4 picture, red in its left three columns and blue in the rest, passed through EncodeBmp
  // to give the BMP bytes that the bitmap records embed.
  QImage image(6, 4, QImage::Format_RGB32);
  image.fill(Qt::blue);
  QPainter(&image).fillRect(0, 0, 3, 4, Qt::red);
  return EncodeBmp(image);
}

QByteArray Corners(float l, float t, float r, float b) {
  // The four corners run clockwise from the top left, (l,t), (r,t), (r,b), (l,b); Corners(10, 20,
  // 200, 120) gives (10,20), (200,20), (200,120), (10,120).
  return RecordBuilder().F32(l).F32(t).F32(r).F32(t).F32(r).F32(b).F32(l).F32(b).Bytes();
}

QByteArray CircleRecord(int version) {
  RecordBuilder r;
  r.Common(3, 0x0A0B0C);
  // Before version 60 a circle is stored as its bounding rectangle. From 60 on it is stored as its
  // point list, written as count minus one, and its centre, both taken from a TKreis set from the
  // same rectangle, so both layouts describe one circle.
  if (version < 60) {
    r.F32(10).F32(20).F32(210).F32(120);
  } else {
    TKreis model;
    model.SetFromRect(10, 20, 210, 120);
    r.I32(static_cast<int32_t>(model.Points.size()) - 1);
    for (TFloatPoint p : model.Points)
      r.F32(p.X).F32(p.Y);
    r.F32(model.Centre.X).F32(model.Centre.Y);
  }
  // Two floats, 0 and about π, follow in every version; version 70 adds a byte and two integers.
  r.F32(0).F32(3.14159274f);
  if (version >= 70) r.U8(1).I32(0x00FF00).I32(5);
  return r.Bytes();
}

QByteArray RectangleRecord(int version) {
  RecordBuilder r;
  r.Common(4, 0x123456);
  // Before 60 a rectangle is two corners and one more float; from 60 on it is four corners and two
  // floats.
  if (version < 60) return r.F32(10).F32(20).F32(200).F32(120).F32(15).Bytes();
  r.Raw(Corners(10, 20, 200, 120)).F32(10).F32(35);
  if (version >= 70) r.U8(1).I32(0x00FF00).I32(3);
  return r.Bytes();
}

QByteArray PolygonRecord(int version) {
  RecordBuilder r;
  r.Common().Points({{0, 0}, {50, 0}, {0, 50}});
  if (version >= 70) r.U8(1).I32(0xFF).I32(3);
  return r.Bytes();
}

QByteArray BitmapRecord(int version) {
  RecordBuilder r;
  r.Common();
  const QByteArray bmp = PictureBmp();
  // There are three layouts. Before 60: a rectangle, then the raw BMP. From 60 to 69: four
  // corners, a zero byte and the raw BMP. From 70: the BMP behind its own size, zlib-compressed at
  // level 1, followed by one more integer.
  if (version < 60) return r.F32(0).F32(0).F32(60).F32(40).Raw(bmp).Bytes();
  r.Raw(Corners(0, 0, 60, 40));
  if (version < 70) return r.U8(0).Raw(bmp).Bytes();
  const QByteArray framed = RecordBuilder().I32(static_cast<int32_t>(bmp.size())).Raw(bmp).Bytes();
  return r.Raw(ZlibCompress(framed, 1)).I32(815).Bytes();
}

// The Bézier record has one layout for all versions, so Leaves uses it unchanged.
QByteArray BezierRecord() {
  return RecordBuilder()
      .Common(3, 0x0000AA, 4)
      .Points({{1.5f, 2.25f}, {10, 20}, {30, 40}, {50.5f, 60}})
      .I32(0x00FF00)
      .U8(1)
      .U8(2)
      .U8(9)
      .I32(2)
      .Bytes();
}

// One element of every kind that is not a container, as the release of `version` wrote it.
// `legacyLine` adds the straight line that only old writers made.
QList<QByteArray> Leaves(int version, bool legacyLine) {
  TextFields label;
  label.Text = "Netzteil";
  TextFields contact;
  contact.Text = "GND";
  contact.Height = 18;
  TextRectFields textRect;
  textRect.QuarterTurns = 1;
  textRect.Alignment = 1;
  DimensionFields dimension;
  dimension.LowerTolText.Text = "-0.2";
  DimensionFields angle;
  angle.DimType = dtAngle;
  angle.P1 = {900, 500};
  angle.P2 = {500, 100};
  angle.P3 = {500, 500};
  angle.Suffix = "\xb0";
  // Twelve elements, two of them dimensions: one plain and one angle.
  QList<QByteArray> leaves = {
      Element(ekKreis, CircleRecord(version)),
      Element(ekRechteck, RectangleRecord(version)),
      Element(ekText, TextRecord(version, label)),
      Element(ekPolyline, PolylineRecord(version, {0, 100}, {200, 100})),
      Element(ekPolygon, PolygonRecord(version)),
      Element(ekLoetpunkt, RecordBuilder().Common().F32(7).F32(8).Bytes()),
      Element(ekPixelBitmap, BitmapRecord(version)),
      Element(ekTextRect, TextRectRecord(version, textRect)),
      Element(ekKontakt, TextRecord(version, contact) + RecordBuilder().Sized("Pin 3").Bytes()),
      Element(ekBezier, BezierRecord()),
      Element(ekBemassung, DimensionRecord(version, dimension)),
      Element(ekBemassung, DimensionRecord(version, angle)),
  };
  // The legacy line goes first; the reader turns it into a polyline, which is why the counts below
  // show ten polylines and no line kind.
  if (legacyLine)
    leaves.prepend(Element(ekLinie, RecordBuilder().Common().F32(0).F32(0).F32(10).F32(5).Bytes()));
  return leaves;
}

QByteArray Joined(const QList<QByteArray>& elements) {
  QByteArray bytes;
  for (const QByteArray& e : elements)
    bytes += e;
  return bytes;
}

// A page holding every kind at the top level, in a group, in a group inside that group, in a
// component's body and in a group inside the body.
QByteArray AllKindsDocument(int version, bool legacyLine) {
  const QList<QByteArray> leaves = Leaves(version, legacyLine);
  // The nesting built here puts the leaves at the top level, in a group that also holds an inner
  // group of them, and in a component body that also holds a group of them. That gives five copies
  // of each leaf, three groups and one component.
  const QByteArray inner = Element(ekGruppe, GroupRecord(leaves));
  const QByteArray group = Element(ekGruppe, GroupRecord(leaves + QList<QByteArray>{inner}));
  ComponentFields component;
  component.Body = leaves + QList<QByteArray>{Element(ekGruppe, GroupRecord(leaves))};
  const QByteArray elements =
      Joined(leaves) + group + Element(ekBauteil, ComponentRecord(version, component));

  DocumentBuilder doc(version);
  // The header follows each release: variables from 60; the switches come before the page indices
  // from 61, after the pages from 50 to 60, and not at all in 40.
  if (version >= 60) doc.Variables({"Projekt|Netzteil"});
  if (version >= 61) doc.Switches(false, true);
  // The current page index, then the page count minus one, the pairing every builder call in these
  // tests uses.
  doc.I32(0).I32(1);
  // The first page lists its top-level elements: the leaves, the group and the component.
  doc.Page("Alle Arten", 5, static_cast<int>(leaves.size()) + 2, elements).Page("Leer", 5);
  if (version >= 50 && version <= 60) doc.Switches(false, true);
  return doc.Bytes();
}

std::map<int, int> CountKinds(const TPageData& page) {
  // The walk goes into groups and component bodies, so nested elements are counted under their own
  // kind alongside the containers that hold them.
  std::map<int, int> counts;
  ForEachElement(page.Elements, TWalkDepth::GroupsAndBodies,
                 [&](TElement& e) { ++counts[e.Kind]; });
  return counts;
}

TEST_F(DocumentAllKinds, EveryVersionReadsWritesAsCurrentAndReadsBackEqual) {
  // Each leaf kind five times: top level, group, inner group, body and the body's group.
  const std::map<int, int> expected{
      {ekKreis, 5},   {ekRechteck, 5}, {ekText, 5},      {ekPolyline, 10},   {ekPolygon, 5},
      {ekGruppe, 3},  {ekBauteil, 1},  {ekLoetpunkt, 5}, {ekPixelBitmap, 5}, {ekTextRect, 5},
      {ekKontakt, 5}, {ekBezier, 5},   {ekBemassung, 10}};
  // These versions cover each layout change seen in the builders, at 50, 60, 61 and 70, together
  // with their neighbours.
  for (int version : {40, 50, 59, 60, 61, 62, 63, 69, 70}) {
    SCOPED_TRACE(version);
    TDocument document;
    ASSERT_EQ(ReadDocumentBytes(AllKindsDocument(version, true), document), TReadOutcome::Accepted);
    ASSERT_EQ(document.Pages.size(), 2u);
    const TPageData& page = *document.Pages[0];
    EXPECT_EQ(CountKinds(page), expected);

    // The kinds of this work read their versions' fields wherever they are nested.
    int dimensions = 0, textRects = 0;
    ForEachElement(page.Elements, TWalkDepth::GroupsAndBodies, [&](TElement& e) {
      if (e.Kind == ekBemassung) {
        const auto& d = static_cast<const TBemassung&>(e);
        // Only the plain dimension carries the lower tolerance text; the angle's single-byte
        // suffix comes back as the degree sign, while the plain one reads " mm".
        EXPECT_EQ(d.LowerTolText.Text, d.DimType == dtAngle ? "" : "-0.2");
        EXPECT_EQ(d.Suffix, d.DimType == dtAngle ? QStringLiteral("\u00b0") : " mm");
        // The factor reads as 100 in every version and at every nesting depth.
        EXPECT_EQ(d.Factor, 100);
        ++dimensions;
      } else if (e.Kind == ekTextRect) {
        const auto& t = static_cast<const TTextRect&>(e);
        // Old files turn the box by quarter turns; newer ones store the corners.
        const TFloatPoint c0 = version < 60 ? TFloatPoint{100, 600} : TFloatPoint{100, 200};
        EXPECT_EQ(t.Corners[0], c0);
        EXPECT_EQ(t.Alignment, 1);
        EXPECT_EQ(t.Lines.size(), 3);
        ++textRects;
      }
    });
    EXPECT_EQ(dimensions, 10);
    EXPECT_EQ(textRects, 5);

    // Every version is written as the current one; reading that output and writing it again must
    // give the same bytes, so one conversion reaches a fixed point.
    const QByteArray written = WriteDocumentBytes(document, TFileVariant::Document);
    EXPECT_TRUE(written.startsWith("\x07VELTO70"));
    TDocument again;
    ASSERT_EQ(ReadDocumentBytes(written, again), TReadOutcome::Accepted);
    EXPECT_EQ(CountKinds(*again.Pages[0]), expected);
    EXPECT_EQ(WriteDocumentBytes(again, TFileVariant::Document), written);
  }
}

TEST_F(DocumentAllKinds, Version70WritesBackByteIdentical) {
  // Only what the current writer makes: no legacy line, no text with variables.
  const QByteArray original = AllKindsDocument(70, false);
  TDocument document;
  ASSERT_EQ(ReadDocumentBytes(original, document), TReadOutcome::Accepted);
  const QByteArray written = WriteDocumentBytes(document, TFileVariant::Document);
  // The three undefined header bytes, the junk after the page names and the record padding
  // are the only differences allowed.
  ASSERT_EQ(written.size(), original.size());
  // Each mismatch must be one of the header filler bytes or a zero where the builder put other
  // bytes. The limit 3 + 2 * 30 allows the three header bytes plus a 30-byte name field for each
  // of the two pages.
  int differences = 0;
  for (qsizetype i = 0; i < original.size(); ++i)
    if (written[i] != original[i]) {
      const bool headerGap = i >= 8 && i < 11;
      EXPECT_TRUE(headerGap || written[i] == 0) << "offset " << i;
      ++differences;
    }
  EXPECT_LT(differences, 3 + 2 * 30);
}
} // namespace
