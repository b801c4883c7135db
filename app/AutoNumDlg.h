// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <vector>

class QListWidget;
class QPushButton;

// The first step of renumbering: which pages. Lists the page captions, the current page
// preselected; a click toggles a page.
class TAutoNumDlg : public QDialog {
public:
  TAutoNumDlg(const QStringList& captions, int current, int language, QWidget* parent = nullptr);

  // The chosen pages, indices from 0 in page order.
  std::vector<int> SelectedPages() const;

  QListWidget* LB_Blaetter;
  QPushButton* B_AlleAuswaehlen;
  QPushButton* B_AuswahlEntfernen;
};
