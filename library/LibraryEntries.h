// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"
#include "ElementListStream.h"

#include <QByteArray>
#include <vector>

class TBauteil;

// What a library page holds and how its entries change. A library page keeps components
// only; its entries are the components without a parent, in list order, and the children
// of a parent travel with it wherever the entry goes.

// Frees every element that is not a component, resets the numbers of the components (an
// automatically numbered one shows its prefix and 0), puts them on the drawing layer and
// returns the entries.
std::vector<TBauteil*> RebuildEntries(TElementList& elements);

// Gives the entry and its children the library mark and takes it from every other
// component of the list.
void MarkEntry(const TElementList& elements, const TBauteil* entry);

// The components of the list that carry the library mark, in list order.
std::vector<TBauteil*> MarkedComponents(const TElementList& elements);

// The marked components (an entry with its children) as an element list, for the drag
// stream and for copying an entry.
QByteArray WriteMarkedElements(const TElementList& elements);
// The selected elements of a drawing page as an element list.
QByteArray WriteSelectedElements(const TElementList& elements);

// Reads an element list and appends its elements; the parent-child links of the components
// read are rebuilt among the components of the list, so that a copied parent whose identity
// is taken gets a new one and its copied children follow it. Returns the elements appended.
// Throws TReadError for damaged bytes and leaves the list as it was.
std::vector<TElement*> AppendElementBytes(TElementList& into, const QByteArray& bytes,
                                          const TElementReadContext& context = {});

// Moves the entry, with its children, to the list position of `target`. False when either
// is not in the list or they are the same.
bool MoveEntry(TElementList& elements, const TBauteil& entry, const TBauteil& target);

// Frees the marked components; returns how many went.
int DeleteMarked(TElementList& elements);

// The top-level components of a list.
std::vector<TBauteil*> TopLevelComponents(const TElementList& elements);
