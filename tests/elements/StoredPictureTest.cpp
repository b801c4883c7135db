// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementTestSupport.h"
#include "PictureSupport.h"
#include "RecordBuilder.h"

#include "BmpFile.h"
#include "DeflateScan.h"
#include "ElementListStream.h"
#include "PixelBitmap.h"
#include "StoredPicture.h"
#include "ZlibStream.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QtEndian>

namespace {
using StoredPictures = ElementTest;

// Encodes through Qt's BMP writer into memory. The write's result is not checked, so if encoding
// fails the result is an empty array.
QByteArray Bmp(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, "BMP").write(image);
  return bytes;
}

// A picture with a different colour in every pixel.
QImage Colourful(int w, int h) {
  // Each channel is a simple product taken mod 256; for example, pixel (2, 3) gets red 74, green
  // 159 and blue 42.
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y * 7) % 256));
  return image;
}

// Each input is compressed at every level from 0 to 9. The inputs are empty, repetitive text, 3
// MiB of zeros, incompressible random bytes and a BMP. The scan gets the stream followed by five
// extra bytes. It must report Consumed as the stream's own size and Unpacked as the input size, so
// it has to stop at the stream's end and not at the buffer's end.
TEST_F(StoredPictures, TheScanFindsTheEndAndSizeOfEveryStream) {
  QByteArray random(70000, '\0');
  // A fixed seed keeps the random input identical on every run.
  QRandomGenerator generator(7);
  for (char& c : random)
    c = char(generator.bounded(256));
  const QByteArray inputs[] = {
      {},
      QByteArray("a short text, a short text, a short text"),
      QByteArray(3 << 20, '\0'),
      random,
      Bmp(Colourful(300, 200)),
  };
  for (const QByteArray& input : inputs) {
    for (int level = 0; level <= 9; ++level) {
      const QByteArray stream = ZlibCompress(input, level);
      const TZlibScan scan = ScanZlibStream((stream + "after").constData(), stream.size() + 5);
      ASSERT_TRUE(scan.Ok()) << scan.Error.toStdString() << " level " << level;
      EXPECT_EQ(scan.Consumed, stream.size()) << level;
      EXPECT_EQ(scan.Unpacked, input.size()) << level;
      // Every stream cut short is found out.
      for (qsizetype cut : {qsizetype(0), qsizetype(1), stream.size() / 2, stream.size() - 1})
        EXPECT_FALSE(ScanZlibStream(stream.constData(), cut).Ok()) << level << " cut " << cut;
    }
  }
  // Unpacked must be 2^30 + 4, the gigabyte of zeros plus the four bytes of "head", while the
  // packed stream stays under 1,100,000 bytes.
  const QByteArray bomb = ZerosStream("head", qint64(1) << 30);
  const TZlibScan scan = ScanZlibStream(bomb.constData(), bomb.size());
  ASSERT_TRUE(scan.Ok()) << scan.Error.toStdString();
  EXPECT_EQ(scan.Unpacked, (qint64(1) << 30) + 4);
  EXPECT_LT(bomb.size(), 1100000);
  // An empty buffer, a single byte and two short byte strings must all be rejected.
  for (const char* junk : {"", "x", "\x78\x9c\xff\xff\xff", "\x78\xbb\x00\x00\x00\x00"})
    EXPECT_FALSE(ScanZlibStream(junk, qsizetype(strlen(junk))).Ok()) << junk;
}

// Each pixel format Qt can write as BMP goes through FromBmp and is checked pixel by pixel against
// DecodeBmp. Only red, green and blue are compared, so alpha in the ARGB form plays no part.
TEST_F(StoredPictures, EveryPlainBmpFormIsDecodedAsQtDecodesIt) {
  const QImage source = Colourful(37, 23);
  const QImage forms[] = {
      source,
      source.convertToFormat(QImage::Format_Indexed8),
      source.convertToFormat(QImage::Format_Mono),
      source.convertToFormat(QImage::Format_ARGB32),
      source.convertToFormat(QImage::Format_RGB16),
  };
  for (const QImage& form : forms) {
    const QByteArray bmp = Bmp(form);
    const TStoredPicture picture = TStoredPicture::FromBmp(bmp, 1);
    ASSERT_TRUE(picture.CanShow()) << form.format();
    EXPECT_EQ(picture.Pixels(), QSize(37, 23));
    const QImage expected = DecodeBmp(bmp).convertToFormat(QImage::Format_RGB32);
    const QImage decoded = picture.Image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(decoded.size(), expected.size()) << form.format();
    for (int y = 0; y < 23; ++y)
      for (int x = 0; x < 37; ++x)
        ASSERT_EQ(qRgb(qRed(decoded.pixel(x, y)), qGreen(decoded.pixel(x, y)),
                       qBlue(decoded.pixel(x, y))),
                  qRgb(qRed(expected.pixel(x, y)), qGreen(expected.pixel(x, y)),
                       qBlue(expected.pixel(x, y))))
            << form.format() << " at " << x << "," << y;
  }
}

