// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;
class TPrompts;

// The program's help is a set of HTML pages in the program's folder, opened in the user's
// browser. Each language has its own first page.
QString HelpPage(int language);
// Opens the first page; a missing page or a system without a browser is told to the user.
void OpenHelp(QWidget* parent, TPrompts& prompts, int language);
