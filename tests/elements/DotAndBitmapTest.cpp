// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementTestSupport.h"
#include "RecordBuilder.h"

#include "BmpFile.h"
#include "ElementListStream.h"
#include "Loetpunkt.h"
#include "PixelBitmap.h"
#include "ZlibStream.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

namespace {
using DotsAndBitmaps = ElementTest;

// A test picture: red left half, blue right half.
QImage TwoTone(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::blue);
  // With an odd width the red half gets the smaller share, w / 2 columns.
  QPainter(&image).fillRect(0, 0, w / 2, h, Qt::red);
  return image;
}

// Encodes the image as JPEG at quality 95 into a byte array through an in-memory buffer.
QByteArray Jpeg(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", 95);
  return bytes;
}

// Offsets 38 and 42 are the horizontal and vertical resolution fields of a BMP with a 14-byte file
// header and a 40-byte info header; 11811 pixels per metre is about 300 dpi.
QByteArray BmpWithResolution(int w, int h, int32_t pelsPerMetre) {
  QByteArray bmp = EncodeBmp(TwoTone(w, h));
  qToLittleEndian<int32_t>(pelsPerMetre, bmp.data() + 38);
  qToLittleEndian<int32_t>(pelsPerMetre, bmp.data() + 42);
  return bmp;
}

// Reads one element, kind byte first, under the given file version.
TElementPtr ReadOne(const QByteArray& bytes, int version) {
  TFileVersionScope scope(version);
  TStreamReader stream(bytes);
  return ReadElement(stream, {});
}

// Writes one element as the file does: its kind byte, then the 23-byte common record, then its own
// data.
QByteArray Written(const TElement& element) {
  TStreamWriter out;
  WriteElement(out, element);
  return out.Data();
}

// The dot keeps a radius of 6 units: scaling by 2 moves the centre to (200, 200), yet the bounds
// stay 194 to 206. At zoom 2 that is 12 pixels around device (400, 400), so 10 pixels out is black
// and 15 is white.
TEST_F(DotsAndBitmaps, DotIsABlackDiscThatKeepsItsRadius) {
  TLoetpunkt dot;
  EXPECT_TRUE(dot.NoPen);
  EXPECT_FALSE(dot.NoFill);
  EXPECT_EQ(dot.FillColor, clBlack);
  dot.Centre = {100, 100};
  dot.ScaleAbout({0, 0}, 2, 2);
  EXPECT_EQ(dot.Centre, (TFloatPoint{200, 200}));
  EXPECT_EQ(dot.GetBounds(), (TFloatRect{194, 194, 206, 206}));

  // (204, 197) lies within snapping reach of the centre and is pulled onto it.
  TFloatPoint near{204, 197};
  EXPECT_TRUE(dot.SnapToPoint(near));
  EXPECT_EQ(near, dot.Centre);

  const QByteArray bytes = Written(dot);
  // Kind byte, common record and 8 bytes of dot data.
  EXPECT_EQ(bytes.size(), 1 + 23 + 8);
  EXPECT_EQ(Written(*ReadOne(bytes, 70)), bytes);

  QImage image(500, 500, QImage::Format_RGB32);
  image.fill(Qt::white);
  View().ZoomX = View().ZoomY = 2; // the centre is at device (400, 400), the radius 12 pixels
  {
    QPainter painter(&image);
    dot.Draw(painter);
  }
  EXPECT_EQ(image.pixel(400, 400), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(410, 400), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(415, 400), qRgb(255, 255, 255));
}

// Name is the file name written; Width and Height are the expected size in drawing units.
struct TSizeCase {
  const char* Name;
  QByteArray Bytes;
  float Width, Height;
};

