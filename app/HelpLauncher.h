// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

class QWidget;
class TPrompts;

// The program's help is a set of HTML pages in the program's folder, one per language, shown
// in the program's own help window. Dialogs ask for the help at a topic number; each topic is
// an anchor "topic-NUMBER" in the pages, and a topic the pages lack shows the contents.
QString HelpPage(int language);
// The page of a language at a topic; topic 0 is the contents at the top of the page.
QUrl HelpTopic(int language, int topic = 0);
// Opens the help window of `parent`'s window at the topic; a missing or unreadable page is
// told to the user.
void OpenHelp(QWidget* parent, TPrompts& prompts, int language, int topic = 0);
