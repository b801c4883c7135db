// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryEntries.h"

#include "Bauteil.h"
#include "ComponentLinks.h"
#include "Stream.h"

#include <algorithm>

namespace {
// Returns null for every element that is not a component; the cast relies on Kind alone.
TBauteil* AsComponent(const TElementPtr& element) {
  return element->Kind == ekBauteil ? static_cast<TBauteil*>(element.get()) : nullptr;
}

// Counts only the entry itself and components whose Parent is the entry. A child of a child is not
// included.
bool BelongsToEntry(const TBauteil& component, const TBauteil& entry) {
  return &component == &entry || component.Parent == &entry;
}
} // namespace

// Collects every component of the list in list order, children as well as parents.
std::vector<TBauteil*> TopLevelComponents(const TElementList& elements) {
  std::vector<TBauteil*> components;
  for (const TElementPtr& element : elements)
    if (TBauteil* component = AsComponent(element)) components.push_back(component);
  return components;
}

std::vector<TBauteil*> RebuildEntries(TElementList& elements) {
  // Non-components are erased first, so the unchecked cast in the loop below only ever sees
  // components.
  std::erase_if(elements, [](const TElementPtr& element) { return element->Kind != ekBauteil; });
  std::vector<TBauteil*> entries;
  for (const TElementPtr& element : elements) {
    auto* component = static_cast<TBauteil*>(element.get());
    component->SetNumber(0);
    component->SetFormSheet(false);
    if (!component->Parent) entries.push_back(component);
  }
  return entries;
}

// A null entry clears the mark of every component.
void MarkEntry(const TElementList& elements, const TBauteil* entry) {
  for (const TElementPtr& element : elements)
    if (TBauteil* component = AsComponent(element))
      component->LibraryMark = entry && BelongsToEntry(*component, *entry);
}

std::vector<TBauteil*> MarkedComponents(const TElementList& elements) {
  std::vector<TBauteil*> marked;
  for (const TElementPtr& element : elements)
    if (TBauteil* component = AsComponent(element); component && component->LibraryMark)
      marked.push_back(component);
  return marked;
}

QByteArray WriteMarkedElements(const TElementList& elements) {
  std::vector<const TElement*> marked;
  for (const TElementPtr& element : elements)
    if (const TBauteil* component = AsComponent(element); component && component->LibraryMark)
      marked.push_back(component);
  TStreamWriter stream;
  // The count is stored as one less than the number of elements that follow. Three marked
  // components give 2, and none gives -1.
  stream.WriteI32(static_cast<int32_t>(marked.size()) - 1);
  for (const TElement* element : marked)
    WriteElement(stream, *element);
  return stream.Data();
}

QByteArray WriteSelectedElements(const TElementList& elements) {
  TStreamWriter stream;
  WriteElementList(stream, elements, true);
  return stream.Data();
}

// Reads into a separate list first, so `into` is only extended after the whole read has succeeded.
// LoadedComponents collects the components as they are read, for the relinking below.
std::vector<TElement*> AppendElementBytes(TElementList& into, const QByteArray& bytes,
                                          const TElementReadContext& context) {
  TElementList read;
  std::vector<TElement*> loaded;
  TElementReadContext withRegister = context;
  withRegister.LoadedComponents = &loaded;
  TStreamReader stream(bytes);
  ReadElementList(stream, read, withRegister);
  std::vector<TElement*> appended;
  for (TElementPtr& element : read) {
    appended.push_back(element.get());
    into.push_back(std::move(element));
  }
  // The links are rebuilt against every component now in the list, not only against those just
  // read.
  RebuildParentChildLinks(TopLevelComponents(into), loaded);
  return appended;
}

// Example: in [A,B,C], moving A to C removes A to leave [B,C], then inserts after C, giving
// [B,C,A]. Moving C to A inserts before A, giving [C,A,B].
bool MoveEntry(TElementList& elements, const TBauteil& entry, const TBauteil& target) {
  if (&entry == &target) return false;
  const auto at = [&](const TBauteil& c) {
    return std::find_if(elements.begin(), elements.end(),
                        [&](const TElementPtr& e) { return e.get() == &c; });
  };
  const auto from = at(entry);
  const auto to = at(target);
  if (from == elements.end() || to == elements.end()) return false;
  const bool downwards = from < to;
  TElementPtr moving = std::move(*from);
  elements.erase(from);
  // Moving down, the entry lands behind the target, so that it takes the target's cell.
  auto place = at(target);
  if (downwards) ++place;
  elements.insert(place, std::move(moving));
  return true;
}

int DeleteMarked(TElementList& elements) {
  const size_t before = elements.size();
  // A component leaves its relations when destroyed, so parents and children may go in any
  // order.
  std::erase_if(elements, [](const TElementPtr& element) {
    const TBauteil* component = AsComponent(element);
    return component && component->LibraryMark;
  });
  // The count is the difference in list size before and after the erase.
  return static_cast<int>(before - elements.size());
}
