// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureImport.h"

#include "Editor.h"
#include "PageData.h"
#include "PixelBitmap.h"

bool ImportPictureFile(TEditor& page, const QString& path) {
  auto bitmap = std::make_unique<TPixelBitmap>();
  page.ConnectElement(*bitmap);
  const TFloatPoint corner =
      page.SnapToGrid(page.ToDrawing(QPointF(page.ScrollPosition())), Qt::NoModifier);
  // Loaded before it is recorded, so that a file that is no picture leaves no undo step
  // that changes nothing.
  if (!bitmap->LoadFromFile(path, corner)) return false;
  page.PushUndo();
  if (page.EditLayer() == 1) bitmap->SetFormSheet(true);
  TElement& element = *bitmap;
  page.Page().Elements.push_back(std::move(bitmap));
  page.Select(element, true);
  page.ShowSizeHandles();
  page.ShowNodeHandles();
  page.InvalidateElement(element);
  return true;
}
