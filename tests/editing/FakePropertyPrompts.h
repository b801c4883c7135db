// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PropertyPrompts.h"

#include <deque>
#include <vector>

// Answers the property dialogs in place of the user: each dialog gives back the answer set
// for it, or, when `Edit` is set, what Edit makes of the fields the dialog opened with. It
// remembers what every dialog was opened with.
template <class TFields> struct TFakeDialog {
  std::vector<TFields> Opened;
  std::vector<bool> MultiEdit;
  // Nothing: cancelled.
  std::optional<TMarkedFields<TFields>> Answer;
  std::function<std::optional<TMarkedFields<TFields>>(const TFields&)> Edit;

  std::optional<TMarkedFields<TFields>> Ask(const TFields& start, bool multiEdit) {
    Opened.push_back(start);
    MultiEdit.push_back(multiEdit);
    return Edit ? Edit(start) : Answer;
  }
};

class TFakePropertyPrompts : public TPropertyPrompts {
public:
  TFakeDialog<TLineFields> Line;
  TFakeDialog<TOutlineFillFields> OutlineFill;
  std::vector<bool> WithPattern;
  TFakeDialog<TTextFields> Text;
  std::vector<TTextDialogRequest> TextRequests;
  TFakeDialog<TTextRectFields> TextRect;
  // What the text-rectangle dialog shows while it is open, before it answers.
  std::vector<TTextRectFields> TextRectPreviews;
  TFakeDialog<TDimensionFields> Dimension;
  QStringList DimensionAutoValues;
  std::vector<TContactFields> ContactsOpened;
  std::optional<TContactFields> ContactAnswer;
  // The contact dialog's font button is pressed before it answers.
  bool PressContactFont = false;
  std::deque<QString> PictureFiles; // answered in turn; empty once used up
  int PictureFailures = 0;
  bool ApplyToAll = false;
  int ApplyQuestions = 0;

  std::optional<TMarkedFields<TLineFields>> AskLine(const TLineFields& start,
                                                    bool multiEdit) override {
    return Line.Ask(start, multiEdit);
  }
  std::optional<TMarkedFields<TOutlineFillFields>>
  AskOutlineFill(const TOutlineFillFields& start, bool withPattern, bool multiEdit) override {
    WithPattern.push_back(withPattern);
    return OutlineFill.Ask(start, multiEdit);
  }
  std::optional<TMarkedFields<TTextFields>> AskText(const TTextDialogRequest& request) override {
    TextRequests.push_back(request);
    return Text.Ask(request.Fields, request.MultiEdit);
  }
  std::optional<TMarkedFields<TTextRectFields>>
  AskTextRect(const TTextRectFields& start, bool multiEdit,
              const std::function<void(const TTextRectFields&)>& preview) override {
    auto answer = TextRect.Ask(start, multiEdit);
    // The user typed before deciding: the page shows it meanwhile.
    TTextRectFields typed = answer ? answer->Fields : start;
    if (!answer) typed.Lines = QStringList{"getippt", "und verworfen"};
    preview(typed);
    TextRectPreviews.push_back(typed);
    return answer;
  }
  std::optional<TMarkedFields<TDimensionFields>>
  AskDimension(const TDimensionFields& start, const QString& autoValue, bool multiEdit) override {
    DimensionAutoValues << autoValue;
    return Dimension.Ask(start, multiEdit);
  }
  std::optional<TContactFields> AskContact(const TContactFields& start,
                                           const std::function<void()>& editFont) override {
    ContactsOpened.push_back(start);
    if (PressContactFont) editFont();
    return ContactAnswer;
  }
  QString AskPictureFile() override {
    if (PictureFiles.empty()) return {};
    const QString file = PictureFiles.front();
    PictureFiles.pop_front();
    return file;
  }
  bool AskApplyToAll() override {
    ++ApplyQuestions;
    return ApplyToAll;
  }
  void TellPictureNotLoaded() override { ++PictureFailures; }
};
