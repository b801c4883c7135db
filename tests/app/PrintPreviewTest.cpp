// SPDX-License-Identifier: GPL-3.0-or-later
#include "../output/PdfSupport.h"
#include "Form1TestSupport.h"

#include "CommandTable.h"
#include "Polyline.h"
#include "PrintCommands.h"
#include "PrintPreview.h"
#include "SafeFileWriter.h"
#include "SheetArea.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <cmath>

namespace {
// Fixture for the print preview tests: OpenPreview builds a two-page document and opens the
// preview through Ctrl+P, and the helpers add lines, click radio buttons where they react, and
// count the pages of a written PDF.
class PrintPreviewWindow : public MainWindowTest {
protected:
  // Two pages with lines, the first page shown; then Ctrl+P. The first page's drawing is
  // 250 mm wide and 100 mm high.
  TDruckVorschau& OpenPreview(bool secondPortrait = false) {
    TForm1& window = Start();
    TElementList& first = window.Pages().Document().Pages[0]->Elements;
    // The two lines span x 200 to 2700 and y 600 to 1600, so the drawing's box is 2500 by 1000
    // units, the 250 by 100 mm named above.
    AddLine(first, {{200, 600}, {2700, 600}});
    AddLine(first, {{200, 600}, {200, 1600}});
    window.Pages().NewPage("Zwei", 1);
    TPageData& second = *window.Pages().Document().Pages[1];
    if (secondPortrait) {
      // Besides the flag, width and height are swapped so that the page's size matches a portrait
      // sheet.
      second.Portrait = 1;
      std::swap(second.Width, second.Height);
    }
    AddLine(second.Elements, {{300, 300}, {1500, 1500}});
    // The preview starts on the current page, so the tests' expectations about tab 0 and the first
    // page's drawing rely on switching back here.
    window.Pages().SwitchTo(0);
    window.activateWindow();
    // Ctrl+P arrives as a key event to the window, which is why the window is activated first.
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    TDruckVorschau& preview = window.Printing().Preview();
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void, and this one returns a reference.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&preview));
    return preview;
  }

  // Each line gets pen width 10 so that it is drawn thick enough to find in the preview's pixels;
  // the list takes ownership of the polyline.
  static void AddLine(TElementList& elements, std::vector<TFloatPoint> points) {
    auto line = std::make_unique<TPolyline>();
    line->Points = std::move(points);
    line->PenWidth = 10;
    elements.push_back(std::move(line));
  }

  // Clicks a button where its text is, which a radio button's middle need not be.
  static void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }

  // A file that cannot be read gives -1, so a PDF that was never written fails a page-count check
  // rather than passing as an empty file.
  int PdfPagesOf(const QString& path) {
    QByteArray bytes;
    return ReadWholeFile(path, bytes) ? PdfPages(bytes) : -1;
  }
};

// A pixel counts as part of a line when its grey value is below mid-grey, 128 of 255.
bool IsDark(QRgb pixel) {
  return qGray(pixel) < 128;
}

