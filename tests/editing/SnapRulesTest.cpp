// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConnectionSnap.h"
#include "MagnetSnap.h"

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
