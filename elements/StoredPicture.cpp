// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoredPicture.h"

#include "BmpRows.h"
#include "ZlibStream.h"

#include <QtEndian>
#include <algorithm>
#include <list>
#include <mutex>
#include <zlib.h>

namespace {
// The frame's length field, the BMP headers and the largest palette fit in this.
constexpr qsizetype HeadBytes = 4 + 4096;
// The BMP file header and the 40-byte info header that TJpegToBmp writes.
constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;

// The stored form: a 4-byte little-endian length, then the content. A 100-byte BMP becomes 104
// bytes starting 0x64 0 0 0.
QByteArray Frame(const QByteArray& content) {
  QByteArray frame(4, '\0');
  qToLittleEndian<int32_t>(int32_t(content.size()), frame.data());
  return frame + content;
}

// Unpacks a zlib stream piece by piece; `take` gets each piece and returns false to stop.
// False when the stream is damaged before `take` stopped it or it ended.
template <typename TTake> bool Unpack(const QByteArray& zlib, TTake take) {
  // Zeroed, so zlib uses its default allocators.
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  // zlib's input pointer is not const, but inflate only reads through it.
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zlib.constData()));
  z.avail_in = static_cast<uInt>(zlib.size());
  char chunk[65536];
  bool ok = false;
  for (;;) {
    z.next_out = reinterpret_cast<Bytef*>(chunk);
    z.avail_out = sizeof chunk;
    const int result = inflate(&z, Z_NO_FLUSH);
    const qsizetype produced = qsizetype(sizeof chunk - z.avail_out);
    // A buffer error that still produced output counts as progress; any other error ends with
    // false.
    if (result != Z_OK && result != Z_STREAM_END && !(result == Z_BUF_ERROR && produced > 0)) break;
    // A stop asked by `take` counts as success, not as damage.
    if (produced > 0 && !take(chunk, produced)) {
      ok = true;
      break;
    }
    if (result == Z_STREAM_END) {
      ok = true;
      break;
    }
    // No output and no input left means the stream is cut short, so the result is false.
    if (produced == 0 && z.avail_in == 0) break;
  }
  inflateEnd(&z);
  return ok;
}
} // namespace

struct TStoredPicture::TData {
  QByteArray Zlib;
  // Set by Describe when the bytes are a BMP within the limits; Withhold clears it for every copy.
  bool Shown = false;
  // The BMP length from the frame, or the JPEG size for kept JPEG data.
  qint64 Bmp = 0;
  TBmpLayout Layout;
  int DpiX = 72;
  int DpiY = 72;
  // The picture last decoded for drawing, kept within the budget of all pictures.
  QImage Decoded;
  // -1 when nothing is decoded; otherwise the shift Decoded was made at.
  int DecodedShift = -1;
  // Set when decoding failed, so CanShow stays false and no decode is tried again.
  bool Broken = false;
  ~TData();
};

namespace {
// The decoded pictures in the order they were last drawn, newest first.
struct TDecodedRegister {
  // Guards Order and Bytes, and the Decoded and DecodedShift fields of every TData.
  std::mutex Lock;
  // A data is in Order exactly when its Decoded is not null.
  std::list<TStoredPicture::TData*> Order;
  qint64 Bytes = 0;
};
TDecodedRegister& DecodedRegister() {
  // A single register for the whole program, created on first use.
  static TDecodedRegister decoded;
  return decoded;
}

// Drops the data's decoded picture from the register; the lock is held.
void ForgetDecoded(TDecodedRegister& decoded, TStoredPicture::TData* data) {
  // A null picture is not in the register, so there is nothing to take off.
  if (data->Decoded.isNull()) return;
  decoded.Bytes -= data->Decoded.sizeInBytes();
  decoded.Order.remove(data);
  data->Decoded = QImage();
  data->DecodedShift = -1;
}
} // namespace

TStoredPicture::TData::~TData() {
  TDecodedRegister& decoded = DecodedRegister();
  const std::lock_guard<std::mutex> lock(decoded.Lock);
  // Taken off under the lock, so the register never holds a freed data.
  ForgetDecoded(decoded, this);
}

