// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileMessages.h"
#include "PageData.h"

#include <QByteArray>

// Library page files (".LIB"): a document file in its library form, one page of components.

QByteArray WriteLibraryPageBytes(const TPageData& page);
// Writes the page to the file; on failure the old file stays as it was.
TFileError SaveLibraryPage(const QString& path, const TPageData& page, bool keepFileInfo = false);

// Reads a library page file in place of the page's elements and name, rebuilds the
// parent-child links among its components and keeps only the components. A file that cannot
// be read, is foreign or damaged leaves the page empty and is named in the error.
TFileError LoadLibraryPage(const QString& path, TPageData& page);
