// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliContext.h"

#include "SafeFileWriter.h"

#include <QBuffer>
#include <QImage>

TDocumentReadOptions DrawingReadOptions() {
  TDocumentReadOptions read;
  // The scale getter captures the page by reference, so it reads the page's Scale when the reader
  // asks for it, not when the context is made.
  read.ContextForPage = [](TPageData& page) {
    TElementReadContext context;
    context.OnGetScale = [&page] { return page.Scale; };
    return context;
  };
  return read;
}

int WritePng(const TCli& cli, const QImage& image, const QString& path) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QString why;
  // The picture is encoded into memory first, and the file is written only if encoding succeeded.
  // A null image or a failed encode is reported as a write error with an empty reason.
  if (!image.isNull() && image.save(&buffer, "PNG") && WriteFileSafely(path, png, false, &why))
    return CliOk;
  return Report(cli, {TFileError::CannotWrite, path, why}, CliCannotWrite);
}
