// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class QWidget;

// What the library panel asks and tells the user. The program shows modal boxes titled
// "Velto"; tests answer in place of the user.
class TLibraryPrompts {
public:
  virtual ~TLibraryPrompts() = default;

  virtual void Tell(QWidget* parent, const QString& text) = 0;
  virtual bool AskOkCancel(QWidget* parent, const QString& text) = 0;
  virtual bool AskYesNo(QWidget* parent, const QString& text) = 0;
  // A library page name of at most 30 characters, prefilled; nothing when cancelled.
  virtual std::optional<QString> AskPageName(QWidget* parent, const QString& start) = 0;
  virtual void ShowPageInfo(QWidget* parent, const QString& text) = 0;
  // Opens the folder in the system's file browser.
  virtual void OpenFolder(const QString& folder) = 0;
};
