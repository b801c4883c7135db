// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stream.h"

#include "ReadErrorTexts.h"
#include "Windows1252.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

void TStreamReader::Need(qsizetype n) const {
  if (n < 0 || n > Size - Pos) throw TReadError(txReadEndsEarly, n, Pos, Size);
}

uint8_t TStreamReader::ReadU8() {
  Need(1);
  return static_cast<uint8_t>(Data[Pos++]);
}

int32_t TStreamReader::ReadI32() {
  Need(4);
  const auto v = qFromLittleEndian<int32_t>(Data + Pos);
  Pos += 4;
  return v;
}

float TStreamReader::ReadF32() {
  Need(4);
  const auto bits = qFromLittleEndian<uint32_t>(Data + Pos);
  Pos += 4;
  float v;
  std::memcpy(&v, &bits, 4);
  return v;
}

double TStreamReader::ReadF64() {
  Need(8);
  const auto bits = qFromLittleEndian<uint64_t>(Data + Pos);
  Pos += 8;
  double v;
  std::memcpy(&v, &bits, 8);
  return v;
}

float TStreamReader::ReadCoordinate() {
  const float v = ReadF32();
  if (std::fabs(v) <= MaxCoordinate) return v;
  BadCoordinate = true;
  return 0;
}

TFloatPoint TStreamReader::ReadPoint() {
  const float x = ReadCoordinate();
  return {x, ReadCoordinate()};
}

void TStreamReader::ReadBytes(void* target, qsizetype n) {
  Need(n);
  std::memcpy(target, Data + Pos, n);
  Pos += n;
}

void TStreamReader::Skip(qsizetype n) {
  Need(n);
  Pos += n;
}

QString TStreamReader::ReadShortString(int capacity) {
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
  if (count < 0 || count > 255) throw TReadError(txReadTextLength, count, offset);
  // The length byte of the stored short string says how many of the characters count.
  const int used = std::min<int>(ReadU8(), count);
  return ReadChars(count).left(std::min(used, capacity));
}

void TStreamReader::CheckCount(int64_t count, qsizetype minItemSize, const TUiText& what) const {
  if (count < 0 || count * minItemSize > Remaining())
    throw TReadError(txReadCountTooLarge, what, count, Pos);
}

namespace {
// QByteArray::append goes the general way of an insertion; the numbers of a record are
// written where the array grows, which its geometric growth makes cheap.
void AppendNumber(QByteArray& bytes, const char* data, qsizetype n) {
  const qsizetype size = bytes.size();
  bytes.resize(size + n);
  std::memcpy(bytes.data() + size, data, static_cast<size_t>(n));
}
} // namespace

void TStreamWriter::WriteI32(int32_t v) {
  char b[4];
  qToLittleEndian(v, b);
  AppendNumber(Bytes, b, 4);
}

void TStreamWriter::WriteF32(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, 4);
  char b[4];
  qToLittleEndian(bits, b);
  AppendNumber(Bytes, b, 4);
}

void TStreamWriter::WriteF64(double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, 8);
  char b[8];
  qToLittleEndian(bits, b);
  AppendNumber(Bytes, b, 8);
}

void TStreamWriter::WriteShortString(const QString& text, int capacity) {
  QByteArray chars = ToWindows1252(text).left(capacity);
  WriteU8(static_cast<uint8_t>(chars.size()));
  Bytes.append(chars);
  WriteZeros(capacity - chars.size());
}

void TStreamWriter::WriteSizedString(const QString& text, int capacity) {
  const QByteArray chars = ToWindows1252(text).left(std::min(capacity, 255));
  WriteI32(static_cast<int32_t>(chars.size()));
  WriteU8(static_cast<uint8_t>(chars.size()));
  Bytes.append(chars);
}
