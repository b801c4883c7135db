// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneratedShapeTool.h"

#include "DrawTool.h"
#include "Gruppe.h"

#include <cmath>

void TSpecialFormTool::Press(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  Page.ApplyMapping();
  Page.DeselectAll();
  Page.CapturePending();
  // The choices are read once and held to the dialog's limits, so a dialog change during the drag
  // does not reach this form.
  Choice = Limited(SpecialFormChoice());
  // Press point and corner start equal, so the first Reshape lays the new element out in a frame
  // of zero size.
  First = Corner = Page.SnapToGrid(Page.Mapping().ToDrawing(pointer), modifiers);
  Form = &Page.AppendElement(CreateSpecialForm(Choice));
  Frame.Mapping = Page.Mapping();
  Frame.First = Frame.Second = First;
  Frame.Ellipse = Choice.Page == TSpecialFormPage::Polygon;
  Preview.Element = Form;
  Reshape();
}

void TSpecialFormTool::Move(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  if (!Form) return;
  Page.ApplyMapping();
  TFloatPoint corner = Page.SnapToGrid(Page.Mapping().ToDrawing(pointer), modifiers);
  const bool alwaysSquare =
      Choice.Page == TSpecialFormPage::Polygon || Choice.Page == TSpecialFormPage::Star;
  // Polygons and stars are squared on every move; tables and sine curves only while Shift is held.
  if (alwaysSquare || (modifiers & Qt::ShiftModifier)) corner = SquareCorner(First, corner);
  // A pointer that stays within the same unit changes nothing worth drawing again.
  if (std::abs(corner.X - Corner.X) < 1 && std::abs(corner.Y - Corner.Y) < 1) return;
  Corner = corner;
  Reshape();
}

void TSpecialFormTool::Reshape() {
  ShapeSpecialForm(*Form, Choice, First, Corner);
  // Both overlays take the page's current mapping again on each reshape, after ApplyMapping in
  // Press or Move.
  Frame.Mapping = Preview.Mapping = Page.Mapping();
  Frame.Second = Corner;
  Page.UpdateOverlay(Frame);
  Preview.Measure();
  Page.UpdateOverlay(Preview);
}

void TSpecialFormTool::Release(QPointF, Qt::KeyboardModifiers) {
  if (!Form) return;
  TElement& form = *Form;
  // Cleared first, so Creating() turns false and any later Move or Release returns at once.
  Form = nullptr;
  Page.HideOverlay(Frame);
  Page.HideOverlay(Preview);
  Preview.Element = nullptr;
  // Either axis is enough: a drag from x 100 to x 103 is 3 units wide, under 5, and is dropped
  // however tall it is.
  const bool tooSmall =
      std::abs(Corner.X - First.X) < MinFormSize || std::abs(Corner.Y - First.Y) < MinFormSize;
  // A table of one cell without frame or texts has nothing to show.
  const bool empty = form.Kind == ekGruppe && static_cast<TGruppe&>(form).Children.empty();
  // A dropped form clears the pending state instead of pushing an undo step.
  if (tooSmall || empty) {
    Page.RemoveElement(form);
    Page.ClearPending();
    return;
  }
  Page.Select(form, true);
  Page.PushUndo();
  Page.ShowSizeHandles();
  Page.ShowNodeHandles();
  Page.FireChange();
}

// With a form still being dragged, Finish does nothing.
void TSpecialFormTool::Finish() {
  // The release ends every drag; Esc with nothing dragged leaves the tool.
  if (!Form) Page.ToolFinished();
}
