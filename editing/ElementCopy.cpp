// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementCopy.h"

#include "FileVersion.h"
#include "Stream.h"
#include "ViewState.h"

TElementList CopyElements(const std::vector<TElement*>& elements,
                          const TElementReadContext& context) {
  TElementList copies;
  // Each record is written in snapshot mode at the current file version, both held by the scopes
  // until the function returns, so the reading back matches the writing.
  TViewState snapshot = View();
  snapshot.SnapshotMode = true;
  TViewStateScope scope(snapshot);
  TFileVersionScope version(CurrentFileVersion);
  for (const TElement* element : elements) {
    // A fresh writer per element keeps each record apart, so one unreadable record loses only its
    // own copy.
    TStreamWriter writer;
    WriteElement(writer, *element);
    TStreamReader reader(writer.Data());
    try {
      TElementPtr copy = ReadElement(reader, context);
      copy->SetSelected(true);
      copies.push_back(std::move(copy));
    } catch (const TReadError&) {
    }
  }
  return copies;
}