qint64 DecodedPictureBytes() {
  TDecodedRegister& decoded = DecodedRegister();
  const std::lock_guard<std::mutex> lock(decoded.Lock);
  return decoded.Bytes;
}

namespace {
// The facts of a BMP file from its first bytes, and whether it can be shown.
void Describe(TStoredPicture::TData& data, const char* bmp, qsizetype available, qint64 length) {
  // Set before any check, so BmpBytes reports the length even for bytes that cannot be shown.
  data.Bmp = length;
  TBmpInfo info;
  const QByteArray head = QByteArray::fromRawData(bmp, available);
  // Unreadable headers leave Shown false and the DPI at 72, but the bytes stay in the document.
  if (!ParseBmpInfo(head, info) || !ParseBmpLayout(bmp, available, data.Layout)) return;
  data.DpiX = info.DpiX;
  data.DpiY = info.DpiY;
  const TBmpLayout& layout = data.Layout;
  if (length > MaxPictureBytes) return;
  // Row-decodable forms need every pixel row inside the file's length. Other forms are shown only
  // if a whole decode is small enough.
  if (layout.Streamable())
    data.Shown = layout.DataOffset + layout.PixelBytes() <= length;
  else
    data.Shown = length <= MaxWholeDecodeBytes;
}

// Which power of two the picture is reduced by to cover `size`.
int ShiftFor(QSize pixels, QSize size) {
  // An empty size asks for the whole picture.
  if (size.isEmpty()) return 0;
  int shift = 0;
  // Stops at the first shift whose reduced size falls short of `size` in either direction, so the
  // result is the largest shift that still covers it. It is capped at 30.
  while (shift < 30) {
    const QSize next = TBmpRowReducer::ReducedSize(pixels, shift + 1);
    if (next.width() < size.width() || next.height() < size.height()) break;
    ++shift;
  }
  return shift;
}

// Unpacks and decodes the picture at the reduction.
QImage Decode(const TStoredPicture::TData& data, int shift) {
  const TBmpLayout& layout = data.Layout;
  QByteArray lengthField, whole, row;
  // Starts at -4, so the first four unpacked bytes, the frame's length field, are skipped.
  qint64 at = -4; // position in the BMP file; negative inside the length field
  const bool rows = layout.Streamable();
  TBmpRowReducer reducer(layout, shift);
  if (rows && !reducer.Valid()) return {};
  const bool unpacked = Unpack(data.Zlib, [&](const char* piece, qsizetype size) {
    while (size > 0) {
      if (at < 0) {
        const qsizetype n = std::min<qsizetype>(size, -at);
        at += n, piece += n, size -= n;
        continue;
      }
      // Bytes past the frame's length end the unpacking, as a stop and not as damage.
      if (at >= data.Bmp) return false;
      const qsizetype n = qsizetype(std::min<qint64>(size, data.Bmp - at));
      if (!rows) {
        whole.append(piece, n);
      } else if (at < layout.DataOffset) {
        // Skips the headers and palette up to the first pixel row.
        const qsizetype skip = qsizetype(std::min<qint64>(n, layout.DataOffset - at));
        at += skip, piece += skip, size -= skip;
        continue;
      } else {
        // A row may span pieces: it is filled up to Stride bytes before the reducer gets it.
        const qsizetype take = std::min<qsizetype>(n, qsizetype(layout.Stride) - row.size());
        row.append(piece, take);
        if (row.size() == layout.Stride) {
          reducer.Row(reinterpret_cast<const uchar*>(row.constData()));
          row.clear();
          // Once the reducer has all it needs, the rest of the stream is never unpacked.
          if (reducer.Done()) return false;
        }
        at += take, piece += take, size -= take;
        continue;
      }
      at += n, piece += n, size -= n;
    }
    return true;
  });
  if (!unpacked) return {};
  if (rows) return reducer.Take();
  // A whole-decode form cut short gives a null image, which Image marks as broken.
  if (whole.size() != data.Bmp) return {};
  const QImage image = DecodeBmp(whole);
  if (image.isNull() || shift == 0) return image;
  // Scales to the size the row reducer would give, so both forms come out alike.
  return image.scaled(TBmpRowReducer::ReducedSize(image.size(), shift), Qt::IgnoreAspectRatio,
                      Qt::SmoothTransformation);
}

// Writes the rows of a JPEG picture as a top-down 24-bit BMP file into a zlib stream.
class TJpegToBmp : public TJpegRowSink {
public:
  explicit TJpegToBmp(int level) : Writer(level) {}

