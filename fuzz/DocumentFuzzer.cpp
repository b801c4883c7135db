// SPDX-License-Identifier: GPL-3.0-or-later
// Whole documents, and every element record they hold.
#include "DocumentFile.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnsureApplication();
  ExpectCleanOutcome([&] {
    TDocument document;
    if (ReadDocumentBytes(FuzzBytes(data, size), document) == TReadOutcome::Accepted) {
      (void)WriteDocumentBytes(document, TFileVariant::Document);
      for (const auto& page : document.Pages)
        DrawAll(page->Elements);
    }
  });
  return 0;
}