// Pixels divided by dots per inch, times 254, give the size: 300 px at 300 dpi gives 254, 72 px
// with no stored resolution is read at 72 dpi, and the JPEG at 100 dpi. Points[2] is the corner
// opposite the insertion point (10, 20), and each load must take a new PictureID.
TEST_F(DotsAndBitmaps, LoadedPicturesAreSizedByTheirResolution) {
  QTemporaryDir dir;
  const TSizeCase cases[] = {
      {"a.bmp", BmpWithResolution(300, 150, 11811), 254, 127}, // 300 dpi
      {"b.BMP", BmpWithResolution(72, 36, 0), 254, 127},       // no resolution: 72 dpi
      {"c.jpg", Jpeg(TwoTone(100, 100)), 254, 254},            // JPEG: 100 dpi
  };
  for (const TSizeCase& c : cases) {
    const QString path = dir.filePath(c.Name);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.Bytes);
    file.close();
    TPixelBitmap bitmap;
    const int32_t oldId = bitmap.PictureID;
    ASSERT_TRUE(bitmap.LoadFromFile(path, {10, 20})) << c.Name;
    EXPECT_NEAR(bitmap.Points[2].X - 10, c.Width, 0.01) << c.Name;
    EXPECT_NEAR(bitmap.Points[2].Y - 20, c.Height, 0.01) << c.Name;
    EXPECT_NE(bitmap.PictureID, oldId);
  }
  // Unreadable bytes and a file that does not exist both make LoadFromFile return false.
  const QString junk = dir.filePath("junk.jpg");
  QFile file(junk);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("this is no picture");
  file.close();
  TPixelBitmap bitmap;
  EXPECT_FALSE(bitmap.LoadFromFile(junk, {0, 0}));
  EXPECT_FALSE(bitmap.LoadFromFile(dir.filePath("fehlt.bmp"), {0, 0}));
}

// sizes is indexed by the bool, so sizes[true] is the compressed record. Each record must read
// back to the same picture and id, then write out exactly as read even after the setting is
// flipped.
TEST_F(DotsAndBitmaps, PictureRoundTripAtBothCompressionLevels) {
  qsizetype sizes[2] = {};
  for (bool compress : {true, false}) {
    BitmapOptions().Compress = compress;
    TPixelBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromImage(TwoTone(64, 32)));
    const QByteArray bytes = Written(bitmap);
    sizes[compress] = bytes.size();
    const TElementPtr read = ReadOne(bytes, 70);
    const auto& copy = static_cast<const TPixelBitmap&>(*read);
    EXPECT_TRUE(copy.Picture.SameAs(bitmap.Picture));
    EXPECT_EQ(copy.PictureID, bitmap.PictureID);
    EXPECT_EQ(copy.Picture.Image().pixel(5, 5), qRgb(255, 0, 0));
    // The picture goes back as it came, whatever the setting is now.
    BitmapOptions().Compress = !compress;
    EXPECT_EQ(Written(copy), bytes);
  }
  BitmapOptions().Compress = true;
  EXPECT_GT(sizes[false], sizes[true]) << "level 0 stores the picture uncompressed";
  TPixelBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromImage(TwoTone(64, 32)));

  // Undo snapshots leave the picture out but keep corners and id.
  View().SnapshotMode = true;
  const QByteArray snapshot = Written(bitmap);
  EXPECT_EQ(snapshot.size(), 1 + 23 + 32 + 4);
  const TElementPtr read = ReadOne(snapshot, 70);
  EXPECT_EQ(static_cast<const TPixelBitmap&>(*read).PictureID, bitmap.PictureID);
}

// Version 65 stores a flag of 1, a length and JPEG bytes; 60 a flag of 0 and a BMP whose header
// gives its size; 50 only two corners before the BMP. The dot record after it shows the reader
// stopped exactly at the picture's end.
TEST_F(DotsAndBitmaps, OlderRecordsReadTheirPictureForms) {
  const QByteArray bmp = EncodeBmp(TwoTone(8, 4));
  const QByteArray jpeg = Jpeg(TwoTone(16, 16));
  const QByteArray corners =
      RecordBuilder().F32(0).F32(0).F32(80).F32(0).F32(80).F32(40).F32(0).F32(40).Bytes();
  TLoetpunkt after;
  after.Centre = {7, 7};
  const QByteArray next = Written(after);
  struct TCase {
    int Version;
    QByteArray Record;
    int PictureWidth;
  };
  const TCase cases[] = {
      {65, RecordBuilder().Common().Raw(corners).U8(1).I32(int32_t(jpeg.size())).Raw(jpeg).Bytes(),
       16},
      {60, RecordBuilder().Common().Raw(corners).U8(0).Raw(bmp).Bytes(), 8},
      {50, RecordBuilder().Common().F32(0.4f).F32(0).F32(80.5f).F32(40).Raw(bmp).Bytes(), 8},
  };
  for (const TCase& c : cases) {
    TFileVersionScope scope(c.Version);
    const QByteArray list =
        RecordBuilder().I32(1).U8(ekPixelBitmap).Raw(c.Record).Raw(next).Bytes();
    TStreamReader stream(list);
    TElementList elements;
    ReadElementList(stream, elements, {});
    ASSERT_EQ(elements.size(), 2u) << c.Version;
    EXPECT_TRUE(stream.AtEnd()) << c.Version;
    const auto& bitmap = static_cast<const TPixelBitmap&>(*elements[0]);
    EXPECT_EQ(bitmap.Picture.Image().width(), c.PictureWidth) << c.Version;
    // Version 50 stored 80.5, yet every version must give the far corner (80, 40).
    EXPECT_EQ(bitmap.Points[2], (TFloatPoint{80, 40})) << c.Version;
    EXPECT_EQ(static_cast<const TLoetpunkt&>(*elements[1]).Centre, after.Centre) << c.Version;
  }
}

