// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Document.h"
#include "ElementListStream.h"

#include <QByteArray>
#include <functional>

// Which of the four files the document writer makes.
enum class TFileVariant {
  Document,  // header, variables, switches, every page
  PageFile,  // header, variables, the current page
  Library,   // header, the page in library form
  FormSheet, // no header: -70, variables, the current page's form-sheet elements
};

// How a read treats the document it reads into.
struct TDocumentReadOptions {
  // Asked when a stored user variable exists with another value.
  TAskReplaceVariable AskReplaceVariable;
  // The references the elements of a page receive; empty ones when unset.
  std::function<TElementReadContext(TPageData&)> ContextForPage;
  // When set, receives the file's version as soon as it is known.
  int* Version = nullptr;
};

// What a read ended with: Accepted, or the file is not a Velto file. Damaged data raises
// TReadError instead.
enum class TReadOutcome { Accepted, ForeignFile };

QByteArray WriteDocumentBytes(const TDocument& document, TFileVariant variant);

// Reads a whole document into an empty one. Pages read before an error stay in the document.
TReadOutcome ReadDocumentBytes(const QByteArray& bytes, TDocument& document,
                               const TDocumentReadOptions& options = {});
// Appends the pages of a page file (or document) after the document's pages; the last page
// read becomes the current page and the document is modified.
TReadOutcome AppendPagesBytes(const QByteArray& bytes, TDocument& document,
                              const TDocumentReadOptions& options = {});
// Reads a library page file into `page`: its name and its elements, appended. When the data
// fails, the elements read whole before stay in the page.
TReadOutcome ReadLibraryBytes(const QByteArray& bytes, TPageData& page,
                              std::vector<TElement*>* loadedComponents = nullptr,
                              TReadNotes* notes = nullptr, int* version = nullptr);
// Appends the elements of a form-sheet file to `page`, each marked as form sheet.
void ReadFormSheetBytes(const QByteArray& bytes, TDocument& document, TPageData& page,
                        const TDocumentReadOptions& options = {});
