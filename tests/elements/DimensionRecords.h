// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextRecords.h"

// Dimension records as the releases of each version wrote them: the texts in the layout of
// their version.

struct DimensionFields {
  TextFields ValueText{.Text = "123.4",
                       .Box = {{{550, 458}, {600, 458}, {600, 490}, {550, 490}}},
                       .Color = 0x808080,
                       .Height = 32};
  TextFields UpperTolText{
      .Text = "+0.1", .Box = {{{600, 460}, {620, 460}, {620, 476}, {600, 476}}}, .Height = 16};
  TextFields LowerTolText{.Text = "", .Height = 16};
  uint8_t DimType = 0;
  TFloatPoint P1{100, 500}, P2{1334, 500}, P3{100, 500}, TextHandle{717, 450};
  double Offset = 50;
  bool Diameter = false, Automatic = true;
  QByteArray FixedValue = "12", Suffix = " mm", Prefix = "L=";
  int32_t ArrowAngle = 20, ArrowLength = 30;
  int32_t ExtensionColor = 0x404040, LineColor = 0x00FF00;
  bool DecimalPoint = true;
  int32_t Factor = 100;
};

// The dimension's own record has one layout; its texts follow the version.
inline QByteArray DimensionRecord(int version, const DimensionFields& f) {
  RecordBuilder r;
  r.Common(3, 0x112233);
  r.Raw(TextRecord(version, f.ValueText));
  r.Raw(TextRecord(version, f.UpperTolText));
  r.Raw(TextRecord(version, f.LowerTolText));
  r.U8(f.DimType);
  for (TFloatPoint p : {f.P1, f.P2, f.P3, f.TextHandle})
    r.F32(p.X).F32(p.Y);
  r.Out.WriteF64(f.Offset);
  r.U8(f.Diameter).U8(f.Automatic).Sized(f.FixedValue).Sized(f.Suffix).Sized(f.Prefix);
  r.I32(f.ArrowAngle).I32(f.ArrowLength).I32(f.ExtensionColor).I32(f.LineColor);
  r.U8(f.DecimalPoint).I32(f.Factor);
  return r.Bytes();
}
