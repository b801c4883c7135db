// SPDX-License-Identifier: GPL-3.0-or-later
// The page canvas's guides: the magnetic lines it draws and adds, and the origin the rulers'
// button drags.
#include "Editor.h"

#include "DocumentModel.h"
#include "EditorSettings.h"
#include "PageData.h"
#include "PageOrigin.h"

#include <QPainter>
#include <cmath>

namespace {
// A new line lies this far inside the visible edge: 5 mm.
constexpr float NewLineInset = 50;
} // namespace

void TEditor::PaintGuides(QPainter& canvas) {
  const TEditorSettings& settings = EditorSettings();
  if (settings.MagnetLinesHidden) return;
  PaintMagnetLines(canvas, *PageData, Magnets, Mapping(), rect(),
                   {.Fixed = settings.MagnetLinesFixed});
}

void TEditor::NewMagnetLine(TMagnetAxis axis) {
  if (!TMagnetLineCommands::Editable()) return;
  const QPoint scroll = ScrollPosition();
  const double edge = (axis == TMagnetAxis::Horizontal ? scroll.y() : scroll.x()) / Zoom();
  MagnetLineCommands().Add(axis, static_cast<float>(std::round(edge)) + NewLineInset);
}

void TEditor::StartOriginDrag() {
  OriginPointerEntered = false;
  HideOverlays();
  Cross.Mapping = Mapping();
  Cross.Point = {PageData->OriginX, PageData->OriginY};
  Cross.Connected = false;
  Cross.Page = rect();
  UpdateOverlay(Cross);
}

bool TEditor::DragOrigin(QPointF pagePixel) {
  if (!OriginPointerEntered && !VisibleRect().contains(pagePixel.toPoint())) return false;
  OriginPointerEntered = true;
  const TFloatPoint origin{PageData->OriginX, PageData->OriginY};
  const std::optional<TFloatPoint> moved =
      DraggedOrigin(origin, SnapToGrid(ToDrawing(pagePixel), {}));
  if (!moved) return false;
  PageData->OriginX = moved->X;
  PageData->OriginY = moved->Y;
  Cross.Mapping = Mapping();
  Cross.Point = *moved;
  UpdateOverlay(Cross);
  return true;
}

void TEditor::EndOriginDrag() {
  HideCrosshair();
  SetOrigin({PageData->OriginX, PageData->OriginY});
}

void TEditor::SetOrigin(TFloatPoint origin) {
  PageData->OriginX = origin.X;
  PageData->OriginY = origin.Y;
  // The grid lies on the origin: the whole page changes.
  update();
  DocumentModel->AfterChange({});
  FireRulersChanged(true, true);
}
