// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialogs and the text tool through the real window: what the user confirms is
// on the page, in the saved file and in what velto-cli draws of it, and undo takes it back.
#include "Form1TestSupport.h"

#include "CliCommands.h"
#include "CommandTable.h"
#include "ComponentStatusBar.h"
#include "DocumentFileIO.h"
#include "ModeToolBar.h"
#include "Rechteck.h"
#include "Text.h"

#include <QImage>
#include <QTextStream>
#include <QToolButton>

namespace {
// Fixture driving the main window through its tool bar, property dialogs and save command,
// answering every dialog through Prompts and keeping the saved files in Files.
class PropertyDialogsWindow : public MainWindowTest {
protected:
  // At zoom 1 and scroll 0 a pixel on the page is one drawing unit, so clicks can be placed at
  // drawing coordinates.
  TEditor& Ready() {
    Start();
    TEditor& page = Page();
    page.SetZoom(1);
    page.SetScrollPosition({0, 0});
    return page;
  }
  // Clicking at (5, 5) hits the tool button whatever its size.
  void Choose(TToolMode tool) {
    QTest::mouseClick(Window->ModeBar().Button(tool), Qt::LeftButton, {}, {5, 5});
  }
  // The prompt's SavePath answers the save dialog before the command is triggered.
  void Save(const QString& path) {
    Prompts.SavePath = path;
    Window->Commands().Action(TCommandId::SaveDocumentAs).trigger();
  }
  // The page's elements as the saved file holds them.
  TDocument Saved(const QString& path) {
    TDocument document;
    // LoadDocumentFile is expected to return false when the file loads.
    EXPECT_FALSE(LoadDocumentFile(path, document));
    return document;
  }

