// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"
#include "Stream.h"

#include <initializer_list>

// Builds element records byte by byte as writers of older versions made them.
struct RecordBuilder {
  TStreamWriter Out;

  RecordBuilder& Common(int32_t penWidth = 2, int32_t penColor = 0, uint8_t lineStyle = 0,
                        bool formSheet = false) {
    Out.WriteU8(0); // NoPen
    Out.WriteU8(1); // NoFill
    Out.WriteI32(penWidth);
    Out.WriteI32(penColor);
    Out.WriteU8(lineStyle);
    Out.WriteZeros(3);
    Out.WriteI32(0xFFFFFF); // FillColor
    Out.WriteU8(0);         // FillStyle
    Out.WriteZeros(3);
    Out.WriteU8(formSheet ? 1 : 0);
    return *this;
  }
  RecordBuilder& Points(std::initializer_list<TFloatPoint> points) {
    Out.WriteI32(static_cast<int32_t>(points.size()) - 1);
    for (TFloatPoint p : points)
      Out.WritePoint(p);
    return *this;
  }
  RecordBuilder& U8(uint8_t v) { return Out.WriteU8(v), *this; }
  RecordBuilder& I32(int32_t v) { return Out.WriteI32(v), *this; }
  RecordBuilder& F32(float v) { return Out.WriteF32(v), *this; }
  RecordBuilder& Raw(const QByteArray& bytes) { return Out.WriteChars(bytes), *this; }
  // A 32-bit count, the short string's length byte and the characters.
  RecordBuilder& Sized(const QByteArray& chars) {
    Out.WriteI32(static_cast<int32_t>(chars.size()));
    Out.WriteU8(static_cast<uint8_t>(chars.size()));
    Out.WriteChars(chars);
    return *this;
  }
  const QByteArray& Bytes() const { return Out.Data(); }
};