TEST_F(DotsAndBitmaps, PictureDataWhoseEndCannotBeFoundEndsTheRead) {
  TPixelBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromImage(TwoTone(16, 16)));
  const QByteArray good = Written(bitmap);
  // zlibAt is the offset past the kind byte, the common record and the 32 bytes of corners, where
  // the picture data starts.
  const qsizetype zlibAt = 1 + 23 + 32;
  const QByteArray head = good.left(zlibAt);
  struct TCase {
    const char* What;
    QByteArray Bytes;
    int Version;
  };
  const TCase cases[] = {
      {"zlib stream damaged", head + QByteArray(20, 'x') + RecordBuilder().I32(1).Bytes(), 70},
      {"zlib stream cut short", good.left(zlibAt + 10), 70},
      {"JPEG longer than the data", head + RecordBuilder().U8(1).I32(1 << 30).Bytes(), 65},
      {"BMP claims more than the data",
       head + RecordBuilder().U8(0).Raw(EncodeBmp(TwoTone(4, 4)).left(20)).Bytes(), 60},
  };
  // In each case the end of the picture cannot be found, so the read throws instead of going on.
  for (const TCase& c : cases)
    EXPECT_THROW(ReadOne(c.Bytes, c.Version), TReadError) << c.What;
}

// Here the picture's extent is known but its contents cannot be decoded. The read goes on to the
// next element and counts one kept picture; the record writes back unchanged and draws a
// placeholder.
TEST_F(DotsAndBitmaps, PicturesThatCannotBeShownAreKeptAsStored) {
  TPixelBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromImage(TwoTone(16, 16)));
  const QByteArray good = Written(bitmap);
  const qsizetype zlibAt = 1 + 23 + 32;
  // Compresses, at level 1, a 32-bit length followed by the BMP bytes; the length need not match
  // them.
  auto framed = [](int32_t length, const QByteArray& bmp) {
    return ZlibCompress(RecordBuilder().I32(length).Raw(bmp).Bytes(), 1);
  };
  QByteArray hugeBmp = EncodeBmp(TwoTone(4, 4));
  // Offsets 18 and 22 hold the BMP width and height.
  qToLittleEndian<int32_t>(1 << 20, hugeBmp.data() + 18); // 2^40 pixels claimed
  qToLittleEndian<int32_t>(1 << 20, hugeBmp.data() + 22);
  QByteArray brokenHeader = EncodeBmp(TwoTone(4, 4));
  // Offset 14 holds the size of the info header.
  qToLittleEndian<uint32_t>(7, brokenHeader.data() + 14); // no BMP header has 7 bytes
  const QByteArray head = good.left(zlibAt);
  const QByteArray id = RecordBuilder().I32(1).Bytes();
  struct TCase {
    const char* What;
    QByteArray Picture; // what follows the corners
    int Version;
  };
  const TCase cases[] = {
      {"length beyond the data", framed(1 << 30, EncodeBmp(TwoTone(16, 16))) + id, 70},
      {"absurd picture size", framed(int32_t(hugeBmp.size()), hugeBmp) + id, 70},
      {"not a BMP", framed(10, "0123456789") + id, 70},
      {"JPEG garbage", RecordBuilder().U8(1).I32(5).Raw("abcde").Bytes(), 65},
      {"BMP of an unknown form", RecordBuilder().U8(0).Raw(brokenHeader).Bytes(), 60},
  };
  TLoetpunkt after;
  after.Centre = {7, 7};
  for (const TCase& c : cases) {
    TFileVersionScope scope(c.Version);
    const QByteArray list =
        RecordBuilder().I32(1).Raw(head).Raw(c.Picture).Raw(Written(after)).Bytes();
    TStreamReader stream(list);
    TElementList elements;
    ReadElementList(stream, elements, {});
    ASSERT_EQ(elements.size(), 2u) << c.What;
    EXPECT_TRUE(stream.AtEnd()) << c.What;
    EXPECT_EQ(stream.Notes.PicturesKept, 1) << c.What;
    const auto& kept = static_cast<const TPixelBitmap&>(*elements[0]);
    EXPECT_FALSE(kept.Picture.CanShow()) << c.What;
    EXPECT_TRUE(kept.Picture.Image().isNull()) << c.What;
    // Written back unchanged: in a current record, exactly as read.
    TFileVersionScope current(70);
    const QByteArray written = Written(kept);
    // Only a version 70 record has the written framing, so only then are the bytes compared
    // directly; the others are checked by a second round trip.
    if (c.Version == 70) {
      EXPECT_EQ(written, head + c.Picture) << c.What;
    }
    const TElementPtr again = ReadOne(written, 70);
    EXPECT_EQ(Written(*again), written) << c.What;
    // Drawn as a framed placeholder: a frame with its diagonals on grey.
    View().ZoomX = View().ZoomY = 4;
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      kept.Draw(painter);
    }
    // At zoom 4 the test expects grey inside the box and black at (32, 32) on a diagonal.
    EXPECT_EQ(image.pixel(10, 30), qRgb(224, 224, 224)) << c.What;
    EXPECT_EQ(image.pixel(32, 32), qRgb(0, 0, 0)) << c.What;
  }
}

