// SPDX-License-Identifier: GPL-3.0-or-later
#include "DimensionTool.h"

#include "Bemassung.h"
#include "EditorSettings.h"
#include "ElementSettings.h"

namespace {
// Legs shorter than this are left as they are: their direction means little yet.
constexpr double ShortLeg = 10;

// The leg from the vertex to P2 takes the length of the leg to P1, as the user sees the angle
// grow between two legs of one length.
void MatchSecondLeg(TBemassung& dimension) {
  // P3 is the vertex: P2 is moved along its ray from P3 so both legs have the length of the leg to
  // P1, e.g. P3 (0,0), P1 (30,0), P2 (0,60) gives k 0.5 and P2 (0,30).
  const double first = Distance(dimension.P3, dimension.P1);
  const double second = Distance(dimension.P3, dimension.P2);
  // The short-leg test also keeps the division away from a second leg of near-zero length.
  if (first <= ShortLeg || second <= ShortLeg) return;
  const double k = first / second;
  dimension.P2 = {static_cast<float>(dimension.P3.X + (dimension.P2.X - dimension.P3.X) * k),
                  static_cast<float>(dimension.P3.Y + (dimension.P2.Y - dimension.P3.Y) * k)};
}
} // namespace

void TDimensionTool::Press(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  bool connected = false;
  const TFloatPoint point = Page.CrosshairPoint(pointer, modifiers, connected);
  // First click: a new dimension with every point on the click is appended to the page and shown
  // by the preview until Complete keeps it or Finish throws it away.
  if (!Dimension) {
    Page.DeselectAll();
    Page.CapturePending();
    auto dimension = std::make_unique<TBemassung>();
    const int type = EditorSettings().DimensionType;
    // A setting outside standard to angle falls back to 0, the standard kind.
    dimension->DimType = static_cast<uint8_t>(type >= dtStandard && type <= dtAngle ? type : 0);
    dimension->Diameter = dimension->DimType == dtDiameter;
    if (dimension->DimType == dtAngle) dimension->Suffix = QString(QChar(0x00B0));
    dimension->P1 = dimension->P2 = dimension->P3 = dimension->TextHandle = point;
    // The page owns the element; Dimension only points to it and is cleared by Complete and
    // Finish.
    Dimension = static_cast<TBemassung*>(&Page.AppendElement(std::move(dimension)));
    Clicks = 1;
    Page.SetBuilding(true);
    Preview.Element = Dimension;
    ShowPreview();
    return;
  }
  // Follow runs before the count rises, so the click fixes the point that was moving for the
  // clicks given so far, even without a move before it.
  Follow(point);
  ++Clicks;
  const uint8_t type = Dimension->DimType;
  // A radius or diameter ends at the second click, a standard dimension or an angle at the third.
  const bool done = Clicks >= 3 || (Clicks == 2 && (type == dtRadial || type == dtDiameter));
  if (done) Complete();
}

void TDimensionTool::Hover(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  if (!Dimension) return;
  bool connected = false;
  Follow(Page.CrosshairPoint(pointer, modifiers, connected));
}

void TDimensionTool::Follow(TFloatPoint point) {
  TBemassung& d = *Dimension;
  if (Clicks == 1) {
    // An unchanged point skips the redraw, but only once the preview is shown.
    if (point == d.P2 && Preview.Shown()) return;
    d.P2 = point;
  } else if (d.DimType == dtAngle) {
    if (point == d.P1 && Preview.Shown()) return;
    d.P1 = point;
    MatchSecondLeg(d);
  } else {
    if (point == d.TextHandle && Preview.Shown()) return;
    d.TextHandle = point;
    // The line follows the handle at its distance while it is dragged.
    ElementSettings().DimensionHandleDrag = true;
    d.Layout();
    ElementSettings().DimensionHandleDrag = false;
  }
  ShowPreview();
}

void TDimensionTool::ShowPreview() {
  Preview.ShowOn(Page);
}

void TDimensionTool::Complete() {
  TBemassung& dimension = *Dimension;
  // Cleared before the page calls, so Building reports false while they run.
  Dimension = nullptr;
  Clicks = 0;
  Page.HideOverlay(Preview);
  Preview.Element = nullptr;
  Page.SetBuilding(false);
  Page.Select(dimension, true);
  Page.PushUndo();
  Page.InvalidateElement(dimension);
  Page.ShowSizeHandles();
  Page.ShowNodeHandles();
  Page.FireChange();
}

void TDimensionTool::Finish() {
  // With no dimension in progress, the right button or Esc ends the tool itself.
  if (!Dimension) return Page.ToolFinished();
  TBemassung& dimension = *Dimension;
  Dimension = nullptr;
  Clicks = 0;
  Page.HideOverlay(Preview);
  Preview.Element = nullptr;
  Page.SetBuilding(false);
  // Removing the element and clearing what CapturePending took at the first click stores no undo
  // step, unlike Complete.
  Page.RemoveElement(dimension);
  Page.ClearPending();
}
