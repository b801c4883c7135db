// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Texts in Velto's files are single-byte Windows-1252; inside the program they are QStrings.
QString FromWindows1252(const char* data, qsizetype size);
inline QString FromWindows1252(const QByteArray& bytes) {
  return FromWindows1252(bytes.constData(), bytes.size());
}
// Characters that Windows-1252 cannot hold become '?'.
QByteArray ToWindows1252(const QString& text);
// The same into `out`, which has room for text.size() bytes.
void ToWindows1252(QStringView text, char* out);

// Text files of lines in Windows-1252: read with LF or CR LF line ends, written with CR LF
// after every line, as Windows programs write them.
QStringList FromWindows1252Lines(const QByteArray& bytes);
QByteArray ToWindows1252Lines(const QStringList& lines);
