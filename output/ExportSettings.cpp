// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportSettings.h"

#include "ExportTexts.h"
#include "Geometry.h"
#include "PageData.h"

#include <QLocale>
#include <algorithm>
#include <iterator>

// Every area other than AllElements and SelectedElements, WholePage included, falls to the default
// branch and gets the whole page's frame.
const TExportFrame& TExportSubject::Frame(TExportArea area) const {
  switch (area) {
  case TExportArea::AllElements:
    return AllElements;
  case TExportArea::SelectedElements:
    return Selection;
  default:
    return WholePage;
  }
}

// All three frames are computed at once, so the dialog can switch between areas without going back
// to the page. HasSelection is true as soon as one element has Selected set, and false for a page
// without elements.
TExportSubject ExportSubjectOf(const TPageData& page) {
  TExportSubject subject;
  subject.WholePage = ExportFrame(page, TExportArea::WholePage);
  subject.AllElements = ExportFrame(page, TExportArea::AllElements);
  subject.Selection = ExportFrame(page, TExportArea::SelectedElements);
  subject.HasSelection = std::any_of(page.Elements.begin(), page.Elements.end(),
                                     [](const TElementPtr& e) { return e->Selected; });
  return subject;
}

// Raster is defined by exclusion: every type except EMF, SVG and PDF counts as raster, and so
// would any type added to the enum.
bool IsRasterType(TExportFileType type) {
  return type != TExportFileType::Emf && type != TExportFileType::Svg &&
         type != TExportFileType::Pdf;
}

bool OffersColorChoice(TExportFileType type) {
  return type == TExportFileType::Bmp || type == TExportFileType::Png;
}

// For example, PNG in black and white, then GIF, sets Colored to true. Choosing PNG again keeps
// that true, so the earlier black-and-white choice is not restored.
TExportSettings WithType(TExportSettings settings, TExportFileType type) {
  settings.Type = type;
  if (!OffersColorChoice(type)) settings.Colored = true;
  return settings;
}

// This reports colour for a type without the choice even if Colored is false, so settings that
// never went through WithType still read right.
bool ExportsInColor(const TExportSettings& settings) {
  return settings.Colored || !OffersColorChoice(settings.Type);
}

// For example, a remembered 600 dpi opens as 300 and 10 dpi opens as 20. The selection fallback
// goes to the whole page, not to all elements.
TExportSettings ExportDialogStart(TExportSettings last, bool hasSelection) {
  if (last.Area == TExportArea::SelectedElements && !hasSelection)
    last.Area = TExportArea::WholePage;
  last.Dpi = std::clamp(last.Dpi, MinExportDpi, MaxExportDpi);
  return last;
}

// Only an exact match in ClipboardDpis is kept. A remembered 200 opens as the table's last entry,
// 300. The previous SelectionOnly choice is always overwritten by whether a selection exists now.
TClipboardExportSettings ClipboardDialogStart(TClipboardExportSettings last, bool hasSelection) {
  if (std::find(std::begin(ClipboardDpis), std::end(ClipboardDpis), last.Dpi) ==
      std::end(ClipboardDpis))
    last.Dpi = ClipboardDpis[std::size(ClipboardDpis) - 1];
  last.SelectionOnly = hasSelection;
  return last;
}

// Frames are floating-point tenths of a millimetre, and dividing by 254 turns them into inches.
// For example, 2970 x 2100 at 150 dpi gives 1753.9 and 1240.2, which round to 1754 x 1240. Vector
// types ignore dpi and return the rounded frame itself.
QSize ExportPixelSize(TExportFileType type, int dpi, const TExportFrame& frame) {
  if (!IsRasterType(type)) return {RoundUnit(frame.Width), RoundUnit(frame.Height)};
  // The size in millimetres at the resolution: frame sizes are in tenths of a millimetre.
  return {RoundUnit(dpi * frame.Width / 254), RoundUnit(dpi * frame.Height / 254)};
}

// The scale is rounded to thousandths so that it matches the integer mapping. For example, 150 dpi
// gives 15000 / 25.4 = 590.55, which rounds to 591 and yields 0.591 pixels per tenth of a
// millimetre.
double RenderScale(int dpi) {
  return RoundUnit(dpi * 100 / 25.4) / 1000.0;
}

