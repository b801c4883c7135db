// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureCache.h"

#include "ElementWalk.h"
#include "PixelBitmap.h"

namespace {
void ForEachBitmap(const TElementList& elements, const std::function<void(TPixelBitmap&)>& visit) {
  // GroupsAndBodies makes the walk reach bitmaps inside groups and component bodies.
  ForEachElement(elements, TWalkDepth::GroupsAndBodies, [&](TElement& element) {
    if (element.Kind == ekPixelBitmap) visit(static_cast<TPixelBitmap&>(element));
  });
}

} // namespace

void TPictureCache::Adopt(const TElementList& elements) {
  ForEachBitmap(elements, [this](TPixelBitmap& bitmap) {
    auto found = Pictures.find(bitmap.PictureID);
    if (found != Pictures.end()) {
      // If the same id names an equal picture, the bitmap takes the cached copy and nothing is
      // added.
      if (found->second.SameAs(bitmap.Picture)) {
        // Equal pictures of two elements share one copy from now on.
        bitmap.Picture = found->second;
        return;
      }
      // After getting a new id, the bitmap falls through and its picture is added under that id.
      bitmap.PictureID = UnusedId();
    }
    // This also handles two bitmaps of one list that share an id: the second finds the first's
    // entry and either shares it or gets a new id.
    Pictures.emplace(bitmap.PictureID, bitmap.Picture);
  });
}

void TPictureCache::Restore(const TElementList& elements) const {
  ForEachBitmap(elements, [this](TPixelBitmap& bitmap) {
    const auto found = Pictures.find(bitmap.PictureID);
    // A bitmap whose id is not cached keeps the picture it was read with.
    if (found == Pictures.end()) return;
    bitmap.Picture = found->second;
  });
}

int32_t TPictureCache::UnusedId() const {
  // New ids are drawn until one is not in the cache.
  int32_t id = TPixelBitmap::NewPictureID();
  while (Contains(id))
    id = TPixelBitmap::NewPictureID();
  return id;
}