TEST_F(PrintPreviewWindow, CtrlPShowsTheSheetsWithThePageDrawnOnThem) {
  TDruckVorschau& preview = OpenPreview();
  EXPECT_TRUE(preview.isVisible());
  EXPECT_FALSE(Window->isVisible()) << "the preview takes the main window's place";
  ASSERT_EQ(preview.Blatt_Tabs->count(), 2);
  // The tab caption is the page's list caption with one trailing space.
  EXPECT_EQ(preview.Blatt_Tabs->tabText(0), Window->Pages().ListCaption(0) + " ");
  EXPECT_EQ(preview.Blatt_Tabs->currentIndex(), 0);
  EXPECT_TRUE(preview.RB_Aktuell->isChecked());
  EXPECT_TRUE(preview.RB_Alle->isEnabled());
  EXPECT_TRUE(preview.RB_Quer->isChecked()) << "a landscape page on landscape paper";

  TSheetArea& area = preview.SheetArea();
  ASSERT_EQ(area.Sheets().size(), 1u);
  const TPreviewSheet sheet = area.Sheets().front();
  EXPECT_GT(sheet.Sheet.width(), sheet.Sheet.height());
  const QImage shot = area.grab().toImage();
  // Five pixels below the sheet's top edge, in its middle, there is only blank paper, which must
  // be pure white.
  EXPECT_EQ(shot.pixel(sheet.Sheet.center().x(), sheet.Sheet.top() + 5), qRgb(255, 255, 255));
  // The last pixel inside the shadow's rectangle, one in from its bottom-right corner, is black.
  EXPECT_EQ(shot.pixel(sheet.Shadow().bottomRight() - QPoint(1, 1)), qRgb(0, 0, 0));
  // The line 60 mm down the page, from 20 to 270 mm, drawn at the sheet's scale.
  const TPrintScale scale = area.Scale();
  // Drawing units become pixels through the area's scale; x 300 and 2600 lie inside the line's 200
  // to 2700, away from its ends, at the line's height of 600.
  const QPoint left =
      sheet.PaintArea.topLeft() + QPoint(RoundUnit(300 * scale.X), RoundUnit(600 * scale.Y));
  const QPoint right =
      sheet.PaintArea.topLeft() + QPoint(RoundUnit(2600 * scale.X), RoundUnit(600 * scale.Y));
  // Three points, each checked one pixel above, on and below, make nine samples; three dark ones
  // are enough, which allows for the line landing one pixel off after rounding.
  int dark = 0;
  for (const QPoint& p : {left, right, (left + right) / 2})
    for (int dy = -1; dy <= 1; ++dy)
      dark += IsDark(shot.pixel(p + QPoint(0, dy))) ? 1 : 0;
  EXPECT_GE(dark, 3);
  // Thirty pixels below the line there is nothing drawn, so the pixel must be light.
  EXPECT_FALSE(IsDark(shot.pixel(left + QPoint(0, 30))));

  // "Blatt anzeigen" greys the page's paper.
  preview.CB_Blatt->click();
  const QImage paper = area.grab().toImage();
  // The same spot off the line, white before, now shows the page's paper as grey 230.
  EXPECT_EQ(paper.pixel(left + QPoint(0, 30)), qRgb(230, 230, 230));

  QTest::mouseClick(preview.B_Schliessen, Qt::LeftButton);
  EXPECT_FALSE(preview.isVisible());
  EXPECT_TRUE(Window->isVisible());
}

// The second page is portrait here, so the size check below can tell the two pages apart.
TEST_F(PrintPreviewWindow, PrintsToAPdfFileAndToThePrinter) {
  TDruckVorschau& preview = OpenPreview(true);
  const QString current = DataDir.filePath("aktuell.pdf");
  // The prompt answers the save dialog with this path; the current page alone gives a one-page
  // PDF.
  Prompts.FileNames = {current};
  QTest::mouseClick(preview.B_Pdf, Qt::LeftButton);
  EXPECT_EQ(PdfPagesOf(current), 1);

  const QString all = DataDir.filePath("alle.pdf");
  Prompts.FileNames = {all};
  Click(preview.RB_Alle);
  QTest::mouseClick(preview.B_Pdf, Qt::LeftButton);
  EXPECT_EQ(PdfPagesOf(all), 2);
  // The page sizes are only read when PopplerMissing reports nothing missing; the page counts
  // above are checked either way.
  if (const QString missing = PopplerMissing(); missing.isEmpty()) {
    const auto sizes = PdfPageSizes(all);
    ASSERT_TRUE(sizes);
    ASSERT_EQ(sizes->size(), 2u);
    EXPECT_GT(sizes->at(0).width(), sizes->at(0).height());
    EXPECT_LT(sizes->at(1).width(), sizes->at(1).height()) << "the portrait page stays portrait";
  }

  // "Drucken" through the print dialog, which here chooses the PDF printer.
  Prompts.PrintToPdf = DataDir.filePath("drucker.pdf");
  // "Alle" is still chosen, so printing writes both pages.
  QTest::mouseClick(preview.B_Drucken, Qt::LeftButton);
  EXPECT_EQ(PdfPagesOf(Prompts.PrintToPdf), 2);

  // A selection; "..." offers it and writes back what the user chose.
  Click(preview.RB_Auswahl);
  // A selection of "2" prints only the second page.
  preview.E_Auswahl->setText("2");
  const QString second = DataDir.filePath("zwei.pdf");
  Prompts.FileNames = {second};
  QTest::mouseClick(preview.B_Pdf, Qt::LeftButton);
  EXPECT_EQ(PdfPagesOf(second), 1);
  // The answer is given as zero-based indices; the dialog was offered page 2 preselected as index
  // 1, and the field gets back the one-based "1,2".
  Prompts.PagesAnswer = std::vector<int>{0, 1};
  QTest::mouseClick(preview.B_Auswahl, Qt::LeftButton);
  EXPECT_EQ(Prompts.PagesChosenFirst, (std::vector<int>{1}));
  EXPECT_EQ(Prompts.PageChoiceCaptions,
            (QStringList{Window->Pages().ListCaption(0), Window->Pages().ListCaption(1)}));
  EXPECT_EQ(preview.E_Auswahl->text(), "1,2");

  // No page 7 exists, so no file is written and the user is told that no sheet is selected.
  preview.E_Auswahl->setText("7");
  Prompts.FileNames = {DataDir.filePath("nichts.pdf")};
  QTest::mouseClick(preview.B_Pdf, Qt::LeftButton);
  EXPECT_FALSE(QFile::exists(DataDir.filePath("nichts.pdf")));
  ASSERT_FALSE(Prompts.Told.isEmpty());
  EXPECT_TRUE(Prompts.Told.back().contains("kein Blatt")) << Prompts.Told.back().toStdString();
  QTest::mouseClick(preview.B_Schliessen, Qt::LeftButton);
}

