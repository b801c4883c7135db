// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureCache.h"

#include "ElementWalk.h"
#include "PixelBitmap.h"

namespace {
void ForEachBitmap(const TElementList& elements, const std::function<void(TPixelBitmap&)>& visit) {
  ForEachElement(elements, TWalkDepth::GroupsAndBodies, [&](TElement& element) {
    if (element.Kind == ekPixelBitmap) visit(static_cast<TPixelBitmap&>(element));
  });
}

bool SameBytes(const QByteArray& a, const QByteArray& b) {
  // Shared data is the common case (a picture restored from the cache), and costs nothing.
  return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}
} // namespace

void TPictureCache::Adopt(const TElementList& elements) {
  ForEachBitmap(elements, [this](TPixelBitmap& bitmap) {
    auto found = Pictures.find(bitmap.PictureID);
    if (found != Pictures.end()) {
      if (SameBytes(found->second.Bmp, bitmap.Bmp)) {
        // Equal pictures of two elements share one copy from now on.
        bitmap.Bmp = found->second.Bmp;
        bitmap.Picture = found->second.Image;
        return;
      }
      bitmap.PictureID = UnusedId();
    }
    Pictures.emplace(bitmap.PictureID, TPicture{bitmap.Bmp, bitmap.Picture});
  });
}

void TPictureCache::Restore(const TElementList& elements) const {
  ForEachBitmap(elements, [this](TPixelBitmap& bitmap) {
    const auto found = Pictures.find(bitmap.PictureID);
    if (found == Pictures.end()) return;
    bitmap.Bmp = found->second.Bmp;
    bitmap.Picture = found->second.Image;
  });
}

int32_t TPictureCache::UnusedId() const {
  int32_t id = TPixelBitmap::NewPictureID();
  while (Contains(id))
    id = TPixelBitmap::NewPictureID();
  return id;
}
