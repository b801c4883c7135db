// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PropertyPrompts.h"

#include <functional>
#include <memory>

class QMenu;
class QWidget;
class TTextDlg;
class TTextRectDlg;

// The element property dialogs as the user sees them, over the window that shows the pages.
// The text and text-rectangle dialogs are made once and kept, so they keep their state
// between uses; the others are made for each question.
class TPropertyDialogBoxes {
public:
  TPropertyDialogBoxes(int language, QWidget* parent);
  ~TPropertyDialogBoxes();

  std::optional<TMarkedFields<TLineFields>> AskLine(const TLineFields& start, bool multiEdit);
  std::optional<TMarkedFields<TOutlineFillFields>> AskOutlineFill(const TOutlineFillFields& start,
                                                                  bool withPattern, bool multiEdit);
  std::optional<TMarkedFields<TTextFields>> AskText(const TTextDialogRequest& request);
  std::optional<TMarkedFields<TTextRectFields>>
  AskTextRect(const TTextRectFields& start, bool multiEdit,
              const std::function<void(const TTextRectFields&)>& preview);
  std::optional<TMarkedFields<TDimensionFields>>
  AskDimension(const TDimensionFields& start, const QString& autoValue, bool multiEdit);
  std::optional<TContactFields> AskContact(const TContactFields& start,
                                           const std::function<void()>& editFont);
  bool AskApplyToAll();

  // The extended text entry of the text and contact dialogs; unset, "..." is disabled.
  std::function<std::optional<QString>(QWidget* parent, const QString& text)> OnExtendedText;
  // Fills the text dialog's target menu with the document's link targets.
  std::function<void(QMenu& menu, const TText* edited)> OnFillTargets;
  // A dialog's Help button: the dialog asking and its help topic.
  std::function<void(QWidget* dialog, int topic)> OnHelp;

private:
  QWidget* Parent() const;
  // Hands `dialog`'s help requests to OnHelp.
  template <class TDialog> void ConnectHelp(TDialog& dialog);
  TTextDlg& TextDialog();
  TTextRectDlg& TextRectDialog();

  int Language;
  QWidget* Window;
  std::unique_ptr<TTextDlg> Text;
  std::unique_ptr<TTextRectDlg> TextRect;
};
