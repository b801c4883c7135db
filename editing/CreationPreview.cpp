// SPDX-License-Identifier: GPL-3.0-or-later
#include "CreationPreview.h"

#include "ToolPage.h"

#include <QPainter>

void TCreationPreview::Measure() {
  Area = Element ? Element->GetScreenRect().adjusted(-1, -1, 1, 1) : QRect();
}

void TCreationPreview::ShowOn(TToolPage& page) {
  page.ApplyMapping();
  Mapping = page.Mapping();
  Measure();
  if (Shown())
    page.UpdateOverlay(*this);
  else
    page.ShowOverlay(*this);
}

void TCreationPreview::Paint(QPainter& canvas) const {
  if (!Element) return;
  Mapping.Apply(canvas);
  // The page's picture leaves the element out by hiding it; the preview shows it.
  const bool visible = Element->Visible;
  Element->Visible = true;
  Element->Draw(canvas);
  Element->Visible = visible;
}
