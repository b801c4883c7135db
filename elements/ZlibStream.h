// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// A zlib stream (RFC 1950) of the bytes at the given level: 1 for speed, 0 for stored blocks.
QByteArray ZlibCompress(const QByteArray& bytes, int level);

// Packs bytes as they come into one zlib stream, for data too large to hold unpacked.
class TZlibWriter {
public:
  explicit TZlibWriter(int level);
  ~TZlibWriter();
  TZlibWriter(const TZlibWriter&) = delete;
  TZlibWriter& operator=(const TZlibWriter&) = delete;
  void Write(const char* data, qsizetype size);
  // The whole stream; nothing can be written after it.
  QByteArray Finish();

private:
  void Run(int flush);
  struct z_stream_s* Stream;
  QByteArray Out;
  bool Failed = false;
};
