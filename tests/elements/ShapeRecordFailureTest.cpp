// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementTestSupport.h"
#include "RecordBuilder.h"
#include "ShapeTestSupport.h"

#include "Bezier.h"
#include "Kreis.h"
#include "Rechteck.h"

namespace {
using ShapeRecordFailures = ElementTest;

// One valid record per shape kind and file version, held without its kind byte so a test can cut
// the body and put the kind byte back in front.
struct TRecordCase {
  const char* What;
  uint8_t Kind;
  int Version;
  QByteArray Record;
};

// Records of version 70 come from writing a real shape and dropping the leading kind byte with
// mid(1). The version-50 records are built field by field: the old rectangle ends in a fifth
// float, and the old circle ends in the two floats of `angles`.
std::vector<TRecordCase> ValidRecords() {
  TRechteck rect;
  rect.SetFromRect({0, 0, 50, 40});
  TKreis circle;
  circle.SetFromRect(0, 0, 50, 40);
  TBezier curve;
  curve.Points = {{0, 0}, {10, 0}, {20, 10}, {30, 10}};
  const QByteArray angles = RecordBuilder().F32(0).F32(1).Bytes();
  return {
      {"rectangle", ekRechteck, 70, WrittenRecord(rect).mid(1)},
      {"old rectangle", ekRechteck, 50,
       RecordBuilder().Common().F32(0).F32(0).F32(9).F32(9).F32(2).Bytes()},
      {"circle", ekKreis, 70, WrittenRecord(circle).mid(1)},
      {"old circle", ekKreis, 50,
       RecordBuilder().Common().F32(0).F32(0).F32(9).F32(9).Raw(angles).Bytes()},
      {"Bezier curve", ekBezier, 70, WrittenRecord(curve).mid(1)},
  };
}

// Every proper prefix of each record must raise TReadError, from zero bytes up to one byte short.
// The kind byte is always present, so only the record body is cut. The version scope is set per
// read so each read sees its case's file version.
TEST_F(ShapeRecordFailures, EveryCutShortRecordFails) {
  for (const TRecordCase& c : ValidRecords()) {
    for (qsizetype length = 0; length < c.Record.size(); ++length) {
      TFileVersionScope scope(c.Version);
      QByteArray bytes(1, char(c.Kind));
      bytes.append(c.Record.left(length));
      TStreamReader in(bytes);
      EXPECT_THROW(ReadElement(in, {}), TReadError) << c.What << " cut to " << length;
    }
  }
}

TEST_F(ShapeRecordFailures, PointCountsBeyondTheDataFailAtOnce) {
  // The count is checked against the bytes left before anything is allocated: a claim of
  // two billion points fails as fast as a claim of one point too many.
  for (uint8_t kind : {uint8_t(ekKreis), uint8_t(ekBezier)}) {
    // Each kind gets a huge claim and a small one. With last index 3 the record must hold four
    // points, but after the six floats only four zero bytes follow, so it is one point short.
    for (int32_t lastIndex : {0x7FFFFFFE, 3}) {
      const QByteArray record = RecordBuilder()
                                    .Common()
                                    .I32(lastIndex)
                                    .F32(1)
                                    .F32(2)
                                    .F32(3)
                                    .F32(4)
                                    .F32(5)
                                    .F32(6)
                                    .Raw(QByteArray(4, '\0')) // less than a point more
                                    .Bytes();
      QByteArray bytes(1, char(kind));
      bytes.append(record);
      TStreamReader in(bytes);
      // try/catch is used instead of EXPECT_THROW so the message can be checked too. That way a
      // read that fails only because it ran out of bytes partway through a point does not count as
      // a pass.
      try {
        ReadElement(in, {});
        ADD_FAILURE() << "kind " << int(kind) << " read " << lastIndex + 1 << " points";
      } catch (const TReadError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("point count"))) << e.what();
      }
    }
  }
}
} // namespace
