// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ElementListStream.h"

#include <QByteArray>

// Velto's own clipboard format, named after the format "CF_VELTO7" that other Velto programs
// register: one block holding the selected elements as an element list in the page writer's
// layout, bitmaps with their pictures, with nothing before or after it.
inline constexpr char VeltoClipboardMime[] = "application/x-velto-cf-velto7";

// A block shorter than this holds no element and is ignored.
constexpr qsizetype MinClipboardBlock = 6;

// The selected elements of the list, in list order, as the clipboard holds them.
QByteArray WriteClipboardElements(const TElementList& elements);
// Reads the elements of a block from the clipboard, which anything may have put there: a
// block that is not an element list throws TReadError and leaves nothing behind. The
// components read are added to `context.LoadedComponents`, if given, only when all is read.
TElementList ReadClipboardElements(const QByteArray& block, const TElementReadContext& context);
