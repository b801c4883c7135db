// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneratedShapes.h"

#include "Bezier.h"
#include "Gruppe.h"
#include "Polygon.h"
#include "Polyline.h"
#include "Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
TFloatPoint OnCircle(double cx, double cy, double r, double degrees) {
  // Angle 0 points along +x and 90 along +y, so -90 degrees gives (cx, cy - r).
  const double a = degrees * std::numbers::pi / 180;
  return {static_cast<float>(cx + r * std::cos(a)), static_cast<float>(cy + r * std::sin(a))};
}

bool Open(const TSpecialForm& form) {
  // The polygon page reads PolygonAsLine; every other page reads StarAsLine.
  return form.Page == TSpecialFormPage::Polygon ? form.PolygonAsLine : form.StarAsLine;
}

void SetPoints(TElement& element, std::vector<TFloatPoint> points) {
  // The element must be a point-list element. PointsChanged runs after the points are replaced.
  auto& list = static_cast<TPointListElement&>(element);
  list.Points = std::move(points);
  list.PointsChanged();
}

TElementPtr Line(size_t points) {
  // All points start at (0, 0); ShapeSpecialForm gives them their places.
  auto line = std::make_unique<TPolyline>();
  line->Points.assign(points, TFloatPoint{0, 0});
  line->PointsChanged();
  return line;
}

void ShapeTable(TGruppe& group, const TSpecialForm& form, TFloatPoint first, TFloatPoint second) {
  const TTableLayout layout = TableLayout(first, second, form.Columns, form.Rows, form.TextHeight);
  // The children are used in the order CreateSpecialForm made them: the frame when there is one,
  // then the column and row lines, then the texts. Each step checks the index against the list's
  // size.
  size_t child = 0;
  TElementList& children = group.Children;
  if (form.Frame && child < children.size())
    SetPoints(*children[child++], {layout.Frame.begin(), layout.Frame.end()});
  for (const auto& line : layout.Lines)
    if (child < children.size()) SetPoints(*children[child++], {line.begin(), line.end()});
  if (!form.TextLabels) return;
  for (const TTableCell& cell : layout.Cells) {
    if (child >= children.size()) break;
    // Every child left at this point was made as a text.
    auto& text = static_cast<TText&>(*children[child++]);
    // Laying a text out measures it: a text that keeps its name and height only moves.
    if (text.Text != cell.Name || std::abs(text.TextHeight() - cell.Height) > 0.01)
      text.Relayout(cell.Name, text.Font, text.Alignment, cell.Height);
    const TFloatPoint at = text.GetOrigin();
    // Moving by the anchor minus the origin puts the text's origin on the cell's anchor.
    text.MoveBy({cell.Anchor.X - at.X, cell.Anchor.Y - at.Y});
  }
}
} // namespace

TSpecialForm Limited(TSpecialForm form) {
  using L = TSpecialFormLimits;
  // For example, 2 corners become 3 and 0 columns become 1.
  form.Corners = std::clamp(form.Corners, L::MinCorners, L::MaxCorners);
  form.PolygonOffset = std::clamp(form.PolygonOffset, 0, L::MaxOffset);
  form.Spikes = std::clamp(form.Spikes, L::MinCorners, L::MaxCorners);
  form.SpikeDepth = std::clamp(form.SpikeDepth, 0, L::MaxSpikeDepth);
  form.StarOffset = std::clamp(form.StarOffset, 0, L::MaxOffset);
  form.Columns = std::clamp(form.Columns, 1, L::MaxCells);
  form.Rows = std::clamp(form.Rows, 1, L::MaxCells);
  form.TextHeight = std::clamp(form.TextHeight, L::MinTextHeight, L::MaxTextHeight);
  form.Waves = std::clamp(form.Waves, 1, L::MaxWaves);
  return form;
}

TSpecialForm& SpecialFormChoice() {
  // One instance, made with the defaults on the first call and kept until the program ends. Every
  // caller gets a reference to this same object.
  static TSpecialForm form;
  return form;
}