TEST_F(PrintPreviewWindow, EachPageKeepsItsSettingsAndApplyPassesThePlacementOn) {
  TDruckVorschau& preview = OpenPreview();
  // Free scale at 150 percent with two columns and 10 of overlap lays the first page out on two
  // sheets.
  Click(preview.RB_Frei);
  preview.SE_Prozent->setValue(150);
  preview.SE_X->setValue(2);
  preview.SE_Ueberlappung->setValue(10);
  EXPECT_EQ(preview.SheetArea().Sheets().size(), 2u);

  // Dragging moves the drawing on the paper by the pointer's way in drawing units.
  const TPreviewSheet sheet = preview.SheetArea().Sheets().front();
  const TPrintScale scale = preview.SheetArea().Scale();
  QWidget& area = preview.SheetArea();
  QTest::mousePress(&area, Qt::LeftButton, {}, sheet.Sheet.center());
  QTest::mouseMove(&area, sheet.Sheet.center() + QPoint(30, -12));
  QTest::mouseRelease(&area, Qt::LeftButton, {}, sheet.Sheet.center() + QPoint(30, -12));
  // A drag of 30 pixels right and 12 up changes OffsetX by -30 / scale.X and OffsetY by +12 /
  // scale.Y: the offset moves against the pointer in x and with it in y.
  EXPECT_NEAR(preview.ShownSettings().OffsetX, -30 / scale.X, 1e-6);
  EXPECT_NEAR(preview.ShownSettings().OffsetY, 12 / scale.Y, 1e-6);

  // The second page shows its own settings, 1:1 on one sheet; going back to the first restores
  // everything set on it, the dragged offset included.
  preview.Blatt_Tabs->setCurrentIndex(1);
  EXPECT_TRUE(preview.RB_1zu1->isChecked());
  EXPECT_EQ(preview.SE_X->value(), 1);
  EXPECT_EQ(preview.SheetArea().Sheets().size(), 1u);
  preview.Blatt_Tabs->setCurrentIndex(0);
  EXPECT_TRUE(preview.RB_Frei->isChecked());
  EXPECT_EQ(preview.SE_Prozent->value(), 150);
  EXPECT_EQ(preview.SE_X->value(), 2);
  EXPECT_EQ(preview.SE_Ueberlappung->value(), 10);
  EXPECT_NEAR(preview.ShownSettings().OffsetX, -30 / scale.X, 1e-6);

  // The orientation turns the paper; a banner keeps the orientation chosen after set-up.
  Click(preview.RB_Hoch);
  EXPECT_TRUE(preview.ShownSettings().Portrait);
  TPreviewSheet portrait = preview.SheetArea().Sheets().front();
  EXPECT_LT(portrait.Sheet.width(), portrait.Sheet.height());
  const int a4Width = preview.Metrics().PaperWidth;
  Prompts.SetupPaper = QPageSize(QPageSize::A3);
  QTest::mouseClick(preview.B_Setup, Qt::LeftButton);
  // A3 is √2 times as wide as A4; 20 units of tolerance allow for rounding in the printer's paper
  // metrics.
  EXPECT_NEAR(preview.Metrics().PaperWidth, a4Width * std::sqrt(2), 20);
  EXPECT_TRUE(preview.RB_Hoch->isChecked());
  portrait = preview.SheetArea().Sheets().front();
  EXPECT_LT(portrait.Sheet.width(), portrait.Sheet.height());
  // Landscape is chosen again before applying, so the other page receives Portrait false.
  Click(preview.RB_Quer);

  // Applying copies percent, free scale, orientation and offset to the other page; banner columns
  // and overlap stay the first page's own.
  QTest::mouseClick(preview.B_Uebernehmen, Qt::LeftButton);
  QTest::mouseClick(preview.B_Schliessen, Qt::LeftButton);
  const TPrintSettings& first = Window->Pages().Editor(0).PrintSettings;
  const TPrintSettings& other = Window->Pages().Editor(1).PrintSettings;
  EXPECT_EQ(first.Percent, 150);
  EXPECT_EQ(first.BannerColumns, 2);
  EXPECT_EQ(other.Percent, 150);
  EXPECT_TRUE(other.FreeScale);
  EXPECT_FALSE(other.Portrait);
  EXPECT_DOUBLE_EQ(other.OffsetX, first.OffsetX);
  EXPECT_EQ(other.BannerColumns, 1) << "banners stay each page's own";
  EXPECT_EQ(other.Overlap, 0);

  // Fit and centre work on the drawing's box.
  Window->Commands().Action(TCommandId::Print).trigger();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
  EXPECT_EQ(preview.SE_X->value(), 2) << "the settings of the last time";
  preview.SE_X->setValue(1);
  // Fit switches to free scale and puts the percent it found in the spin box; for a 250 mm drawing
  // on A3 it is at least 100.
  QTest::mouseClick(preview.B_Anpassen, Qt::LeftButton);
  EXPECT_TRUE(preview.RB_Frei->isChecked());
  EXPECT_EQ(preview.SE_Prozent->value(), preview.ShownSettings().Percent);
  EXPECT_GE(preview.ShownSettings().Percent, 100);
  Click(preview.RB_1zu1);
  QTest::mouseClick(preview.B_Zentrieren, Qt::LeftButton);
  // 250 mm of drawing on the A3 paper of the set-up, 420 mm wide, start 85 mm in.
  EXPECT_NEAR(preview.ShownSettings().OffsetX, 200 - 850, 2);
  QTest::mouseClick(preview.B_Schliessen, Qt::LeftButton);
}

