// SPDX-License-Identifier: GPL-3.0-or-later
// The metafile writer records what a painter draws as EMF records; checked record by record,
// as a reader walks them.
#include "EmfPicture.h"
#include "EmfRecords.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>
#include <gtest/gtest.h>
#include <vector>

namespace {
struct TRecord {
  uint32_t Type;
  QByteArray Data; // the whole record

  uint32_t Word(int index) const { return qFromLittleEndian<uint32_t>(Data.data() + 4 * index); }
};

std::vector<TRecord> Records(const QByteArray& emf) {
  std::vector<TRecord> records;
  qsizetype offset = 0;
  while (offset + 8 <= emf.size()) {
    const uint32_t type = qFromLittleEndian<uint32_t>(emf.data() + offset);
    const uint32_t size = qFromLittleEndian<uint32_t>(emf.data() + offset + 4);
    if (size < 8 || size % 4 || offset + size > emf.size()) {
      ADD_FAILURE() << "a record of " << size << " bytes at " << offset;
      break;
    }
    records.push_back({type, emf.mid(offset, size)});
    offset += size;
  }
  return records;
}

std::vector<const TRecord*> OfType(const std::vector<TRecord>& records, uint32_t type) {
  std::vector<const TRecord*> found;
  for (const TRecord& r : records)
    if (r.Type == type) found.push_back(&r);
  return found;
}

TEST(EmfPicture, PathsPensBrushesAndPicturesBecomeRecords) {
  TEmfPicture picture(QSize(20000, 10000), "Plan");
  {
    QPainter canvas(&picture);
    EXPECT_EQ(canvas.device()->width(), 20000);
    QPen pen(QColor(255, 0, 0), 40);
    pen.setDashPattern({2, 4});
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    canvas.setPen(pen);
    canvas.setBrush(QBrush(QColor(0, 0, 255), Qt::DiagCrossPattern));
    canvas.drawRect(QRect(1000, 1000, 4000, 2000));
    canvas.setPen(QPen(Qt::black, 0));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawEllipse(QRect(8000, 1000, 2000, 2000));
    canvas.drawPolyline(QPolygon({QPoint(100, 9000), QPoint(500, 9500), QPoint(900, 9000)}));
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    canvas.drawImage(QRect(12000, 1000, 300, 200), image);
    canvas.setClipRect(QRect(0, 0, 100, 100));
    canvas.fillRect(QRect(0, 0, 500, 500), Qt::black);
  }
  const QByteArray emf = picture.Bytes();
  const std::vector<TRecord> records = Records(emf);
  ASSERT_GE(records.size(), 10u);
  const TRecord& header = records.front();
  EXPECT_EQ(header.Type, uint32_t(EMR_HEADER));
  EXPECT_EQ(header.Word(10), 0x464D4520u) << "the signature \" EMF\"";
  EXPECT_EQ(header.Word(12), uint32_t(emf.size()));
  EXPECT_EQ(header.Word(13), uint32_t(records.size()));
  // The frame in hundredths of a millimetre: 200 x 100 mm.
  EXPECT_EQ(int(header.Word(8)), 19999);
  EXPECT_EQ(int(header.Word(9)), 9999);
  EXPECT_EQ(records.back().Type, uint32_t(EMR_EOF));

  // The dashed red pen: geometric, round ends, user dashes in device units.
  const std::vector<const TRecord*> pens = OfType(records, EMR_EXTCREATEPEN);
  ASSERT_EQ(pens.size(), 2u);
  EXPECT_EQ(pens[0]->Word(7), 0x10000u | 7u); // geometric, user style, round ends and joins
  EXPECT_EQ(pens[0]->Word(8), 40u);
  EXPECT_EQ(pens[0]->Word(10), 0x0000FFu); // red as 0x00BBGGRR
  ASSERT_EQ(pens[0]->Word(12), 2u);
  EXPECT_EQ(pens[0]->Word(13), 80u);
  EXPECT_EQ(pens[0]->Word(14), 160u);
  // The hatch brush and the black of the filled rectangle; no fill and no outline are the
  // stock objects.
  const std::vector<const TRecord*> brushes = OfType(records, EMR_CREATEBRUSHINDIRECT);
  ASSERT_EQ(brushes.size(), 2u);
  EXPECT_EQ(brushes[0]->Word(3), 2u);        // hatched
  EXPECT_EQ(brushes[0]->Word(4), 0xFF0000u); // blue
  EXPECT_EQ(brushes[0]->Word(5), 5u);        // diagonal cross
  EXPECT_EQ(brushes[1]->Word(3), 0u);        // solid
  EXPECT_EQ(brushes[1]->Word(4), 0u);        // black
  bool nullPen = false, nullBrush = false;
  for (const TRecord* select : OfType(records, EMR_SELECTOBJECT)) {
    nullPen |= select->Word(2) == 0x80000008u;
    nullBrush |= select->Word(2) == 0x80000005u;
  }
  EXPECT_TRUE(nullPen && nullBrush);
  EXPECT_EQ(OfType(records, EMR_STROKEANDFILLPATH).size(), 1u);
  EXPECT_EQ(OfType(records, EMR_STROKEPATH).size(), 1u) << "the ellipse";
  EXPECT_EQ(OfType(records, EMR_FILLPATH).size(), 1u) << "the black rectangle";
  // An open line is no path, which readers would close.
  const std::vector<const TRecord*> lines = OfType(records, EMR_POLYLINE);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->Word(6), 3u);
  EXPECT_EQ(int(lines[0]->Word(8)), 9000); // the first point's y
  EXPECT_EQ(OfType(records, EMR_POLYBEZIERTO).size(), 1u) << "the ellipse's curves";
  EXPECT_EQ(OfType(records, EMR_BEGINPATH).size(), OfType(records, EMR_ENDPATH).size());
  // Hatches keep what lies beneath them visible.
  ASSERT_FALSE(OfType(records, EMR_SETBKMODE).empty());
  EXPECT_EQ(OfType(records, EMR_SETBKMODE).front()->Word(2), 1u);

  // The picture: its place, its size and a 24-bit bitmap.
  const std::vector<const TRecord*> bitmaps = OfType(records, EMR_STRETCHDIBITS);
  ASSERT_EQ(bitmaps.size(), 1u);
  const TRecord& bitmap = *bitmaps[0];
  EXPECT_EQ(int(bitmap.Word(6)), 12000);
  EXPECT_EQ(int(bitmap.Word(7)), 1000);
  EXPECT_EQ(int(bitmap.Word(10)), 3);
  EXPECT_EQ(int(bitmap.Word(11)), 2);
  EXPECT_EQ(int(bitmap.Word(18)), 300);
  EXPECT_EQ(int(bitmap.Word(19)), 200);
  EXPECT_EQ(qFromLittleEndian<uint16_t>(bitmap.Data.data() + 80 + 14), 24);
  // The clip is a path.
  EXPECT_EQ(OfType(records, EMR_SELECTCLIPPATH).size(), 1u);
}

TEST(EmfPicture, AnEmptyPictureIsAHeaderAndTheEnd) {
  TEmfPicture picture(QSize(100, 100), QString());
  { QPainter canvas(&picture); }
  const std::vector<TRecord> records = Records(picture.Bytes());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Type, uint32_t(EMR_HEADER));
  EXPECT_EQ(records[1].Type, uint32_t(EMR_EOF));
}
} // namespace
