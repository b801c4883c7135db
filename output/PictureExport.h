// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExportSettings.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QMimeData;
struct TPageData;

// The picture file of an area of a page, as the export dialog's settings ask: raster types
// at the resolution (BMP in black and white or colour), EMF, SVG and PDF at the area's size
// on paper. `title` names the picture inside the file. Empty when the picture is too large
// to make (IsExportableSize) or cannot be encoded. The page is left as it was.
QByteArray ExportPictureBytes(TPageData& page, const TExportSettings& settings,
                              const QString& title);

// Writes the picture as a file titled with the file's name without folder and extension.
// False with a reason in `error`, in the language, when it cannot be made or written; a
// file that was there stays as it was.
bool ExportPicture(TPageData& page, const TExportSettings& settings, const QString& fileName,
                   int language, QString* error = nullptr);

// What the clipboard command copies: the picture of the selection or of all elements with
// the margin, at the resolution, as an image and as PNG, and the same area as SVG for the
// programs that take drawings. Nothing when the picture would be too large.
std::unique_ptr<QMimeData> ClipboardPicture(TPageData& page,
                                            const TClipboardExportSettings& settings);
