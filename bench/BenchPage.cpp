// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchPage.h"

#include "ElementSettings.h"
#include "Polygon.h"
#include "Polyline.h"
#include "Text.h"

// The list is built once, on the first call, and the returned reference stays valid for the rest
// of the program. Each maker takes a top-left corner and returns a new element about 12 units
// square.
const std::vector<TElementMaker>& ShapeMakers() {
  static const std::vector<TElementMaker> makers = {
      [](float x, float y) {
        auto line = std::make_unique<TPolyline>();
        // A stepped line: over 6 units, up 6 units, over 6 more, 12 units wide in all.
        line->Points = {{x, y}, {x + 6, y}, {x + 6, y + 6}, {x + 12, y + 6}};
        return line;
      },
      [](float x, float y) {
        auto line = std::make_unique<TPolyline>();
        line->Points = {{x, y + 12}, {x + 12, y}};
        line->EndEnd = 2;
        line->LineStyle = 2;
        line->TwoColored = true;
        return line;
      },
      [](float x, float y) {
        auto polygon = std::make_unique<TPolygon>();
        polygon->Points = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}};
        polygon->NoFill = false;
        polygon->FillColor = 0x80C0FF;
        return polygon;
      },
      [](float x, float y) {
        auto polygon = std::make_unique<TPolygon>();
        polygon->Points = {{x, y}, {x + 12, y + 4}, {x + 6, y + 12}};
        polygon->Pattern = 1;
        polygon->NoFill = false;
        polygon->FillStyle = 4;
        return polygon;
      },
  };
  return makers;
}

const std::vector<TElementMaker>& ShapeAndTextMakers() {
  static const std::vector<TElementMaker> makers = [] {
    // Copies the four shape makers and appends a text maker as the fifth, so a cycling fill places
    // a text at every fifth position.
    std::vector<TElementMaker> all = ShapeMakers();
    all.push_back([](float x, float y) -> TElementPtr {
      // The count is shared by every call: the labels run K1 to K999, then K0 when number reaches
      // 1000, then K1 again.
      static int number = 0;
      TTextFont font = ElementSettings().TextFont;
      font.Height = 10;
      auto label = std::make_unique<TText>(font, QStringLiteral("K%1").arg(++number % 1000));
      label->PlaceAt({x, y});
      return label;
    });
    return all;
  }();
  return makers;
}

void FillPage(TPageData& page, int count, int columns, const std::vector<TElementMaker>& makers) {
  // The row count rounds up: 10 elements in 4 columns give 3 rows.
  const int rows = (count + columns - 1) / columns;
  // A cell is the page size times 10 divided among columns and rows: width 200 in 4 columns gives
  // dx = 500. Columns must be above 0, and makers must be non-empty when count is above 0.
  const float dx = page.Width * 10.f / columns, dy = page.Height * 10.f / rows;
  for (int i = 0; i < count; ++i) {
    const float x = static_cast<float>(i % columns) * dx;
    const float y = static_cast<float>(i / columns) * dy;
    // Element i goes to column i % columns and row i / columns, and the makers repeat in turn.
    page.Elements.push_back(makers[i % makers.size()](x, y));
  }
}
