// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ContactProperties.h"
#include "DimensionProperties.h"
#include "LineProperties.h"
#include "OutlineFillProperties.h"
#include "TextProperties.h"
#include "TextRectProperties.h"

#include <QString>
#include <functional>
#include <optional>

class TText;

// The fields a dialog gave back, with a mark on each field the user changed while several
// elements were edited together.
template <class TFields> struct TMarkedFields {
  TFields Fields;
  unsigned Marks = 0;
};

// What the text dialog is opened with besides its fields.
struct TTextDialogRequest {
  TTextFields Fields;
  // Only font, height, colour and alignment may change: the text and the links are the
  // component's or the contact's own.
  bool TextLocked = false;
  // Several texts are edited: every change is marked.
  bool MultiEdit = false;
  // The text being edited, which the target menu never offers as its own target; none for a
  // new text.
  const TText* Edited = nullptr;
};

// What the element property dialogs ask the user. The window that shows the pages answers
// with its dialogs; tests answer in place of the user. Each question gives back the fields as
// the user left them, nothing when the user cancelled.
class TPropertyPrompts {
public:
  virtual ~TPropertyPrompts() = default;

  // The line dialog; `multiEdit` marks the fields the user changes.
  virtual std::optional<TMarkedFields<TLineFields>> AskLine(const TLineFields& start,
                                                            bool multiEdit) = 0;
  // The outline-and-fill dialog; the outline's pattern and second colour only `withPattern`.
  virtual std::optional<TMarkedFields<TOutlineFillFields>>
  AskOutlineFill(const TOutlineFillFields& start, bool withPattern, bool multiEdit) = 0;
  virtual std::optional<TMarkedFields<TTextFields>> AskText(const TTextDialogRequest& request) = 0;
  // The text-rectangle dialog shows every change on the page at once through `preview`.
  virtual std::optional<TMarkedFields<TTextRectFields>>
  AskTextRect(const TTextRectFields& start, bool multiEdit,
              const std::function<void(const TTextRectFields&)>& preview) = 0;
  // The dimension dialog; the value field shows `autoValue` while "Auto" is checked.
  virtual std::optional<TMarkedFields<TDimensionFields>>
  AskDimension(const TDimensionFields& start, const QString& autoValue, bool multiEdit) = 0;
  // The contact dialog; its font button runs `editFont` (the text dialog for the contact).
  virtual std::optional<TContactFields> AskContact(const TContactFields& start,
                                                   const std::function<void()>& editFont) = 0;
  // A picture file to load, BMP or JPEG, starting in the folder of the last one chosen;
  // empty when cancelled.
  virtual QString AskPictureFile() = 0;
  // Whether the changes go to every selected element of the dialog's kinds too.
  virtual bool AskApplyToAll() = 0;
  // The picture file could not be read.
  virtual void TellPictureNotLoaded() = 0;
};
