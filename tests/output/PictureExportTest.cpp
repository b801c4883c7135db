// SPDX-License-Identifier: GPL-3.0-or-later
// Every file type of the export, written from the command line and read back by a real
// reader of its format: the picture has the size the export dialog promises and its ink where
// the page's own drawing (velto-cli render) has it.
#include "../elements/ElementTestSupport.h"
#include "ExportTestSupport.h"
#include "InkCells.h"

#include "DocumentFileIO.h"
#include "ExportSettings.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <iostream>

using namespace Qt::StringLiterals;

namespace {
using PictureExport = ElementTest;

// 75 dpi keeps the pictures small; cells of 10 pixels are 3.4 mm.
constexpr int Dpi = 75;
constexpr int Cell = 10;

struct TFormat {
  const char* Name;
  TExportFileType Type;
  bool BlackAndWhite;
  const char* QtFormat; // what Qt's reader names the format; nullptr for the others
};
const TFormat Formats[] = {
    {"bmp", TExportFileType::Bmp, false, "bmp"},   {"bmp", TExportFileType::Bmp, true, "bmp"},
    {"jpg", TExportFileType::Jpg, false, "jpeg"},  {"gif", TExportFileType::Gif, false, "gif"},
    {"png", TExportFileType::Png, false, "png"},   {"png", TExportFileType::Png, true, "png"},
    {"pdf", TExportFileType::Pdf, false, nullptr}, {"svg", TExportFileType::Svg, false, nullptr},
    {"emf", TExportFileType::Emf, false, nullptr},
};

// The EMF file's header fields and the records it holds, walked by their sizes.
struct TEmfLayout {
  QRect Frame; // hundredths of a millimetre
  uint32_t Signature = 0;
  uint32_t Bytes = 0, Records = 0;
  uint32_t RecordsWalked = 0;
  uint32_t LastType = 0;
  bool Walked = false;
};
TEmfLayout ReadEmfLayout(const QByteArray& emf) {
  TEmfLayout layout;
  if (emf.size() < 108) return layout;
  const auto at = [&](qsizetype offset) {
    return qFromLittleEndian<uint32_t>(emf.data() + offset);
  };
  const auto signedAt = [&](qsizetype offset) { return int(at(offset)); };
  layout.Frame = QRect(QPoint(signedAt(24), signedAt(28)), QPoint(signedAt(32), signedAt(36)));
  layout.Signature = at(40);
  layout.Bytes = at(48);
  layout.Records = at(52);
  qsizetype offset = 0;
  while (offset + 8 <= emf.size()) {
    const uint32_t size = at(offset + 4);
    if (size < 8 || size % 4 || offset + size > emf.size()) return layout;
    layout.LastType = at(offset);
    ++layout.RecordsWalked;
    offset += size;
  }
  layout.Walked = offset == emf.size();
  return layout;
}

// Reads the picture back with the format's own reader as an image at the export's pixel size
// (raster types) or drawn at that size (the others). A null image, with a failure or a skip
// reason, when it cannot.
QImage ReadBack(const TFormat& format, const QString& file, QSize pixels, const QTemporaryDir& dir,
                QString& skip) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = in.readAll();
  const QString drawn = dir.filePath(QStringLiteral("drawn-%1.png").arg(format.Name));
  if (format.QtFormat) {
    QImageReader reader(file);
    EXPECT_EQ(reader.format(), QByteArray(format.QtFormat));
    const QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << reader.errorString().toStdString();
    if (format.Type == TExportFileType::Gif) {
      EXPECT_TRUE(bytes.startsWith("GIF87a"));
    }
    if (format.BlackAndWhite) {
      EXPECT_EQ(image.depth(), 1);
    }
    return image;
  }
  if (format.Type == TExportFileType::Svg) return DrawnByRsvg(file, pixels, drawn);
  if (format.Type == TExportFileType::Pdf) {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) {
      skip = "pdftoppm is missing (Debian package poppler-utils)";
      return {};
    }
    const QString stem = dir.filePath("drawn-pdf");
    const TProgramRun run =
        RunProgram(pdftoppm, {"-r", QString::number(Dpi), "-png", "-singlefile", file, stem});
    EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
    return QImage(stem + ".png");
  }
  const QString emf2svg = QStandardPaths::findExecutable("emf2svg-conv");
  if (emf2svg.isEmpty()) {
    skip = "emf2svg-conv is missing (Debian package emf2svg): the EMF file was only checked "
           "record by record";
    return {};
  }
  const QString svg = dir.filePath("drawn-emf.svg");
  const TProgramRun run = RunProgram(emf2svg, {"-i", file, "-o", svg});
  EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
  return DrawnByRsvg(svg, pixels, drawn);
}
} // namespace

