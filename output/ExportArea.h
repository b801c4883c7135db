// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

struct TPageData;

// What of a page a picture export shows.
enum class TExportArea { WholePage, AllElements, SelectedElements };

// Where an exported picture begins on the page and how large it is, in drawing units.
struct TExportFrame {
  TFloatPoint Origin;
  double Width = 0;
  double Height = 0;
};

// The page, or the box of all its elements or of the selected ones with a margin of 4 mm on
// every side. Only elements at the top of the page's list count as selected.
TExportFrame ExportFrame(const TPageData& page, TExportArea area);
