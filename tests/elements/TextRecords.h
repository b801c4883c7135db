// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordBuilder.h"

#include "Element.h"

#include <array>

// Text, contact, group and component records as the releases of each version wrote them.
struct TextFields {
  QByteArray Text = "Hallo";
  // Versions 60 on store the box; earlier ones a position and a direction.
  std::array<TFloatPoint, 4> Box{{{10, 20}, {110, 20}, {110, 60}, {10, 60}}};
  TFloatPoint Position{10.4f, 20.6f};
  int32_t QuarterTurns = 0;
  QByteArray FontName = "Arial";
  uint8_t Style = 0;
  int32_t Color = 0x0000FF;
  int32_t Height = 40;
  int32_t Alignment = 0; // 70 on; earlier versions store "right aligned"
  bool FormSheet = false;
  bool LinkTarget = false;
  QByteArray InternalLink = {};
  QByteArray ExternalLink = {};
  // Present in the record when set and the version stores it.
  bool WithShownText = false;
  QByteArray ShownText = {};
};

inline QByteArray TextRecord(int version, const TextFields& f) {
  RecordBuilder r;
  r.Common(2, 0, 0, f.FormSheet);
  if (version < 60) {
    r.F32(f.Position.X).F32(f.Position.Y).Sized(f.Text).I32(f.QuarterTurns);
    r.U8(static_cast<uint8_t>(f.FontName.size())).Raw(f.FontName.leftJustified(20, '\0'));
    r.U8(f.Style).I32(f.Color).I32(f.Height);
    if (version >= 50) r.U8(f.Alignment == 2 ? 1 : 0);
    return r.Bytes();
  }
  for (TFloatPoint p : f.Box)
    r.F32(p.X).F32(p.Y);
  r.Sized(f.Text).Sized(f.FontName).U8(f.Style).I32(f.Color).I32(f.Height);
  if (version >= 70)
    r.I32(f.Alignment);
  else
    r.U8(f.Alignment == 2 ? 1 : 0);
  r.U8(f.LinkTarget ? 1 : 0).Sized(f.InternalLink);
  if (version >= 70) r.Sized(f.ExternalLink);
  if (version >= 62 && f.WithShownText) r.Sized(f.ShownText);
  return r.Bytes();
}

inline QByteArray Element(uint8_t kind, const QByteArray& record) {
  return QByteArray(1, char(kind)) + record;
}

// A group record: the last index, then each element with its kind byte.
inline QByteArray GroupRecord(const QList<QByteArray>& elements) {
  RecordBuilder r;
  r.I32(static_cast<int32_t>(elements.size()) - 1);
  for (const QByteArray& e : elements)
    r.Raw(e);
  return r.Bytes();
}

struct ComponentFields {
  QList<QByteArray> Body;
  TextFields IdentifierText{.Text = "R1", .WithShownText = true, .ShownText = "R1"};
  TextFields ValueText{.Text = "10k"};
  bool AutoNumber = false, AskValue = true, ShowValue = true, ShowIdentifier = true;
  QByteArray LibraryCaption = "Widerstand";
  QByteArray Identifier = "R";
  int32_t Number = 1;
  TFloatPoint OriginOffset{5, 7};
  int32_t Reserve = 25;
  bool InPartsList = true;
  QByteArray PartsListText = "Metallschicht";
  bool AcceptsChildren = false;
  int32_t ID = 4711;
  int32_t ParentID = 0;
};

inline QByteArray ComponentRecord(int version, const ComponentFields& f) {
  RecordBuilder r;
  r.Raw(GroupRecord(f.Body));
  r.Raw(TextRecord(version, f.IdentifierText)).Raw(TextRecord(version, f.ValueText));
  r.U8(f.AutoNumber).U8(f.AskValue).U8(f.ShowValue).U8(f.ShowIdentifier);
  r.Sized(f.LibraryCaption).Sized(f.Identifier).I32(f.Number);
  r.F32(f.OriginOffset.X).F32(f.OriginOffset.Y).I32(f.Reserve).U8(f.InPartsList);
  if (version >= 50) r.Sized(f.PartsListText);
  if (version >= 70) r.U8(f.AcceptsChildren).I32(f.ID).I32(f.ParentID);
  return r.Bytes();
}

// A straight open polyline record of the given version.
inline QByteArray PolylineRecord(int version, TFloatPoint a, TFloatPoint b) {
  RecordBuilder r;
  r.Common().Points({a, b});
  if (version >= 50) r.I32(0xFF).U8(0);
  if (version >= 60) r.U8(0).U8(0).I32(1);
  return r.Bytes();
}
