// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawTool.h"

#include "Bezier.h"
#include "ConnectionSnap.h"
#include "EditTexts.h"
#include "EditorSettings.h"
#include "ElementSettings.h"
#include "Kreis.h"
#include "LengthFormat.h"
#include "Loetpunkt.h"
#include "PageData.h"
#include "Polygon.h"
#include "Polyline.h"
#include "PropertyEdit.h"
#include "PropertyPrompts.h"
#include "Rechteck.h"
#include "TextRect.h"

#include <QLocale>
#include <cmath>
#include <numbers>

namespace {
constexpr TColor Navy = 0x800000;

// The angle of a segment as the status bar shows it: folded into 0 .. 90 degrees.
double FoldedAngle(TFloatPoint from, TFloatPoint to) {
  // Angle is in radians. Folding: 135 degrees gives 45, 300 gives 60, and 200 gives 180 - 200 =
  // -20, which abs turns into 20.
  double a = Angle(from, to) * 180 / std::numbers::pi;
  if (a >= 270) a = 360 - a;
  if (a >= 90) a = 180 - a;
  return std::abs(a);
}
} // namespace

TFloatPoint SquareCorner(TFloatPoint first, TFloatPoint corner) {
  const float dx = corner.X - first.X, dy = corner.Y - first.Y;
  // Ties go to the horizontal: first (0,0) and corner (20,-5) give (20,20); corner (-20,5) gives
  // (-20,-20).
  if (std::abs(dx) >= std::abs(dy)) return {corner.X, first.Y + dx};
  return {first.X + dy, corner.Y};
}

void TDrawTool::Press(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  // The mapping is brought up to date before any pointer is converted to drawing units.
  Page.ApplyMapping();
  switch (Mode) {
  case tmRectangle:
  case tmCircle:
  case tmTextRect:
    // Figures snap to the grid only; paths and dots go through the crosshair's point, which can
    // also land on a connection point.
    PressFigure(Page.SnapToGrid(Page.Mapping().ToDrawing(pointer), modifiers));
    break;
  case tmLines:
  case tmPolygon:
  case tmBezier:
    PressPath(pointer, modifiers);
    break;
  case tmConnectionDot:
    PressDot(pointer, modifiers);
    break;
  // Other modes do nothing on a press here.
  default:
    break;
  }
}

void TDrawTool::Move(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  Page.ApplyMapping();
  if (Figure) MoveFigure(Page.SnapToGrid(Page.Mapping().ToDrawing(pointer), modifiers), modifiers);
  if (Path) MovePath(pointer, modifiers);
}

void TDrawTool::Release(QPointF /*pointer*/, Qt::KeyboardModifiers /*modifiers*/) {
  // Paths ignore the release: they end through Finish, not by letting go of the button.
  if (Figure) ReleaseFigure();
}

bool TDrawTool::Readout(QString& third, QString& fourth) const {
  // False when no figure is dragged, which leaves the read-out to the caller.
  if (!Figure) return false;
  TFloatPoint offset{Corner.X - First.X, Corner.Y - First.Y};
  // A square shows its side on both axes.
  if (Squared) offset.X = offset.Y = std::max(offset.X, offset.Y);
  const double scale = Page.Page().Scale;
  third = QStringLiteral("dX: ") + LengthText(offset.X, scale);
  fourth = QStringLiteral("dY: ") + LengthText(offset.Y, scale);
  return true;
}

void TDrawTool::ShowPreview() {
  Preview.ShowOn(Page);
}

void TDrawTool::HidePreview() {
  Page.HideOverlay(Preview);
  Preview.Element = nullptr;
}

void TDrawTool::Keep(TElement& element) {
  Page.Select(element, true);
  Page.PushUndo();
  Page.ShowSizeHandles();
  Page.ShowNodeHandles();
  Page.FireChange();
}

void TDrawTool::Discard(TElement& element) {
  // No undo step is pushed; ClearPending pairs with the CapturePending made when the element was
  // started.
  Page.RemoveElement(element);
  Page.ClearPending();
}

// Rectangle and circle.

