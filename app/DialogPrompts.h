// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CanvasDialogs.h"
#include "InsertPositionDialog.h"
#include "Prompts.h"

// The prompts as the user sees them: message boxes, the number entry and the file dialog.
class TDialogPrompts : public TPrompts {
public:
  // The editing commands' dialogs open over `parent`.
  explicit TDialogPrompts(int language, QWidget* parent = nullptr)
      : Language(language), EditDialogs(parent) {}

  std::optional<double> AskValue(const QString& caption, double minimum, double maximum,
                                 double preset) override {
    return EditDialogs.AskValue(caption, minimum, maximum, preset);
  }
  std::optional<TColor> AskColor() override { return EditDialogs.AskColor(); }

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
  std::optional<TSpecialForm> AskSpecialForm(QWidget* parent, const TSpecialForm& start) override;
  bool OpenInBrowser(const QUrl& url) override;
  std::optional<std::vector<int>> AskPages(QWidget* parent, const QString& title, const QIcon& icon,
                                           const QStringList& captions, int current) override;
  std::optional<std::vector<int>> AskPageChoice(QWidget* parent, const QString& title,
                                                const QIcon& icon, const QStringList& captions,
                                                const std::vector<int>& chosen) override;
  bool AskPrinter(QWidget* parent, QPrinter& printer) override;
  bool AskPageSetup(QWidget* parent, QPrinter& printer) override;
  std::optional<TExportSettings> AskExportSettings(QWidget* parent, const TExportSettings& start,
                                                   const TExportSubject& subject) override;
  std::optional<TClipboardExportSettings> AskClipboardExport(QWidget* parent,
                                                             const TClipboardExportSettings& start,
                                                             bool hasSelection) override;

private:
  int Language;
  TCanvasDialogs EditDialogs;
  TInsertPosition LastInsert; // the dialog keeps its choice between uses
  std::optional<TPenWidthChange> LastPenWidth;
};