  // Writes the frame's length field and the headers at once, then gives the JPEG decoder a buffer
  // for one RGB row. A null return refuses a picture too large to store.
  uchar* Begin(int width, int height) override {
    Width = width;
    // Rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, stored as 16.
    const qint64 stride = (qint64(width) * 3 + 3) & ~qint64(3);
    const qint64 size = FileHeaderSize + InfoHeaderSize + stride * height;
    if (size > MaxPictureBytes) return nullptr;
    Length = size;
    QByteArray head(4 + FileHeaderSize + InfoHeaderSize, '\0');
    char* p = head.data();
    qToLittleEndian<int32_t>(int32_t(size), p);
    p += 4;
    p[0] = 'B', p[1] = 'M';
    qToLittleEndian<uint32_t>(uint32_t(size), p + 2);
    // The pixels follow the two headers directly at byte 54, since 24-bit files have no palette.
    qToLittleEndian<uint32_t>(FileHeaderSize + InfoHeaderSize, p + 10);
    qToLittleEndian<uint32_t>(InfoHeaderSize, p + 14);
    qToLittleEndian<int32_t>(width, p + 18);
    qToLittleEndian<int32_t>(-height, p + 22); // rows from the top, as they arrive
    qToLittleEndian<uint16_t>(1, p + 26);
    qToLittleEndian<uint16_t>(24, p + 28);
    qToLittleEndian<uint32_t>(uint32_t(stride * height), p + 34);
    // JPEG pictures count as 100 dots per inch.
    qToLittleEndian<int32_t>(3937, p + 38);
    qToLittleEndian<int32_t>(3937, p + 42);
    Writer.Write(head.constData(), head.size());
    // The headers without the length field, which is what FromJpeg hands Describe.
    Head = head.mid(4);
    Rgb.resize(qsizetype(width) * 3);
    Bgr.resize(qsizetype(stride));
    // Zeroed once: Row writes only the first 3×width bytes, so the padding stays zero.
    Bgr.fill('\0');
    return reinterpret_cast<uchar*>(Rgb.data());
  }

  // BMP stores blue first, so each pixel's bytes are swapped before the row is packed.
  void Row() override {
    for (int x = 0; x < Width; ++x) {
      Bgr[3 * x] = Rgb[3 * x + 2];
      Bgr[3 * x + 1] = Rgb[3 * x + 1];
      Bgr[3 * x + 2] = Rgb[3 * x];
    }
    Writer.Write(Bgr.constData(), Bgr.size());
  }

  // Public, so that FromJpeg can finish the stream after the last row.
  TZlibWriter Writer;
  QByteArray Head;
  qint64 Length = 0;

private:
  int Width = 0;
  QByteArray Rgb, Bgr;
};
} // namespace

TStoredPicture TStoredPicture::FromStream(const QByteArray& zlib, qint64 unpacked) {
  TStoredPicture picture;
  picture.Data = std::make_shared<TData>();
  TData& data = *picture.Data;
  data.Zlib = zlib;
  QByteArray head;
  const bool read = Unpack(zlib, [&](const char* piece, qsizetype size) {
    head.append(piece, std::min(size, HeadBytes - head.size()));
    // Only the frame's head is unpacked here: the stop comes once HeadBytes are collected.
    return head.size() < HeadBytes;
  });
  // An unreadable or short stream still keeps its bytes, so it is written back unchanged but never
  // shown.
  if (!read || head.size() < 4) return picture;
  const int32_t length = qFromLittleEndian<int32_t>(head.constData());
  // The length the frame states must fit in what the stream really unpacks to.
  if (length < 0 || length > unpacked - 4) return picture;
  Describe(data, head.constData() + 4, std::min<qsizetype>(head.size() - 4, length), length);
  return picture;
}

