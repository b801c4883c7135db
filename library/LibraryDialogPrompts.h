// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LibraryPrompts.h"

// The library panel's questions and messages as the program's own dialogs.
class TLibraryDialogPrompts : public TLibraryPrompts {
public:
  explicit TLibraryDialogPrompts(int language) : Lang(language) {}

  void Tell(QWidget* parent, const QString& text) override;
  bool AskOkCancel(QWidget* parent, const QString& text) override;
  bool AskYesNo(QWidget* parent, const QString& text) override;
  std::optional<QString> AskPageName(QWidget* parent, const QString& start) override;
  void ShowPageInfo(QWidget* parent, const QString& text) override;
  void OpenFolder(const QString& folder) override;

private:
  int Lang;
};
