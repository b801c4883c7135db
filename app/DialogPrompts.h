// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Prompts.h"

// The prompts as the user sees them: message boxes, the number entry and the file dialog.
class TDialogPrompts : public TPrompts {
public:
  explicit TDialogPrompts(int language) : Language(language) {}

  void Tell(QWidget* parent, const QString& text, TSeverity severity) override;
  TAnswer AskYesNoCancel(QWidget* parent, const QString& text) override;
  std::optional<double> AskNumber(QWidget* parent, const QString& title, double value, double min,
                                  double max) override;
  QString AskSaveFileName(QWidget* parent, const QString& folder,
                          const QString& proposedName) override;
  bool OpenInBrowser(const QUrl& url) override;

private:
  int Language;
};