void TDrawTool::PressFigure(TFloatPoint at) {
  Page.DeselectAll();
  Page.CapturePending();
  // First stays fixed for the whole drag while Corner follows the pointer; both feed Readout and
  // the size check on release.
  First = Corner = at;
  Squared = false;
  if (Mode == tmRectangle) {
    auto rectangle = std::make_unique<TRechteck>();
    rectangle->SetFromRect({at.X, at.Y, at.X, at.Y});
    Figure = &Page.AppendElement(std::move(rectangle));
  } else if (Mode == tmTextRect) {
    auto rect = std::make_unique<TTextRect>();
    rect->SetRect(at.X, at.Y, at.X, at.Y);
    Figure = &Page.AppendElement(std::move(rect));
  } else {
    auto circle = std::make_unique<TKreis>();
    // The circle starts one unit wide and high, whereas the rectangle and text rectangle start at
    // zero size.
    circle->SetFromRect(at.X, at.Y, at.X + 1, at.Y + 1);
    Figure = &Page.AppendElement(std::move(circle));
  }
  Preview.Element = Figure;
  ShowPreview();
}

void TDrawTool::MoveFigure(TFloatPoint corner, Qt::KeyboardModifiers modifiers) {
  // Shift squares rectangles and circles only; a text rectangle keeps its free shape.
  const bool square = Mode != tmTextRect && (modifiers & Qt::ShiftModifier);
  if (square) corner = SquareCorner(First, corner);
  // A pointer that stays within the same unit changes nothing worth drawing again.
  if (std::abs(corner.X - Corner.X) < 1 && std::abs(corner.Y - Corner.Y) < 1 && square == Squared)
    return;
  Corner = corner;
  Squared = square;
  // Normalizing lets the drag go left or up from the press point and still gives Left <= Right and
  // Top <= Bottom.
  const TFloatRect box = NormalizeRect(TFloatRect{First.X, First.Y, Corner.X, Corner.Y});
  if (Mode == tmRectangle)
    static_cast<TRechteck*>(Figure)->SetFromRect(box);
  else if (Mode == tmTextRect)
    static_cast<TTextRect*>(Figure)->SetRect(box.Left, box.Top, box.Right, box.Bottom);
  else
    static_cast<TKreis*>(Figure)->SetFromRect(box.Left, box.Top, box.Right, box.Bottom);
  ShowPreview();
}

void TDrawTool::ReleaseFigure() {
  TElement& figure = *Figure;
  // Figure is cleared first, so Dragging reports false in Keep, Discard and the dialog.
  Figure = nullptr;
  HidePreview();
  const float least = Mode == tmTextRect ? MinTextRectSize : MinFigureSize;
  // Either axis decides: a rectangle 4 by 30 units is discarded because 4 < MinFigureSize 5.
  const bool tooSmall =
      std::abs(Corner.X - First.X) < least || std::abs(Corner.Y - First.Y) < least;
  if (tooSmall) return Discard(figure);
  if (Mode != tmTextRect) return Keep(figure);
  auto& rect = static_cast<TTextRect&>(figure);
  // The first text rectangle of a page is in the preset's font, later ones in the line
  // height the dialog was last confirmed with.
  if (!FirstTextRect && EditorSettings().LastTextRectHeight) {
    rect.Font.Height = *EditorSettings().LastTextRectHeight;
    // After the height changes, the lines are rebuilt and laid out again for the new font.
    rect.RebuildLines();
    rect.LayoutLines();
  }
  FirstTextRect = false;
  Keep(rect);
  // The rectangle is kept and its undo step stored before the dialog opens; without prompts no
  // dialog is shown.
  if (TPropertyPrompts* prompts = Page.PropertyPrompts())
    EditTextRectProperties(Page, rect, *prompts, true);
}

// Lines, polygon and Bezier curve.

TFloatPoint TDrawTool::FloatingPoint(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  bool connected = false;
  const TFloatPoint crosshair = Page.CrosshairPoint(pointer, modifiers, connected);
  // Bezier points always take the crosshair's point; lines take it only when it lies on a
  // connection point.
  if (Mode == tmBezier) return crosshair;
  if (Mode == tmLines && connected) return crosshair;
  TFloatPoint p = Page.Mapping().ToDrawing(pointer);
  const std::vector<TFloatPoint>& points = Path->Points;
  // points[size - 2] is the last fixed point, as the last one floats; Shift turns the angle snap
  // off, and the grid snap follows either way.
  if (points.size() >= 2 && !(modifiers & Qt::ShiftModifier))
    p = SnapAngle(p, points[points.size() - 2], EditorSettings().AngleSnap);
  return Page.SnapToGrid(p, modifiers);
}

