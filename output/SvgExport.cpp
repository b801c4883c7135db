// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgExport.h"

#include "PageData.h"
#include "SVG.h"
#include "SafeFileWriter.h"

#include <QFileInfo>

QByteArray SvgDocument(TPageData& page, const QString& title, TFloatPoint origin, bool selectedOnly,
                       int width, int height) {
  TSVG svg;
  svg.Create(width, height, title);
  // A whole page is written where it lies, without touching any coordinate.
  const bool shift = origin.X != 0 || origin.Y != 0;
  for (const TElementPtr& element : page.Elements) {
    if (selectedOnly && !element->Selected) continue;
    if (shift) element->MoveBy({-origin.X, -origin.Y});
    element->WriteSvg(svg);
    if (shift) element->MoveBy(origin);
  }
  return svg.Document();
}

bool ExportSvg(TPageData& page, TExportArea area, const QString& fileName, QString* error) {
  const TExportFrame frame = ExportFrame(page, area);
  const QByteArray document = SvgDocument(page, QFileInfo(fileName).completeBaseName(),
                                          frame.Origin, area == TExportArea::SelectedElements,
                                          RoundUnit(frame.Width), RoundUnit(frame.Height));
  return WriteFileSafely(fileName, document, false, error);
}
