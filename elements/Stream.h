// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"
#include "ReasonText.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

struct TElementReadContext;

// The farthest a stored coordinate may lie from the page's origin, in drawing units.
constexpr float MaxCoordinate = 1e7f;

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
// The reason is shown in the user's language; what() and Message() give it in English.
class TReadError : public std::runtime_error {
public:
  explicit TReadError(const QString& what) : std::runtime_error(what.toStdString()) {}
  template <class... TArgs>
  explicit TReadError(const TUiText& reason, const TArgs&... args)
      : TReadError(TReasonText(reason, args...)) {}
  explicit TReadError(const TReasonText& reason)
      : std::runtime_error(reason.In(lgEnglish).toStdString()), Why(reason) {}
  QString Message() const { return QString::fromStdString(what()); }
  QString Message(int language) const { return Why ? Why.In(language) : Message(); }
  const TReasonText& Reason() const { return Why; }

private:
  TReasonText Why;
};

// Reads the little-endian fields of Velto's files from bytes held in memory. Every read is
// checked against the bytes left, so damaged data ends with a TReadError, never past the end.
// The small reads are inline: a document is millions of them.
class TStreamReader {
public:
  TStreamReader(const char* data, qsizetype size) : Data(data), Size(size) {}
  explicit TStreamReader(const QByteArray& bytes)
      : TStreamReader(bytes.constData(), bytes.size()) {}

  uint8_t ReadU8() {
    Need(1);
    return static_cast<uint8_t>(Data[Pos++]);
  }
  bool ReadBool() { return ReadU8() != 0; }
  int32_t ReadI32() { return static_cast<int32_t>(ReadBits<uint32_t>()); }
  uint32_t ReadU32() { return ReadBits<uint32_t>(); }
  float ReadF32() { return std::bit_cast<float>(ReadBits<uint32_t>()); }
  double ReadF64() { return std::bit_cast<double>(ReadBits<uint64_t>()); }
  // A coordinate in drawing units. No drawing reaches a kilometre from its page: a value
  // beyond that, or one that is not a number, cannot be shown. It reads as 0, so that no
  // later conversion to device pixels can overflow, and marks the element being read
  // (BadCoordinate), which the list reader then leaves out.
  float ReadCoordinate() {
    const float v = ReadF32();
    if (std::fabs(v) <= MaxCoordinate) return v;
    BadCoordinate = true;
    return 0;
  }
  TFloatPoint ReadPoint() {
    const float x = ReadCoordinate();
    return {x, ReadCoordinate()};
  }
  void ReadBytes(void* target, qsizetype n) {
    Need(n);
    std::memcpy(target, Data + Pos, static_cast<size_t>(n));
    Pos += n;
  }
  void Skip(qsizetype n) {
    Need(n);
    Pos += n;
  }
  // A length byte followed by `capacity` character bytes, of which the first `length` count.
  QString ReadShortString(int capacity);
  // n single-byte characters.
  QString ReadChars(qsizetype n);
  // A 32-bit count n, then a length byte and n characters, of which the first (length byte)
  // count; n above 255 is damage. The text is cut to `capacity`.
  QString ReadSizedString(int capacity = 255);

  // A count read from the stream before `count` items of at least `minItemSize` bytes each:
  // fails at once when the bytes left cannot hold them, so no count drives a large allocation.
  void CheckCount(int64_t count, qsizetype minItemSize, const TUiText& what) const;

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
  void Need(qsizetype n) const {
    if (n < 0 || n > Size - Pos) [[unlikely]]
      EndsEarly(n);
  }
  [[noreturn]] void EndsEarly(qsizetype n) const;
  template <class TBits> TBits ReadBits() {
    Need(sizeof(TBits));
    TBits bits;
    std::memcpy(&bits, Data + Pos, sizeof(TBits));
    Pos += sizeof(TBits);
    return qFromLittleEndian(bits);
  }

  const char* Data;
  qsizetype Size;
  qsizetype Pos = 0;
};

// Appends little-endian fields to a byte buffer. The bytes are written straight into the
// buffer's spare room, which grows geometrically; Data() hands out the bytes written so far.
class TStreamWriter {
public:
  TStreamWriter() = default;
  TStreamWriter(const TStreamWriter& other) : Bytes(other.Data()) {}
  TStreamWriter& operator=(const TStreamWriter& other) {
    if (this != &other) {
      Bytes = other.Data();
      Detach();
    }
    return *this;
  }

  void WriteU8(uint8_t v) { *Room(1) = static_cast<char>(v); }
  void WriteBool(bool v) { WriteU8(v ? 1 : 0); }
  void WriteI32(int32_t v) { WriteBits(static_cast<uint32_t>(v)); }
  void WriteU32(uint32_t v) { WriteBits(v); }
  void WriteF32(float v) { WriteBits(std::bit_cast<uint32_t>(v)); }
  void WriteF64(double v) { WriteBits(std::bit_cast<uint64_t>(v)); }
  void WritePoint(TFloatPoint p) {
    WriteF32(p.X);
    WriteF32(p.Y);
  }
  void WriteBytes(const void* data, qsizetype n) {
    if (n > 0) std::memcpy(Room(n), data, static_cast<size_t>(n));
  }
  void WriteZeros(qsizetype n) {
    if (n > 0) std::memset(Room(n), 0, static_cast<size_t>(n));
  }
  // Cut to the capacity; the unused character bytes are zeros.
  void WriteShortString(const QString& text, int capacity);
  void WriteChars(const QByteArray& chars) { WriteBytes(chars.constData(), chars.size()); }
  // The counterpart of TStreamReader::ReadSizedString; cut to the capacity.
  void WriteSizedString(const QString& text, int capacity = 255);

  const QByteArray& Data() const {
    Settle();
    return Bytes;
  }
  QByteArray& Data() {
    Settle();
    return Bytes;
  }

private:
  template <class TBits> void WriteBits(TBits bits) {
    bits = qToLittleEndian(bits);
    std::memcpy(Room(sizeof(TBits)), &bits, sizeof(TBits));
  }
  // Where the next n bytes go.
  char* Room(qsizetype n) {
    if (Free - Next < n) [[unlikely]]
      Grow(n);
    char* at = Next;
    Next += n;
    return at;
  }
  void Grow(qsizetype n);
  // Cuts Bytes to what was written and lets go of the buffer: whoever gets Bytes may change
  // or take it, and the next write starts from whatever it then holds.
  void Settle() const;
  void Detach() const { Next = Free = nullptr; }

  // While writing, Bytes reaches to the end of the room, Next is where the next byte goes
  // and Free where the room ends; without a buffer in hand both are null and Bytes holds
  // exactly the bytes written.
  mutable QByteArray Bytes;
  mutable char* Next = nullptr;
  mutable char* Free = nullptr;
};

// Deepest nesting of element lists a reader follows; deeper data is taken as damaged. The
// reader keeps no call stack for it, but drawing and editing walk groups recursively, and
// this depth is far beyond any drawing while those walks stay well within the stack.
constexpr int MaxNestingDepth = 10000;
