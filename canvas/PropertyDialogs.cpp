// SPDX-License-Identifier: GPL-3.0-or-later
#include "PropertyDialogs.h"

// Each kind maps to its dialog family; any kind not named in the switch, such as circles,
// rectangles and polygons, gets the outline-and-fill dialog.
TPropertyDialog PropertyDialogFor(TElementKind kind) {
  switch (kind) {
  case ekPolyline:
  case ekLinie:
  case ekBezier:
    return TPropertyDialog::Line;
  case ekText:
    return TPropertyDialog::Text;
  case ekBauteil:
    return TPropertyDialog::Component;
  case ekPixelBitmap:
    return TPropertyDialog::Picture;
  case ekTextRect:
    return TPropertyDialog::TextRect;
  case ekKontakt:
    return TPropertyDialog::Contact;
  case ekBemassung:
    return TPropertyDialog::Dimension;
  default:
    return TPropertyDialog::OutlineFill;
  }
}