TStoredPicture TStoredPicture::FromBmp(const QByteArray& bmp, int level) {
  TStoredPicture picture;
  picture.Data = std::make_shared<TData>();
  picture.Data->Zlib = ZlibCompress(Frame(bmp), level);
  Describe(*picture.Data, bmp.constData(), bmp.size(), bmp.size());
  return picture;
}

TStoredPicture TStoredPicture::FromJpeg(const QByteArray& jpeg, int level) {
  TJpegToBmp converter(level);
  // Shown stays false and the layout empty, so the kept data has no pixels and is only written
  // back.
  if (!StreamJpegRows(jpeg, converter)) {
    // Kept as it is: written back unchanged, shown as a placeholder.
    TStoredPicture kept;
    kept.Data = std::make_shared<TData>();
    kept.Data->Zlib = ZlibCompress(Frame(jpeg), level);
    kept.Data->Bmp = jpeg.size();
    return kept;
  }
  TStoredPicture picture;
  picture.Data = std::make_shared<TData>();
  picture.Data->Zlib = converter.Writer.Finish();
  // Describe sees only the headers, but with the full length, which covers all rows of a
  // streamable layout.
  Describe(*picture.Data, converter.Head.constData(), converter.Head.size(), converter.Length);
  return picture;
}

TStoredPicture TStoredPicture::FromImage(const QImage& image, int dpiX, int dpiY, int level) {
  if (image.isNull()) return {};
  return FromBmp(EncodeBmp(image, dpiX, dpiY), level);
}

QByteArray TStoredPicture::Stream() const {
  if (Data) return Data->Zlib;
  // Built once and shared by every picture without data.
  static const QByteArray empty = ZlibCompress(Frame({}), 1);
  return empty;
}

bool TStoredPicture::CanShow() const {
  return Data && Data->Shown && !Data->Broken;
}

void TStoredPicture::Withhold() {
  if (Data) Data->Shown = false;
}

QSize TStoredPicture::Pixels() const {
  return Data && Data->Layout.Width > 0 ? QSize(Data->Layout.Width, Data->Layout.Height) : QSize();
}

int TStoredPicture::DpiX() const {
  return Data ? Data->DpiX : 72;
}

int TStoredPicture::DpiY() const {
  return Data ? Data->DpiY : 72;
}

qint64 TStoredPicture::BmpBytes() const {
  return Data ? Data->Bmp : 0;
}

bool TStoredPicture::SameAs(const TStoredPicture& other) const {
  // Copies share one data; otherwise the streams are compared, first by identity of the shared
  // bytes, then byte by byte.
  if (Data == other.Data) return true;
  if (!Data || !other.Data) return false;
  const QByteArray &a = Data->Zlib, &b = other.Data->Zlib;
  return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

QImage TStoredPicture::Image(QSize size) const {
  if (!CanShow()) return {};
  const int shift = ShiftFor(Pixels(), size);
  TDecodedRegister& decoded = DecodedRegister();
  {
    const std::lock_guard<std::mutex> lock(decoded.Lock);
    // A picture decoded larger than asked for serves as well.
    if (!Data->Decoded.isNull() && Data->DecodedShift <= shift) {
      decoded.Order.remove(Data.get());
      decoded.Order.push_front(Data.get());
      return Data->Decoded;
    }
  }
  // Decoded without the lock held, so other pictures can be drawn meanwhile.
  const QImage image = Decode(*Data, shift);
  const std::lock_guard<std::mutex> lock(decoded.Lock);
  if (image.isNull()) {
    Data->Broken = true;
    return {};
  }
  // The picture held before is replaced and its bytes are taken off the total.
  ForgetDecoded(decoded, Data.get());
  Data->Decoded = image;
  Data->DecodedShift = shift;
  decoded.Order.push_front(Data.get());
  decoded.Bytes += image.sizeInBytes();
  // Least recently drawn pictures go first. The newest stays, even if it alone exceeds the budget.
  while (decoded.Bytes > DecodedPictureBudget && decoded.Order.size() > 1)
    ForgetDecoded(decoded, decoded.Order.back());
  return image;
}
