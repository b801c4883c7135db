// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <span>

// The record types of an enhanced metafile that the picture export writes.
enum TEmfRecordType : uint32_t {
  EMR_HEADER = 1,
  EMR_POLYBEZIER = 2,
  EMR_POLYLINE = 4,
  EMR_POLYBEZIERTO = 5,
  EMR_POLYLINETO = 6,
  EMR_EOF = 14,
  EMR_SETBKMODE = 18,
  EMR_SETPOLYFILLMODE = 19,
  EMR_SETBKCOLOR = 25,
  EMR_MOVETOEX = 27,
  EMR_SETWORLDTRANSFORM = 35,
  EMR_MODIFYWORLDTRANSFORM = 36,
  EMR_SELECTOBJECT = 37,
  EMR_CREATEBRUSHINDIRECT = 39,
  EMR_DELETEOBJECT = 40,
  EMR_BEGINPATH = 59,
  EMR_ENDPATH = 60,
  EMR_CLOSEFIGURE = 61,
  EMR_FILLPATH = 62,
  EMR_STROKEANDFILLPATH = 63,
  EMR_STROKEPATH = 64,
  EMR_SELECTCLIPPATH = 67,
  EMR_EXTSELECTCLIPRGN = 75,
  EMR_STRETCHDIBITS = 81,
  EMR_EXTCREATEPEN = 95,
};

// The bytes of an enhanced metafile, record by record: each record is its type, its size in
// bytes and its fields, all little-endian, padded to whole 32-bit words.
class TEmfRecords {
public:
  // Writes the header of a picture of `size` device units, each a hundredth of a millimetre,
  // with a description that other programs show (the program and the picture's title). Its
  // counts are filled in by Finish.
  void Start(QSize size, const QString& title);
  // Appends the end-of-file record and completes the header.
  void Finish(int handles);
  const QByteArray& Bytes() const { return Data; }

  void Begin(uint32_t type);
  void Int(int32_t value);
  void Word(uint32_t value);
  void Float(float value);
  void Rect(QRect rect); // left, top, right, bottom, inclusive
  void Points(std::span<const QPoint> points);
  void Raw(const QByteArray& bytes);
  void End();

  // Records of one field or none.
  void Simple(uint32_t type) {
    Begin(type);
    End();
  }
  void WithWord(uint32_t type, uint32_t value) {
    Begin(type);
    Word(value);
    End();
  }

private:
  QByteArray Data;
  qsizetype RecordStart = -1;
  uint32_t RecordCount = 0;
};