// With one page there is nothing to choose among or apply to, so the page choice and apply
// controls are disabled.
TEST_F(PrintPreviewWindow, WithOnePageOnlyTheCurrentPagePrints) {
  TForm1& window = Start();
  window.activateWindow();
  QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
  TDruckVorschau& preview = window.Printing().Preview();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
  EXPECT_TRUE(preview.RB_Aktuell->isChecked());
  for (QWidget* control :
       std::initializer_list<QWidget*>{preview.RB_Aktuell, preview.RB_Alle, preview.RB_Auswahl,
                                       preview.E_Auswahl, preview.B_Auswahl, preview.B_Uebernehmen})
    EXPECT_FALSE(control->isEnabled());
  // An empty page neither fits nor centres.
  const TPrintSettings before = preview.ShownSettings();
  QTest::mouseClick(preview.B_Anpassen, Qt::LeftButton);
  QTest::mouseClick(preview.B_Zentrieren, Qt::LeftButton);
  EXPECT_EQ(preview.ShownSettings().Percent, before.Percent);
  EXPECT_EQ(preview.ShownSettings().OffsetX, before.OffsetX);
  // Closing the preview's window shows the main window again, as the close button does.
  preview.close();
  EXPECT_TRUE(window.isVisible());
}
} // namespace
