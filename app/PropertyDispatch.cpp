// SPDX-License-Identifier: GPL-3.0-or-later
#include "PropertyDispatch.h"

#include "Bemassung.h"
#include "Editor.h"
#include "Kontakt.h"
#include "PixelBitmap.h"
#include "PropertyEdit.h"
#include "TextRect.h"

namespace {
// One row of the table: the edit of the dialog's kind, then what follows a confirmed edit.
template <class TElementKind, class TEdit>
TOpenProperties Row(TPropertyPrompts& prompts, const std::function<void(TEditor&)>& changed,
                    TEdit edit) {
  // The table keeps `prompts` by reference, so it must outlive the table. `changed` and `edit` are
  // copied into the entry.
  return [&prompts, changed, edit](TEditor& page, TElement& element) {
    // The cast is unchecked: an entry may only be called with an element of its own kind.
    // `changed` runs only when the edit is confirmed and a callback is set.
    if (edit(page, static_cast<TElementKind&>(element), prompts) && changed) changed(page);
  };
}
} // namespace

// Sets seven entries, overwriting any entry already there; `changed` is shared by all of them.
void FillPropertyDialogs(TPropertyDialogs& dialogs, TPropertyPrompts& prompts,
                         std::function<void(TEditor& page)> changed) {
  // The line and the outline-fill rows take any element, so their entries cast to nothing
  // narrower.
  dialogs[TPropertyDialog::Line] =
      Row<TElement>(prompts, changed, [](TEditor& page, TElement& e, TPropertyPrompts& p) {
        return EditLineProperties(page, e, p);
      });
  dialogs[TPropertyDialog::OutlineFill] =
      Row<TElement>(prompts, changed, [](TEditor& page, TElement& e, TPropertyPrompts& p) {
        return EditOutlineFillProperties(page, e, p);
      });
  dialogs[TPropertyDialog::Text] =
      Row<TText>(prompts, changed, [](TEditor& page, TText& e, TPropertyPrompts& p) {
        return EditTextProperties(page, e, p);
      });
  dialogs[TPropertyDialog::TextRect] =
      Row<TTextRect>(prompts, changed, [](TEditor& page, TTextRect& e, TPropertyPrompts& p) {
        return EditTextRectProperties(page, e, p);
      });
  dialogs[TPropertyDialog::Dimension] =
      Row<TBemassung>(prompts, changed, [](TEditor& page, TBemassung& e, TPropertyPrompts& p) {
        return EditDimensionProperties(page, e, p);
      });
  dialogs[TPropertyDialog::Contact] =
      Row<TKontakt>(prompts, changed, [](TEditor& page, TKontakt& e, TPropertyPrompts& p) {
        return EditContactProperties(page, e, p);
      });
  // The picture row replaces the bitmap's picture and opens no properties.
  dialogs[TPropertyDialog::Picture] =
      Row<TPixelBitmap>(prompts, changed, [](TEditor& page, TPixelBitmap& e, TPropertyPrompts& p) {
        return ReplacePicture(page, e, p);
      });
}
