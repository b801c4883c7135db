// SPDX-License-Identifier: GPL-3.0-or-later
// Rich-text files opened in the component list window, which may come from any word processor.
#include "FuzzSupport.h"
#include "RtfReader.h"

#include <QTextDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnsureApplication();
  QTextDocument document;
  QString why;
  ReadRtf(FuzzBytes(data, size), document, &why);
  return 0;
}
