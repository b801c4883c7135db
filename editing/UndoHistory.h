// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ElementListStream.h"
#include "PictureCache.h"

#include <QByteArray>
#include <deque>

struct TPageData;

// The undo and redo history of one page: whole-page snapshots (a byte with the document's
// switch for page numbers in identifiers, then the page snapshot) and the pictures they
// leave out. Headless, so that it is tested and measured without a window.
class TUndoHistory {
public:
  // Snapshots kept before the oldest is dropped; a new step may make it one more.
  static constexpr int Depth = 30;

  // Records the page before a change: the pending snapshot when one was captured, else the
  // page as it is now. Forgets what was undone.
  void Push(const TPageData& page, bool componentPageNumbers);
  // Records the page before a tool adds an element that it may yet discard.
  void CapturePending(const TPageData& page);
  void ClearPending() { Pending.clear(); }
  bool HasPending() const { return Pending.size() >= 3; }

  bool CanUndo() const { return !UndoStack.empty(); }
  bool CanRedo() const { return !RedoStack.empty(); }
  // Puts the page and the switch back as they were before the last change, and keeps the
  // present state for redo. The components read are added to `context.LoadedComponents`,
  // if given, for their parent-child links. False, and nothing changes, without a step.
  bool Undo(TPageData& page, bool& componentPageNumbers, const TElementReadContext& context);
  bool Redo(TPageData& page, bool& componentPageNumbers, const TElementReadContext& context);
  // Forgets both histories and the pictures; the pending snapshot stays for its tool.
  void Clear();

  int UndoCount() const { return static_cast<int>(UndoStack.size()); }
  int RedoCount() const { return static_cast<int>(RedoStack.size()); }
  const TPictureCache& Pictures() const { return Cache; }
  // The bytes the snapshots of both stacks hold.
  qsizetype SnapshotBytes() const;

private:
  QByteArray Snapshot(const TPageData& page, bool componentPageNumbers);
  bool Step(std::deque<QByteArray>& from, std::deque<QByteArray>& to, TPageData& page,
            bool& componentPageNumbers, const TElementReadContext& context);

  std::deque<QByteArray> UndoStack; // oldest first
  std::deque<QByteArray> RedoStack; // oldest first
  QByteArray Pending;
  TPictureCache Cache;
};
