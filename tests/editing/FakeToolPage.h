// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/ElementTestSupport.h"

#include "EditPrompts.h"
#include "EditorSettings.h"
#include "ElementHit.h"
#include "GridSnap.h"
#include "MagnetLines.h"
#include "PageData.h"
#include "PageReferences.h"
#include "SelectionBox.h"
#include "SelectionHandles.h"
#include "ToolPage.h"

#include <deque>

// A page without a widget: zoom 1, the page's top-left corner at device (0, 0). It does
// what a page must for tools and commands to work and counts what they asked of it.
class TFakeToolPage : public TToolPage {
public:
  // Every override reads and writes this page data, and the tests inspect it afterwards.
  TPageData Data;
  TSelectionHandles SelectionHandles;
  TMagnetHighlight Highlight;
  // These counters are raised by PushUndo, CapturePending, ClearPending, FireChange and
  // ToolFinished, so tests can count undo steps and pending states.
  int Pushes = 0, Captures = 0, Clears = 0, Changes = 0, Finished = 0;
  // Zoom requests are only recorded, as the point with its direction or as the rectangle, and the
  // mapping stays uniform at 1.
  std::vector<std::pair<TFloatPoint, bool>> ZoomSteps;
  std::vector<TFloatRect> ZoomRects;
  TPointer Shown = TPointer::Arrow;
  bool Building = false;

  // Page is const but hands out a writable page, so tools can change Data through a const view.
  TPageData& Page() const override { return const_cast<TPageData&>(Data); }
  int EditLayer() const override { return 0; }
  TPageMapping Mapping() const override { return TPageMapping::Uniform(1); }
  void ApplyMapping() override { Mapping().Publish(); }
  // Holding Control turns the snap flag off, so the point stays where it was.
  TFloatPoint SnapToGrid(TFloatPoint point, Qt::KeyboardModifiers modifiers) const override {
    return ::SnapToGrid(point, Data.GridPitch, {}, !(modifiers & Qt::ControlModifier));
  }
  TFloatPoint SnapOffsetToGrid(TFloatPoint offset, Qt::KeyboardModifiers modifiers) const override {
    return ::SnapOffsetToGrid(offset, Data.GridPitch, !(modifiers & Qt::ControlModifier));
  }
  // The mapping is published before the hit test, so the device point is resolved at zoom 1 on
  // layer 0.
  TElement* HitElement(QPoint device) override {
    ApplyMapping();
    return ::HitElement(Data.Elements, 0, device);
  }
  void Select(TElement& element, bool selected) override { element.SetSelected(selected); }
  // Deselecting also clears the magnet highlight.
  void DeselectAll() override {
    for (const TElementPtr& element : Data.Elements)
      element->SetSelected(false);
    Highlight.Clear();
  }
  TElementReadContext ReadContext() override { return {}; }
  // Nothing is drawn here, so invalidation, overlays and hiding the selection do nothing.
  void InvalidateElement(const TElement&) override {}
  void InvalidateRect(const QRect&) override {}
  void ShowOverlay(TOverlay&) override {}
  void HideOverlay(TOverlay&) override {}
  void UpdateOverlay(TOverlay&) override {}
  void SetSelectionHidden(bool) override {}
  TSelectionHandles& Handles() override { return SelectionHandles; }
  TMagnetHighlight& MagnetHighlight() override { return Highlight; }
  QRect VisibleRect() const override { return Mapping().PageRect(Data.Width, Data.Height); }
  // The size handles are visible only when the sizer's Measure over all page elements reports
  // true.
  void ShowSizeHandles() override {
    SelectionHandles.SizeVisible = SelectionHandles.Sizer.Measure(Data.Elements);
  }
  void ShowNodeHandles() override {}
  void HideSizeHandles() override { SelectionHandles.SizeVisible = false; }
  void HideNodeHandles() override { SelectionHandles.NodeVisible = false; }
  void SetPointer(TPointer pointer) override { Shown = pointer; }
  void PushUndo() override { ++Pushes; }
  void CapturePending() override { ++Captures; }
  void ClearPending() override { ++Clears; }
  void FireChange() override { ++Changes; }
  void InfoText(const QString&, TColor, const QString&) override {}
  // The page takes the element and returns a reference to the copy now stored in Data.
  TElement& AppendElement(TElementPtr element) override {
    Data.Elements.push_back(std::move(element));
    return *Data.Elements.back();
  }
  // Elements are removed by address. An element that is not on the page leaves Data unchanged.
  void RemoveElement(const TElement& element) override {
    std::erase_if(Data.Elements, [&](const TElementPtr& e) { return e.get() == &element; });
  }
  void SetBuilding(bool building) override { Building = building; }
  // The pointer is mapped to drawing coordinates and snapped. No connection is ever reported.
  TFloatPoint CrosshairPoint(QPointF pointer, Qt::KeyboardModifiers modifiers,
                             bool& connected) override {
    connected = false;
    return SnapToGrid(Mapping().ToDrawing(pointer), modifiers);
  }
  void ZoomAbout(TFloatPoint point, bool zoomIn) override { ZoomSteps.push_back({point, zoomIn}); }
  void ZoomToRect(TFloatRect rect) override { ZoomRects.push_back(rect); }
  void ToolFinished() override { ++Finished; }
};

// Answers the editing commands' questions in place of the user and remembers them.
class TFakeEditPrompts : public TEditPrompts {
public:
  struct TQuestion {
    QString Caption;
    double Minimum, Maximum, Preset;
  };
  std::vector<TQuestion> Asked;
  // A queued empty answer, or an empty queue, answers the same way as a cancelled question.
  std::deque<std::optional<double>> Values; // answered in turn; nothing once used up
  int ColorQuestions = 0;
  std::optional<TColor> ColorAnswer;

  std::optional<double> AskValue(const QString& caption, double minimum, double maximum,
                                 double preset) override {
    // Every question is recorded, even one that gets no answer.
    Asked.push_back({caption, minimum, maximum, preset});
    if (Values.empty()) return std::nullopt;
    const std::optional<double> answer = Values.front();
    Values.pop_front();
    return answer;
  }
  // The answer is whatever ColorAnswer holds, which is empty until a test sets it.
  std::optional<TColor> AskColor() override {
    ++ColorQuestions;
    return ColorAnswer;
  }
};

// Tools and commands on a fake page, with the view settings of a fresh installation.
class FakePageTest : public ElementTest {
protected:
  // The editor settings are reset before and after each test, so settings changed in one test do
  // not carry over into the next.
  void SetUp() override {
    ElementTest::SetUp();
    EditorSettings() = TEditorSettings{};
  }
  void TearDown() override {
    EditorSettings() = TEditorSettings{};
    ElementTest::TearDown();
  }
  // Each test gets a fresh page, with its counters at zero.
  TFakeToolPage Page;
};