TEST_F(PictureExport, EveryTypeIsReadBackWithThePromisedSizeAndTheInkOfThePage) {
  TDocument document;
  AddExportDrawing(document.AddPage("Export"));
  QTemporaryDir dir;
  dir.setAutoRemove(qEnvironmentVariableIsEmpty("KEEPDIR"));
  if (!dir.autoRemove()) std::cout << dir.path().toStdString() << "\n";
  const QString in = dir.filePath("plan.vlt7");
  ASSERT_FALSE(SaveDocumentFile(in, document, TFileVariant::Document, false));
  TPageData& page = *document.Pages[0];

  // The page as the canvas draws it, at the scale of the export's resolution.
  const QString rendered = dir.filePath("rendered.png");
  const double scale = RenderScale(Dpi);
  ASSERT_EQ(RunVeltoCli({"render", in, rendered, "--zoom", QString::number(scale)}).Exit, 0);
  const QImage whole(rendered);
  ASSERT_FALSE(whole.isNull());

  for (const char* area : {"page", "elements"}) {
    const TExportArea exportArea =
        QByteArray(area) == "page" ? TExportArea::WholePage : TExportArea::AllElements;
    const TExportFrame frame = ExportFrame(page, exportArea);
    const QSize pixels = ExportPixelSize(TExportFileType::Png, Dpi, frame);
    // The part of the page the area shows; where the area reaches past the rendered page
    // (by a rounding), it is white.
    QImage reference(pixels, QImage::Format_RGB32);
    reference.fill(Qt::white);
    QPainter(&reference)
        .drawImage(
            QPoint(0, 0), whole,
            QRect(QPoint(RoundUnit(frame.Origin.X * scale), RoundUnit(frame.Origin.Y * scale)),
                  pixels));
    const TInkCells referenceCells(reference, Cell);
    ASSERT_GT(referenceCells.Count(), 100);

    for (const TFormat& format : Formats) {
      SCOPED_TRACE(std::string(area) + " " + format.Name + (format.BlackAndWhite ? " bw" : ""));
      const QString file =
          dir.filePath(QStringLiteral("%1-%2%3.%4")
                           .arg(area, format.Name, format.BlackAndWhite ? "-bw" : "", format.Name));
      QStringList arguments{"export", format.Name, in,      file,
                            "--area", area,        "--dpi", QString::number(Dpi)};
      if (format.BlackAndWhite) arguments << "--bw";
      const TCliRun run = RunVeltoCli(arguments);
      ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
      QFile written(file);
      ASSERT_TRUE(written.open(QIODevice::ReadOnly));
      const QByteArray bytes = written.readAll();

      // The size the dialog's label promises: pixels, or tenths of a millimetre.
      const QSize promised = ExportPixelSize(format.Type, Dpi, frame);
      if (format.Type == TExportFileType::Svg) {
        EXPECT_TRUE(bytes.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"")
                                       .arg(promised.width())
                                       .arg(promised.height())
                                       .toLatin1()));
      } else if (format.Type == TExportFileType::Emf) {
        const TEmfLayout emf = ReadEmfLayout(bytes);
        EXPECT_EQ(emf.Signature, 0x464D4520u);
        EXPECT_EQ(emf.Frame.width(), promised.width() * 10);
        EXPECT_EQ(emf.Frame.height(), promised.height() * 10);
        EXPECT_TRUE(emf.Walked);
        EXPECT_EQ(emf.Bytes, uint32_t(bytes.size()));
        EXPECT_EQ(emf.Records, emf.RecordsWalked);
        EXPECT_EQ(emf.LastType, 14u); // the end-of-file record
      } else if (format.Type == TExportFileType::Pdf) {
        const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
        if (!pdfinfo.isEmpty()) {
          const TProgramRun info = RunProgram(pdfinfo, {file});
          ASSERT_EQ(info.Exit, 0) << info.Err.toStdString();
          const QRegularExpressionMatch size =
              QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)")
                  .match(QString::fromLatin1(info.Out));
          ASSERT_TRUE(size.hasMatch()) << info.Out.toStdString();
          EXPECT_NEAR(size.captured(1).toDouble(), promised.width() / 254.0 * 72, 0.5);
          EXPECT_NEAR(size.captured(2).toDouble(), promised.height() / 254.0 * 72, 0.5);
          EXPECT_TRUE(QRegularExpression(R"(Pages:\s+1\n)")
                          .match(QString::fromLatin1(info.Out))
                          .hasMatch());
        }
      }

      QString skip;
      const QImage picture = ReadBack(format, file, pixels, dir, skip);
      if (!skip.isEmpty()) {
        std::cout << "  [ skipped ] " << skip.toStdString() << "\n";
        continue;
      }
      ASSERT_FALSE(picture.isNull());
      if (IsRasterType(format.Type))
        EXPECT_EQ(picture.size(), promised);
      else // drawn by another program at the raster size, give or take its rounding
        EXPECT_LE((picture.size() - pixels).width() + (picture.size() - pixels).height(), 2);
      const TInkCells cells(picture, Cell);
      // A few cells may differ along the edges of texts, whose fonts other programs size in
      // their own ways.
      const int allowed = referenceCells.Count() / 40;
      const QStringList missing = referenceCells.Unmatched(cells);
      const QStringList extra = cells.Unmatched(referenceCells);
      EXPECT_LE(missing.size(), allowed) << "not in the file: " << missing.join(' ').toStdString();
      EXPECT_LE(extra.size(), allowed) << "only in the file: " << extra.join(' ').toStdString();
    }
  }
}
