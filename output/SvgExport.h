// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExportArea.h"

#include <QByteArray>
#include <QString>

struct TPageData;

// The SVG file of a page's elements: a picture of width x height drawing units titled
// `title`, each element shifted by -origin, and with selectedOnly only the selected elements
// at the top of the list. Elements are shifted in place while they are written and shifted
// back afterwards.
QByteArray SvgDocument(TPageData& page, const QString& title, TFloatPoint origin, bool selectedOnly,
                       int width, int height);

// The same written to a file as it is made, by the rules of TSafeFile. False with a reason in
// `error` when the file cannot be written; a file that was there stays as it was.
bool WriteSvgFile(TPageData& page, const QString& title, TFloatPoint origin, bool selectedOnly,
                  int width, int height, const QString& fileName, QString* error = nullptr);

// Writes an area of a page as an SVG file titled with the file's name without folder and
// extension. False with a reason in `error` when the file cannot be written; a file that was
// there stays as it was.
bool ExportSvg(TPageData& page, TExportArea area, const QString& fileName,
               QString* error = nullptr);
