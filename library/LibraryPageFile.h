// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileMessages.h"
#include "PageData.h"
#include "Stream.h"

#include <QByteArray>

// Library page files (".LIB"): a document file in its library form, one page of components.

QByteArray WriteLibraryPageBytes(const TPageData& page);
// Writes the page to the file; on failure the old file stays as it was.
TFileError SaveLibraryPage(const QString& path, const TPageData& page, bool keepFileInfo = false);

// What reading a library page file found besides the page.
struct TLibraryPageRead {
  TFileError Error;
  TReadNotes Notes;
  // Of a damaged file: the components read whole before the damage, with their links
  // rebuilt, to be taken into a new page; the file itself is never written.
  TPageData Readable;
};

// Reads a library page file in place of the page's elements and name, rebuilds the
// parent-child links among its components and keeps only the components. A file that cannot
// be read, is foreign or damaged leaves the page empty and is named in the error.
TLibraryPageRead ReadLibraryPage(const QString& path, TPageData& page);
// The same for the bytes of a file; `path` names it in the error.
TLibraryPageRead ReadLibraryPageBytes(const QByteArray& bytes, const QString& path,
                                      TPageData& page);
inline TFileError LoadLibraryPage(const QString& path, TPageData& page) {
  return ReadLibraryPage(path, page).Error;
}