// An empty or negative side is refused for every type, vector ones included. The area is
// multiplied in 64 bits so that two large sides cannot overflow int. For example, A0 at 300 dpi is
// 9933 x 14043, about 139.5 million pixels, which is under the limit.
bool IsExportableSize(TExportFileType type, QSize pixels) {
  if (pixels.width() < 1 || pixels.height() < 1) return false;
  if (!IsRasterType(type)) return true;
  if (qint64(pixels.width()) * pixels.height() > MaxExportPixels) return false;
  // The side of a GIF is a 16-bit number, and libjpeg takes no more than 65500.
  const int side = std::max(pixels.width(), pixels.height());
  if (type == TExportFileType::Gif) return side <= 65535;
  if (type == TExportFileType::Jpg) return side <= 65500;
  return true;
}

// The area falls back exactly as in ExportDialogStart, so a stale selection area shows the whole
// page's figures. The Pixels text is filled for vector types too (in drawing units), but the view
// marks it hidden for them.
TExportDialogView ExportDialogView(const TExportSettings& settings, const TExportSubject& subject) {
  TExportDialogView view;
  view.SelectionOffered = subject.HasSelection;
  const TExportArea area = settings.Area == TExportArea::SelectedElements && !subject.HasSelection
                               ? TExportArea::WholePage
                               : settings.Area;
  const TExportFrame& frame = subject.Frame(area);
  const QLocale locale;
  // The system locale picks the decimal separator. For example, a width of 2970 shows as "297.0"
  // or "297,0".
  view.Original = locale.toString(frame.Width / 10, 'f', 1) + QStringLiteral(" mm x ") +
                  locale.toString(frame.Height / 10, 'f', 1) + QStringLiteral(" mm");
  view.Resolution = QString::number(settings.Dpi) + QStringLiteral(" dpi");
  const QSize pixels = ExportPixelSize(settings.Type, settings.Dpi, frame);
  view.Pixels =
      QString::number(pixels.width()) + QStringLiteral(" x ") + QString::number(pixels.height());
  view.Colored = ExportsInColor(settings);
  view.ColorEnabled = OffersColorChoice(settings.Type);
  view.ResolutionEnabled = IsRasterType(settings.Type);
  view.PixelLabelsVisible = IsRasterType(settings.Type);
  return view;
}

QString ExportSuffix(TExportFileType type) {
  switch (type) {
  case TExportFileType::Gif:
    return QStringLiteral("gif");
  case TExportFileType::Jpg:
    return QStringLiteral("jpg");
  case TExportFileType::Bmp:
    return QStringLiteral("bmp");
  case TExportFileType::Emf:
    return QStringLiteral("emf");
  case TExportFileType::Svg:
    return QStringLiteral("svg");
  case TExportFileType::Png:
    return QStringLiteral("png");
  case TExportFileType::Pdf:
    return QStringLiteral("pdf");
  }
  // This is reached only for a value outside the enumerators, and it gives an empty suffix.
  return {};
}

const TUiText& ExportFilter(TExportFileType type) {
  switch (type) {
  case TExportFileType::Gif:
    return txExportFilterGif;
  case TExportFileType::Jpg:
    return txExportFilterJpg;
  case TExportFileType::Bmp:
    return txExportFilterBmp;
  case TExportFileType::Emf:
    return txExportFilterEmf;
  case TExportFileType::Svg:
    return txExportFilterSvg;
  case TExportFileType::Png:
    return txExportFilterPng;
  case TExportFileType::Pdf:
    return txExportFilterPdf;
  }
  // A value outside the enumerators gets the GIF filter.
  return txExportFilterGif;
}

// Names are matched against the suffixes in ExportFileTypes order, ignoring case, so "PNG" and
// "png" both give Png. Any other text gives nothing.
std::optional<TExportFileType> ExportFileTypeNamed(const QString& name) {
  for (TExportFileType type : ExportFileTypes)
    if (name.compare(ExportSuffix(type), Qt::CaseInsensitive) == 0) return type;
  // The usual other spelling of JPEG files.
  if (name.compare(u"jpeg", Qt::CaseInsensitive) == 0) return TExportFileType::Jpg;
  return std::nullopt;
}
