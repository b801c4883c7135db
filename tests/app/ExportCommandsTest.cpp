// SPDX-License-Identifier: GPL-3.0-or-later
// "Exportieren..." and "Zwischenablage..." through the real window.
#include "Form1TestSupport.h"

#include "../canvas/EditorTestSupport.h"

#include "CommandTable.h"
#include "ExportSettings.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>

namespace {
using ExportCommands = MainWindowTest;

// A shorthand for the window's action with the given id.
QAction& Command(TForm1& window, TCommandId id) {
  return window.Commands().Action(id);
}

// Unlike the rectangles added in the edit tests, the element is connected to the editor before it
// joins the list. The commands are refreshed at once, so the enabling checks that follow see the
// new element.
TElement& Add(TForm1& window, TElementPtr element, bool selected) {
  TEditor& page = *window.CurrentPage();
  TElement& added = *element;
  page.ConnectElement(added);
  page.Page().Elements.push_back(std::move(element));
  if (selected) page.Select(added, true);
  window.RefreshCommands();
  return added;
}

// The smallest rectangle of pixels that are not white.
QRect Ink(const QImage& image) {
  // Each non-white pixel adds a 1 x 1 rectangle to the union. The mask drops the alpha byte, so
  // only the colour is compared. An all-white image gives a null QRect.
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ink |= QRect(x, y, 1, 1);
  return ink;
}

TEST_F(ExportCommands, TheFileMenuHoldsBothCommandsEnabledForAPageWithElements) {
  TForm1& window = Start();
  QMenu* menu = window.Commands().Menu(TMenuId::File);
  ASSERT_NE(menu, nullptr);
  QAction& exportCommand = Command(window, TCommandId::Export);
  QAction& clipboard = Command(window, TCommandId::ClipboardExport);
  // The default language gives the German captions; only the clipboard command carries Ctrl+B.
  EXPECT_EQ(exportCommand.text(), "&Exportieren...");
  EXPECT_EQ(clipboard.text(), "Zwischenablage...");
  EXPECT_EQ(clipboard.shortcut(), QKeySequence("Ctrl+B"));
  const QList<QAction*> actions = menu->actions();
  // The clipboard command stands directly after Export in the menu, and Import picture stands
  // somewhere before it.
  EXPECT_EQ(actions.indexOf(&exportCommand) + 1, actions.indexOf(&clipboard));
  EXPECT_LT(actions.indexOf(&Command(window, TCommandId::ImportPicture)),
            actions.indexOf(&exportCommand));
  // Both commands stay off on an empty page. One unselected line turns them on, so they depend on
  // the page having elements, not on a selection.
  EXPECT_FALSE(exportCommand.isEnabled());
  EXPECT_FALSE(clipboard.isEnabled());
  Add(window, MakeLine(100, 500, 300), false);
  EXPECT_TRUE(exportCommand.isEnabled());
  EXPECT_TRUE(clipboard.isEnabled());
}

TEST_F(ExportCommands, CtrlBCopiesAPictureOfTheSelectionWithItsMargin) {
  TForm1& window = Start();
  // The selected squares span 20 x 30 mm; the line beside them is left out.
  Add(window, MakeSquare(400, 400, 200, clBlack), true);
  Add(window, MakeSquare(400, 600, 100, clBlack), true);
  Add(window, MakeLine(1500, 2500, 1500), false);
  // The first field is the 150 dpi used in the size check below.
  Prompts.ClipboardAnswer = TClipboardExportSettings{150, true};
  QGuiApplication::clipboard()->clear();

  QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
  // The prompt is asked once and is told that a selection is there to export.
  ASSERT_EQ(Prompts.ClipboardSelectionOffered, std::vector<bool>{true});
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  const QImage image = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(image.isNull());
  // 20 x 30 mm with 4 mm on every side is 28 x 38 mm: at 150 dpi 165 x 224 pixels.
  EXPECT_EQ(image.size(), QSize(165, 224));
  const QRect ink = Ink(image);
  // 4 / 25.4 x 150 = 23.6 pixels, which rounds to 24; each edge may be off by two pixels.
  const int margin = 24; // 4 mm at 150 dpi
  EXPECT_NEAR(ink.left(), margin, 2);
  EXPECT_NEAR(ink.top(), margin, 2);
  // right() and bottom() are the last ink pixels, so the free margin is the size minus one minus
  // that index.
  EXPECT_NEAR(image.width() - 1 - ink.right(), margin, 2);
  EXPECT_NEAR(image.height() - 1 - ink.bottom(), margin, 2);
  // Drawn in their own colours, not the selection's.
  EXPECT_EQ(image.pixel(image.width() / 2, margin + 10) & 0xFFFFFF, 0u);
  EXPECT_TRUE(Page().Page().Elements[0]->Selected) << "the selection stays";

  // The same picture as PNG, and the area as a drawing for programs that take SVG.
  const QImage fromPng = QImage::fromData(data->data("image/png"), "PNG");
  EXPECT_EQ(fromPng.size(), image.size());
  // The SVG view box is 280 x 380, ten times the 28 x 38 mm area.
  EXPECT_TRUE(data->data("image/svg+xml").contains("viewBox=\"0 0 280 380\""));

  // Cancelled: the clipboard stays as it was.
  Prompts.ClipboardAnswer.reset();
  QGuiApplication::clipboard()->setText("davor");
  QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "davor");
}

