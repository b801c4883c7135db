// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// File names are bytes to the system and need not be valid UTF-8. Qt's own conversion turns
// every byte that is not into U+FFFD, after which the file can no longer be found. Velto
// carries such bytes through its QStrings as the lone surrogates U+DC80 to U+DCFF, one for
// each byte, and turns them back into the very bytes at the system's door, so that a file
// whose name is not UTF-8 can be opened and saved under that name.

// The system's bytes for a name that came from NameFromNative or from the user.
QByteArray NativeName(const QString& name);
// A name as the system gives it: a command-line argument or a folder entry.
QString NameFromNative(const QByteArray& bytes);

// A name for messages: the bytes that are not UTF-8 show as U+FFFD.
QString DisplayName(const QString& name);

// Reads a whole regular file. False, with the system's reason when it gave one, when the
// file is not there, not a regular file or cannot be read.
bool ReadNativeFile(const QString& path, QByteArray& bytes, QString* why = nullptr);

// What the system says about a path.
bool IsExistingFile(const QString& path);   // a regular file, through links
bool IsExistingFolder(const QString& path); // a folder, through links
bool PathExists(const QString& path);       // anything, also a link that leads nowhere
