// SPDX-License-Identifier: GPL-3.0-or-later
// What the export dialog shows and decides, without the dialog: sizes, the colour rule, the
// area that falls back, and what the clipboard copies.
#include "../elements/ElementTestSupport.h"
#include "ExportTestSupport.h"

#include "ExportSettings.h"
#include "PictureExport.h"
#include "PictureRender.h"

#include <QLocale>
#include <QMimeData>
#include <QXmlStreamReader>

namespace {
using ExportSettings = ElementTest;

// A page with two wires: the first spans 100 x 50 mm and is selected.
TPageData TwoWires() {
  // The first wire spans 200 to 1200 by 300 to 800, 1000 x 500 page units, which the size cases
  // below read as 100 x 50 mm, so one unit is a tenth of a millimetre. A pen width of 0 keeps the
  // stroke from widening the area.
  TPageData page;
  auto first = std::make_unique<TPolyline>();
  first->Points = {{200, 300}, {1200, 300}, {1200, 800}};
  first->PenWidth = 0;
  first->Selected = true;
  page.Elements.push_back(std::move(first));
  auto second = std::make_unique<TPolyline>();
  second->Points = {{2000, 1500}, {2100, 1500}};
  second->PenWidth = 0;
  page.Elements.push_back(std::move(second));
  return page;
}

// Pixel sizes are the frame in tenths of a millimetre times dpi over 254, rounded. For example, at
// 20 dpi the A4 page gives round(2970 x 20 / 254) = 234 and round(2100 x 20 / 254) = 165.
TEST_F(ExportSettings, PictureSizesFollowTheAreaAndTheResolution) {
  TPageData page = TwoWires();
  const TExportSubject subject = ExportSubjectOf(page);
  ASSERT_TRUE(subject.HasSelection);
  struct TCase {
    TExportFileType Type;
    int Dpi;
    TExportArea Area;
    QSize Pixels;
  } const cases[] = {
      // An A4 landscape page at 150 dpi: round(150 x 297 / 25.4) by round(150 x 210 / 25.4).
      {TExportFileType::Bmp, 150, TExportArea::WholePage, {1754, 1240}},
      {TExportFileType::Gif, 20, TExportArea::WholePage, {234, 165}},
      // 100 x 50 mm of elements and a margin of 4 mm: 108 x 58 mm.
      {TExportFileType::Png, 150, TExportArea::SelectedElements, {638, 343}},
      {TExportFileType::Jpg, 300, TExportArea::SelectedElements, {1276, 685}},
      {TExportFileType::Svg, 150, TExportArea::SelectedElements, {1080, 580}},
      {TExportFileType::Emf, 300, TExportArea::WholePage, {2970, 2100}},
      {TExportFileType::Pdf, 300, TExportArea::AllElements, {1980, 1280}},
  };
  // SVG and EMF expect the frame in page units whatever the dpi. The AllElements case spans both
  // wires, 1900 x 1200 plus 80 of margin on each axis: 1980 x 1280.
  for (const TCase& c : cases)
    EXPECT_EQ(ExportPixelSize(c.Type, c.Dpi, subject.Frame(c.Area)), c.Pixels)
        << int(c.Type) << " " << c.Dpi;

  TExportSettings settings;
  settings.Area = TExportArea::SelectedElements;
  // Only the area is changed, so the view shows the default resolution of 150 dpi. It also shows
  // the 638 x 343 of the PNG case above, which means the default type is one that counts pixels.
  const TExportDialogView view = ExportDialogView(settings, subject);
  const QLocale locale;
  EXPECT_EQ(view.Original,
            locale.toString(108.0, 'f', 1) + " mm x " + locale.toString(58.0, 'f', 1) + " mm");
  EXPECT_EQ(view.Resolution, "150 dpi");
  EXPECT_EQ(view.Pixels, "638 x 343");

  // The clipboard at 300 dpi of a selection 10 mm wide: round(180 / 254 x 300) = 213 pixels.
  TExportFrame narrow{{0, 0}, 180, 180};
  // The 180 units include the margin on both sides: 10 mm of selection plus 2 x 4 mm.
  EXPECT_EQ(ExportPixelSize(TExportFileType::Png, 300, narrow).width(), 213);
  // 150 dpi is 150 / 254, about 0.5906 pixels per page unit; the expected scale is that value to
  // three places.
  EXPECT_DOUBLE_EQ(RenderScale(150), 0.591);
}

TEST_F(ExportSettings, OnlyBmpAndPngOfferBlackAndWhite) {
  TExportSettings settings;
  settings.Type = TExportFileType::Bmp;
  settings.Colored = false;
  EXPECT_FALSE(ExportsInColor(settings));
  // Switching from black-and-white BMP to GIF forces colour, and BMP keeps it.
  settings = WithType(settings, TExportFileType::Gif);
  EXPECT_TRUE(settings.Colored);
  settings = WithType(settings, TExportFileType::Bmp);
  EXPECT_TRUE(ExportsInColor(settings));

  TPageData page = TwoWires();
  const TExportSubject subject = ExportSubjectOf(page);
  struct TCase {
    TExportFileType Type;
    bool ColorChoice, Resolution;
  } const cases[] = {
      {TExportFileType::Gif, false, true},  {TExportFileType::Jpg, false, true},
      {TExportFileType::Bmp, true, true},   {TExportFileType::Png, true, true},
      {TExportFileType::Emf, false, false}, {TExportFileType::Svg, false, false},
      {TExportFileType::Pdf, false, false},
  };
  for (const TCase& c : cases) {
    TExportSettings s;
    s.Type = c.Type;
    const TExportDialogView view = ExportDialogView(s, subject);
    // With default settings, the view reports colour exactly where the choice is withheld. So the
    // other types force colour, and BMP and PNG show the setting's own default of black and white.
    EXPECT_EQ(view.ColorEnabled, c.ColorChoice) << int(c.Type);
    EXPECT_EQ(view.Colored, !c.ColorChoice) << int(c.Type);
    EXPECT_EQ(view.ResolutionEnabled, c.Resolution) << int(c.Type);
    EXPECT_EQ(view.PixelLabelsVisible, c.Resolution) << int(c.Type);
  }
}

TEST_F(ExportSettings, ASelectionAreaFallsBackToTheWholePageWithoutASelection) {
  TExportSettings last;
  last.Area = TExportArea::SelectedElements;
  last.Dpi = 500;
  // Only the area depends on whether there is a selection; the stored 500 dpi comes back capped at
  // MaxExportDpi.
  EXPECT_EQ(ExportDialogStart(last, true).Area, TExportArea::SelectedElements);
  EXPECT_EQ(ExportDialogStart(last, false).Area, TExportArea::WholePage);
  EXPECT_EQ(ExportDialogStart(last, true).Dpi, MaxExportDpi);

  TPageData page = TwoWires();
  page.Elements[0]->Selected = false;
  const TExportSubject subject = ExportSubjectOf(page);
  EXPECT_FALSE(ExportDialogView(last, subject).SelectionOffered);
  last.Type = TExportFileType::Svg;
  // SVG sizes are page units, and the unselected page makes the area fall back to the whole A4
  // sheet.
  EXPECT_EQ(ExportDialogView(last, subject).Pixels, "2970 x 2100") << "the whole page";

  // The clipboard dialog opens on the selection whenever there is one.
  EXPECT_EQ(ClipboardDialogStart({150, false}, true), (TClipboardExportSettings{150, true}));
  EXPECT_EQ(ClipboardDialogStart({150, true}, false), (TClipboardExportSettings{150, false}));
  // A stored 96 dpi is not kept; the clipboard dialog opens at 300.
  EXPECT_EQ(ClipboardDialogStart({96, false}, false).Dpi, 300);
}

TEST_F(ExportSettings, ExportingLeavesThePageAsItWas) {
  TPageData page = TwoWires();
  TElement* first = page.Elements[0].get();
  TElement* second = page.Elements[1].get();
  {
    // While this object lives, the page holds only the selected wire, and that wire is unselected.
    // Leaving the scope must restore both wires, in order, with their selection flags.
    const TExportedElements shown(page, true);
    ASSERT_EQ(page.Elements.size(), 1u);
    EXPECT_EQ(page.Elements[0].get(), first);
    EXPECT_FALSE(first->Selected) << "drawn in its own colours";
  }
  ASSERT_EQ(page.Elements.size(), 2u);
  EXPECT_EQ(page.Elements[0].get(), first);
  EXPECT_EQ(page.Elements[1].get(), second);
  EXPECT_TRUE(first->Selected);
  EXPECT_FALSE(second->Selected);

  // The selected wire alone, in black, with the margin of 4 mm at 150 dpi: 24 pixels.
  for (TExportFileType type : ExportFileTypes) {
    TExportSettings settings;
    settings.Type = type;
    settings.Area = TExportArea::SelectedElements;
    EXPECT_FALSE(ExportPictureBytes(page, settings, "t").isEmpty()) << int(type);
  }
  EXPECT_TRUE(first->Selected);
  const QImage picture = RenderBitmap(page, ExportFrame(page, TExportArea::SelectedElements),
                                      {638, 343}, 150, true, false);
  // The union of every non-white pixel; each one must be pure black. 4 mm is 40 units, and 40 x
  // 150 / 254 gives about 23.6 pixels, so the ink should start and end about 24 pixels inside each
  // edge.
  QRect ink;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) != qRgb(255, 255, 255)) {
        EXPECT_EQ(picture.pixel(x, y), qRgb(0, 0, 0));
        ink |= QRect(x, y, 1, 1);
      }
  EXPECT_NEAR(ink.left(), 24, 1);
  EXPECT_NEAR(ink.top(), 24, 1);
  EXPECT_NEAR(ink.right(), 638 - 1 - 24, 1);
  EXPECT_NEAR(ink.bottom(), 343 - 1 - 24, 1);
}

TEST_F(ExportSettings, TheClipboardGetsTheImageAsPngAndTheAreaAsSvg) {
  TPageData page = TwoWires();
  const std::unique_ptr<QMimeData> data = ClipboardPicture(page, {75, true});
  ASSERT_TRUE(data);
  const QImage image = qvariant_cast<QImage>(data->imageData());
  // round(1080 x 75 / 254) = 319 and round(580 x 75 / 254) = 171.
  EXPECT_EQ(image.size(), QSize(319, 171)); // 108 x 58 mm at 75 dpi
  const QImage png = QImage::fromData(data->data("image/png"), "PNG");
  EXPECT_EQ(png.size(), image.size());
  const QByteArray svg = data->data("image/svg+xml");
  EXPECT_TRUE(svg.contains("width=\"108.0mm\" height=\"58.0mm\" viewBox=\"0 0 1080 580\""));
  EXPECT_EQ(svg.count("<polyline"), 1) << "only the selection";
  // Reading to the end proves the SVG is well-formed XML.
  QXmlStreamReader xml(svg);
  while (!xml.atEnd())
    xml.readNext();
  EXPECT_FALSE(xml.hasError());
}
} // namespace