void TDrawTool::PressPath(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  if (!Path) {
    Page.DeselectAll();
    Page.CapturePending();
    TElementPtr element;
    if (Mode == tmLines)
      element = std::make_unique<TPolyline>();
    else if (Mode == tmPolygon)
      element = std::make_unique<TPolygon>();
    else
      element = std::make_unique<TBezier>();
    Path = static_cast<TPointListElement*>(&Page.AppendElement(std::move(element)));
    bool connected = false;
    // A polygon's first point snaps to the grid only, while lines and Bezier curves take the
    // crosshair's point.
    const TFloatPoint first = Mode == tmPolygon
                                  ? Page.SnapToGrid(Page.Mapping().ToDrawing(pointer), modifiers)
                                  : Page.CrosshairPoint(pointer, modifiers, connected);
    // Only the first point is pushed here; the push below adds its floating copy, so a new path
    // holds two equal points.
    Path->Points.push_back(first);
    Path->PointsChanged();
    Page.SetBuilding(true);
    Preview.Element = Path;
  } else {
    // The click lands where the pointer is, even without a move before it.
    MovePath(pointer, modifiers);
  }
  std::vector<TFloatPoint>& points = Path->Points;
  // No segment of zero length.
  if (Mode != tmBezier && points.size() > 1 &&
      IsSamePoint(points[points.size() - 1], points[points.size() - 2]))
    return;
  // The floating point is copied: the old last point becomes fixed and the copy follows the
  // pointer from here on.
  points.push_back(points.back());
  Path->PointsChanged();
  ShowPreview();
}

void TDrawTool::MovePath(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  std::vector<TFloatPoint>& points = Path->Points;
  // At least one fixed point must precede the floating one, as FloatingPoint reads points[size -
  // 2].
  if (points.size() < 2) return;
  const TFloatPoint p = FloatingPoint(pointer, modifiers);
  // As in the tool's other guards, an unchanged point causes no redraw once the preview is shown.
  if (p == points.back() && Preview.Shown()) return;
  points.back() = p;
  Path->PointsChanged();
  if (Mode == tmLines) ShowSegmentInfo();
  ShowPreview();
}

void TDrawTool::ShowSegmentInfo() {
  const std::vector<TFloatPoint>& points = Path->Points;
  const TFloatPoint from = points[points.size() - 2], to = points.back();
  const TPageData& page = Page.Page();
  // One decimal in the user's locale, e.g. "45.0°" or "45,0°".
  const QString angle = QLocale().toString(FoldedAngle(from, to), 'f', 1) + QChar(0x00B0);
  const QString length =
      LengthText(Distance(from, to), page.Scale) + QLatin1Char(' ') + UnitName(page.UnitFactor);
  Page.InfoText(angle, Navy, length);
}

void TDrawTool::Finish() {
  if (!Path) return Page.ToolFinished();
  TPointListElement& path = *Path;
  Path = nullptr;
  HidePreview();
  std::vector<TFloatPoint>& points = path.Points;
  // The floating point that followed the pointer is dropped; only clicked points remain.
  if (!points.empty()) points.pop_back();
  size_t least = 2;
  if (Mode == tmPolygon) least = 3;
  if (Mode == tmBezier) {
    least = 4;
    // Only whole segments of three points after the first are kept.
    if (points.size() >= 4) points.resize(points.size() - (points.size() - 4) % 3);
  }
  path.PointsChanged();
  // Empty texts clear the segment info shown while the lines were built.
  if (Mode == tmLines) Page.InfoText({}, Navy, {});
  Page.SetBuilding(false);
  // Minimums are 2 points for lines, 3 for a polygon and 4 for a Bezier; fewer discard the element
  // with no undo step.
  if (points.size() < least)
    Discard(path);
  else
    Keep(path);
}

// Connection dot.

void TDrawTool::PressDot(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  bool connected = false;
  const TFloatPoint at = Page.CrosshairPoint(pointer, modifiers, connected);
  // Unlike the other shapes there is no preview or pending capture: the undo step is pushed before
  // the dot is appended, and the dot is placed at once.
  Page.PushUndo();
  auto dot = std::make_unique<TLoetpunkt>();
  dot->Centre = at;
  TElement& added = Page.AppendElement(std::move(dot));
  Page.InvalidateElement(added);
  Page.FireChange();
}
