// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

#include <QString>

// The highest number the first `count` elements of a page list use with the prefix, at the
// top level only: a component numbered automatically with that Identifier counts with its
// Number, any other component whose Identifier is the prefix followed by digits with those
// digits. 0 when none does.
int32_t HighestNumberOnPage(const TElementList& elements, size_t count, const QString& prefix);

// Gives every automatically numbered component from index `first` on the next free number
// for its prefix, one after the other, so that pasted copies never repeat a number.
void NumberInsertedComponents(TElementList& elements, size_t first);
