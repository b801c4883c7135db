// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtEndian>
#include <zlib.h>

// Pictures that unpack to far more than they take, made in a moment: zlib streams built from
// one packed block of zeros repeated, as a file made to exhaust memory would be.

// Raw deflate of the bytes, ending on a byte boundary with more to come.
inline QByteArray DeflateBlock(const QByteArray& bytes) {
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
  z.avail_in = static_cast<uInt>(bytes.size());
  QByteArray out(static_cast<qsizetype>(deflateBound(&z, uLong(bytes.size())) + 64), '\0');
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_SYNC_FLUSH);
  out.resize(out.size() - z.avail_out);
  deflateEnd(&z);
  return out;
}

// A zlib stream of `head` followed by `zeros` zero bytes.
inline QByteArray ZerosStream(const QByteArray& head, qint64 zeros) {
  constexpr qint64 Chunk = 1 << 20;
  const QByteArray zeroChunk(Chunk, '\0');
  const QByteArray block = DeflateBlock(zeroChunk);
  const uLong chunkSum = adler32(1, reinterpret_cast<const Bytef*>(zeroChunk.constData()), Chunk);
  QByteArray stream("\x78\xDA", 2);
  stream += DeflateBlock(head);
  uLong sum = adler32(1, reinterpret_cast<const Bytef*>(head.constData()), uInt(head.size()));
  qint64 left = zeros;
  for (; left >= Chunk; left -= Chunk) {
    stream += block;
    sum = adler32_combine64(sum, chunkSum, Chunk);
  }
  if (left > 0) {
    const QByteArray rest(left, '\0');
    stream += DeflateBlock(rest);
    sum = adler32_combine64(
        sum, adler32(1, reinterpret_cast<const Bytef*>(rest.constData()), uInt(left)), left);
  }
  stream += QByteArray("\x03\x00", 2); // the last block: fixed codes, at once its end
  char check[4];
  qToBigEndian<uint32_t>(uint32_t(sum), check);
  return stream + QByteArray(check, 4);
}

// The headers of a 24-bit BMP file of the size, without its pixels.
inline QByteArray BmpHeaders(int width, int height) {
  const qint64 stride = (qint64(width) * 3 + 3) & ~qint64(3);
  QByteArray head(54, '\0');
  char* p = head.data();
  p[0] = 'B', p[1] = 'M';
  qToLittleEndian<uint32_t>(uint32_t(54 + stride * height), p + 2);
  qToLittleEndian<uint32_t>(54, p + 10);
  qToLittleEndian<uint32_t>(40, p + 14);
  qToLittleEndian<int32_t>(width, p + 18);
  qToLittleEndian<int32_t>(height, p + 22);
  qToLittleEndian<uint16_t>(1, p + 26);
  qToLittleEndian<uint16_t>(24, p + 28);
  return head;
}

// The picture of a bitmap record: the frame's length, the BMP headers and black pixels, all
// packed; it unpacks to the size of the BMP file.
inline QByteArray BlackPictureStream(int width, int height) {
  const QByteArray head = BmpHeaders(width, height);
  const qint64 size = qFromLittleEndian<uint32_t>(head.constData() + 2);
  QByteArray frame(4, '\0');
  qToLittleEndian<int32_t>(int32_t(size), frame.data());
  return ZerosStream(frame + head, size - head.size());
}
