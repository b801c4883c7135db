// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelBitmap.h"

#include "BmpFile.h"
#include "DefaultStyles.h"
#include "DeflateScan.h"
#include "FileVersion.h"
#include "NativeNames.h"
#include "SVG.h"
#include "Stream.h"
#include "ViewState.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QRandomGenerator>
#include <QtEndian>
#include <cmath>
#include <numbers>

namespace {
// JPEG files are placed as if scanned at this resolution. A box side is pixels * 254 / dpi units,
// so a 1000-pixel-wide JPEG becomes 1000 * 254 / 100 = 2540 units wide.
constexpr int JpegDpi = 100;

// Radians to degrees, for comparing the box's angles with whole multiples of 180.
double Degrees(double radians) {
  return radians * 180 / std::numbers::pi;
}

// The angle is rounded to the nearest whole degree first, so 179.6 counts as 180 and small float
// noise is ignored. A negative multiple such as -180 also leaves a remainder of 0.
bool IsMultipleOf180(double degrees) {
  const long whole = std::lround(degrees);
  return whole % 180 == 0;
}
} // namespace

// One shared instance, created on the first call. A change to it applies to every later SetBmp and
// ReadFromStream.
TBitmapOptions& BitmapOptions() {
  static TBitmapOptions options;
  return options;
}

// Four default corners are set until a picture is loaded or read. The ID is random from the start.
TPixelBitmap::TPixelBitmap() : TPointListElement(ekPixelBitmap), PictureID(NewPictureID()) {
  Points.resize(4);
}

int32_t TPixelBitmap::NewPictureID() {
  // Values run from 0 to 999999998. Nothing here checks them against the IDs of other pictures.
  return static_cast<int32_t>(QRandomGenerator::global()->bounded(999999999));
}

// The candidate is built apart, so a failed call leaves the current picture untouched.
bool TPixelBitmap::SetBmp(const QByteArray& bmp) {
  TStoredPicture picture = TStoredPicture::FromBmp(bmp, BitmapOptions().Level());
  if (!picture.CanShow()) return false;
  Picture = std::move(picture);
  return true;
}

// QFileInfo reports 0 for a missing file, which passes this check and then fails in
// ReadNativeFile. The second size check covers a file that grew after it was measured.
bool TPixelBitmap::LoadFromFile(const QString& path, TFloatPoint topLeft) {
  // A picture file larger than any picture Velto keeps is refused before it is read.
  if (QFileInfo(path).size() > PictureFileMaxBytes) return false;
  QByteArray bytes;
  if (!ReadNativeFile(path, bytes) || bytes.size() > PictureFileMaxBytes) return false;
  int dpiX = JpegDpi, dpiY = JpegDpi;
  QByteArray bmp;
  // The extension is compared without case. Every other extension is tried as a JPEG.
  if (QFileInfo(path).suffix().toUpper() == u"BMP") {
    TBmpInfo info;
    if (!ParseBmpInfo(bytes, info)) return false;
    dpiX = info.DpiX;
    dpiY = info.DpiY;
    bmp = bytes;
  } else {
    // A JPEG is decoded and encoded again as BMP at JpegDpi, so each picture is held as BMP bytes
    // from here on.
    const QImage jpeg = DecodeJpeg(bytes);
    if (jpeg.isNull()) return false;
    bmp = EncodeBmp(jpeg, JpegDpi, JpegDpi);
  }
  if (!SetBmp(bmp)) return false;
  // The box is sized by the picture's own resolution. For example, 800 pixels at 96 dpi give 800 *
  // 254 / 96, about 2116.7 units.
  const float w = static_cast<float>(Picture.Pixels().width() * 254.0 / dpiX);
  const float h = static_cast<float>(Picture.Pixels().height() * 254.0 / dpiY);
  Points = {topLeft,
            {topLeft.X + w, topLeft.Y},
            {topLeft.X + w, topLeft.Y + h},
            {topLeft.X, topLeft.Y + h}};
  // New content gets a new ID, even when this element already had one.
  PictureID = NewPictureID();
  return true;
}

bool TPixelBitmap::LoadFromImage(const QImage& image) {
  // The pixel count is multiplied in 64 bits, so a large width times a large height cannot
  // overflow int before the limit is checked.
  if (image.isNull() || qint64(image.width()) * image.height() > MaxPicturePixels) return false;
  // 254 dpi makes each pixel exactly one unit under the 254 / dpi rule, which matches the box
  // below.
  if (!SetBmp(EncodeBmp(image, 254, 254))) return false;
  const float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
  Points = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  PictureID = NewPictureID();
  return true;
}

// The whole box is the hit region, filled or not. The wide flag makes no difference.
TDeviceRegion TPixelBitmap::GetRegion(bool) const {
  TDeviceRegion region;
  region.AddPolygon(DevicePoints());
  return region;
}

