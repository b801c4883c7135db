// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextTool.h"

#include "EditorSettings.h"
#include "ElementSettings.h"
#include "PixelBitmap.h"
#include "PropertyPrompts.h"
#include "Text.h"

namespace {
// Selects the new element with its handles and tells the window.
void KeepNew(TToolPage& page, TElement& element) {
  // The element is selected before the handles are shown, so the handles have the new selection to
  // sit round; the window is told last.
  page.Select(element, true);
  page.ShowSizeHandles();
  page.ShowNodeHandles();
  page.FireChange();
}
} // namespace

// Without a prompts object the click does nothing. The clicked point is snapped and the selection
// cleared before the dialog opens.
void TTextTool::Press(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  TPropertyPrompts* prompts = Page.PropertyPrompts();
  if (!prompts) return;
  Page.ApplyMapping();
  const TFloatPoint at = Page.SnapToGrid(Page.Mapping().ToDrawing(pointer), modifiers);
  Page.DeselectAll();
  const int language = ElementSettings().Language;
  TTextDialogRequest request;
  const std::optional<TTextFields>& last = EditorSettings().LastTextFields;
  // The tool's first text, or one made when no fields were kept, starts from the text preset;
  // later texts reuse the last confirmed fields. In both cases the links and the alignment are
  // reset below, so each new text starts left-aligned and without links.
  request.Fields = FirstText || !last ? NewTextFields(ElementSettings().TextFont, language) : *last;
  request.Fields.LinkTarget = false;
  request.Fields.ExternalLink.clear();
  request.Fields.InternalLink.clear();
  request.Fields.Alignment = 0;
  const auto answer = prompts->AskText(request);
  // A cancelled dialog leaves FirstText set, adds no undo step and no element.
  if (!answer) return;
  FirstText = false;
  const TTextFields& fields = answer->Fields;
  Page.PushUndo();
  auto text = std::make_unique<TText>(FontOfFields(fields), fields.Text.left(MaxTextFieldChars));
  text->PlaceAt(at);
  auto& added = static_cast<TText&>(Page.AppendElement(std::move(text)));
  // Appended, the text knows its page and shows its variables expanded.
  StoreTextFields(fields, added);
  // Both the preset and the kept fields follow the confirmed fields, so the next click starts from
  // them.
  TakeTextPreset(fields, added, language);
  EditorSettings().LastTextFields = fields;
  Page.InvalidateElement(added);
  KeepNew(Page, added);
}

void TBitmapTool::Press(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  TPropertyPrompts* prompts = Page.PropertyPrompts();
  if (!prompts) return;
  Page.ApplyMapping();
  const TFloatPoint at = Page.SnapToGrid(Page.Mapping().ToDrawing(pointer), modifiers);
  Page.DeselectAll();
  const QString path = prompts->AskPictureFile();
  // An empty path means no file was chosen: nothing is added.
  if (path.isEmpty()) return;
  // Loaded before the page is recorded, so that a file that is no picture leaves no undo step.
  auto bitmap = std::make_unique<TPixelBitmap>();
  if (!bitmap->LoadFromFile(path, at)) {
    prompts->TellPictureNotLoaded();
    return;
  }
  Page.PushUndo();
  TElement& added = Page.AppendElement(std::move(bitmap));
  Page.InvalidateElement(added);
  KeepNew(Page, added);
}
