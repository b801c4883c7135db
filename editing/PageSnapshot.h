// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ElementListStream.h"

#include <QByteArray>
#include <vector>

class TStreamWriter;

struct TPageData;

// The page as the undo history keeps it: the element list as the page writer writes it, but
// with bitmaps in snapshot form (their records without the pictures, which the picture cache
// keeps once), then the horizontal and the vertical magnetic lines.
void WritePageSnapshot(TStreamWriter& stream, const TPageData& page);
QByteArray WritePageSnapshot(const TPageData& page);

struct TPageSnapshot {
  TElementList Elements;
  std::vector<float> HorizontalMagnetLines;
  std::vector<float> VerticalMagnetLines;
};
// Reads what WritePageSnapshot wrote, starting at the stream's position; the bitmaps come
// back without pictures. Throws TReadError.
TPageSnapshot ReadPageSnapshot(TStreamReader& stream, const TElementReadContext& context);

// Bitmap records leave their pictures out while this lives, or keep them with `on` false.
class TSnapshotModeScope {
public:
  explicit TSnapshotModeScope(bool on = true);
  ~TSnapshotModeScope();
  TSnapshotModeScope(const TSnapshotModeScope&) = delete;
  TSnapshotModeScope& operator=(const TSnapshotModeScope&) = delete;

private:
  bool Saved;
};
