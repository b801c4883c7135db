// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelBitmap.h"

#include "BmpFile.h"
#include "DefaultStyles.h"
#include "FileVersion.h"
#include "ReadErrorTexts.h"
#include "SVG.h"
#include "Stream.h"
#include "ViewState.h"
#include "ZlibStream.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRandomGenerator>
#include <QtEndian>
#include <cmath>
#include <numbers>

namespace {
// Deflate expands at most about 1032 times; a stream claiming more is damaged.
constexpr qint64 MaxInflateRatio = 1032;
constexpr qint64 MaxPictureBytes = 1024LL * 1024 * 1024;
constexpr int JpegDpi = 100;

double Degrees(double radians) {
  return radians * 180 / std::numbers::pi;
}

bool IsMultipleOf180(double degrees) {
  const long whole = std::lround(degrees);
  return whole % 180 == 0;
}
} // namespace

TBitmapOptions& BitmapOptions() {
  static TBitmapOptions options;
  return options;
}

TPixelBitmap::TPixelBitmap() : TPointListElement(ekPixelBitmap), PictureID(NewPictureID()) {
  Points.resize(4);
}

int32_t TPixelBitmap::NewPictureID() {
  return static_cast<int32_t>(QRandomGenerator::global()->bounded(999999999));
}

bool TPixelBitmap::SetBmp(const QByteArray& bmp) {
  QImage image = DecodeBmp(bmp);
  if (image.isNull()) return false;
  Bmp = bmp;
  Picture = std::move(image);
  return true;
}

bool TPixelBitmap::LoadFromFile(const QString& path, TFloatPoint topLeft) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  int dpiX = JpegDpi, dpiY = JpegDpi;
  QByteArray bmp;
  if (QFileInfo(path).suffix().toUpper() == u"BMP") {
    TBmpInfo info;
    if (!ParseBmpInfo(bytes, info)) return false;
    dpiX = info.DpiX;
    dpiY = info.DpiY;
    bmp = bytes;
  } else {
    // JPEG, PNG and GIF pictures count as 100 dots per inch and are kept as a BMP.
    const QImage picture = DecodePictureFile(bytes);
    if (picture.isNull()) return false;
    bmp = EncodeBmp(picture, JpegDpi, JpegDpi);
  }
  if (!SetBmp(bmp)) return false;
  const float w = static_cast<float>(Picture.width() * 254.0 / dpiX);
  const float h = static_cast<float>(Picture.height() * 254.0 / dpiY);
  Points = {topLeft,
            {topLeft.X + w, topLeft.Y},
            {topLeft.X + w, topLeft.Y + h},
            {topLeft.X, topLeft.Y + h}};
  PictureID = NewPictureID();
  return true;
}

bool TPixelBitmap::LoadFromImage(const QImage& image) {
  if (image.isNull() || qint64(image.width()) * image.height() > MaxPicturePixels) return false;
  if (!SetBmp(EncodeBmp(image, 254, 254))) return false;
  const float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
  Points = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  PictureID = NewPictureID();
  return true;
}

TDeviceRegion TPixelBitmap::GetRegion(bool) const {
  TDeviceRegion region;
  region.AddPolygon(DevicePoints());
  return region;
}

QRect TPixelBitmap::GetScreenRect() const {
  const TFloatRect b = GetBounds();
  const float grow = static_cast<float>(View().HitTolerance(true));
  return View().ToDeviceRect({b.Left - grow, b.Top - grow, b.Right + grow, b.Bottom + grow});
}

bool TPixelBitmap::IsRotatedOrSkewed() const {
  const double rotation = Degrees(Angle(Points[0], Points[1]));
  const double skew =
      Degrees(Angle(Points[3], Points[0])) - Degrees(Angle(Points[3], Points[2])) - 90;
  return !IsMultipleOf180(rotation) || !IsMultipleOf180(skew);
}

bool TPixelBitmap::IsTooLargeToMap() const {
  const double top = RoundUnit(Distance(Points[0], Points[1]));
  const double side = RoundUnit(Distance(Points[0], Points[3]));
  const double work =
      (Picture.width() * top * View().ZoomX) * (Picture.height() * side * View().ZoomY) / 1e6;
  return work > 18e6;
}

