// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

// The program's own help viewer: the HTML help pages in a text browser, so that the help
// needs no web browser. Each window of the program has at most one; asking again brings it
// to the front at the topic asked for.
class THelpWindow : public QWidget {
public:
  // The help window of `owner`'s window, made when it has none yet. It belongs to that
  // window: a modal dialog that asks for help owns the viewer it opens, so the viewer is not
  // blocked while the dialog waits.
  static THelpWindow& Of(QWidget* owner, int language);
  // The help window of `owner`'s window; null when it has none.
  static THelpWindow* Find(QWidget* owner);

  // Shows `page` (a help page, with the topic as its fragment) and brings the window up.
  void ShowTopic(const QUrl& page);

  QTextBrowser& Browser() const { return *Viewer; }

private:
  THelpWindow(QWidget* owner, int language);

  QTextBrowser* Viewer;
  QToolButton* BackButton;
  QToolButton* ForwardButton;
  QUrl Home;
};
