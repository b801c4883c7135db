// SPDX-License-Identifier: GPL-3.0-or-later
#include "PropertyEdit.h"

#include "Bemassung.h"
#include "EditorSettings.h"
#include "ElementSettings.h"
#include "Gruppe.h"
#include "Kontakt.h"
#include "PageData.h"
#include "PixelBitmap.h"
#include "PropertyPrompts.h"
#include "TextRect.h"
#include "ToolPage.h"

namespace {
// Selected groups are opened at any depth, and only their selected children are tested. A group is
// never returned itself, and components are not opened.
void CollectSelected(const TElementList& elements, const std::function<bool(TElementKind)>& isKind,
                     std::vector<TElement*>& found) {
  for (const TElementPtr& element : elements) {
    if (!element->Selected) continue;
    if (element->Kind == ekGruppe)
      CollectSelected(static_cast<const TGruppe&>(*element).Children, isKind, found);
    else if (isKind(element->Kind))
      found.push_back(element.get());
  }
}

// Writes the fields into an element between two repaints of its place.
template <class TWrite> void Rewrite(TToolPage& page, TElement& element, TWrite write) {
  // The element is invalidated before and after the write, so both its old and its new place are
  // repainted, for example when a text grows.
  page.InvalidateElement(element);
  write(element);
  page.InvalidateElement(element);
}

// What every dialog's edit does once the user confirmed: one undo step, the clicked element
// takes every field, and the marked fields go to the others when the user agrees.
template <class TFields, class TStore, class TApply>
void Commit(TToolPage& page, TElement& element, const std::vector<TElement*>& together,
            const TMarkedFields<TFields>& answer, TPropertyPrompts& prompts, TStore store,
            TApply applyMarked, bool recorded = false) {
  // With `recorded`, the caller already has an undo step for this edit, so none is pushed here.
  if (!recorded) page.PushUndo();
  // Handles are hidden while elements change and shown afterwards, so none stays drawn at a shape
  // that changed.
  page.HideNodeHandles();
  page.HideSizeHandles();
  Rewrite(page, element, [&](TElement& e) { store(answer.Fields, e); });
  // The prompt appears only when several elements of the kind are selected and some field was
  // marked. The clicked element, if selected, is rewritten again with the marked fields.
  if (together.size() > 1 && answer.Marks != 0 && prompts.AskApplyToAll())
    for (TElement* other : together)
      Rewrite(page, *other, [&](TElement& e) { applyMarked(answer.Fields, answer.Marks, e); });
  page.ShowNodeHandles();
  page.ShowSizeHandles();
  // Listeners are told once, after every rewrite.
  page.FireChange();
}
} // namespace

std::vector<TElement*> SelectedOfKinds(const TElementList& elements,
                                       const std::function<bool(TElementKind)>& isKind) {
  std::vector<TElement*> found;
  CollectSelected(elements, isKind, found);
  return found;
}

bool EditLineProperties(TToolPage& page, TElement& element, TPropertyPrompts& prompts) {
  // The clicked element does not need to be selected to be edited; `together` only decides the
  // multi-edit.
  const std::vector<TElement*> together = SelectedOfKinds(page.Page().Elements, IsLineDialogKind);
  const auto answer = prompts.AskLine(LoadLineFields(element), together.size() > 1);
  if (!answer) return false;
  Commit(
      page, element, together, *answer, prompts,
      [](const TLineFields& f, TElement& e) { ApplyLineFields(f, lfAll, e); }, ApplyLineFields);
  return true;
}

bool EditOutlineFillProperties(TToolPage& page, TElement& element, TPropertyPrompts& prompts) {
  const std::vector<TElement*> together =
      SelectedOfKinds(page.Page().Elements, IsOutlineFillGroupKind);
  const auto answer = prompts.AskOutlineFill(LoadOutlineFillFields(element),
                                             HasOutlinePattern(element.Kind), together.size() > 1);
  if (!answer) return false;
  Commit(
      page, element, together, *answer, prompts,
      [](const TOutlineFillFields& f, TElement& e) { ApplyOutlineFillFields(f, ofAll, e); },
      ApplyOutlineFillFields);
  return true;
}

bool EditTextProperties(TToolPage& page, TText& text, TPropertyPrompts& prompts) {
  const std::vector<TElement*> together = SelectedOfKinds(
      page.Page().Elements, [](TElementKind kind) { return IsTextDialogKind(kind); });
  TTextDialogRequest request;
  request.Fields = LoadTextFields(text);
  request.TextLocked = text.TextLocked;
  request.MultiEdit = together.size() > 1;
  request.Edited = &text;
  const auto answer = prompts.AskText(request);
  if (!answer) return false;
  // The language is read once and captured, so the store below uses the same value.
  const int language = ElementSettings().Language;
  Commit(
      page, text, together, *answer, prompts,
      [language](const TTextFields& f, TElement& e) {
        auto& edited = static_cast<TText&>(e);
        StoreTextFields(f, edited);
        // Only the clicked text's fields are taken as the text preset.
        TakeTextPreset(f, edited, language);
      },
      [](const TTextFields& f, unsigned marks, TElement& e) {
        ApplyTextFields(f, marks, static_cast<TText&>(e));
      });
  // The confirmed fields are remembered after the commit, as the editor settings' last text
  // fields.
  EditorSettings().LastTextFields = answer->Fields;
  return true;
}

