// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "InsertPositionDialog.h"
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
  QString AskFileName(QWidget* parent, bool save, const QString& folder, const QString& filter,
                      const QString& suffix) override;
  bool AskYesNo(QWidget* parent, const QString& text) override;
  std::optional<int> AskInsertPosition(QWidget* parent, int pageCount, int currentNumber) override;
  std::optional<QStringList> AskPageOrder(QWidget* parent, const QStringList& names) override;
  std::optional<TPageProperties> AskPageProperties(QWidget* parent,
                                                   const TPageProperties& start) override;
  std::optional<TPenWidthChange> AskPenWidth(QWidget* parent) override;
  bool OpenInBrowser(const QUrl& url) override;
  std::optional<std::vector<int>> AskPages(QWidget* parent, const QString& title, const QIcon& icon,
                                           const QStringList& captions, int current) override;
  bool AskPrinter(QWidget* parent, QPrinter& printer) override;
  std::optional<QString> AskLibraryPageName(QWidget* parent, const QString& start) override;

private:
  int Language;
  TInsertPosition LastInsert; // the dialog keeps its choice between uses
  std::optional<TPenWidthChange> LastPenWidth;
};
