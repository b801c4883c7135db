// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <vector>

class QIcon;
class QLabel;
class QListWidget;
class QPushButton;

// Which pages a command works on, first asked by renumbering and also by the component list.
// Lists the page captions, the chosen pages (at first the current one) preselected; a click
// toggles a page.
class TAutoNumDlg : public QDialog {
public:
  TAutoNumDlg(const QStringList& captions, int current, int language, QWidget* parent = nullptr)
      : TAutoNumDlg(captions, std::vector<int>{current}, language, parent) {}
  TAutoNumDlg(const QStringList& captions, const std::vector<int>& chosen, int language,
              QWidget* parent = nullptr);

  // Another command's title and picture in place of renumbering's.
  void ShowAs(const QString& title, const QIcon& icon);

  // The chosen pages, indices from 0 in page order.
  std::vector<int> SelectedPages() const;

  QListWidget* LB_Blaetter;
  QPushButton* B_AlleAuswaehlen;
  QPushButton* B_AuswahlEntfernen;

private:
  QLabel* Picture;
};
