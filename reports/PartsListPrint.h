// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPagedPaintDevice;
class QTextDocument;

// Where the list is printed on each sheet: this far from the top and the left edge of the
// printable area, in millimetres; it runs to the area's right and bottom edges.
struct TPartsListMargins {
  int TopMm = 10;
  int LeftMm = 20;
};

// Prints the text over as many sheets as it needs, wrapping lines that are wider than the
// sheet. The document itself is left as it is. Returns false when the device cannot be
// painted on.
bool PrintPartsList(const QTextDocument& document, QPagedPaintDevice& device,
                    const TPartsListMargins& margins);
