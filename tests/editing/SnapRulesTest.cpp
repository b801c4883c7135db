// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConnectionSnap.h"
#include "MagnetSnap.h"
#include "PageMapping.h"
#include "Polyline.h"

#include <gtest/gtest.h>

TEST(ConnectionSnap, AngleSnapTurnsThePointerToTheNearestStep) {
  struct TCase {
    int Tenths;
    TFloatPoint Pointer;
    TFloatPoint Snapped;
  };
  const TFloatPoint from{100, 100};
  const TCase cases[] = {
      {450, {200, 0}, {200, 0}},      // exactly 45 degrees stays
      {450, {200, -19.2f}, {200, 0}}, // 50 degrees: x kept
      {450, {110, 0}, {100, 0}},      // near vertical: straight up
      {900, {200, 90}, {200, 100}},   // near horizontal
      {450, {20, 200}, {20, 180}},    // 231 degrees: x kept
      {0, {123, 45}, {123, 45}},      // off
  };
  for (const TCase& c : cases) {
    const TFloatPoint p = SnapAngle(c.Pointer, from, c.Tenths);
    EXPECT_NEAR(p.X, c.Snapped.X, 0.01) << c.Tenths << " " << c.Pointer.X;
    EXPECT_NEAR(p.Y, c.Snapped.Y, 0.01) << c.Tenths << " " << c.Pointer.X;
  }
}

// A hundred points of a moved selection among a hundred targets and more: the first point
// that lands near a target, asked bottom of the list first, fixes the offset, and the
// points that then lie on targets are marked, wherever on the page they are.
TEST(ConnectionSnap, ALargeMoveSnapsAsTheListOrderSays) {
  TPageMapping::Uniform(1).Publish(); // nearness: ten units
  constexpr int Count = 100;
  auto line = [](std::vector<TFloatPoint> points) {
    auto element = std::make_unique<TPolyline>();
    element->Points = std::move(points);
    return element;
  };
  // One short upright wire every 100 units, its top on the x-axis.
  auto wires = [&](TElementList& list) {
    for (int i = 0; i < Count; ++i)
      list.push_back(line({{i * 100.f, 0}, {i * 100.f, 20}}));
  };
  struct TCase {
    const char* Name;
    // Put below the wires; null for none.
    std::function<TElementPtr()> Below;
    TFloatPoint Offset;
    size_t Markers;
  };
  const TCase cases[] = {
      {"wires alone: every point lands on its wire", nullptr, {-4, 0}, Count},
      {"a lower wire near the first point wins",
       [&] {
         return line({{8, 0}, {8, -20}});
       },
       {4, 0},
       1},
      {"a long line across the page below all",
       [&] {
         std::vector<TFloatPoint> points;
         for (int i = 0; i < Count; ++i)
           points.push_back({i * 100.f + 8, 0});
         return line(points);
       },
       {4, 0},
       Count},
  };
  for (const TCase& c : cases) {
    TElementList elements;
    if (c.Below) elements.push_back(c.Below());
    wires(elements);
    std::vector<TFloatPoint> moving;
    for (int i = 0; i < Count; ++i)
      moving.push_back({i * 100.f + 4, 0});
    std::vector<TFloatPoint*> connections;
    for (TFloatPoint& p : moving)
      connections.push_back(&p);
    TSnapTargets targets;
    targets.Elements = &elements;
    TFloatPoint offset{0, 0};
    std::vector<TFloatPoint> markers;
    EXPECT_TRUE(SnapOffsetToConnections(targets, connections, offset, markers)) << c.Name;
    EXPECT_EQ(offset, c.Offset) << c.Name;
    EXPECT_EQ(markers.size(), c.Markers) << c.Name;
  }
}

TEST(MagnetSnap, TheNearestEdgeOfAMovedBoxLandsOnALineAndLaterMatchesWin) {
  const std::vector<float> vertical{500, 505};
  const std::vector<float> horizontal{300};
  TMagnetLines lines;
  lines.Vertical = &vertical;
  lines.Horizontal = &horizontal;
  lines.Zoom = 2;
  lines.CapturePixels = MagnetCapture(2, 25, true); // one grid step is 50 pixels
  EXPECT_EQ(lines.CapturePixels, 50);
  EXPECT_EQ(MagnetCapture(0.5, 25, true), 20);
  EXPECT_EQ(MagnetCapture(2, 25, false), 20);
  const TFloatRect box{100, 100, 200, 150};
  struct TCase {
    TFloatPoint Offset;
    TFloatPoint Snapped;
  };
  const TCase cases[] = {
      // Left edge at 490: both lines are near, the later one wins.
      {{390, 0}, {405, 0}},
      // Right edge near 300 from the left: 200 + 290 = 490 is 10 units (20 pixels) away.
      {{290, 0}, {305, 0}},
      // Bottom edge 150 + 140 lands 10 units above the line.
      {{0, 140}, {0, 150}},
      // Nothing near.
      {{0, 0}, {0, 0}},
  };
  for (const TCase& c : cases) {
    const TFloatPoint p = SnapBoxToMagnetLines(lines, box, c.Offset);
    EXPECT_EQ(p, c.Snapped) << c.Offset.X << " " << c.Offset.Y;
  }
  // Without lines (Ctrl held) nothing pulls.
  EXPECT_EQ(SnapBoxToMagnetLines({}, box, {390, 0}), (TFloatPoint{390, 0}));
}
