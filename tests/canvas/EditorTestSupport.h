// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/ElementTestSupport.h"

#include "Editor.h"
#include "EditorSettings.h"
#include "PageData.h"
#include "Polygon.h"
#include "Polyline.h"
#include "ScrollBoxEx.h"

#include <QImage>
#include <QTest>
#include <functional>

// An open polyline that counts how often it was drawn, to see what painting skipped.
class TCountingPolyline : public TPolyline {
public:
  void Draw(QPainter& canvas) const override {
    ++Draws;
    TPolyline::Draw(canvas);
  }
  mutable int Draws = 0;
};

// A horizontal line of pen width 4 from (x1, y) to (x2, y) in drawing units.
template <typename T = TPolyline> std::unique_ptr<T> MakeLine(float x1, float x2, float y) {
  auto line = std::make_unique<T>();
  line->Points = {{x1, y}, {x2, y}};
  line->PenWidth = 4;
  return line;
}

// A filled square from (x, y) with side s in drawing units.
inline std::unique_ptr<TPolygon> MakeSquare(float x, float y, float s, TColor fill) {
  auto square = std::make_unique<TPolygon>();
  square->Points = {{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}};
  square->NoFill = false;
  square->FillColor = fill;
  return square;
}

// Pixels of the area that satisfy the test.
inline int CountPixels(const QImage& image, QRect area, const std::function<bool(QRgb)>& test) {
  int n = 0;
  area &= image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      n += test(image.pixel(x, y)) ? 1 : 0;
  return n;
}

inline std::function<bool(QRgb)> Is(TColor color) {
  const QRgb rgb = ToQColor(color).rgb();
  return [rgb](QRgb p) { return (p & 0xFFFFFF) == (rgb & 0xFFFFFF); };
}

// Dark pixels: the ink of black elements and of black grid dots.
inline bool IsDark(QRgb p) {
  return qGray(p) < 80;
}

// Also starts the view settings from a fresh installation's values.
class EditorTest : public ElementTest {
protected:
  void SetUp() override {
    ElementTest::SetUp();
    EditorSettings() = TEditorSettings{};
  }
  void TearDown() override {
    EditorSettings() = TEditorSettings{};
    ElementTest::TearDown();
  }
};

// A page canvas in its container, shown on the offscreen screen.
class EditorWidgetTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    Box = std::make_unique<TScrollBoxEx>();
    Editor = MakeEditor(Page);
    Box->SetPage(Editor);
    Box->resize(800, 600);
    Box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Box.get()));
  }
  void TearDown() override {
    Box.reset();
    EditorTest::TearDown();
  }

  // The canvas under test; a fixture may give one that records what it is asked.
  virtual TEditor* MakeEditor(TPageData& page) { return new TEditor(&page); }

  // Adds an element to the page the canvas shows.
  template <typename T> T& Add(std::unique_ptr<T> element) {
    T& added = *element;
    Editor->ConnectElement(added);
    Page.Elements.push_back(std::move(element));
    return added;
  }

  // The canvas as it is painted now, in page pixels.
  QImage Picture(QRect area) {
    return Editor->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  }

  QPoint Scroll() const { return Editor->ScrollPosition(); }

  TPageData Page; // outlives the canvas, which the container deletes
  std::unique_ptr<TScrollBoxEx> Box;
  TEditor* Editor = nullptr;
};
