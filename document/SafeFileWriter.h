// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole file so that a failure never harms what was there: the bytes go to a
// temporary file in the same folder, which takes the old file's place only when complete.
// With keepFileInfo an existing file's permissions and ownership pass to the new one.
// Returns false with a reason in `error` when the file could not be written.
bool WriteFileSafely(const QString& path, const QByteArray& bytes, bool keepFileInfo,
                     QString* error = nullptr);

// Reads a whole regular file. Returns false with a reason when it cannot be read.
bool ReadWholeFile(const QString& path, QByteArray& bytes, QString* error = nullptr);
