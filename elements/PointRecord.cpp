// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointRecord.h"

#include "ReadErrorTexts.h"
#include "Stream.h"

// Any negative last index gives an empty list. The count is formed in 64 bits, so a last index of
// INT32_MAX cannot overflow. Each point is checked at 8 bytes.
std::vector<TFloatPoint> ReadPointList(TStreamReader& stream) {
  const int32_t lastIndex = stream.ReadI32();
  std::vector<TFloatPoint> points;
  if (lastIndex < 0) return points;
  const int64_t count = int64_t(lastIndex) + 1;
  stream.CheckCount(count, 8, txReadItemPoints);
  points.reserve(static_cast<size_t>(count));
  for (int64_t i = 0; i < count; ++i)
    points.push_back(stream.ReadPoint());
  return points;
}

void WritePointList(TStreamWriter& stream, const std::vector<TFloatPoint>& points) {
  // An empty list writes -1, which the reader turns back into no points.
  stream.WriteI32(static_cast<int32_t>(points.size()) - 1);
  for (const TFloatPoint& p : points)
    stream.WritePoint(p);
}
