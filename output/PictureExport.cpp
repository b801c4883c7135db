// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureExport.h"

#include "EmfPicture.h"
#include "ExportTexts.h"
#include "PageData.h"
#include "PictureEncoders.h"
#include "PictureRender.h"
#include "SafeFileWriter.h"
#include "SvgExport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>

namespace {
// PDF pages are drawn at a printer's resolution: fine enough that rounding to whole device
// pixels never shows, and hatches, whose lines are device pixels apart, look as printed.
constexpr int PdfDpi = 600;

// The page is rendered once, then handed to the encoder the type names. Only BMP and PNG can come
// out in black and white, through ExportsInColor. GIF gets no dpi because its encoder takes none.
// Every raster type not listed falls to PNG.
QByteArray RasterBytes(TPageData& page, const TExportSettings& settings, const TExportFrame& frame,
                       QSize pixels) {
  const bool selectedOnly = settings.Area == TExportArea::SelectedElements;
  const QImage picture =
      RenderBitmap(page, frame, pixels, settings.Dpi, selectedOnly, !ExportsInColor(settings));
  switch (settings.Type) {
  case TExportFileType::Bmp:
    return EncodeBmpPicture(picture, settings.Dpi);
  case TExportFileType::Jpg:
    return EncodeJpegPicture(picture, settings.Dpi);
  case TExportFileType::Gif:
    return EncodeGifPicture(picture);
  default:
    return EncodePngPicture(picture, settings.Dpi);
  }
}

QByteArray EmfBytes(TPageData& page, const TExportFrame& frame, bool selectedOnly,
                    const QString& title) {
  // This is the number of EMF units per tenth of a millimetre, using integer division, so the
  // picture's size is the frame scaled into EMF units.
  constexpr int PerUnit = TEmfPicture::UnitsPerMillimetre / 10;
  TEmfPicture picture(QSize(RoundUnit(frame.Width * PerUnit), RoundUnit(frame.Height * PerUnit)),
                      title);
  QPainter canvas(&picture);
  DrawExportArea(page, frame, selectedOnly, canvas, PerUnit);
  // The painter is ended before Bytes() is read, so that all drawing has reached the picture.
  canvas.end();
  return picture.Bytes();
}

// The PDF page is exactly the frame in millimetres, with no margins. ExactMatch keeps Qt from
// snapping it to a nearby standard paper size. The scale 600 / 254 is about 2.362 device pixels
// per tenth of a millimetre.
QByteArray PdfBytes(TPageData& page, const TExportFrame& frame, bool selectedOnly,
                    const QString& title) {
  QByteArray pdf;
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Velto"));
    writer.setResolution(PdfDpi);
    writer.setPageLayout(
        QPageLayout(QPageSize(QSizeF(frame.Width / 10, frame.Height / 10), QPageSize::Millimeter,
                              QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF()));
    QPainter canvas;
    // If the painter cannot start on the writer, the result is empty bytes.
    if (!canvas.begin(&writer)) return {};
    DrawExportArea(page, frame, selectedOnly, canvas, PdfDpi / 254.0);
    canvas.end();
  }
  return pdf;
}
} // namespace

QByteArray ExportPictureBytes(TPageData& page, const TExportSettings& settings,
                              const QString& title) {
  const TExportFrame frame = ExportFrame(page, settings.Area);
  const QSize pixels = ExportPixelSize(settings.Type, settings.Dpi, frame);
  // The size is checked before anything is rendered, so an oversized request returns empty without
  // allocating the picture. For vector types the "pixels" are drawing units.
  if (!IsExportableSize(settings.Type, pixels)) return {};
  const bool selectedOnly = settings.Area == TExportArea::SelectedElements;
  switch (settings.Type) {
  case TExportFileType::Svg:
    return SvgDocument(page, title, frame.Origin, selectedOnly, pixels.width(), pixels.height());
  case TExportFileType::Emf:
    return EmfBytes(page, frame, selectedOnly, title);
  case TExportFileType::Pdf:
    return PdfBytes(page, frame, selectedOnly, title);
  default:
    return RasterBytes(page, settings, frame, pixels);
  }
}

bool ExportPicture(TPageData& page, const TExportSettings& settings, const QString& fileName,
                   int language, QString* error) {
  const QString title = QFileInfo(fileName).completeBaseName();
  // If the SVG's size is refused, control falls through to ExportPictureBytes, which refuses it
  // too and so leads to the error below.
  if (settings.Type == TExportFileType::Svg) {
    // SVG is text as long as the page's lines: written as it is made, not held whole.
    const TExportFrame frame = ExportFrame(page, settings.Area);
    const QSize units = ExportPixelSize(settings.Type, settings.Dpi, frame);
    if (IsExportableSize(settings.Type, units))
      return WriteSvgFile(page, title, frame.Origin, settings.Area == TExportArea::SelectedElements,
                          units.width(), units.height(), fileName, error);
  }
  const QByteArray bytes = ExportPictureBytes(page, settings, title);
  // The error text carries the size recomputed from the same frame. It is written only when the
  // caller passed a pointer.
  if (bytes.isEmpty()) {
    const QSize pixels =
        ExportPixelSize(settings.Type, settings.Dpi, ExportFrame(page, settings.Area));
    if (error)
      *error = UiText(txExportTooLarge, language, QString::number(pixels.width()),
                      QString::number(pixels.height()));
    return false;
  }
  return WriteFileSafely(fileName, bytes, false, error);
}

// The clipboard uses the selection or all elements, never the whole page, and always renders in
// colour. PNG's size rules decide whether anything is made.
std::unique_ptr<QMimeData> ClipboardPicture(TPageData& page,
                                            const TClipboardExportSettings& settings) {
  const TExportArea area =
      settings.SelectionOnly ? TExportArea::SelectedElements : TExportArea::AllElements;
  const TExportFrame frame = ExportFrame(page, area);
  const QSize pixels = ExportPixelSize(TExportFileType::Png, settings.Dpi, frame);
  if (!IsExportableSize(TExportFileType::Png, pixels)) return nullptr;
  const QImage picture =
      RenderBitmap(page, frame, pixels, settings.Dpi, settings.SelectionOnly, false);
  // A null image, for example when the pixel buffer cannot be allocated, gives no clipboard data.
  if (picture.isNull()) return nullptr;
  auto data = std::make_unique<QMimeData>();
  data->setImageData(picture);
  data->setData(QStringLiteral("image/png"), EncodePngPicture(picture, settings.Dpi));
  // The SVG type returns the frame in drawing units, which the SVG document takes as its width and
  // height.
  const QSize units = ExportPixelSize(TExportFileType::Svg, settings.Dpi, frame);
  data->setData(QStringLiteral("image/svg+xml"),
                SvgDocument(page, QStringLiteral("Velto"), frame.Origin, settings.SelectionOnly,
                            units.width(), units.height()));
  return data;
}
