// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileCommandsSupport.h"

#include "PixelBitmap.h"

#include <QImage>

namespace {
using PictureImport = FileCommandsTest;

// A picture of 300 x 150 pixels at 300 dots per inch: 25.4 x 12.7 mm on the page.
QString WritePicture(const QTemporaryDir& dir) {
  QImage image(300, 150, QImage::Format_RGB32);
  image.fill(Qt::red);
  image.setDotsPerMeterX(11811);
  image.setDotsPerMeterY(11811);
  const QString path = dir.filePath("Foto.BMP");
  EXPECT_TRUE(image.save(path, "BMP"));
  return path;
}

TEST_F(PictureImport, PutsThePictureAtTheVisibleCornerOnTheGridSelected) {
  QTemporaryDir files;
  const QString picture = WritePicture(files);
  TForm1& window = StartWith();
  EditorSettings().GridSnap = true;
  Page().SetZoom(1);
  Page().SetScrollPosition({203, 98});
  ASSERT_EQ(Page().ScrollPosition(), QPoint(203, 98));
  FilePrompts.FileNames = {picture};
  Run(TCommandId::ImportPicture);

  EXPECT_EQ(FilePrompts.FileFilters, QStringList{"Bitmaps (*.BMP *.JPG *.JPEG *.PNG *.GIF)"});
  const TElementList& elements = Page().Page().Elements;
  ASSERT_EQ(elements.size(), 1u);
  auto* bitmap = dynamic_cast<TPixelBitmap*>(elements[0].get());
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Points[0].X, 200);
  EXPECT_EQ(bitmap->Points[0].Y, 100);
  EXPECT_NEAR(bitmap->Points[2].X, 454, 0.01);
  EXPECT_NEAR(bitmap->Points[2].Y, 227, 0.01);
  EXPECT_TRUE(bitmap->Selected);
  EXPECT_FALSE(bitmap->FormSheet);
  EXPECT_TRUE(Page().SizeHandlesVisible());
  EXPECT_TRUE(Doc().Modified);
  EXPECT_EQ(window.Settings().General.Bitmap_Verz, files.path() + "/");

  // On the form-sheet layer the picture becomes part of the form sheet; what was selected
  // before is not any more.
  Page().SetEditLayer(1);
  FilePrompts.FileNames = {picture};
  Run(TCommandId::ImportPicture);
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_TRUE(elements[1]->FormSheet);
  EXPECT_TRUE(elements[1]->Selected);
  EXPECT_FALSE(elements[0]->Selected);
}

TEST_F(PictureImport, AFileThatIsNoPictureAddsNothing) {
  QTemporaryDir files;
  const QString junk = files.filePath("kaputt.jpg");
  {
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xff\xd8\xff\xe0 not really a JPEG");
  }
  TForm1& window = StartWith({}, 1);
  FilePrompts.FileNames = {junk};
  Run(TCommandId::ImportPicture);
  EXPECT_TRUE(Page().Page().Elements.empty());
  EXPECT_EQ(FilePrompts.Told, QStringList{"Error while loading the bitmap."});
  EXPECT_FALSE(Window->Files().DocumentChanged());
  // The folder is remembered all the same: the user looks there for the right file next.
  EXPECT_EQ(window.Settings().General.Bitmap_Verz, files.path() + "/");

  // Cancelling the dialog changes nothing.
  FilePrompts.Told.clear();
  Run(TCommandId::ImportPicture);
  EXPECT_TRUE(FilePrompts.Told.isEmpty());
}
} // namespace