std::vector<TFloatPoint> RegularPolygonPoints(TFloatPoint first, TFloatPoint second, int corners,
                                              double offset, bool open) {
  // Only the frame's width sets the radius, and the height is ignored. First (0, 0) and second
  // (100, y) give r 50 and centre (50, 50). A frame dragged to the left gives a negative r, which
  // mirrors the points.
  const double r = (second.X - first.X) / 2.0;
  const double cx = first.X + r, cy = first.Y + r;
  // An open line gets one point more; i % corners makes that point equal to the first.
  const int count = open ? corners + 1 : corners;
  std::vector<TFloatPoint> points;
  points.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i)
    points.push_back(OnCircle(cx, cy, r, 360.0 / corners * (i % corners) + offset - 90));
  return points;
}

std::vector<TFloatPoint> StarPoints(TFloatPoint first, TFloatPoint second, int spikes, int depth,
                                    double offset, bool open) {
  const double outer = (second.X - first.X) / 2.0;
  // Depth 50 puts the inner points at half the radius, 100 at the centre, and 0 on the outer
  // circle.
  const double inner = (100 - depth) * outer / 100;
  const double cx = first.X + outer, cy = first.Y + outer;
  const int corners = 2 * spikes;
  const int count = open ? corners + 1 : corners;
  std::vector<TFloatPoint> points;
  points.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    const int k = i % corners;
    points.push_back(
        OnCircle(cx, cy, k % 2 == 1 ? outer : inner, 180.0 / spikes * k + offset + 90));
  }
  return points;
}

std::vector<TFloatPoint> SinePoints(TFloatPoint first, TFloatPoint second, int waves) {
  // q is a quarter wave. From (0, 0) to (120, 40) with one wave, q is 30 and cy is 20.
  const double q = (second.X - first.X) / (4.0 * waves);
  const double x1 = first.X, y1 = first.Y, y2 = second.Y;
  const double cy = (y1 + y2) / 2;
  const auto point = [](double x, double y) {
    return TFloatPoint{static_cast<float>(x), static_cast<float>(y)};
  };
  std::vector<TFloatPoint> points{point(x1, cy)};
  for (int i = 1; i <= 6 * waves; ++i) {
    // i / 6 is integer division, so w is the start of the current wave: 0 for i 1 to 5, and 4q at
    // i 6.
    const double w = 4.0 * (i / 6) * q;
    // Each wave adds two control points at y1, an anchor at cy, two control points at y2 and an
    // end anchor. For the example this gives (0,20), (22.5,0), (37.5,0), (60,20), (82.5,40),
    // (97.5,40), (120,20): 6 * waves + 1 points, as CreateSpecialForm allocates.
    switch (i % 6) {
    case 1:
      points.push_back(point(x1 + q + w - q / 4, y1));
      break;
    case 2:
      points.push_back(point(x1 + q + w + q / 4, y1));
      break;
    case 3:
      points.push_back(point(x1 + 2 * q + w, cy));
      break;
    case 4:
      points.push_back(point(x1 + 3 * q + w - q / 4, y2));
      break;
    case 5:
      points.push_back(point(x1 + 3 * q + w + q / 4, y2));
      break;
    default:
      points.push_back(point(x1 + w, cy));
      break;
    }
  }
  return points;
}

QString TableColumnName(int column) {
  const auto letter = [](int number) { return QChar(u'A' + number - 1); };
  if (column <= 26) return QString(letter(column));
  // Column 27 gives 27 / 26 = 1 and 27 % 26 = 1, so "AA". Column 50, the most the limits allow,
  // gives "AX".
  return QString(letter(column / 26)) + letter(column % 26);
}

