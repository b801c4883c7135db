// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DocumentFile.h"
#include "FileMessages.h"

// File-level document operations: they read and write whole files and turn every failure
// into a TFileError that names the file.

// Writes one of the four variants. A whole document, unless written as a backup, is no
// longer modified afterwards. On failure the old file stays as it was.
TFileError SaveDocumentFile(const QString& path, TDocument& document, TFileVariant variant,
                            bool keepFileInfo, bool isBackup = false);

// Reads a whole document in place of the document's pages and sets its file name. When the
// read fails the document still has at least one page; a foreign file leaves exactly one new
// page named for `language` and no file name.
TFileError LoadDocumentFile(const QString& path, TDocument& document,
                            const TDocumentReadOptions& options = {}, int language = 0);

// Appends the pages of a page file.
TFileError AppendPageFile(const QString& path, TDocument& document,
                          const TDocumentReadOptions& options = {});

// Reads a library page file; `version`, when given, receives the file's version.
TFileError LoadLibraryFile(const QString& path, TPageData& page,
                           std::vector<TElement*>* loadedComponents = nullptr,
                           int* version = nullptr);

// Reads a form sheet's elements into `into`, merging its variables into the document's.
TFileError LoadFormSheetFile(const QString& path, TDocument& document, TPageData& into,
                             const TDocumentReadOptions& options = {});
// Appends a form sheet's elements to the document's current page.
TFileError LoadFormSheetFile(const QString& path, TDocument& document,
                             const TDocumentReadOptions& options = {});