TEST_F(DotsAndBitmaps, DrawsThePictureInItsBoxMirroredOrHatched) {
  TPixelBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromImage(TwoTone(20, 10)));
  bitmap.MoveBy({10, 10}); // box (10,10)-(30,20) at zoom 1
  View().ZoomX = View().ZoomY = 4;
  auto render = [&] {
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    bitmap.Draw(painter);
    return image;
  };
  // The 20 by 10 picture at (10, 10) covers device (40, 40) to (120, 80) at zoom 4, so x = 50 is
  // red, x = 110 blue and x = 20 outside.
  QImage image = render();
  EXPECT_EQ(image.pixel(50, 60), qRgb(255, 0, 0));     // left half red
  EXPECT_EQ(image.pixel(110, 60), qRgb(0, 0, 255));    // right half blue
  EXPECT_EQ(image.pixel(20, 60), qRgb(255, 255, 255)); // outside the box

  // Mirroring about x = 20 swaps the halves, so device x = 50 turns blue.
  bitmap.MirrorHorizontal({20, 15});
  image = render();
  EXPECT_EQ(image.pixel(50, 60), qRgb(0, 0, 255)) << "a mirrored box mirrors the picture";

  // A turned box maps the picture onto it; at a size beyond the work limit a hatched box
  // stands in for it.
  bitmap.RotateAbout({20, 15}, 0.3);
  EXPECT_TRUE(bitmap.IsRotatedOrSkewed());
  EXPECT_FALSE(bitmap.IsTooLargeToMap());
  image = render();
  int red = 0, blue = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      red += image.pixel(x, y) == qRgb(255, 0, 0);
      blue += image.pixel(x, y) == qRgb(0, 0, 255);
    }
  EXPECT_GT(red, 1000) << "the turned picture still shows";
  EXPECT_GT(blue, 1000);

  // Turned, scaled by 20 and drawn at zoom 30, the 200 by 100 picture passes the work limit.
  TPixelBitmap large;
  ASSERT_TRUE(large.LoadFromImage(TwoTone(200, 100)));
  large.RotateAbout({0, 0}, 0.3);
  large.ScaleAbout({0, 0}, 20, 20);
  View().ZoomX = View().ZoomY = 30;
  EXPECT_TRUE(large.IsTooLargeToMap());
}
} // namespace
