// SPDX-License-Identifier: GPL-3.0-or-later
// Library page files, as downloaded libraries bring them.
#include "DocumentFile.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnsureApplication();
  ExpectCleanOutcome([&] {
    TPageData page;
    std::vector<TElement*> loaded;
    ReadLibraryBytes(FuzzBytes(data, size), page, &loaded);
  });
  return 0;
}
