// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// How a page was last laid out in the print preview. Kept per page while the program runs,
// never stored.
struct TPrintSettings {
  double OffsetX = 0; // drawing units at the top-left of the first sheet's printable area
  double OffsetY = 0;
  int32_t Percent = 100; // 10 to 400, with FreeScale
  bool FreeScale = false;
  bool Portrait = false;
  int32_t BannerColumns = 1; // 1 to 6
  int32_t BannerRows = 1;
  int32_t Overlap = 0; // mm, 0 to 20
};
