// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"

#include "DesktopTexts.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

THelpWindow& THelpWindow::Of(QWidget* owner, int language) {
  if (THelpWindow* existing = Find(owner)) return *existing;
  QWidget* window = owner ? owner->window() : nullptr;
  auto* help = new THelpWindow(window, language);
  // Without an owner nothing else would free it.
  if (!window) help->setAttribute(Qt::WA_DeleteOnClose);
  return *help;
}

THelpWindow* THelpWindow::Find(QWidget* owner) {
  if (!owner) return nullptr;
  // The classes carry no meta-object of their own, so findChild would take any widget.
  for (QObject* child : owner->window()->children())
    if (auto* help = dynamic_cast<THelpWindow*>(child)) return help;
  return nullptr;
}

THelpWindow::THelpWindow(QWidget* owner, int language)
    : QWidget(owner, Qt::Window), Viewer(new QTextBrowser(this)), BackButton(new QToolButton(this)),
      ForwardButton(new QToolButton(this)) {
  setWindowTitle(UiText(txHelpWindowTitle, language));
  // Links to the web go to the user's browser; the help's own pages stay here.
  Viewer->setOpenExternalLinks(true);

  auto* contents = new QToolButton(this);
  const std::pair<QToolButton*, const TUiText*> captions[] = {
      {BackButton, &txHelpBack}, {ForwardButton, &txHelpForward}, {contents, &txHelpContents}};
  for (const auto& [tool, text] : captions) {
    tool->setText(UiText(*text, language));
    tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tool->setAutoRaise(true);
  }
  BackButton->setShortcut(QKeySequence::Back);
  ForwardButton->setShortcut(QKeySequence::Forward);
  BackButton->setEnabled(false);
  ForwardButton->setEnabled(false);
  connect(BackButton, &QToolButton::clicked, Viewer, &QTextBrowser::backward);
  connect(ForwardButton, &QToolButton::clicked, Viewer, &QTextBrowser::forward);
  connect(contents, &QToolButton::clicked, this, [this] { Viewer->setSource(Home); });
  connect(Viewer, &QTextBrowser::backwardAvailable, BackButton, &QToolButton::setEnabled);
  connect(Viewer, &QTextBrowser::forwardAvailable, ForwardButton, &QToolButton::setEnabled);

  auto* bar = new QHBoxLayout;
  bar->addWidget(BackButton);
  bar->addWidget(ForwardButton);
  bar->addWidget(contents);
  bar->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(Viewer);
  resize(760, 640);
}

void THelpWindow::ShowTopic(const QUrl& page) {
  Home = page.adjusted(QUrl::RemoveFragment);
  // Shown first, so that the browser lays the page out and can scroll to the topic; from the
  // top, so that a topic the page lacks shows the contents.
  show();
  raise();
  activateWindow();
  Viewer->verticalScrollBar()->setValue(0);
  Viewer->setSource(page);
}
