// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

class TStreamReader;
class TStreamWriter;

// What the holder of a list gives every element it reads: its references, and a register
// for the components read so that their parent-child links can be rebuilt afterwards.
struct TElementReadContext {
  TTextChangedEvent OnTextChanged;
  TGetScaleEvent OnGetScale;
  TRestoreMappingEvent OnRestoreMapping;
  std::vector<TElement*>* LoadedComponents = nullptr;
};

// The name of a kind code for messages, such as "component" for 7; empty for unknown codes.
QString ElementKindName(uint8_t code);

// One element: its kind byte and record. A legacy straight line comes back as the open
// polyline that replaces it. Throws TReadError for kind codes no element has and for an
// element with a coordinate beyond any drawing.
TElementPtr ReadElement(TStreamReader& stream, const TElementReadContext& context);

// A list: the last index, then each element. Appends to `into`; empty circles are dropped.
// An element with a coordinate beyond any drawing cannot be shown: it is left out, also
// inside groups, and counted in the stream's notes. When the data fails, the elements read
// whole before stay in `into`.
void ReadElementList(TStreamReader& stream, TElementList& into, const TElementReadContext& context);

// Writes all elements, or only the selected ones; the count counts only those written.
void WriteElementList(TStreamWriter& stream, const TElementList& list, bool selectedOnly = false);
void WriteElement(TStreamWriter& stream, const TElement& element);
