// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"
#include "StoredPicture.h"

#include <QByteArray>
#include <QImage>
#include <unordered_map>

// The pictures of a page's bitmaps by picture id, kept once however many undo snapshots
// name them, so that a snapshot holds only the bitmaps' boxes and ids.
class TPictureCache {
public:
  // Takes in the picture of every bitmap of the list, also inside groups and component
  // bodies, whose id the cache does not hold yet. A bitmap whose id the cache holds for a
  // different picture (a replaced picture, or one from another document that drew the same
  // number) gets a new id first: an id must name one picture, or undo would bring back the
  // wrong one. Call it before the list is written into a snapshot.
  void Adopt(const TElementList& elements);
  // Gives the bitmaps of a list read in snapshot form their pictures back.
  void Restore(const TElementList& elements) const;
  void Clear() { Pictures.clear(); }

  int Count() const { return static_cast<int>(Pictures.size()); }
  bool Contains(int32_t id) const { return Pictures.count(id) != 0; }
  // A picture id that names no picture here.
  int32_t UnusedId() const;

private:
  std::unordered_map<int32_t, TStoredPicture> Pictures;
};
