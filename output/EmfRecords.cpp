// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmfRecords.h"

#include <QtEndian>
#include <cstring>

namespace {
constexpr uint32_t EmfSignature = 0x464D4520; // " EMF"
constexpr uint32_t EmfVersion = 0x10000;
constexpr int HeaderSize = 108; // with both header extensions
// Offsets of the header fields that Finish fills in.
constexpr int BytesField = 48;
constexpr int RecordsField = 52;
constexpr int HandlesField = 56;
// The reference device: one pixel per hundredth of a millimetre, over a metre square.
constexpr int ReferenceMillimetres = 1000;
constexpr int UnitsPerMillimetre = 100;
} // namespace

void TEmfRecords::Begin(uint32_t type) {
  RecordStart = Data.size();
  Word(type);
  Word(0); // the size, once known
}

void TEmfRecords::Int(int32_t value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  Data.append(bytes, 4);
}

void TEmfRecords::Word(uint32_t value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  Data.append(bytes, 4);
}

void TEmfRecords::Float(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  Word(bits);
}

void TEmfRecords::Rect(QRect rect) {
  Int(rect.left());
  Int(rect.top());
  Int(rect.right());
  Int(rect.bottom());
}

void TEmfRecords::Points(std::span<const QPoint> points) {
  for (QPoint p : points) {
    Int(p.x());
    Int(p.y());
  }
}

void TEmfRecords::Raw(const QByteArray& bytes) {
  Data.append(bytes);
}

void TEmfRecords::End() {
  while (Data.size() % 4)
    Data.append('\0');
  qToLittleEndian(uint32_t(Data.size() - RecordStart), Data.data() + RecordStart + 4);
  RecordStart = -1;
  ++RecordCount;
}

void TEmfRecords::Start(QSize size, const QString& title) {
  Data.clear();
  RecordCount = 0;
  // "Velto", the title, each ended by a null, and a second null after the last.
  const QString description = QStringLiteral("Velto") + QChar() + title + QChar() + QChar();
  Begin(EMR_HEADER);
  Rect(QRect(QPoint(0, 0), size)); // bounds in device units
  Rect(QRect(QPoint(0, 0), size)); // frame in hundredths of a millimetre
  Word(EmfSignature);
  Word(EmfVersion);
  Word(0); // bytes
  Word(0); // records
  Word(0); // handles (16 bits) and a reserved word
  Word(uint32_t(description.size()));
  Word(HeaderSize);
  Word(0); // palette entries
  Int(ReferenceMillimetres * UnitsPerMillimetre);
  Int(ReferenceMillimetres * UnitsPerMillimetre);
  Int(ReferenceMillimetres);
  Int(ReferenceMillimetres);
  Word(0); // no pixel format
  Word(0);
  Word(0);                          // not OpenGL
  Int(ReferenceMillimetres * 1000); // the reference device in micrometres
  Int(ReferenceMillimetres * 1000);
  for (QChar c : description) {
    char bytes[2];
    qToLittleEndian(c.unicode(), bytes);
    Data.append(bytes, 2);
  }
  End();
}

void TEmfRecords::Finish(int handles) {
  Begin(EMR_EOF);
  Word(0);  // palette entries
  Word(16); // where they would begin
  Word(20); // this record's size, repeated
  End();
  qToLittleEndian(uint32_t(Data.size()), Data.data() + BytesField);
  qToLittleEndian(RecordCount, Data.data() + RecordsField);
  qToLittleEndian(uint16_t(handles), Data.data() + HandlesField);
}
