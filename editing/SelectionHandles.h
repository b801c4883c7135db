// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Changer.h"
#include "Sizer.h"

// The handles a page shows round its selection and what goes with them.
struct TSelectionHandles {
  TSizer Sizer;
  TChanger Changer;
  bool SizeVisible = false;
  bool NodeVisible = false;
  // The size handles rotate and shear instead of resizing.
  bool RotateMode = false;
  // The centre of rotating and mirroring. It is kept while the selection stays as it is, so
  // that repeated turns go round the same point even where snapping moved the box.
  bool CentreValid = false;
  TFloatPoint Centre;

  QRegion SizeRegion(const TPageMapping& mapping) const {
    return SizeVisible ? Sizer.Region(mapping, RotateMode) : QRegion();
  }
  QRegion NodeRegion(const TPageMapping& mapping) const {
    return NodeVisible ? Changer.Region(mapping) : QRegion();
  }
  // Draws the visible handles over the page, size handles first.
  void Paint(QPainter& canvas, const TPageMapping& mapping) const {
    if (SizeVisible) Sizer.Paint(canvas, mapping, RotateMode);
    if (NodeVisible) Changer.Paint(canvas, mapping);
  }
};
