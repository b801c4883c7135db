// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EditPrompts.h"
#include "ExportSettings.h"
#include "PageFormat.h"
#include "PenWidthChange.h"
#include "SpecialForms.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QIcon;
class QPrinter;
class QUrl;
class QWidget;

// Everything the main window asks the user or tells the user in a window of its own. The
// program shows task-modal boxes titled "Velto"; tests put answers of their own in place so
// that nothing waits for a person. The window hands these to its page canvases too, which
// ask through them what the editing commands need (TEditPrompts).
class TPrompts : public TEditPrompts {
public:
  enum class TAnswer { Yes, No, Cancel };
  enum class TSeverity { Information, Warning, Error };

  virtual void Tell(QWidget* parent, const QString& text, TSeverity severity) = 0;
  virtual TAnswer AskYesNoCancel(QWidget* parent, const QString& text) = 0;
  // A number between min and max, prefilled with value; nothing when the user cancels.
  virtual std::optional<double> AskNumber(QWidget* parent, const QString& title, double value,
                                          double min, double max) = 0;
  // The path to save a document under; empty when the user cancels.
  virtual QString AskSaveFileName(QWidget* parent, const QString& folder,
                                  const QString& proposedName) = 0;
  // A file of the kind `filter` names ("Blätter (*.blt)"), to read or to write; empty when
  // the user cancels. A name typed without extension gets `suffix`.
  virtual QString AskFileName(QWidget* parent, bool save, const QString& folder,
                              const QString& filter, const QString& suffix) = 0;
  virtual bool AskYesNo(QWidget* parent, const QString& text) = 0;
  // Where a page goes: its index among the pages, counted from 0; nothing when cancelled.
  // `currentNumber` counts from 1.
  virtual std::optional<int> AskInsertPosition(QWidget* parent, int pageCount,
                                               int currentNumber) = 0;
  // The page names in a new order; nothing when cancelled.
  virtual std::optional<QStringList> AskPageOrder(QWidget* parent, const QStringList& names) = 0;
  // The properties of a page as the user changed them; nothing when cancelled.
  virtual std::optional<TPageProperties> AskPageProperties(QWidget* parent,
                                                           const TPageProperties& start) = 0;
  // How the pen widths of the selection change; nothing when cancelled. The dialog keeps
  // the values last chosen.
  virtual std::optional<TPenWidthChange> AskPenWidth(QWidget* parent) = 0;
  // The special-form dialog, opened with `start` (its page included); nothing when
  // cancelled.
  virtual std::optional<TSpecialForm> AskSpecialForm(QWidget* parent,
                                                     const TSpecialForm& start) = 0;
  // Hands a page to the user's browser; false when there is none to take it.
  virtual bool OpenInBrowser(const QUrl& url) = 0;

  // The pages a command works on, counted from 0 in page order, `current` chosen at first;
  // nothing when cancelled.
  virtual std::optional<std::vector<int>> AskPages(QWidget* parent, const QString& title,
                                                   const QIcon& icon, const QStringList& captions,
                                                   int current) = 0;
  // The same with several pages chosen at first.
  virtual std::optional<std::vector<int>> AskPageChoice(QWidget* parent, const QString& title,
                                                        const QIcon& icon,
                                                        const QStringList& captions,
                                                        const std::vector<int>& chosen) = 0;
  // Lets the user choose and set up the printer; false when cancelled.
  virtual bool AskPrinter(QWidget* parent, QPrinter& printer) = 0;
  // The printer's paper, orientation and margins; false when cancelled.
  virtual bool AskPageSetup(QWidget* parent, QPrinter& printer) = 0;

  // The export dialog, opened with `start` for a page with these areas; nothing when
  // cancelled.
  virtual std::optional<TExportSettings> AskExportSettings(QWidget* parent,
                                                           const TExportSettings& start,
                                                           const TExportSubject& subject) = 0;
  // The clipboard dialog; nothing when cancelled.
  virtual std::optional<TClipboardExportSettings>
  AskClipboardExport(QWidget* parent, const TClipboardExportSettings& start, bool hasSelection) = 0;
};
