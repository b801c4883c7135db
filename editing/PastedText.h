// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ElementListStream.h"

#include <QString>

// The element that plain text from another program becomes, at the page's top-left corner:
// one line a text label of the given height in the default text font; several lines a text
// rectangle fitted to them. Line breaks may be CR LF, CR or LF, as programs on any system
// write them; breaks at the very end start no line. The element has the references of the
// context.
TElementPtr MakePastedText(const QString& text, double textHeight,
                           const TElementReadContext& context);

// More lines than a text rectangle on the largest page could show are left out, so that a
// huge clipboard text cannot stall the program measuring them.
constexpr int MaxPastedLines = 10000;
