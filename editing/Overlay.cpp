// SPDX-License-Identifier: GPL-3.0-or-later
#include "Overlay.h"

#include "OverlayLayer.h"

TOverlay::~TOverlay() {
  // A tool that goes away with its preview still shown must not leave a dangling figure.
  if (Layer) Layer->Hide(*this);
}
