// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why a file operation failed, to be shown in the user's language.
struct TFileError {
  enum TKind { None, CannotWrite, ForeignFile, CannotRead, Damaged };
  TKind Kind = None;
  QString Path;
  QString Detail; // what the platform or the reader said; may be empty
  explicit operator bool() const { return Kind != None; }
};

// The message for the user: language 0 German, 1 English, 2 French.
QString FileErrorText(const TFileError& error, int language);

struct TReadNotes;
// What a read of the file left out or keeps unshown, one line each; empty when nothing.
QString ReadNotesText(const TReadNotes& notes, int language);
// The same after a line naming the file.
QString ReadNotesText(const QString& path, const TReadNotes& notes, int language);