void TPixelBitmap::Draw(QPainter& canvas) const {
  if (!Visible) return;
  canvas.save();
  canvas.resetTransform();
  const QPolygon box = DevicePoints();
  if (IsInvertingCanvas(canvas)) {
    QPen dotted(ToQColor(SelectionColors().Outline), 0, Qt::DotLine);
    canvas.setPen(dotted);
    canvas.setBrush(Qt::NoBrush);
    canvas.drawPolygon(box);
  } else if (Picture.isNull() || (IsRotatedOrSkewed() && IsTooLargeToMap())) {
    canvas.setPen(QPen(ToQColor(DrawPenColor()), 0));
    canvas.setBrush(
        QBrush(ToQColor(Selected ? SelectionColors().Outline : clBlack), Qt::BDiagPattern));
    canvas.drawPolygon(box);
  } else {
    // The picture's corners go to corners 0, 1 and 3 of the box; an axis-parallel box thus
    // stretches it, and a mirrored box mirrors it.
    const QPointF c0 = View().ToDeviceF(Points[0]), c1 = View().ToDeviceF(Points[1]),
                  c3 = View().ToDeviceF(Points[3]);
    const double w = Picture.width(), h = Picture.height();
    const QTransform map((c1.x() - c0.x()) / w, (c1.y() - c0.y()) / w, (c3.x() - c0.x()) / h,
                         (c3.y() - c0.y()) / h, c0.x(), c0.y());
    canvas.setTransform(map);
    canvas.drawImage(QPointF(0, 0), Picture);
    canvas.resetTransform();
  }
  if (Selected) {
    canvas.setPen(QPen(ToQColor(SelectionColors().Outline), RoundUnit(2 * View().ZoomX)));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawPolygon(box);
  }
  canvas.restore();
  RestoreMapping(canvas);
}

void TPixelBitmap::WriteSvg(TSVG& svg) const {
  if (!Visible || Picture.isNull()) return;
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!Picture.save(&buffer, "PNG")) return;
  svg.SetDivisor(100);
  svg.Image(png, Picture.size(), InHundredths(Points[0]), InHundredths(Points[1]),
            InHundredths(Points[3]));
}

void TPixelBitmap::WriteToStream(TStreamWriter& stream) const {
  WriteCommonRecord(stream);
  for (const TFloatPoint& p : Points)
    stream.WritePoint(p);
  if (!View().SnapshotMode) {
    TStreamWriter framed;
    framed.WriteI32(static_cast<int32_t>(Bmp.size()));
    framed.WriteChars(Bmp);
    stream.WriteChars(ZlibCompress(framed.Data(), BitmapOptions().Compress ? 1 : 0));
  }
  stream.WriteI32(PictureID);
}

void TPixelBitmap::ReadFromStream(TStreamReader& stream) {
  ReadCommonRecord(stream);
  const qsizetype pictureAt = stream.Position();
  auto fail = [&](const TUiText& why, auto... more) { throw TReadError(why, pictureAt, more...); };
  if (FileVersion < 60) {
    const float l = stream.ReadCoordinate(), t = stream.ReadCoordinate(),
                r = stream.ReadCoordinate(), b = stream.ReadCoordinate();
    Points = {{l, t}, {r, t}, {r, b}, {l, b}};
    RoundPoints();
    if (!SetBmp(ReadBmpFile(stream))) fail(txReadBitmapUnreadable);
    return;
  }
  for (TFloatPoint& p : Points)
    p = stream.ReadPoint();
  if (FileVersion < 70) {
    if (stream.ReadBool()) {
      const int32_t length = stream.ReadI32();
      stream.CheckCount(length, 1, txReadItemJpegBytes);
      QByteArray jpeg(length, Qt::Uninitialized);
      stream.ReadBytes(jpeg.data(), length);
      const QImage image = DecodeJpeg(jpeg);
      if (image.isNull() || !SetBmp(EncodeBmp(image, JpegDpi, JpegDpi))) fail(txReadBitmapJpeg);
    } else if (!SetBmp(ReadBmpFile(stream))) {
      fail(txReadBitmapUnreadable);
    }
    return;
  }
  if (!View().SnapshotMode) {
    const qint64 bound = std::min(MaxPictureBytes, stream.Remaining() * MaxInflateRatio + 64);
    const QByteArray framed = ZlibInflate(stream, bound);
    if (framed.size() < 4) fail(txReadBitmapEmpty);
    const int32_t length = qFromLittleEndian<int32_t>(framed.constData());
    if (length < 0 || length > framed.size() - 4) fail(txReadBitmapClaims, length);
    if (!SetBmp(framed.mid(4, length))) fail(txReadBitmapUnreadable);
  }
  PictureID = stream.ReadI32();
}
