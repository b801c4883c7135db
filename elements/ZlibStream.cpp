// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZlibStream.h"

#include "ReadErrorTexts.h"
#include "Stream.h"

#include <climits>
#include <zlib.h>

QByteArray ZlibCompress(const QByteArray& bytes, int level) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uLong>(bytes.size()),
                level) != Z_OK)
    return {};
  out.resize(static_cast<qsizetype>(size));
  return out;
}

QByteArray ZlibInflate(TStreamReader& stream, qint64 maxOutput) {
  const qsizetype start = stream.Position();
  const qsizetype available = std::min<qsizetype>(stream.Remaining(), UINT_MAX);

  z_stream z{};
  if (inflateInit(&z) != Z_OK) throw TReadError(txReadUnpack);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.Peek()));
  z.avail_in = static_cast<uInt>(available);
  QByteArray out;
  char chunk[65536];
  int result = Z_OK;
  // The output grows with what the data really unpacks to, never with a size it claims.
  while (result == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(chunk);
    z.avail_out = sizeof chunk;
    result = inflate(&z, Z_NO_FLUSH);
    const qsizetype produced = sizeof chunk - z.avail_out;
    if (out.size() + produced > maxOutput) {
      result = Z_DATA_ERROR;
      break;
    }
    out.append(chunk, produced);
    if (result == Z_BUF_ERROR && z.avail_in == 0) break;
  }
  const qsizetype consumed = available - z.avail_in;
  inflateEnd(&z);
  if (result != Z_STREAM_END) throw TReadError(txReadPictureDamaged, start);
  stream.Skip(consumed);
  return out;
}