  QTemporaryDir Files;
};

TEST_F(PropertyDialogsWindow, ATextTypedAtAClickIsOnThePageInTheFileAndUndone) {
  TEditor& page = Ready();
  ASSERT_FALSE(Window->ModeBar().Button(tmText)->isHidden());
  Choose(tmText);
  // The dialog answers with the start fields changed only in Text and a mark of 0.
  Prompts.Properties.Text.Edit = [](const TTextFields& start) {
    TMarkedFields<TTextFields> answer{start, 0};
    answer.Fields.Text = "Netzteil 24 V";
    return std::optional(answer);
  };
  QTest::mouseMove(&page, {200, 150});
  QTest::mouseClick(&page, Qt::LeftButton, {}, {200, 150});
  ASSERT_EQ(page.Page().Elements.size(), 1u);
  ASSERT_EQ(page.Page().Elements[0]->Kind, ekText);
  const auto& text = static_cast<const TText&>(*page.Page().Elements[0]);
  EXPECT_EQ(text.Text, "Netzteil 24 V");
  EXPECT_TRUE(text.Selected);

  // Undo takes the text away, redo brings it back; a cancelled dialog adds nothing.
  Window->Commands().Action(TCommandId::Undo).trigger();
  EXPECT_TRUE(page.Page().Elements.empty());
  Window->Commands().Action(TCommandId::Redo).trigger();
  ASSERT_EQ(page.Page().Elements.size(), 1u);
  // Without an Edit answer the dialog gives nothing back, and the second click must not add a
  // text.
  Prompts.Properties.Text.Edit = nullptr;
  QTest::mouseClick(&page, Qt::LeftButton, {}, {300, 150});
  EXPECT_EQ(page.Page().Elements.size(), 1u);

  const QString path = Files.filePath("netzteil.vlt7");
  Save(path);
  const TDocument saved = Saved(path);
  ASSERT_EQ(saved.Pages.size(), 1u);
  ASSERT_EQ(saved.Pages[0]->Elements.size(), 1u);
  EXPECT_EQ(static_cast<const TText&>(*saved.Pages[0]->Elements[0]).Text, "Netzteil 24 V");
}

TEST_F(PropertyDialogsWindow, ADoubleClickedRectangleFilledRedIsDrawnRedFromTheFile) {
  TEditor& page = Ready();
  Choose(tmRectangle);
  QTest::mouseMove(&page, {100, 100});
  QTest::mousePress(&page, Qt::LeftButton, {}, {100, 100});
  QTest::mouseMove(&page, {300, 240});
  QTest::mouseRelease(&page, Qt::LeftButton, {}, {300, 240});
  ASSERT_EQ(page.Page().Elements.size(), 1u);
  Choose(tmStandard);
  Prompts.Properties.OutlineFill.Edit = [](const TOutlineFillFields& start) {
    // The mark names the three fields the answer changes: fill colour, no-fill and fill style.
    TMarkedFields<TOutlineFillFields> answer{start, ofFillColor | ofNoFill | ofFillStyle};
    answer.Fields.FillColor = clRed;
    answer.Fields.NoFill = false;
    answer.Fields.FillStyle = 0;
    return std::optional(answer);
  };
  // On its top edge: an unfilled rectangle is hit at its outline. At zoom 1 a pixel is a
  // drawing unit.
  const auto& rectangle = static_cast<const TRechteck&>(*page.Page().Elements[0]);
  // The drawing point under pixel (0, 0) is subtracted, so the click lands on the rectangle's top
  // edge whatever the page's origin.
  const TFloatPoint origin = page.ToDrawing(QPointF(0, 0));
  const QPoint edge(200, qRound(rectangle.GetBounds().Top - origin.Y));
  QTest::mouseDClick(&page, Qt::LeftButton, {}, edge);
  ASSERT_EQ(Prompts.Properties.OutlineFill.Opened.size(), 1u);
  EXPECT_EQ(rectangle.FillColor, clRed);
  EXPECT_FALSE(rectangle.NoFill);
  EXPECT_TRUE(page.CanUndo());

  const QString path = Files.filePath("rot.vlt7");
  Save(path);
  const QString png = Files.filePath("rot.png");
  QString out, err;
  QTextStream o(&out), e(&err);
  // velto-cli renders the saved file at zoom 1 and must exit with 0; its error output is shown if
  // it does not.
  ASSERT_EQ(RunCli({"render", path, png, "--zoom", "1"}, &o, &e, {}), 0) << err.toStdString();
  const QImage picture(png);
  ASSERT_FALSE(picture.isNull());
  const TFloatRect box = rectangle.GetBounds();
  // The test reads the rectangle's middle in drawing units straight as image pixels, and the fill
  // must be pure red there.
  const QColor middle =
      picture.pixelColor(int((box.Left + box.Right) / 2), int((box.Top + box.Bottom) / 2));
  EXPECT_EQ(middle, QColor(Qt::red));
}

TEST_F(PropertyDialogsWindow, ThePresetButtonsAndMenuEntriesEditThePresets) {
  Ready();
  Prompts.Properties.Line.Edit = [](const TLineFields& start) {
    TMarkedFields<TLineFields> answer{start, 0};
    answer.Fields.PenWidth = 9;
    answer.Fields.EndEnd = 3;
    return std::optional(answer);
  };
  const QIcon before = Window->Status().SB_LinienVorgabe->icon();
  QTest::mouseClick(Window->Status().SB_LinienVorgabe, Qt::LeftButton);
  // The status-bar button opens the line dialog for one preset, recorded as MultiEdit false.
  EXPECT_EQ(Prompts.Properties.Line.MultiEdit, std::vector<bool>{false});
  EXPECT_EQ(CurrentLineStyle().PenWidth, 9);
  EXPECT_EQ(CurrentLineStyle().EndEnd, 3);
  // A new cache key shows the button's icon was rebuilt for the new line style.
  EXPECT_NE(Window->Status().SB_LinienVorgabe->icon().cacheKey(), before.cacheKey());

  Prompts.Properties.OutlineFill.Edit = [](const TOutlineFillFields& start) {
    TMarkedFields<TOutlineFillFields> answer{start, 0};
    answer.Fields.FillColor = 0x00FF00;
    answer.Fields.NoFill = false;
    return std::optional(answer);
  };
  // The fill preset's dialog opens with the pattern choice, recorded as WithPattern true.
  Window->Commands().Action(TCommandId::FillPreset).trigger();
  EXPECT_EQ(Prompts.Properties.WithPattern, std::vector<bool>{true});
  EXPECT_EQ(CurrentShapeStyle().FillColor, 0x00FF00);
  EXPECT_FALSE(CurrentShapeStyle().NoFill);
  // The status-bar fill button opens the same outline-fill dialog, the second time in this test.
  QTest::mouseClick(Window->Status().SB_FlaechenVorgabe, Qt::LeftButton);
  EXPECT_EQ(Prompts.Properties.OutlineFill.Opened.size(), 2u);
}
} // namespace
