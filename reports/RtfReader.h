// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Larger rich-text files are no component lists; refusing them keeps a mistaken choice of
// file from filling the memory.
constexpr qsizetype MaxRtfBytes = 32 * 1024 * 1024;

// Reads rich text as word processors write it into the document, keeping paragraphs, tabs,
// fonts, sizes, bold, italic, underline, colours, tab stops and indents; pictures, objects,
// headers and other parts a list cannot show are passed over. Returns false with a reason,
// leaving the document untouched, when the bytes are no rich text or are cut off.
bool ReadRtf(const QByteArray& bytes, QTextDocument& document, QString* why = nullptr);