// Going from 64 x 48 to 16 x 12 makes each output pixel cover 4 x 4 source pixels. Pixel (1, 2)
// covers source columns 4 to 7 and rows 8 to 11, and its red is their integer mean.
TEST_F(StoredPictures, APictureIsDecodedAtTheSizeItIsDrawn) {
  const QImage source = Colourful(64, 48);
  const TStoredPicture picture = TStoredPicture::FromBmp(EncodeBmp(source), 1);
  // Each pixel of a picture halved twice is the mean of the 4 x 4 it covers.
  const QImage quarter = picture.Image({16, 12});
  ASSERT_EQ(quarter.size(), QSize(16, 12));
  int red = 0;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      red += qRed(source.pixel(4 + x, 8 + y));
  EXPECT_EQ(qRed(quarter.pixel(1, 2)), red / 16);
  // A size between two halvings gets the larger picture; one larger than the picture, all.
  EXPECT_EQ(picture.Image({17, 12}).size(), QSize(32, 24));
  EXPECT_EQ(picture.Image({1000, 1000}).size(), QSize(64, 48));

  // Drawn small, a large picture costs memory for what is drawn only.
  TPixelBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromImage(Colourful(2000, 1500)));
  // At zoom 0.05 the 2000 x 1500 picture covers 100 x 75 device pixels. The added decoded bytes
  // must stay within a bound near that size, far below the full picture, yet still be more than
  // zero.
  View().ZoomX = View().ZoomY = 0.05; // 100 x 75 pixels on the device
  QImage device(200, 200, QImage::Format_RGB32);
  QPainter painter(&device);
  const qint64 before = DecodedPictureBytes();
  bitmap.Draw(painter);
  EXPECT_LE(DecodedPictureBytes() - before, 125 * 94 * 4);
  EXPECT_GT(DecodedPictureBytes(), before);
}

TEST_F(StoredPictures, PicturesOverTheLimitsAreKeptAndNotUnpacked) {
  struct TCase {
    const char* What;
    int Width, Height;
    bool Shown;
  };
  const TCase cases[] = {
      {"a large picture", 4000, 3000, true},
      {"a picture of a gigabyte", 18919, 18919, false},
  };
  // Whether shown or not, Stream() must return the packed bytes unchanged, so a picture that is
  // not unpacked is still written back intact.
  for (const TCase& c : cases) {
    const QByteArray stream = BlackPictureStream(c.Width, c.Height);
    const TZlibScan scan = ScanZlibStream(stream.constData(), stream.size());
    ASSERT_TRUE(scan.Ok());
    const TStoredPicture picture = TStoredPicture::FromStream(stream, scan.Unpacked);
    EXPECT_EQ(picture.CanShow(), c.Shown) << c.What;
    EXPECT_EQ(picture.Stream(), stream) << c.What;
    if (c.Shown) {
      EXPECT_EQ(picture.Pixels(), QSize(c.Width, c.Height)) << c.What;
    }
  }
  // The pictures of one document together: the one that would go beyond the limit is kept
  // unshown, the others are shown.
  const QByteArray big = BlackPictureStream(8192, 8192); // 192 MiB each
  // Last index 2 means three elements follow. Each is a picture record: its kind byte, common
  // fields, eight floats, the 8192 x 8192 stream and an I32.
  QByteArray list = RecordBuilder().I32(2).Bytes();
  const QByteArray head = RecordBuilder()
                              .U8(ekPixelBitmap)
                              .Common()
                              .F32(0)
                              .F32(0)
                              .F32(10)
                              .F32(0)
                              .F32(10)
                              .F32(10)
                              .F32(0)
                              .F32(10)
                              .Bytes();
  for (int i = 0; i < 3; ++i)
    list += head + big + RecordBuilder().I32(i).Bytes();
  TStreamReader stream(list);
  TElementList elements;
  ReadElementList(stream, elements, {});
  // All three elements are read, but only the third is left unshown and counted once in
  // Notes.PicturesKept; the first is not checked.
  ASSERT_EQ(elements.size(), 3u);
  EXPECT_EQ(stream.Notes.PicturesKept, 1);
  EXPECT_TRUE(static_cast<const TPixelBitmap&>(*elements[1]).Picture.CanShow());
  EXPECT_FALSE(static_cast<const TPixelBitmap&>(*elements[2]).Picture.CanShow());
}

// The JPEG, saved at quality 95, must come back with DpiX 100 and the exact pixels DecodeJpeg
// gives.
TEST_F(StoredPictures, OldJpegPicturesBecomeBmpRowByRow) {
  const QImage source = Colourful(40, 30);
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(source.save(&buffer, "JPG", 95));
  const TStoredPicture picture = TStoredPicture::FromJpeg(jpeg, 1);
  ASSERT_TRUE(picture.CanShow());
  EXPECT_EQ(picture.DpiX(), 100);
  const QImage expected = DecodeJpeg(jpeg).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(picture.Image().convertToFormat(QImage::Format_RGB32), expected);

  // A JPEG that cannot be read is kept as it is in the frame where the BMP would be.
  const TStoredPicture kept = TStoredPicture::FromJpeg("not a JPEG", 1);
  EXPECT_FALSE(kept.CanShow());
  // The kept stream has no length prefix of the kind qUncompress reads first, so 1000 is put in
  // front as the expected unpacked size.
  QByteArray sized(4, '\0');
  qToBigEndian<quint32>(1000, sized.data()); // what qUncompress expects before the stream
  const QByteArray frame = qUncompress(sized + kept.Stream());
  TStreamReader inner(frame);
  // The frame holds an I32 length of 10 followed by the ten original bytes.
  EXPECT_EQ(inner.ReadI32(), 10);
  EXPECT_EQ(inner.ReadChars(10), QStringLiteral("not a JPEG"));
}
} // namespace
