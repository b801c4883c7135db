// SPDX-License-Identifier: GPL-3.0-or-later
// Form-sheet files, which carry no magic text.
#include "DocumentFile.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnsureApplication();
  ExpectCleanOutcome([&] {
    TDocument document;
    TPageData& page = document.AddPage(QStringLiteral("Blatt 1"));
    ReadFormSheetBytes(FuzzBytes(data, size), document, page);
  });
  return 0;
}
