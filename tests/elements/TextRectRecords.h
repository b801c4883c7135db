// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextRecords.h"

// Text-rectangle records as the releases of each version wrote them.

struct TextRectFields {
  // Versions 60 on store the corners; earlier ones an edge rectangle and quarter turns.
  std::array<TFloatPoint, 4> Corners{{{100, 200}, {900, 200}, {900, 600}, {100, 600}}};
  std::array<float, 4> Edges{100.4f, 200.6f, 900, 600}; // left, top, right, bottom
  int32_t QuarterTurns = 0;
  uint8_t Alignment = 0;
  QByteArray FontName = "Arial";
  uint8_t Style = 0;
  int32_t Color = 0x0000AA;
  int32_t Height = 50;
  QList<QByteArray> Lines{"Erste Zeile", "", "Dritte Zeile"};
};

inline QByteArray TextRectRecord(int version, const TextRectFields& f) {
  RecordBuilder r;
  r.Common(2, 0, 0, true);
  if (version >= 60) {
    for (TFloatPoint p : f.Corners)
      r.F32(p.X).F32(p.Y);
    r.U8(f.Alignment).Sized(f.FontName);
  } else {
    for (float edge : f.Edges)
      r.F32(edge);
    r.I32(f.QuarterTurns).U8(f.Alignment);
    r.U8(static_cast<uint8_t>(f.FontName.size())).Raw(f.FontName.leftJustified(20, '\0'));
  }
  r.U8(f.Style).I32(f.Color).I32(f.Height).I32(static_cast<int32_t>(f.Lines.size()));
  for (const QByteArray& line : f.Lines)
    r.Sized(line);
  return r.Bytes();
}
