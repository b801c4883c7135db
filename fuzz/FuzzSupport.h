// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Stream.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

// Text measuring and pictures need a Qt application; the fuzzers make one per process.
inline void EnsureApplication() {
  static QGuiApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "velto-fuzz";
    static char* argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

// The fuzzer's bytes without a copy.
inline QByteArray FuzzBytes(const uint8_t* data, size_t size) {
  return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Runs a reader; a clean read error is an expected outcome, anything else escapes and is a
// finding.
template <typename TRead> void ExpectCleanOutcome(TRead read) {
  try {
    read();
  } catch (const TReadError&) {
  }
}
