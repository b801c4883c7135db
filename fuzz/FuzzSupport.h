// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"
#include "Stream.h"
#include "ViewState.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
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

// Draws an element at a zoom onto a small picture, so that drawing, and the pictures of
// bitmaps decoded at the size they are drawn, run within their limits too.
inline void DrawAtScale(const TElement& element, double zoom) {
  static QImage canvas(96, 96, QImage::Format_RGB32);
  TViewStateScope scope(View());
  View().ZoomX = View().ZoomY = zoom;
  QPainter painter(&canvas);
  element.Draw(painter);
}

inline void DrawAll(const TElementList& elements, double zoom = 0.05) {
  for (const TElementPtr& element : elements)
    DrawAtScale(*element, zoom);
}
