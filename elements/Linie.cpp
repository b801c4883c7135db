// SPDX-License-Identifier: GPL-3.0-or-later
#include "Linie.h"

#include "Stream.h"

// A line always holds exactly two points, start and end; WriteToStream indexes Points[0] and
// Points[1] without checking the size.
TLinie::TLinie() : TPointListElement(ekLinie) {
  Points.resize(2);
}

TDeviceRegion TLinie::GetRegion(bool wide) const {
  TDeviceRegion region = GetAnchorRegion();
  // The anchor region comes first, and the segment's hit area is then added to it.
  AddSegmentRegion(region, wide, 0);
  return region;
}

void TLinie::Draw(QPainter& canvas) const {
  // Each draw builds a temporary polyline with the line's points and style and lets it draw
  // itself.
  LineToPolyline(*this)->Draw(canvas);
}

void TLinie::WriteToStream(TStreamWriter& stream) const {
  WriteCommonRecord(stream);
  stream.WritePoint(Points[0]);
  stream.WritePoint(Points[1]);
}

void TLinie::ReadFromStream(TStreamReader& stream) {
  ReadCommonRecord(stream);
  // A braced list evaluates its elements left to right, so the first point read becomes the start.
  Points = {stream.ReadPoint(), stream.ReadPoint()};
  RoundPoints();
}

std::unique_ptr<TPolyline> LineToPolyline(const TLinie& line) {
  auto polyline = std::make_unique<TPolyline>();
  polyline->Points = line.Points;
  polyline->NoPen = line.NoPen;
  polyline->NoFill = line.NoFill;
  polyline->PenWidth = line.PenWidth;
  polyline->PenColor = line.PenColor;
  polyline->LineStyle = line.LineStyle;
  polyline->FillColor = line.FillColor;
  polyline->FillStyle = line.FillStyle;
  polyline->SetFormSheet(line.FormSheet);
  // The polyline gets no line ends. EndSize 1 is the middle size, neither halved (0) nor doubled
  // (2) in LineEndBaseSize.
  polyline->StartEnd = 0;
  polyline->EndEnd = 0;
  polyline->EndSize = 1;
  CopyHeaderReferences(line, *polyline);
  return polyline;
}
