// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QTextDocument;

// The text of a document as rich text in Windows-1252, with what the component list uses:
// fonts, sizes, bold, italic, underline, colours, tab stops and paragraph indents. Characters
// outside Windows-1252 are written as Unicode escapes with "?" for readers that lack them.
QByteArray WriteRtf(const QTextDocument& document);
