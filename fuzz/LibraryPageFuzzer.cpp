// SPDX-License-Identifier: GPL-3.0-or-later
// Library page files, as downloaded libraries bring them, read as the library panel reads
// them: the page, or what a damaged one still holds, its parent-child links and entries, the
// cells laid out and every entry drawn in its cell, pictures included.
#include "Bauteil.h"
#include "FuzzSupport.h"
#include "LibraryEntries.h"
#include "LibraryGrid.h"
#include "LibraryPageFile.h"

namespace {
void LayOutAndDraw(TElementList& elements) {
  const std::vector<TBauteil*> entries = RebuildEntries(elements);
  const TLibraryGrid grid = LayoutLibraryGrid(entries, TLibraryGridOptions{});
  for (size_t i = 0; i < entries.size() && i < grid.Cells.size(); ++i)
    DrawAtScale(*entries[i], grid.Cells[i].Scale);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnsureApplication();
  ExpectCleanOutcome([&] {
    TPageData page;
    TLibraryPageRead read = ReadLibraryPageBytes(FuzzBytes(data, size), "fuzz.LIB", page);
    LayOutAndDraw(page.Elements);
    LayOutAndDraw(read.Readable.Elements);
  });
  return 0;
}
