// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgExport.h"

#include "PageData.h"
#include "SVG.h"
#include "SafeFileWriter.h"

#include <QFileInfo>

namespace {
void WriteElements(TSVG& svg, TPageData& page, TFloatPoint origin, bool selectedOnly) {
  // A whole page is written where it lies, without touching any coordinate.
  const bool shift = origin.X != 0 || origin.Y != 0;
  for (const TElementPtr& element : page.Elements) {
    if (selectedOnly && !element->Selected) continue;
    if (shift) element->MoveBy({-origin.X, -origin.Y});
    element->WriteSvg(svg);
    if (shift) element->MoveBy(origin);
  }
}
} // namespace

QByteArray SvgDocument(TPageData& page, const QString& title, TFloatPoint origin, bool selectedOnly,
                       int width, int height) {
  TSVG svg;
  svg.Create(width, height, title);
  WriteElements(svg, page, origin, selectedOnly);
  return svg.Document();
}

bool WriteSvgFile(TPageData& page, const QString& title, TFloatPoint origin, bool selectedOnly,
                  int width, int height, const QString& fileName, QString* error) {
  // The file is written as it is made: a page of a million points needs little more memory
  // than one of ten. A first pass learns the hatches, which go in the file's head.
  TSVG collect;
  collect.CollectHatches();
  collect.Create(width, height, title);
  WriteElements(collect, page, origin, selectedOnly);
  TSafeFile file(fileName);
  bool written = file.Open();
  if (written) {
    TSVG svg;
    svg.StreamTo([&file](const QByteArray& piece) { return file.Write(piece); },
                 collect.HatchDefinitions());
    svg.Create(width, height, title);
    WriteElements(svg, page, origin, selectedOnly);
    written = svg.Finish() && file.Commit();
  }
  if (!written && error) *error = file.Error();
  return written;
}

bool ExportSvg(TPageData& page, TExportArea area, const QString& fileName, QString* error) {
  const TExportFrame frame = ExportFrame(page, area);
  return WriteSvgFile(page, QFileInfo(fileName).completeBaseName(), frame.Origin,
                      area == TExportArea::SelectedElements, RoundUnit(frame.Width),
                      RoundUnit(frame.Height), fileName, error);
}
