// SPDX-License-Identifier: GPL-3.0-or-later
#include "StarterSymbols.h"

#include "Bauteil.h"
#include "ComponentLinks.h"
#include "LibraryEntries.h"
#include "starter/StarterPages.h"

std::vector<TStarterPage> BuildStarterPages(int language) {
  std::vector<TStarterPage> pages;
  // The order of this list is the order of the pages, and so the LIB1.LIB-onward numbering that
  // WriteStarterLibrary gives them.
  for (TStarterPage (*page)(int) :
       {ProtectionPage, SwitchPage, RelayPage, MotorPage, DistributionPage, SensorPage,
        SignallingPage, PassivePage, SemiconductorPage, IntegratedCircuitPage, SourcePage})
    pages.push_back(page(language));
  // The contacts find their coils as after reading a page.
  for (TStarterPage& page : pages) {
    // Raw pointers to every component of the page; the page keeps owning them, while the links are
    // rebuilt from its top-level components.
    std::vector<TElement*> all;
    for (const TElementPtr& e : page.Components)
      all.push_back(e.get());
    RebuildParentChildLinks(TopLevelComponents(page.Components), all);
  }
  return pages;
}