bool EditTextRectProperties(TToolPage& page, TTextRect& rect, TPropertyPrompts& prompts,
                            bool justCreated) {
  const std::vector<TElement*> together =
      SelectedOfKinds(page.Page().Elements, [](TElementKind kind) { return kind == ekTextRect; });
  const TTextRectFields before = LoadTextRectFields(rect);
  // `show` writes the fields into the rectangle and repaints it, so the dialog can preview its
  // changes live.
  const auto show = [&](const TTextRectFields& fields) {
    Rewrite(page, rect, [&](TElement&) { ApplyTextRectFields(fields, rfAll, rect); });
  };
  const auto answer = prompts.AskTextRect(before, together.size() > 1, show);
  // The preview changed the rectangle: it goes back as it was, before the undo step records
  // it, so that undoing the edit restores what the user had before the dialog.
  show(before);
  if (!answer) return false;
  Commit(
      page, rect, together, *answer, prompts,
      [](const TTextRectFields& f, TElement& e) {
        ApplyTextRectFields(f, rfAll, static_cast<TTextRect&>(e));
        TakeTextRectPreset(f);
      },
      [](const TTextRectFields& f, unsigned marks, TElement& e) {
        ApplyTextRectFields(f, marks, static_cast<TTextRect&>(e));
      },
      justCreated);
  // The confirmed height is remembered in the editor settings.
  EditorSettings().LastTextRectHeight = answer->Fields.Height;
  return true;
}

bool EditDimensionProperties(TToolPage& page, TBemassung& dimension, TPropertyPrompts& prompts) {
  const std::vector<TElement*> together =
      SelectedOfKinds(page.Page().Elements, [](TElementKind kind) { return kind == ekBemassung; });
  const auto answer =
      prompts.AskDimension(LoadDimensionFields(dimension),
                           AutoValueShown(dimension, dimension.Automatic), together.size() > 1);
  if (!answer) return false;
  // The same function serves the clicked dimension, with ddAll, and the others, with the user's
  // marks.
  const auto apply = [](const TDimensionFields& f, unsigned marks, TElement& e) {
    ApplyDimensionFields(f, marks, static_cast<TBemassung&>(e));
  };
  Commit(
      page, dimension, together, *answer, prompts,
      [&](const TDimensionFields& f, TElement& e) { apply(f, ddAll, e); }, apply);
  return true;
}

bool EditContactProperties(TToolPage& page, TKontakt& contact, TPropertyPrompts& prompts) {
  // The contact dialog calls this to run a full text edit, with its own undo step. The lock keeps
  // that dialog from changing the text and is restored afterwards.
  const auto editFont = [&] {
    // Only the font, its height and colour and the alignment may change.
    const bool locked = contact.TextLocked;
    contact.TextLocked = true;
    EditTextProperties(page, contact, prompts);
    contact.TextLocked = locked;
  };
  const std::optional<TContactFields> answer =
      prompts.AskContact(LoadContactFields(contact), editFont);
  if (!answer) return false;
  // Contacts have no multi-edit: only the clicked contact is rewritten.
  page.PushUndo();
  page.HideNodeHandles();
  page.HideSizeHandles();
  Rewrite(page, contact, [&](TElement&) { ApplyContactFields(*answer, contact); });
  page.ShowNodeHandles();
  page.ShowSizeHandles();
  page.FireChange();
  return true;
}

bool ReplacePicture(TToolPage& page, TPixelBitmap& bitmap, TPropertyPrompts& prompts) {
  const QString path = prompts.AskPictureFile();
  if (path.isEmpty()) return false;
  // Loaded aside first, so that a file that is no picture leaves the bitmap as it was.
  TPixelBitmap loaded;
  // An empty point list is rejected before front() is read. The picture is loaded at the bitmap's
  // first point.
  if (bitmap.Points.empty() || !loaded.LoadFromFile(path, bitmap.Points.front())) {
    prompts.TellPictureNotLoaded();
    return false;
  }
  page.PushUndo();
  page.HideNodeHandles();
  page.HideSizeHandles();
  Rewrite(page, bitmap, [&](TElement&) {
    // Points and id come with the picture, so the old id does not go on naming the new picture.
    bitmap.Picture = loaded.Picture;
    bitmap.Points = loaded.Points;
    bitmap.PictureID = loaded.PictureID;
  });
  page.ShowNodeHandles();
  page.ShowSizeHandles();
  page.FireChange();
  return true;
}

bool EditLinePreset(TPropertyPrompts& prompts) {
  // Presets touch no page: no undo, no handles, no repaint, only the current line style. `false`
  // turns off multi-edit.
  const auto answer = prompts.AskLine(LineFieldsOf(CurrentLineStyle()), false);
  if (!answer) return false;
  CurrentLineStyle() = LinePresetOf(answer->Fields);
  return true;
}

bool EditFillPreset(TPropertyPrompts& prompts) {
  // `true` offers the outline pattern, and `false` turns off multi-edit.
  const auto answer = prompts.AskOutlineFill(OutlineFillFieldsOf(CurrentShapeStyle()), true, false);
  if (!answer) return false;
  // The current style is passed along with the answer to build the new preset.
  CurrentShapeStyle() = FillPresetOf(answer->Fields, CurrentShapeStyle());
  return true;
}