TTableLayout TableLayout(TFloatPoint first, TFloatPoint second, int columns, int rows,
                         int textPercent) {
  const float x1 = first.X, y1 = first.Y, x2 = second.X, y2 = second.Y;
  TTableLayout layout;
  // A closed line of five points, with the first one repeated, to fill the five-point polyline
  // made for the frame.
  layout.Frame = {TFloatPoint{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
  for (int k = 1; k < columns; ++k) {
    // Columns - 1 vertical lines and then rows - 1 horizontal ones, as many as the lines
    // CreateSpecialForm makes.
    const float x = x1 + (x2 - x1) / columns * k;
    layout.Lines.push_back({TFloatPoint{x, y1}, TFloatPoint{x, y2}});
  }
  for (int k = 1; k < rows; ++k) {
    const float y = y1 + (y2 - y1) / rows * k;
    layout.Lines.push_back({TFloatPoint{x1, y}, TFloatPoint{x2, y}});
  }
  // Cell sizes and the top-left corner come from absolute values and minimums, so texts stay
  // upright and in reading order even when the frame itself is mirrored.
  const double cw = std::abs(x2 - x1) / columns, ch = std::abs(y2 - y1) / rows;
  // A cell of 100 by 40 at 80 % gives a text height of 32. It is never under 5.
  const int height =
      std::max(5, static_cast<int>(std::lround(std::min(cw, ch) * textPercent / 100)));
  const double left = std::min(x1, x2), top = std::min(y1, y2);
  for (int c = 1; c <= columns; ++c)
    for (int r = 1; r <= rows; ++r)
      layout.Cells.push_back(
          {TableColumnName(c) + QString::number(r),
           {static_cast<float>(left + (c - 1) * cw + 0.1 * cw),
            static_cast<float>(top + (r - 1) * ch + ch * (1 - textPercent / 100.0) / 2)},
           height});
  return layout;
}

TElementPtr CreateSpecialForm(const TSpecialForm& form) {
  switch (form.Page) {
  case TSpecialFormPage::Polygon:
  case TSpecialFormPage::Star: {
    // The point count must match what ShapeSpecialForm writes: the corners, 2 * spikes for a star,
    // and one more for an open line.
    const int corners = form.Page == TSpecialFormPage::Polygon ? form.Corners : 2 * form.Spikes;
    if (Open(form)) return Line(static_cast<size_t>(corners) + 1);
    auto polygon = std::make_unique<TPolygon>();
    polygon->Points.assign(static_cast<size_t>(corners), TFloatPoint{0, 0});
    polygon->PointsChanged();
    return polygon;
  }
  case TSpecialFormPage::Table: {
    auto group = std::make_unique<TGruppe>();
    if (form.Frame) group->Children.push_back(Line(5));
    // One two-point line for each inner column and row border, in the order TableLayout lists
    // them.
    for (int k = 0; k < form.Columns - 1 + form.Rows - 1; ++k)
      group->Children.push_back(Line(2));
    if (form.TextLabels)
      for (int k = 0; k < form.Columns * form.Rows; ++k)
        group->Children.push_back(std::make_unique<TText>());
    return group;
  }
  case TSpecialFormPage::Sine: {
    auto curve = std::make_unique<TBezier>();
    curve->Points.assign(static_cast<size_t>(6 * form.Waves + 1), TFloatPoint{0, 0});
    curve->PointsChanged();
    return curve;
  }
  }
  // Reached only with a page value outside the four listed.
  return nullptr;
}

void ShapeSpecialForm(TElement& element, const TSpecialForm& form, TFloatPoint first,
                      TFloatPoint second) {
  switch (form.Page) {
  case TSpecialFormPage::Polygon:
    // Polygons, stars and sine curves get all their points replaced; a table reuses the children
    // it was made with.
    SetPoints(element, RegularPolygonPoints(first, second, form.Corners, form.PolygonOffset,
                                            form.PolygonAsLine));
    break;
  case TSpecialFormPage::Star:
    SetPoints(element, StarPoints(first, second, form.Spikes, form.SpikeDepth, form.StarOffset,
                                  form.StarAsLine));
    break;
  case TSpecialFormPage::Table:
    ShapeTable(static_cast<TGruppe&>(element), form, first, second);
    break;
  case TSpecialFormPage::Sine:
    SetPoints(element, SinePoints(first, second, form.Waves));
    break;
  }
}
