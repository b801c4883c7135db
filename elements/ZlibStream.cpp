// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZlibStream.h"

#include <algorithm>
#include <climits>
#include <zlib.h>

QByteArray ZlibCompress(const QByteArray& bytes, int level) {
  // compressBound is the largest size the stream can take, so one call always fits. compress2 then
  // lowers size to what it wrote, and the array is cut to that. Any failure gives an empty array.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uLong>(bytes.size()),
                level) != Z_OK)
    return {};
  out.resize(static_cast<qsizetype>(size));
  return out;
}

TZlibWriter::TZlibWriter(int level) : Stream(new z_stream{}) {
  Failed = deflateInit(Stream, level) != Z_OK;
}

TZlibWriter::~TZlibWriter() {
  deflateEnd(Stream);
  delete Stream;
}

// A full chunk means deflate may have more output waiting, so the loop calls it again until a
// chunk comes back with room left.
void TZlibWriter::Run(int flush) {
  char chunk[65536];
  do {
    Stream->next_out = reinterpret_cast<Bytef*>(chunk);
    Stream->avail_out = sizeof chunk;
    if (deflate(Stream, flush) == Z_STREAM_ERROR) {
      Failed = true;
      return;
    }
    Out.append(chunk, qsizetype(sizeof chunk - Stream->avail_out));
  } while (Stream->avail_out == 0);
}

void TZlibWriter::Write(const char* data, qsizetype size) {
  while (size > 0 && !Failed) {
    // Input goes in pieces of at most 1 MiB, so the count always fits zlib's uInt.
    const uInt piece = static_cast<uInt>(std::min<qsizetype>(size, 1 << 20));
    Stream->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    Stream->avail_in = piece;
    Run(Z_NO_FLUSH);
    data += piece;
    size -= piece;
  }
}

QByteArray TZlibWriter::Finish() {
  if (!Failed) {
    Stream->next_in = nullptr;
    Stream->avail_in = 0;
    Run(Z_FINISH);
  }
  if (Failed) return {};
  return std::move(Out);
}
