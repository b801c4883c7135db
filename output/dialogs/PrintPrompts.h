// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

// What the print preview asks the user and tells the user. The main window answers through
// its own prompts, so that tests answer in place of a person.
class TPrintPrompts {
public:
  virtual ~TPrintPrompts() = default;

  // The print dialog: the printer and how it prints; false when cancelled.
  virtual bool AskPrinter(QWidget* parent, QPrinter& printer) = 0;
  // The printer's paper and orientation; false when cancelled.
  virtual bool AskPrinterSetup(QWidget* parent, QPrinter& printer) = 0;
  // The pages to print, indices from 0 in page order, `chosen` chosen at first; nothing
  // when cancelled.
  virtual std::optional<std::vector<int>>
  AskPrintPages(QWidget* parent, const QStringList& captions, const std::vector<int>& chosen) = 0;
  // The PDF file to print into, `proposed` offered; empty when cancelled.
  virtual QString AskPdfFileName(QWidget* parent, const QString& proposed) = 0;
  virtual void TellPrintError(QWidget* parent, const QString& text) = 0;
};