TEST_F(ExportCommands, ExportWritesTheFileAndRemembersItsFolder) {
  QTemporaryDir files;
  TForm1& window = Start();
  // A 200-wide square with a 4 mm margin on every side is 28 mm; at 100 dpi that is 28 / 25.4 x
  // 100 = 110.2, so 110 pixels.
  Add(window, MakeSquare(400, 400, 200, 0x0000FF), false);
  // The document's file name supplies the name proposed in the file dialog.
  window.Pages().Document().FileName = files.filePath("Schaltplan.vlt7");

  TExportSettings png;
  png.Type = TExportFileType::Png;
  png.Dpi = 100;
  png.Area = TExportArea::AllElements;
  Prompts.ExportAnswer = png;
  const QString file = files.filePath("bild.png");
  Prompts.FileNames = {file};
  Command(window, TCommandId::Export).trigger();
  ASSERT_EQ(Prompts.ExportSubjects.size(), 1u);
  // The square is not selected, so the export dialog is told there is no selection.
  EXPECT_FALSE(Prompts.ExportSubjects[0].HasSelection);
  EXPECT_EQ(Prompts.FileFilters.last(), "PNG-Files (*.PNG)");
  // On the first export the file dialog starts from the bare document name. The folder of the
  // written file is then remembered in Export_Verz, with a trailing slash.
  EXPECT_EQ(Prompts.FileStarts.last(), "Schaltplan");
  const QImage written(file);
  // 28 x 28 mm at 100 dpi.
  EXPECT_EQ(written.size(), QSize(110, 110));
  EXPECT_EQ(window.Settings().General.Export_Verz, files.path() + '/');
  // Told stays empty: a successful export shows no message.
  EXPECT_TRUE(Prompts.Told.isEmpty());

  // The dialog opens with the last choice, the file dialog in the last folder.
  Prompts.ExportAnswer.reset();
  // The export dialog is cancelled this time but still opened with the settings chosen last. The
  // file dialog is never reached, so FileStarts still holds one entry.
  Command(window, TCommandId::Export).trigger();
  ASSERT_EQ(Prompts.ExportStarts.size(), 2u);
  EXPECT_EQ(Prompts.ExportStarts[1], png);
  EXPECT_EQ(Prompts.FileStarts.size(), 1) << "cancelled in the export dialog";

  Prompts.ExportAnswer = png;
  // The folder "fehlt" does not exist, so writing fails. One message names the file, and
  // Export_Verz keeps the folder of the last successful export.
  Prompts.FileNames = {files.filePath("fehlt/bild.png")};
  Command(window, TCommandId::Export).trigger();
  // The start name now carries the remembered export folder in front of the document name.
  EXPECT_EQ(Prompts.FileStarts.last(), files.filePath("Schaltplan"));
  ASSERT_EQ(Prompts.Told.size(), 1) << "the folder is missing";
  EXPECT_TRUE(Prompts.Told[0].contains("bild.png"));
  EXPECT_EQ(window.Settings().General.Export_Verz, files.path() + '/');
}
} // namespace
