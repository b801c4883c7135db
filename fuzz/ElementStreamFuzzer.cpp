// SPDX-License-Identifier: GPL-3.0-or-later
// The element-list stream as the clipboard and the drag stream carry it: no header, always
// the current version. The first byte picks undo-snapshot form for bitmaps.
#include "ElementListStream.h"
#include "FuzzSupport.h"
#include "ViewState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnsureApplication();
  if (size == 0) return 0;
  View().SnapshotMode = data[0] & 1;
  ExpectCleanOutcome([&] {
    TStreamReader stream(FuzzBytes(data + 1, size - 1));
    TElementList elements;
    ReadElementList(stream, elements, {});
    for (const TElementPtr& element : elements) {
      (void)element->GetBounds();
      (void)element->HitTest(0, 0);
    }
    DrawAll(elements);
    TStreamWriter out;
    WriteElementList(out, elements);
  });
  View().SnapshotMode = false;
  return 0;
}
