// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CliCommands.h"
#include "FileMessages.h"

#include <QTextStream>

// Where a command writes and in which language it speaks.
struct TCli {
  QTextStream& Out;
  QTextStream& Err;
  int Language;
};

// Reports wrong arguments, followed by the help text.
int Usage(const TCli& cli, const QString& why);
// Reports a file that cannot be read or written and gives the exit code.
int Report(const TCli& cli, const TFileError& error, TCliExit exit);

struct TReadNotes;
// Says on the error stream what reading the file left out or keeps unshown, if anything.
void ReportNotes(const TCli& cli, const QString& path, const TReadNotes& notes);

// Where an output named on the command line goes: "-" is standard output.
QString OutputPath(const QString& argument);
