// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stream.h"

#include "ReadErrorTexts.h"
#include "Windows1252.h"

#include <algorithm>
#include <cmath>
#include <cstring>

void TStreamReader::EndsEarly(qsizetype n) const {
  // Carries the byte count asked for, the position and the stream size.
  throw TReadError(txReadEndsEarly, n, Pos, Size);
}

QString TStreamReader::ReadShortString(int capacity) {
  // Needs all capacity+1 bytes. With capacity 20 and a length byte of 25, 20 characters are read
  // and the position moves on by 21.
  Need(capacity + 1);
  const int length = std::min<int>(static_cast<uint8_t>(Data[Pos]), capacity);
  const QString text = FromWindows1252(Data + Pos + 1, length);
  Pos += capacity + 1;
  return text;
}

QString TStreamReader::ReadChars(qsizetype n) {
  Need(n);
  const QString text = FromWindows1252(Data + Pos, n);
  Pos += n;
  return text;
}

QString TStreamReader::ReadSizedString(int capacity) {
  const qsizetype offset = Pos;
  const int32_t count = ReadI32();
  // The offset is that of the count, so the error points at the start of the field.
  if (count < 0 || count > 255) throw TReadError(txReadTextLength, count, offset);
  // The length byte of the stored short string says how many of the characters count.
  const int used = std::min<int>(ReadU8(), count);
  // Advances by the full count, whatever the length byte and the capacity cut off.
  Need(count);
  const QString text = FromWindows1252(Data + Pos, std::max(0, std::min(used, capacity)));
  Pos += count;
  return text;
}

void TStreamReader::CheckCount(int64_t count, qsizetype minItemSize, const TUiText& what) const {
  // The product is 64-bit, so a count near the 32-bit limit cannot wrap past the check.
  if (count < 0 || count * minItemSize > Remaining())
    throw TReadError(txReadCountTooLarge, what, count, Pos);
}

void TStreamWriter::Grow(qsizetype n) {
  // When the writer is detached, the write starts at the end of whatever Bytes now holds.
  const qsizetype used = Next ? Next - Bytes.constData() : Bytes.size();
  // Doubles from at least 256 until n more bytes fit: 300 used and n=300 gives 1024.
  qsizetype room = std::max<qsizetype>(Bytes.capacity(), 256);
  while (room - used < n)
    room *= 2;
  Bytes.resize(room);
  Next = Bytes.data() + used;
  Free = Bytes.data() + room;
}

void TStreamWriter::Settle() const {
  if (!Next) return;
  // Cuts to what was written; the next Room call then grows from that size.
  Bytes.resize(Next - Bytes.constData());
  Detach();
}

void TStreamWriter::WriteShortString(const QString& text, int capacity) {
  // A negative capacity writes only a zero length byte.
  const qsizetype length = std::clamp<qsizetype>(text.size(), 0, std::max(capacity, 0));
  WriteU8(static_cast<uint8_t>(length));
  ToWindows1252(QStringView(text).first(length), Room(length));
  // The padding makes every short string take exactly capacity+1 bytes.
  WriteZeros(capacity - length);
}

void TStreamWriter::WriteSizedString(const QString& text, int capacity) {
  const qsizetype length = std::min<qsizetype>(text.size(), std::clamp(capacity, 0, 255));
  WriteI32(static_cast<int32_t>(length));
  // The count and the length byte are equal, so ReadSizedString reads back all of the characters.
  WriteU8(static_cast<uint8_t>(length));
  ToWindows1252(QStringView(text).first(length), Room(length));
}
