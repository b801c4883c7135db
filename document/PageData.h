// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

#include <QString>
#include <cstdint>
#include <vector>

// What a page stores: its properties, its elements in drawing order and its magnetic lines.
// The page canvas shows and edits it; the file code reads and writes it.
struct TPageData {
  QString Name;
  int32_t Height = 210; // mm
  int32_t Width = 297;  // mm
  uint8_t FormatIndex = 5;
  uint8_t Portrait = 0;
  int32_t GridPitch = 10; // drawing units
  int32_t ScrollX = 0;    // scroll bar positions in pixels
  int32_t ScrollY = 0;
  float Zoom = 0.2f;
  TElementList Elements;
  std::vector<float> HorizontalMagnetLines; // Y positions
  std::vector<float> VerticalMagnetLines;   // X positions
  float OriginX = 0;
  float OriginY = 0;
  double Scale = 1.0;
  int32_t UnitFactor = 1;
  QString Description;
};

// Names of the page formats by format index; index 0 is a free size.
QString PageFormatName(int index, int language);
constexpr int PageFormatCount = 12;
