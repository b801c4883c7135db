// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SelectToolSupport.h"

#include "Kreis.h"
#include "Loetpunkt.h"
#include "Rechteck.h"

// A canvas that counts the undo calls, whose bodies live elsewhere.
class TCountingEditor : public TEditor {
public:
  using TEditor::TEditor;
  void PushUndo() override {
    ++Pushes;
    TEditor::PushUndo();
  }
  void CapturePending() override {
    ++Captures;
    TEditor::CapturePending();
  }
  void ClearPending() override {
    ++Clears;
    TEditor::ClearPending();
  }
  int Pushes = 0;
  int Captures = 0;
  int Clears = 0;
};

// The drawing tools on a page at zoom 1 with a grid of 10 units.
class DrawToolTest : public SelectToolTest {
protected:
  TEditor* MakeEditor(TPageData& page) override { return Counting = new TCountingEditor(&page); }
  void SetUp() override {
    SelectToolTest::SetUp();
    Editor->SetGridDistance(10);
  }

  void Use(TToolMode mode) { Editor->SetTool(mode); }
  void RightPress(QPointF at) {
    Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton, {});
    Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton, {});
  }
  // Clicks every point in turn, moving there first as a hand does, and ends with the right
  // button.
  void ClickPath(std::initializer_list<QPointF> points, Qt::KeyboardModifiers modifiers = {}) {
    for (QPointF p : points) {
      Hover(p, modifiers);
      Press(p, modifiers);
      Release(p, modifiers);
    }
    RightPress(*(points.end() - 1));
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(Editor, static_cast<Qt::Key>(key), modifiers);
  }

  template <typename T> T* Only() {
    if (Page.Elements.size() != 1) return nullptr;
    return dynamic_cast<T*>(Page.Elements.front().get());
  }
  static std::vector<TFloatPoint> PointsOf(const TElement& e) {
    return static_cast<const TPointListElement&>(e).Points;
  }

  // A component: a filled square body at (x, y) with side 100 and a pin, a short wire
  // from (x + 100, y + 50) to `pin` that is its connection point.
  TBauteil& AddPinnedComponent(float x, float y, TFloatPoint pin) {
    auto c = std::make_unique<TBauteil>();
    c->Body.Children.push_back(MakeSquare(x, y, 100, clBlack));
    auto lead = std::make_unique<TPolyline>();
    lead->Points = {{x + 100, y + 50}, pin};
    c->Body.Children.push_back(std::move(lead));
    c->IdentifierText.SetText(QStringLiteral("R7"));
    c->IdentifierText.PlaceAt({x, y - 60});
    c->ValueText.SetText(QStringLiteral("4k7"));
    c->ValueText.PlaceAt({x + 120, y + 40});
    TBauteil& added = Add(std::move(c));
    added.PassReferencesToParts();
    return added;
  }

  TCountingEditor* Counting = nullptr;
};
