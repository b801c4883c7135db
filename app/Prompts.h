// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class QUrl;
class QWidget;

// Everything the main window asks the user or tells the user in a window of its own. The
// program shows task-modal boxes titled "Velto"; tests put answers of their own in place so
// that nothing waits for a person.
class TPrompts {
public:
  enum class TAnswer { Yes, No, Cancel };
  enum class TSeverity { Information, Warning, Error };

  virtual ~TPrompts() = default;

  virtual void Tell(QWidget* parent, const QString& text, TSeverity severity) = 0;
  virtual TAnswer AskYesNoCancel(QWidget* parent, const QString& text) = 0;
  // A number between min and max, prefilled with value; nothing when the user cancels.
  virtual std::optional<double> AskNumber(QWidget* parent, const QString& title, double value,
                                          double min, double max) = 0;
  // The path to save a document under; empty when the user cancels.
  virtual QString AskSaveFileName(QWidget* parent, const QString& folder,
                                  const QString& proposedName) = 0;
  // Hands a page to the user's browser; false when there is none to take it.
  virtual bool OpenInBrowser(const QUrl& url) = 0;
};
