// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EditorTestSupport.h"

#include "Bauteil.h"
#include "SelectionHandles.h"

#include <QApplication>
#include <QMouseEvent>

// A page canvas at zoom 1 scrolled to the page's top-left corner, so that a page pixel is a
// drawing unit; the pointer is driven with the modifiers a test gives.
class SelectToolTest : public EditorWidgetTest {
protected:
  void SetUp() override {
    EditorWidgetTest::SetUp();
    Editor->SetZoom(1);
    Editor->SetScrollPosition({0, 0});
    // Tab and Shift+Tab go to the page, as the main window wants them.
    Box->OnWantSpecialKey = [](TScrollBoxEx&, int, bool& wanted) { wanted = true; };
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    // The handlers point into the test, which is gone when the canvas goes.
    Editor->Events = {};
    EditorWidgetTest::TearDown();
  }

  void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
             Qt::KeyboardModifiers modifiers) {
    QMouseEvent event(type, at, Editor->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(Editor, &event);
  }
  void Press(QPointF at, Qt::KeyboardModifiers modifiers = {}) {
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, modifiers);
  }
  void MoveTo(QPointF at, Qt::KeyboardModifiers modifiers = {}) {
    Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, modifiers);
  }
  void Release(QPointF at, Qt::KeyboardModifiers modifiers = {}) {
    Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
  }
  void Hover(QPointF at, Qt::KeyboardModifiers modifiers = {}) {
    Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, modifiers);
  }
  void Click(QPointF at, Qt::KeyboardModifiers modifiers = {}) {
    Press(at, modifiers);
    Release(at, modifiers);
  }
  // Presses, moves in steps as a hand does, and releases.
  void Drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = {}) {
    Press(from, modifiers);
    for (int step = 1; step <= 4; ++step)
      MoveTo(from + (to - from) * step / 4, modifiers);
    Release(to, modifiers);
  }
  void RightClick(QPointF at) {
    Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton, {});
    Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton, {});
  }

  // The middle of a size handle as it is shown now.
  QPoint SizeHandle(int index) {
    const TSelectionHandles& handles = Editor->Handles();
    return handles.Sizer.HandleRect(index, Editor->Mapping(), handles.RotateMode).center();
  }

  std::vector<TElement*> Selected() const {
    std::vector<TElement*> selected;
    for (const TElementPtr& e : Page.Elements)
      if (e->Selected) selected.push_back(e.get());
    return selected;
  }

  // A component whose body is a square at (x, y) with side 100, its identifier above it.
  TBauteil& AddComponent(float x, float y) {
    auto c = std::make_unique<TBauteil>();
    c->Body.Children.push_back(MakeSquare(x, y, 100, clBlack));
    c->IdentifierText.SetText(QStringLiteral("R1"));
    c->IdentifierText.PlaceAt({x, y - 60});
    c->ValueText.SetText(QStringLiteral("10k"));
    c->ValueText.PlaceAt({x + 120, y + 40});
    TBauteil& added = Add(std::move(c));
    added.PassReferencesToParts();
    return added;
  }
};
