// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class TStreamReader;

// A zlib stream (RFC 1950) of the bytes at the given level: 1 for speed, 0 for stored blocks.
QByteArray ZlibCompress(const QByteArray& bytes, int level);

// Inflates the zlib stream that starts at the reader's position and moves the reader to
// just after it. The output may not grow beyond `maxOutput`; damaged data raises TReadError.
QByteArray ZlibInflate(TStreamReader& stream, qint64 maxOutput);
