// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

#include <QString>
#include <array>
#include <vector>

// The special forms: regular polygons, stars, tables and sine curves, generated from a frame
// the user drags open on the page. The frame's corners are taken as they come (first the
// press point, then the pointer), not normalised, so a frame dragged up or to the left
// mirrors what is generated in it.

enum class TSpecialFormPage { Polygon, Star, Table, Sine };

// What the special-form dialog chooses, and the page it shows; kept while the program runs.
struct TSpecialForm {
  TSpecialFormPage Page = TSpecialFormPage::Star;
  // Regular polygon: corners, angle offset in degrees, an open line instead of a polygon.
  int Corners = 5;
  int PolygonOffset = 0;
  bool PolygonAsLine = false;
  // Star: spikes, spike depth in percent of the radius, angle offset, an open line.
  int Spikes = 5;
  int SpikeDepth = 50;
  int StarOffset = 0;
  bool StarAsLine = false;
  // Table: columns and rows, a frame round it, a text in every cell with its height in
  // percent of the cell's height.
  int Columns = 3;
  int Rows = 3;
  bool Frame = true;
  bool TextLabels = false;
  int TextHeight = 80;
  // Sine curve: waves.
  int Waves = 1;

  friend bool operator==(const TSpecialForm&, const TSpecialForm&) = default;
};

// The limits of the dialog's fields.
struct TSpecialFormLimits {
  static constexpr int MinCorners = 3;
  static constexpr int MaxCorners = 360;
  static constexpr int MaxOffset = 360;
  static constexpr int MaxSpikeDepth = 100;
  static constexpr int MaxCells = 50;
  static constexpr int MinTextHeight = 5;
  static constexpr int MaxTextHeight = 100;
  static constexpr int MaxWaves = 20;
};
// The choices held to the dialog's limits.
TSpecialForm Limited(TSpecialForm form);

// The choices the special-form tool draws with.
TSpecialForm& SpecialFormChoice();

// The points of a regular polygon in the circle whose diameter is the frame's width, from
// its first corner: the first point straight above the centre with offset 0, turning
// clockwise on the screen; an open line repeats the first point at its end.
std::vector<TFloatPoint> RegularPolygonPoints(TFloatPoint first, TFloatPoint second, int corners,
                                              double offset, bool open);
// A star in the same circle: inner points at (100 - depth) % of the radius, the first one
// straight below the centre with offset 0, outer ones between them.
std::vector<TFloatPoint> StarPoints(TFloatPoint first, TFloatPoint second, int spikes, int depth,
                                    double offset, bool open);
// A Bezier curve of `waves` waves across the frame, each two segments bulging towards the
// first corner's y and then the second's.
std::vector<TFloatPoint> SinePoints(TFloatPoint first, TFloatPoint second, int waves);

// The parts of a table in the frame.
struct TTableCell {
  QString Name; // "A1", "B3", "AA1" ...
  TFloatPoint Anchor;
  int Height = 5;
};
struct TTableLayout {
  std::array<TFloatPoint, 5> Frame;
  // The column lines, then the row lines.
  std::vector<std::array<TFloatPoint, 2>> Lines;
  // Column by column, each column's rows in order.
  std::vector<TTableCell> Cells;
};
TTableLayout TableLayout(TFloatPoint first, TFloatPoint second, int columns, int rows,
                         int textPercent);
// "A" for column 1 up to "Z" for 26, then two letters: "AA" for 27.
QString TableColumnName(int column);

// The element the dialog's page makes, with all its points at (0, 0): a polygon or an open
// polyline, a group of lines and texts, or a Bezier curve.
TElementPtr CreateSpecialForm(const TSpecialForm& form);
// Lays the element made by CreateSpecialForm out in the frame.
void ShapeSpecialForm(TElement& element, const TSpecialForm& form, TFloatPoint first,
                      TFloatPoint second);
