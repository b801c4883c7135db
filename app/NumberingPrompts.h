// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Renumbering.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;

// What the numbering commands ask the user. The program shows its dialogs; tests answer
// in their place.
class TNumberingPrompts {
public:
  virtual ~TNumberingPrompts() = default;
  // The pages to renumber, indices from 0; nothing when cancelled.
  virtual std::optional<std::vector<int>> AskPages(QWidget* parent, const QStringList& captions,
                                                   int current) = 0;
  // The order and grid; nothing when cancelled.
  virtual std::optional<TRenumberSettings> AskSort(QWidget* parent,
                                                   const TRenumberSettings& start) = 0;
  // The value of a component just dropped; nothing when cancelled.
  virtual std::optional<QString> AskValue(QWidget* parent, const QString& value) = 0;
};

// The dialogs of the program.
class TNumberingDialogs : public TNumberingPrompts {
public:
  explicit TNumberingDialogs(int language) : Lang(language) {}
  std::optional<std::vector<int>> AskPages(QWidget* parent, const QStringList& captions,
                                           int current) override;
  std::optional<TRenumberSettings> AskSort(QWidget* parent,
                                           const TRenumberSettings& start) override;
  std::optional<QString> AskValue(QWidget* parent, const QString& value) override;

private:
  int Lang;
};
