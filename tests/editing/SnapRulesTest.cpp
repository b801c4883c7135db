// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConnectionSnap.h"
#include "Loetpunkt.h"
#include "MagnetSnap.h"
#include "PageMapping.h"
#include "Polyline.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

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

// Thousands of moving points among hundreds of wires and dots, at zooms from the largest
// nearness to the smallest: the cells the targets are filed in must hand each point every
// target that could catch it, so that the move snaps as asking every target in list order
// does, and marks the same points.
TEST(ConnectionSnap, ALargeMoveFindsWhatAskingEveryTargetFinds) {
  std::mt19937 random(7);
  auto between = [&](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  TElementList elements;
  std::vector<TFloatPoint> corners;
  for (int i = 0; i < 400; ++i) {
    const TFloatPoint start{between(0, 2000), between(0, 1500)};
    if (i % 10 == 0) {
      auto dot = std::make_unique<TLoetpunkt>();
      dot->Centre = start;
      corners.push_back(start);
      elements.push_back(std::move(dot));
      continue;
    }
    auto wire = std::make_unique<TPolyline>();
    wire->Points = {start, {start.X + between(-60, 60), start.Y + between(-60, 60)}};
    if (i % 3 == 0) wire->Points.push_back({start.X, start.Y + between(-200, 200)});
    corners.insert(corners.end(), wire->Points.begin(), wire->Points.end());
    elements.push_back(std::move(wire));
  }
  // A third of the moving points lie on the targets' corners, a third around them, the rest
  // anywhere.
  std::vector<TFloatPoint> moving;
  for (int i = 0; i < 3000; ++i) {
    const TFloatPoint& corner = corners[static_cast<size_t>(i) % corners.size()];
    if (i % 3 == 0)
      moving.push_back(corner);
    else if (i % 3 == 1)
      moving.push_back({corner.X + between(-60, 60), corner.Y + between(-60, 60)});
    else
      moving.push_back({between(0, 2000), between(0, 1500)});
  }
  std::vector<TFloatPoint*> connections;
  for (TFloatPoint& p : moving)
    connections.push_back(&p);
  TSnapTargets targets;
  targets.Elements = &elements;

  for (const double zoom : {0.1, 0.37, 1.0, 1.9, 3.0}) {
    TPageMapping::Uniform(zoom).Publish();
    for (const TFloatPoint start : {TFloatPoint{0, 0}, TFloatPoint{31.4f, -12.6f}}) {
      // Every target asked in list order, point by point.
      TFloatPoint expectedOffset = start;
      std::vector<TFloatPoint> expectedMarkers;
      bool fixed = false;
      for (const TFloatPoint* c : connections) {
        const TFloatPoint before{c->X + expectedOffset.X, c->Y + expectedOffset.Y};
        TFloatPoint p = before;
        if (std::none_of(elements.begin(), elements.end(),
                         [&](const TElementPtr& e) { return e->SnapToPoint(p); }))
          continue;
        if (!fixed) {
          expectedOffset = {p.X - c->X, p.Y - c->Y};
          fixed = true;
          AddMarker(expectedMarkers, p);
        } else if (IsSamePoint(before, p)) {
          AddMarker(expectedMarkers, p);
        }
      }
      TFloatPoint offset = start;
      std::vector<TFloatPoint> markers;
      EXPECT_EQ(SnapOffsetToConnections(targets, connections, offset, markers), fixed) << zoom;
      EXPECT_EQ(offset, expectedOffset) << zoom;
      EXPECT_EQ(markers, expectedMarkers) << zoom;
      if (start == TFloatPoint{0, 0}) {
        EXPECT_GT(markers.size(), 100u) << zoom;
      }
    }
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
