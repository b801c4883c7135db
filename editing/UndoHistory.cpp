// SPDX-License-Identifier: GPL-3.0-or-later
#include "UndoHistory.h"

#include "PageData.h"
#include "PageSnapshot.h"
#include "Stream.h"

#include <utility>

QByteArray TUndoHistory::Snapshot(const TPageData& page, bool componentPageNumbers) {
  TStreamWriter stream;
  stream.WriteU8(componentPageNumbers ? 1 : 0);
  if (HasPending()) {
    stream.WriteChars(Pending);
    Pending.clear();
    // Bitmaps added since the pending snapshot was captured have their pictures kept too.
    Cache.Adopt(page.Elements);
  } else {
    // The ids the snapshot names must be settled before it is written.
    Cache.Adopt(page.Elements);
    WritePageSnapshot(stream, page);
  }
  // A history holds up to 31 of these: none may keep the slack of a growing buffer.
  QByteArray bytes = std::move(stream.Data());
  bytes.squeeze();
  return bytes;
}

void TUndoHistory::Push(const TPageData& page, bool componentPageNumbers) {
  if (UndoStack.size() > size_t(Depth)) UndoStack.pop_front();
  UndoStack.push_back(Snapshot(page, componentPageNumbers));
  RedoStack.clear();
}

void TUndoHistory::CapturePending(const TPageData& page) {
  Pending.clear();
  Cache.Adopt(page.Elements);
  Pending = WritePageSnapshot(page);
}

bool TUndoHistory::Undo(TPageData& page, bool& componentPageNumbers,
                        const TElementReadContext& context) {
  return Step(UndoStack, RedoStack, page, componentPageNumbers, context);
}

bool TUndoHistory::Redo(TPageData& page, bool& componentPageNumbers,
                        const TElementReadContext& context) {
  return Step(RedoStack, UndoStack, page, componentPageNumbers, context);
}

bool TUndoHistory::Step(std::deque<QByteArray>& from, std::deque<QByteArray>& to, TPageData& page,
                        bool& componentPageNumbers, const TElementReadContext& context) {
  if (from.empty()) return false;
  // A pending snapshot belongs to an element being created, never to the step taken here.
  const QByteArray pending = std::exchange(Pending, {});
  QByteArray present = Snapshot(page, componentPageNumbers);
  Pending = pending;

  const QByteArray& stored = from.back();
  std::vector<TElement*> loaded;
  TElementReadContext reading = context;
  reading.LoadedComponents = &loaded;
  TPageSnapshot restored;
  try {
    TStreamReader stream(stored);
    stream.Skip(1);
    restored = ReadPageSnapshot(stream, reading);
  } catch (const TReadError&) {
    // The history wrote this itself; should it ever not read back, the step is lost, not
    // the page.
    from.pop_back();
    return false;
  }
  Cache.Restore(restored.Elements);
  componentPageNumbers = stored.at(0) != 0;
  page.Elements = std::move(restored.Elements);
  page.HorizontalMagnetLines = std::move(restored.HorizontalMagnetLines);
  page.VerticalMagnetLines = std::move(restored.VerticalMagnetLines);
  from.pop_back();
  to.push_back(std::move(present));
  if (context.LoadedComponents)
    context.LoadedComponents->insert(context.LoadedComponents->end(), loaded.begin(), loaded.end());
  return true;
}

void TUndoHistory::Clear() {
  UndoStack.clear();
  RedoStack.clear();
  Cache.Clear();
}

qsizetype TUndoHistory::SnapshotBytes() const {
  qsizetype bytes = 0;
  for (const auto* stack : {&UndoStack, &RedoStack})
    for (const QByteArray& snapshot : *stack)
      bytes += snapshot.capacity();
  return bytes;
}
