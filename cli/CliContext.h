// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CliCommands.h"
#include "DocumentFile.h"
#include "FileMessages.h"

#include <QTextStream>

class TDocumentModel;

class QImage;

// Where a command writes and in which language it speaks.
struct TCli {
  QTextStream& Out;
  QTextStream& Err;
  int Language;
  TCliDocument Document = TCliDocument::Free;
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
// The kind of file a path names, told by its extension.
TFileVariant VariantOfPath(const QString& path);
// Reads a document, page file or form sheet into the model's empty document; a form sheet
// lands on one page.
TFileError LoadAnyFile(const TCli& cli, const QString& path, TFileVariant variant,
                       TDocumentModel& model, const TDocumentReadOptions& options = {});
// The read options of a document that is drawn: dimensions measure with the scale of the
// page they lie on.
TDocumentReadOptions DrawingReadOptions();
// Writes a picture as a PNG file, reporting a failure; gives the exit code.
int WritePng(const TCli& cli, const QImage& image, const QString& path);
