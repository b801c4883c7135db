// SPDX-License-Identifier: GPL-3.0-or-later
// A tool the program does not have, added to a page canvas by one class and one row.
#include "SelectToolSupport.h"

#include "Rechteck.h"
#include "Tool.h"
#include "ToolTable.h"

namespace {
// Each click stamps a small square where it lands; Esc ends the tool.
class TStampTool : public TTool {
public:
  explicit TStampTool(TToolPage& page) : Page(page) {}
  void Press(QPointF pointer, Qt::KeyboardModifiers modifiers) override {
    const TFloatPoint at = Page.SnapToGrid(Page.Mapping().ToDrawing(pointer), modifiers);
    Page.PushUndo();
    auto square = std::make_unique<TRechteck>();
    square->SetFromRect({at.X - 10, at.Y - 10, at.X + 10, at.Y + 10});
    Page.InvalidateElement(Page.AppendElement(std::move(square)));
  }
  void Finish() override { Page.ToolFinished(); }

private:
  TToolPage& Page;
};

class NewTool : public SelectToolTest {
protected:
  TEditor* MakeEditor(TPageData& page) override {
    // The one row: the measuring mode, which the program has yet to write, gets the stamp.
    Table.Set({.Tool = tmMeasure,
               .Tag = 14,
               .Pointer = TPointer::Cross,
               .Crosshair = true,
               .Make = [](TToolPage& p) { return std::make_unique<TStampTool>(p); }});
    TCanvasServices services;
    services.Tools = &Table;
    return new TEditor(&page, nullptr, services);
  }
  TToolTable Table = StandardTools();
};

TEST_F(NewTool, IsOneClassAndOneRow) {
  int finished = 0;
  Editor->Events.OnToolFinished = [&](TEditor&) { ++finished; };
  Editor->SetTool(tmMeasure);
  EXPECT_EQ(Editor->cursor().shape(), Qt::CrossCursor);
  Hover({200, 200});
  EXPECT_TRUE(Editor->CrosshairShown());
  Click({200, 200});
  Click({400, 300});
  ASSERT_EQ(Page.Elements.size(), 2u);
  EXPECT_EQ(Page.Elements[1]->GetBounds(), (TFloatRect{390, 290, 410, 310}));
  // The page's undo and the tool's Esc work for it as for every tool.
  Editor->Undo();
  EXPECT_EQ(Page.Elements.size(), 1u);
  QTest::keyClick(Editor, Qt::Key_Escape);
  EXPECT_EQ(finished, 1);
  // The other tools are the program's as before.
  Editor->SetTool(tmRectangle);
  Press({100, 400});
  MoveTo({200, 500});
  Release({200, 500});
  EXPECT_EQ(Page.Elements.size(), 2u);
}
} // namespace
