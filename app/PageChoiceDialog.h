// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QIcon>
#include <vector>

class QListWidget;

// Chooses the pages a command works on: a list of the page captions in which a click toggles
// a page, with buttons to choose all or none.
class TPageChoiceDialog : public QDialog {
public:
  TPageChoiceDialog(int language, const QString& title, const QIcon& icon,
                    const QStringList& captions, int current, QWidget* parent = nullptr);

  // The chosen pages, counted from 0, in page order.
  std::vector<int> Chosen() const;

  QListWidget* LB_Pages = nullptr;
};
