// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// Where a zlib stream (RFC 1950) ends and how many bytes it unpacks to, found without
// unpacking it: the codes are followed and the bytes they stand for only counted. A stream
// that unpacks to a gigabyte is thus measured in the time its few compressed bytes take,
// and the pictures of a document cost nothing until they are drawn. The checksum at the end
// is not checked here; unpacking checks it.
struct TZlibScan {
  qsizetype Consumed = 0; // bytes of the stream, header and checksum included
  qint64 Unpacked = 0;    // bytes it unpacks to
  QString Error;          // why the data is no stream; empty when it is one
  bool Ok() const { return Error.isEmpty(); }
};

TZlibScan ScanZlibStream(const char* data, qsizetype size);