// The bounds grow by the hit tolerance in page units before conversion, so the rectangle covers
// everything a click may hit.
QRect TPixelBitmap::GetScreenRect() const {
  const TFloatRect b = GetBounds();
  const float grow = static_cast<float>(View().HitTolerance(true));
  return View().ToDeviceRect({b.Left - grow, b.Top - grow, b.Right + grow, b.Bottom + grow});
}

// The rotation is the angle of the top edge from 0 to 1. The skew compares the left side (3 to 0)
// with the bottom side (3 to 2). Sides at right angles differ by ±90, so subtracting 90 leaves a
// multiple of 180, also for a mirrored box.
bool TPixelBitmap::IsRotatedOrSkewed() const {
  const double rotation = Degrees(Angle(Points[0], Points[1]));
  const double skew =
      Degrees(Angle(Points[3], Points[0])) - Degrees(Angle(Points[3], Points[2])) - 90;
  return !IsMultipleOf180(rotation) || !IsMultipleOf180(skew);
}

// The work estimate multiplies pixels by side length and zoom on each axis. For example, a 1000 ×
// 1000 picture in a 2540-unit box at zoom 0.1 gives (1000 * 2540 * 0.1)² / 1e6 = 64516, far below
// the limit of 18e6.
bool TPixelBitmap::IsTooLargeToMap() const {
  const double top = RoundUnit(Distance(Points[0], Points[1]));
  const double side = RoundUnit(Distance(Points[0], Points[3]));
  const QSize pixels = Picture.Pixels();
  const double work =
      (pixels.width() * top * View().ZoomX) * (pixels.height() * side * View().ZoomY) / 1e6;
  return work > 18e6;
}

// Drawing happens in device pixels with the painter's transform cleared. Every path out of this
// method restores the painter and calls RestoreMapping.
void TPixelBitmap::Draw(QPainter& canvas) const {
  if (!Visible) return;
  canvas.save();
  canvas.resetTransform();
  const QPolygon box = DevicePoints();
  // On an inverting canvas (a drag preview) only a dotted outline is drawn, never the picture.
  if (IsInvertingCanvas(canvas)) {
    QPen dotted(ToQColor(SelectionColors().Outline), 0, Qt::DotLine);
    canvas.setPen(dotted);
    canvas.setBrush(Qt::NoBrush);
    canvas.drawPolygon(box);
  } else if (!Picture.CanShow()) {
    DrawPlaceholder(canvas, box);
  } else if (IsRotatedOrSkewed() && IsTooLargeToMap()) {
    canvas.setPen(QPen(ToQColor(DrawPenColor()), 0));
    canvas.setBrush(
        QBrush(ToQColor(Selected ? SelectionColors().Outline : clBlack), Qt::BDiagPattern));
    canvas.drawPolygon(box);
  } else {
    // The picture's corners go to corners 0, 1 and 3 of the box; an axis-parallel box thus
    // stretches it, and a mirrored box mirrors it. It is decoded no larger than it is drawn.
    const QPointF c0 = View().ToDeviceF(Points[0]), c1 = View().ToDeviceF(Points[1]),
                  c3 = View().ToDeviceF(Points[3]);
    // The decode size is the device length of the top edge and of the left edge, rounded up.
    // expandedTo keeps a collapsed box from asking for a size of zero.
    const QSize drawn(int(std::ceil(std::hypot(c1.x() - c0.x(), c1.y() - c0.y()))),
                      int(std::ceil(std::hypot(c3.x() - c0.x(), c3.y() - c0.y()))));
    const QImage image = Picture.Image(drawn.expandedTo({1, 1}));
    // This early exit must repeat the restore steps that the normal path does at its end.
    if (image.isNull()) {
      DrawPlaceholder(canvas, box);
      canvas.restore();
      RestoreMapping(canvas);
      return;
    }
    const double w = image.width(), h = image.height();
    // Image pixel (x, y) goes to c0 + x·(c1 − c0)/w + y·(c3 − c0)/h. So (w, 0) lands on c1 and (0,
    // h) on c3. Corner 2 plays no part: the image fills the parallelogram on c0, c1 and c3.
    const QTransform map((c1.x() - c0.x()) / w, (c1.y() - c0.y()) / w, (c3.x() - c0.x()) / h,
                         (c3.y() - c0.y()) / h, c0.x(), c0.y());
    canvas.setTransform(map);
    canvas.drawImage(QPointF(0, 0), image);
    // The transform is cleared so that the selection outline below follows the device-pixel box.
    canvas.resetTransform();
  }
  if (Selected) {
    // The selection pen is 2 units wide scaled by the horizontal zoom.
    canvas.setPen(QPen(ToQColor(SelectionColors().Outline), RoundUnit(2 * View().ZoomX)));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawPolygon(box);
  }
  canvas.restore();
  RestoreMapping(canvas);
}

