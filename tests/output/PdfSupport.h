// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <vector>

// PDF files are read back by a real PDF reader where the machine has poppler's tools, and
// counted from their bytes where it has not.

// The pages of a PDF file as Qt writes them.
inline int PdfPages(const QByteArray& pdf) {
  return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/") +
             pdf.count("/Type /Page>"));
}

// Why poppler's tools cannot be used here; empty when they can.
inline QString PopplerMissing() {
  for (const char* tool : {"pdfinfo", "pdftoppm"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      return QStringLiteral("%1 (poppler-utils) is not installed").arg(QString::fromLatin1(tool));
  return {};
}

// What pdfinfo says of a file: the size of each page in points; nothing when it cannot read
// the file.
inline std::optional<std::vector<QSizeF>> PdfPageSizes(const QString& path) {
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                         QStringLiteral("-l"), QStringLiteral("1000"), path});
  if (!info.waitForFinished(30000) || info.exitCode() != 0) return std::nullopt;
  const QString text = QString::fromUtf8(info.readAllStandardOutput());
  const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                 QRegularExpression::MultilineOption);
  const QRegularExpression size(QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                QRegularExpression::MultilineOption);
  std::vector<QSizeF> sizes;
  for (auto it = size.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    sizes.emplace_back(match.captured(1).toDouble(), match.captured(2).toDouble());
  }
  const QRegularExpressionMatch count = pages.match(text);
  if (!count.hasMatch() || count.captured(1).toInt() != int(sizes.size())) return std::nullopt;
  return sizes;
}

// One page of a PDF file rasterised by pdftoppm to exactly `size` pixels.
inline QImage RasterisePdfPage(const QString& path, int page, QSize size) {
  QTemporaryDir dir;
  const QString prefix = dir.filePath(QStringLiteral("page"));
  QProcess raster;
  raster.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-f"),
                QString::number(page), QStringLiteral("-l"), QString::number(page),
                QStringLiteral("-scale-to-x"), QString::number(size.width()),
                QStringLiteral("-scale-to-y"), QString::number(size.height()), path, prefix});
  if (!raster.waitForFinished(60000) || raster.exitCode() != 0) return {};
  return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}
