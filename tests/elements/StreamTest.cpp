// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementTestSupport.h"

#include "Element.h"
#include "Stream.h"

namespace {
using Streams = ElementTest;

TEST_F(Streams, TheWriterKeepsWritingAfterHandingOutItsBytes) {
  TStreamWriter out;
  QByteArray expected;
  // Enough to make the buffer grow several times, with the bytes asked for in between.
  for (int i = 0; i < 3000; ++i) {
    out.WriteU8(uint8_t(i));
    out.WriteI32(-i);
    out.WriteF64(i / 4.0);
    out.WriteZeros(i % 3);
    expected += char(uint8_t(i));
    const int32_t negative = -i;
    expected += QByteArray(reinterpret_cast<const char*>(&negative), 4);
    const double quarter = i / 4.0;
    expected += QByteArray(reinterpret_cast<const char*>(&quarter), 8);
    expected += QByteArray(i % 3, '\0');
    if (i % 701 == 0) {
      ASSERT_EQ(out.Data(), expected) << i;
    }
  }
  EXPECT_EQ(out.Data(), expected);

  // A copy goes on by itself.
  TStreamWriter copy = out;
  copy.WriteU8(0xAB);
  EXPECT_EQ(out.Data(), expected);
  EXPECT_EQ(copy.Data(), expected + char(0xAB));

  // Bytes taken away leave an empty writer behind, which starts afresh.
  const QByteArray taken = std::move(out.Data());
  EXPECT_EQ(taken, expected);
  out.WriteU8(7);
  EXPECT_EQ(out.Data(), QByteArray(1, '\7'));
}

TEST_F(Streams, StringsAreWrittenInTheirCodePageAndCut) {
  struct TCase {
    const char* What;
    QString Text;
    int Capacity;
    QByteArray Sized;
    QByteArray Short;
  };
  const TCase cases[] = {
      {"plain", QStringLiteral("R12"), 5, QByteArray::fromHex("03000000 03 523132"),
       QByteArray::fromHex("03 523132 0000")},
      {"euro and a character without a byte", QStringLiteral("\u20ac\u4e2d"), 5,
       QByteArray::fromHex("02000000 02 803f"), QByteArray::fromHex("02 803f 000000")},
      {"cut to the capacity", QStringLiteral("abcdef"), 2, QByteArray::fromHex("02000000 02 6162"),
       QByteArray::fromHex("02 6162")},
      {"empty", QString(), 3, QByteArray::fromHex("00000000 00"), QByteArray::fromHex("00 000000")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TStreamWriter sized, shortString;
    sized.WriteSizedString(c.Text, c.Capacity);
    shortString.WriteShortString(c.Text, c.Capacity);
    EXPECT_EQ(sized.Data().toHex(' '), c.Sized.toHex(' '));
    EXPECT_EQ(shortString.Data().toHex(' '), c.Short.toHex(' '));
    TStreamReader in(sized.Data());
    EXPECT_EQ(in.ReadSizedString(), QString(c.Text).replace(QChar(0x4e2d), u'?').left(c.Capacity));
  }
}

TEST_F(Streams, ElementsMadeForReadingReadAsAnyOther) {
  // Every kind written as a new element of it is, read into an element made for reading and
  // into a complete new one: both must write the same bytes again.
  for (uint8_t kind = 0; kind < 15; ++kind) {
    const TElementPtr model = CreateElement(kind);
    if (!model) continue;
    SCOPED_TRACE(int(kind));
    model->MoveBy({120, 80});
    TStreamWriter record;
    model->WriteToStream(record);
    QByteArray written[2];
    const TElementPtr readers[2] = {CreateElement(kind), CreateElementForReading(kind)};
    for (int i = 0; i < 2; ++i) {
      TStreamReader in(record.Data());
      readers[i]->ReadFromStream(in);
      EXPECT_TRUE(in.AtEnd());
      TStreamWriter again;
      readers[i]->WriteToStream(again);
      written[i] = again.Data();
    }
    EXPECT_EQ(written[1], written[0]);
    EXPECT_FALSE(written[1].isEmpty());
  }
}
} // namespace