void TPixelBitmap::DrawPlaceholder(QPainter& canvas, const QPolygon& box) const {
  // A frame with its diagonals on light grey: here is a picture that is kept, not shown.
  canvas.setPen(QPen(ToQColor(Selected ? SelectionColors().Outline : DrawPenColor()), 0));
  canvas.setBrush(QColor(224, 224, 224));
  canvas.drawPolygon(box);
  // The diagonals are drawn only for a four-cornered box.
  if (box.size() == 4) {
    canvas.drawLine(box[0], box[2]);
    canvas.drawLine(box[1], box[3]);
  }
}

void TPixelBitmap::WriteSvg(TSVG& svg) const {
  // A picture that cannot be shown is left out of the file; the pass that learns the hatches
  // needs no pictures.
  if (!Visible || !Picture.CanShow() || svg.CollectingHatches()) return;
  // The export decodes the picture at its full size, not at any drawn size.
  const QImage image = Picture.Image();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // A picture that fails to encode as PNG is skipped silently, like one that cannot be shown.
  if (image.isNull() || !image.save(&buffer, "PNG")) return;
  // The corners are passed in hundredths, so the divisor is 100.
  svg.SetDivisor(100);
  // As in Draw, only corners 0, 1 and 3 place the image.
  svg.Image(png, image.size(), InHundredths(Points[0]), InHundredths(Points[1]),
            InHundredths(Points[3]));
}

// The write order is the common record, four points, the packed picture and the ID. ReadFromStream
// expects this order for version 70 and later.
void TPixelBitmap::WriteToStream(TStreamWriter& stream) const {
  WriteCommonRecord(stream);
  for (const TFloatPoint& p : Points)
    stream.WritePoint(p);
  // The picture goes back as it was read, byte for byte.
  if (!View().SnapshotMode) stream.WriteChars(Picture.Stream());
  stream.WriteI32(PictureID);
}

// Three layouts are read, chosen by FileVersion. Below 60: a left/top/right/bottom rectangle
// followed by a BMP file. From 60 to 69: four points, then a flag choosing JPEG bytes or a BMP
// file. From 70: four points, the packed zlib stream and the ID.
void TPixelBitmap::ReadFromStream(TStreamReader& stream) {
  ReadCommonRecord(stream);
  // The offset is kept so that a damaged-data error can say where the picture began.
  const qsizetype pictureAt = stream.Position();
  const int level = BitmapOptions().Level();
  if (FileVersion < 60) {
    const float l = stream.ReadCoordinate(), t = stream.ReadCoordinate(),
                r = stream.ReadCoordinate(), b = stream.ReadCoordinate();
    Points = {{l, t}, {r, t}, {r, b}, {l, b}};
    RoundPoints();
    Picture = TStoredPicture::FromBmp(ReadBmpFile(stream), level);
  } else {
    for (TFloatPoint& p : Points)
      p = stream.ReadPoint();
    if (FileVersion < 70) {
      if (stream.ReadBool()) {
        const int32_t length = stream.ReadI32();
        // The length is checked, at one byte each, against what the stream holds before any bytes
        // are copied.
        stream.CheckCount(length, 1, "JPEG byte");
        Picture = TStoredPicture::FromJpeg(QByteArray(stream.Peek(), length), level);
        stream.Skip(length);
      } else {
        Picture = TStoredPicture::FromBmp(ReadBmpFile(stream), level);
      }
    } else if (!View().SnapshotMode) {
      // Only where the stream ends is needed now; it is unpacked when it is drawn.
      const TZlibScan scan = ScanZlibStream(stream.Peek(), stream.Remaining());
      if (!scan.Ok())
        throw TReadError(QStringLiteral("the picture data at offset %1 is damaged: %2")
                             .arg(pictureAt)
                             .arg(scan.Error));
      // Only the packed bytes are stored, exactly as read, so WriteToStream can write them back
      // unchanged.
      Picture = TStoredPicture::FromStream(QByteArray(stream.Peek(), scan.Consumed), scan.Unpacked);
      stream.Skip(scan.Consumed);
    }
    // Files before version 70 hold no ID, so such elements keep the random one from the
    // constructor.
    if (FileVersion >= 70) PictureID = stream.ReadI32();
  }
  // Snapshots from version 70 on carry no picture, so they add nothing to the document's totals.
  if (View().SnapshotMode && FileVersion >= 70) return;
  // What all pictures of a document may unpack to is limited as well as each one's size.
  TReadNotes& notes = stream.Notes;
  // A picture that would push the document total past MaxDocumentPictureBytes is withheld. It is
  // then counted with the kept pictures, not with the bytes.
  if (Picture.CanShow() && notes.PictureBytes + Picture.BmpBytes() > MaxDocumentPictureBytes)
    Picture.Withhold();
  if (Picture.CanShow())
    notes.PictureBytes += Picture.BmpBytes();
  else
    ++notes.PicturesKept;
}
