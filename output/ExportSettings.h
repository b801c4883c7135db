// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExportArea.h"

#include <QSize>
#include <QString>
#include <optional>

struct TPageData;
struct TUiText;

// The file types of the export, in the order the export dialog lists them.
enum class TExportFileType { Gif, Jpg, Bmp, Emf, Svg, Png, Pdf };
inline constexpr TExportFileType ExportFileTypes[] = {
    TExportFileType::Gif, TExportFileType::Jpg, TExportFileType::Bmp, TExportFileType::Emf,
    TExportFileType::Svg, TExportFileType::Png, TExportFileType::Pdf};

// What the export dialog asks, kept while the program runs.
struct TExportSettings {
  TExportFileType Type = TExportFileType::Gif;
  // Black and white unless chosen; only the types that offer the choice honour it.
  bool Colored = false;
  int Dpi = 150;
  TExportArea Area = TExportArea::WholePage;

  bool operator==(const TExportSettings&) const = default;
};

// The export dialog's resolution range.
constexpr int MinExportDpi = 20;
constexpr int MaxExportDpi = 300;
// The clipboard offers these resolutions, the last one at first.
inline constexpr int ClipboardDpis[] = {75, 150, 300};

// What the clipboard dialog asks.
struct TClipboardExportSettings {
  int Dpi = 300;
  bool SelectionOnly = false;

  bool operator==(const TClipboardExportSettings&) const = default;
};
// The choice the clipboard dialog opens with: the resolution last chosen (the highest when it
// is not one the dialog offers), and the selection whenever there is one.
TClipboardExportSettings ClipboardDialogStart(TClipboardExportSettings last, bool hasSelection);

// The areas of a page that an export can show.
struct TExportSubject {
  TExportFrame WholePage;
  TExportFrame AllElements;
  TExportFrame Selection;
  bool HasSelection = false;

  const TExportFrame& Frame(TExportArea area) const;
};
TExportSubject ExportSubjectOf(const TPageData& page);

// Raster pictures have a resolution; EMF, SVG and PDF are drawn as lines and shapes.
bool IsRasterType(TExportFileType type);
// BMP and PNG can be written in black and white as well; the others are always in colour.
bool OffersColorChoice(TExportFileType type);
// The settings after the user chose a type: a type without the colour choice selects colour,
// and that choice stays when a type with the choice is chosen again.
TExportSettings WithType(TExportSettings settings, TExportFileType type);
// Whether the picture is written in colour.
bool ExportsInColor(const TExportSettings& settings);
// The settings the dialog opens with: a remembered selection area falls back to the whole
// page when nothing is selected, and a resolution out of range comes into it.
TExportSettings ExportDialogStart(TExportSettings last, bool hasSelection);

// The size of a picture: for raster types the pixels at the resolution, round(dpi x mm /
// 25.4); for the others the size in drawing units (tenths of a millimetre).
QSize ExportPixelSize(TExportFileType type, int dpi, const TExportFrame& frame);
// Device pixels per drawing unit at a resolution, as an isotropic mapping of 1000 logical
// units to round(dpi x 100 / 25.4) pixels gives them.
double RenderScale(int dpi);

// The largest picture the export renders into memory: a sheet of A0 at 300 dpi fits.
constexpr qint64 MaxExportPixels = 160LL * 1000 * 1000;
// Whether a raster picture of that size can be made and written in the type.
bool IsExportableSize(TExportFileType type, QSize pixels);

// What the export dialog shows for the settings; recomputed whenever one of them changes.
struct TExportDialogView {
  QString Original;   // "297,0 mm x 210,0 mm"
  QString Resolution; // "150 dpi"
  QString Pixels;     // "1754 x 1240"
  bool Colored = false;
  bool ColorEnabled = false;
  bool ResolutionEnabled = false;
  bool PixelLabelsVisible = false;
  bool SelectionOffered = false;
};
TExportDialogView ExportDialogView(const TExportSettings& settings, const TExportSubject& subject);

// The file's extension (lower case, without the dot) and the save dialog's filter text.
QString ExportSuffix(TExportFileType type);
const TUiText& ExportFilter(TExportFileType type);
// The type of a command-line name ("svg", "PNG"); nothing for an unknown name.
std::optional<TExportFileType> ExportFileTypeNamed(const QString& name);
