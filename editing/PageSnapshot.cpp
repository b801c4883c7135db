// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageSnapshot.h"

#include "DocumentStream.h"
#include "FileVersion.h"
#include "PageData.h"
#include "Stream.h"
#include "ViewState.h"

// The previous flag is saved, so nested scopes restore the outer scope's value rather than a fixed
// one.
TSnapshotModeScope::TSnapshotModeScope(bool on) : Saved(View().SnapshotMode) {
  View().SnapshotMode = on;
}

TSnapshotModeScope::~TSnapshotModeScope() {
  View().SnapshotMode = Saved;
}

void WritePageSnapshot(TStreamWriter& stream, const TPageData& page) {
  // The scope covers the whole write, so bitmap records at any depth of the list are written in
  // snapshot form.
  TSnapshotModeScope snapshotForm;
  WriteElementList(stream, page.Elements);
  // Horizontal lines come before vertical ones; ReadPageSnapshot reads them in the same order.
  WriteMagnetLines(stream, page.HorizontalMagnetLines);
  WriteMagnetLines(stream, page.VerticalMagnetLines);
}

QByteArray WritePageSnapshot(const TPageData& page) {
  TStreamWriter stream;
  WritePageSnapshot(stream, page);
  // Snapshots are kept long: none may keep the slack of a growing buffer.
  QByteArray bytes = std::move(stream.Data());
  // squeeze drops the capacity beyond the data size.
  bytes.squeeze();
  return bytes;
}

TPageSnapshot ReadPageSnapshot(TStreamReader& stream, const TElementReadContext& context) {
  TSnapshotModeScope snapshotForm;
  // Snapshots are written by the running program, so they are read as the current file version.
  TFileVersionScope version(CurrentFileVersion);
  TPageSnapshot snapshot;
  // Elements, then horizontal lines, then vertical lines, mirroring the writer.
  ReadElementList(stream, snapshot.Elements, context);
  snapshot.HorizontalMagnetLines = ReadMagnetLines(stream);
  snapshot.VerticalMagnetLines = ReadMagnetLines(stream);
  return snapshot;
}
