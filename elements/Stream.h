// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>

struct TElementReadContext;

// What a read left out or kept without showing it, for one message after the file opened.
struct TReadNotes {
  int ElementsLeftOut = 0; // elements with coordinates beyond any drawing
  int PicturesKept = 0;    // pictures kept as stored and shown as placeholders
  qint64 PictureBytes = 0; // the unpacked size of the pictures that will be shown
  bool Any() const { return ElementsLeftOut > 0 || PicturesKept > 0; }
  TReadNotes& operator+=(const TReadNotes& other) {
    ElementsLeftOut += other.ElementsLeftOut;
    PicturesKept += other.PicturesKept;
    PictureBytes += other.PictureBytes;
    return *this;
  }
};

// A stream that cannot be read as Velto data: cut short, or holding a value no writer makes.
class TReadError : public std::runtime_error {
public:
  explicit TReadError(const QString& what) : std::runtime_error(what.toStdString()) {}
  QString Message() const { return QString::fromStdString(what()); }
};

// Reads the little-endian fields of Velto's files from bytes held in memory. Every read is
// checked against the bytes left, so damaged data ends with a TReadError, never past the end.
class TStreamReader {
public:
  TStreamReader(const char* data, qsizetype size) : Data(data), Size(size) {}
  explicit TStreamReader(const QByteArray& bytes)
      : TStreamReader(bytes.constData(), bytes.size()) {}

  uint8_t ReadU8();
  bool ReadBool() { return ReadU8() != 0; }
  int32_t ReadI32();
  uint32_t ReadU32() { return static_cast<uint32_t>(ReadI32()); }
  float ReadF32();
  double ReadF64();
  // A coordinate in drawing units. No drawing reaches a kilometre from its page: a value
  // beyond that, or one that is not a number, cannot be shown. It reads as 0, so that no
  // later conversion to device pixels can overflow, and marks the element being read
  // (BadCoordinate), which the list reader then leaves out.
  float ReadCoordinate();
  TFloatPoint ReadPoint();
  void ReadBytes(void* target, qsizetype n);
  void Skip(qsizetype n);
  // A length byte followed by `capacity` character bytes, of which the first `length` count.
  QString ReadShortString(int capacity);
  // n single-byte characters.
  QString ReadChars(qsizetype n);
  // A 32-bit count n, then a length byte and n characters, of which the first (length byte)
  // count; n above 255 is damage. The text is cut to `capacity`.
  QString ReadSizedString(int capacity = 255);

  // A count read from the stream before `count` items of at least `minItemSize` bytes each:
  // fails at once when the bytes left cannot hold them, so no count drives a large allocation.
  void CheckCount(int64_t count, qsizetype minItemSize, const char* what) const;

  // The unread bytes, for decoders that find their own end; Skip past what they used.
  const char* Peek() const { return Data + Pos; }
  qsizetype Position() const { return Pos; }
  qsizetype Remaining() const { return Size - Pos; }
  bool AtEnd() const { return Pos >= Size; }

  // How deep the element lists being read nest at this moment.
  int Depth = 0;
  // Set when a coordinate of the element being read lies beyond any drawing.
  bool BadCoordinate = false;
  // What this read left out or keeps unshown.
  TReadNotes Notes;
  // The context of the element list being read, so that groups and components can hand it
  // on to the lists inside their records.
  const TElementReadContext* Context = nullptr;

private:
  void Need(qsizetype n) const;
  const char* Data;
  qsizetype Size;
  qsizetype Pos = 0;
};

// Appends little-endian fields to a byte buffer.
class TStreamWriter {
public:
  void WriteU8(uint8_t v) { Bytes.append(static_cast<char>(v)); }
  void WriteBool(bool v) { WriteU8(v ? 1 : 0); }
  void WriteI32(int32_t v);
  void WriteU32(uint32_t v) { WriteI32(static_cast<int32_t>(v)); }
  void WriteF32(float v);
  void WriteF64(double v);
  void WritePoint(TFloatPoint p) {
    WriteF32(p.X);
    WriteF32(p.Y);
  }
  void WriteBytes(const void* data, qsizetype n) {
    Bytes.append(static_cast<const char*>(data), n);
  }
  void WriteZeros(qsizetype n) { Bytes.append(n, '\0'); }
  // Cut to the capacity; the unused character bytes are zeros.
  void WriteShortString(const QString& text, int capacity);
  void WriteChars(const QByteArray& chars) { Bytes.append(chars); }
  // The counterpart of TStreamReader::ReadSizedString; cut to the capacity.
  void WriteSizedString(const QString& text, int capacity = 255);

  const QByteArray& Data() const { return Bytes; }
  QByteArray& Data() { return Bytes; }

private:
  QByteArray Bytes;
};

// The farthest a stored coordinate may lie from the page's origin, in drawing units.
constexpr float MaxCoordinate = 1e7f;

// Deepest nesting of element lists a reader follows; deeper data is taken as damaged. The
// reader keeps no call stack for it, but drawing and editing walk groups recursively, and
// this depth is far beyond any drawing while those walks stay well within the stack.
constexpr int MaxNestingDepth = 10000;
