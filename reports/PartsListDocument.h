// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PartsListLines.h"

#include <QStringList>
#include <vector>

class QTextDocument;

// Sets the lines of a list as the window shows them: Arial 8 points, the title in 14 points
// bold, italic and underlined, a tab stop before the values and the wrapped parts of a
// component line hanging under its value.
void FillPartsListDocument(QTextDocument& document, const std::vector<TPartsListLine>& lines,
                           bool collectValues);

// The lines of a text as the user left it, one per paragraph or forced line break.
QStringList PartsListTextLines(const QTextDocument& document);
