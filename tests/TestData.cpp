// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestData.h"

// VELTO_TEST_DATA_DIR must be a string literal, joined to "/" at compile time.
QString TestDataPath(const QString& relative) {
  return QStringLiteral(VELTO_TEST_DATA_DIR "/") + relative;
}
