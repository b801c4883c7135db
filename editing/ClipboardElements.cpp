// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipboardElements.h"

#include "FileVersion.h"
#include "PageSnapshot.h"
#include "Stream.h"

QByteArray WriteClipboardElements(const TElementList& elements) {
  TSnapshotModeScope withPictures(false);
  TStreamWriter stream;
  WriteElementList(stream, elements, true);
  return stream.Data();
}

TElementList ReadClipboardElements(const QByteArray& block, const TElementReadContext& context) {
  TSnapshotModeScope withPictures(false);
  TFileVersionScope version(CurrentFileVersion);
  std::vector<TElement*> loaded;
  TElementReadContext reading = context;
  reading.LoadedComponents = &loaded;
  TElementList elements;
  TStreamReader stream(block);
  ReadElementList(stream, elements, reading);
  // Bytes after the list are left alone: a platform may hand out a block rounded up.
  if (context.LoadedComponents)
    context.LoadedComponents->insert(context.LoadedComponents->end(), loaded.begin(), loaded.end());
  return elements;
}
