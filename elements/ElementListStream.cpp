// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementListStream.h"

#include "Kreis.h"
#include "Linie.h"
#include "ReadErrorTexts.h"
#include "Stream.h"

#include <algorithm>

QString ElementKindName(uint8_t code) {
  switch (code & 0x7F) {
  case ekLinie:
    return QStringLiteral("line");
  case ekKreis:
    return QStringLiteral("circle");
  case ekRechteck:
    return QStringLiteral("rectangle");
  case ekText:
    return QStringLiteral("text");
  case ekPolyline:
    return QStringLiteral("polyline");
  case ekPolygon:
    return QStringLiteral("polygon");
  case ekGruppe:
    return QStringLiteral("group");
  case ekBauteil:
    return QStringLiteral("component");
  case ekLoetpunkt:
    return QStringLiteral("connection dot");
  case ekPixelBitmap:
    return QStringLiteral("bitmap");
  case ekTextRect:
    return QStringLiteral("text rectangle");
  case ekKontakt:
    return QStringLiteral("contact");
  case ekBezier:
    return QStringLiteral("Bezier curve");
  case ekBemassung:
    return QStringLiteral("dimension");
  default:
    return {};
  }
}

namespace {
// Lets the element being read see the context of its list, for the lists in its record.
class TContextScope {
public:
  TContextScope(TStreamReader& stream, const TElementReadContext& context)
      : Stream(stream), Saved(stream.Context) {
    Stream.Context = &context;
  }
  ~TContextScope() { Stream.Context = Saved; }
  TContextScope(const TContextScope&) = delete;
  TContextScope& operator=(const TContextScope&) = delete;

private:
  TStreamReader& Stream;
  const TElementReadContext* Saved;
};

// Reads elements and the lists nested in their records with a stack of its own instead of
// the call stack, so that no file can exhaust it. Each open list remembers the container it
// belongs to, which reads the rest of its record when the list is complete.
class TListReader {
public:
  TListReader(TStreamReader& stream, const TElementReadContext& context)
      : Stream(stream), Context(context) {}

  // A list: its last index, then its elements, appended to `into`.
  void ReadList(TElementList& into) {
    Run([&] { OpenList(into, nullptr, false); });
  }

  // One element with everything nested in it. An element that a list would leave out is
  // an error here, since the caller has no list to leave it out of.
  TElementPtr ReadOne() {
    TElementList single;
    Single = &single;
    const qsizetype offset = Stream.Position();
    const int leftOut = Stream.Notes.ElementsLeftOut;
    Run([&] {
      if (TElement* container = Start(single)) OpenNested(*container, single);
    });
    if (single.empty()) {
      Stream.Notes.ElementsLeftOut = leftOut;
      throw TReadError(txReadElementBeyond, offset);
    }
    return std::move(single.front());
  }

private:
  struct TOpenList {
    TElementList* Into;
    int64_t Left;
    TElement* Owner;         // the container whose record holds the list, or none
    TElementList* OwnerList; // where the container lies
    bool OwnerBadCoordinate; // what the container's own fields said so far
    bool OuterBadCoordinate; // the flag of the element around the container
  };

  template <typename TBegin> void Run(TBegin begin) {
    const int depth = Stream.Depth;
    try {
      begin();
      while (!Open.empty())
        Step();
    } catch (...) {
      // A container whose record was cut short is no element: it leaves its list, so that
      // whatever was read completely stays usable.
      while (!Open.empty()) {
        const TOpenList list = Open.back();
        Open.pop_back();
        if (list.Owner && !list.OwnerList->empty() && list.OwnerList->back().get() == list.Owner)
          list.OwnerList->pop_back();
      }
      Stream.Depth = depth;
      throw;
    }
    Stream.Depth = depth;
  }

  void OpenList(TElementList& into, TElement* owner, bool ownerBad, bool outerBad = false,
                TElementList* ownerList = nullptr) {
    if (++Stream.Depth > MaxNestingDepth)
      throw TReadError(txReadNested, MaxNestingDepth, Stream.Position());
    const int32_t lastIndex = Stream.ReadI32();
    const int64_t count = lastIndex < 0 ? 0 : int64_t(lastIndex) + 1;
    // Every element takes at least its kind byte.
    Stream.CheckCount(count, 1, txReadItemElements);
    Open.push_back({&into, count, owner, ownerList, ownerBad, outerBad});
  }

  void OpenNested(TElement& container, TElementList& where) {
    OpenList(*Pending, &container, Stream.BadCoordinate, PendingOuter, &where);
  }

  void Step() {
    TOpenList& list = Open.back();
    if (list.Left == 0) {
      const TOpenList done = list;
      Open.pop_back();
      --Stream.Depth;
      if (!done.Owner) return;
      Stream.BadCoordinate = done.OwnerBadCoordinate;
      try {
        const TContextScope scope(Stream, Context);
        done.Owner->FinishReadingList(Stream);
      } catch (...) {
        done.OwnerList->pop_back();
        throw;
      }
      Complete(*done.OwnerList, done.OuterBadCoordinate);
      return;
    }
    --list.Left;
    TElementList& into = *list.Into;
    if (TElement* container = Start(into)) OpenNested(*container, into);
  }

  // Creates the next element at the end of `into` and reads its record up to a list it
  // holds, which it returns; an element without one is complete.
  TElement* Start(TElementList& into) {
    const qsizetype offset = Stream.Position();
    const uint8_t code = Stream.ReadU8();
    TElementPtr element = CreateElementForReading(code);
    if (!element) throw TReadError(txReadUnknownKind, code & 0x7F, offset);
    element->OnTextChanged = Context.OnTextChanged;
    element->OnGetScale = Context.OnGetScale;
    element->OnRestoreMapping = Context.OnRestoreMapping;
    element->SetSelected(false);
    TElement& read = *element;
    into.push_back(std::move(element));
    const bool outer = Stream.BadCoordinate;
    Stream.BadCoordinate = false;
    TElementList* nested = nullptr;
    try {
      const TContextScope scope(Stream, Context);
      nested = read.BeginReadingList(Stream);
    } catch (...) {
      // Only elements read whole stay in the list.
      into.pop_back();
      throw;
    }
    if (nested) {
      Pending = nested;
      PendingOuter = outer;
      return &read;
    }
    Complete(into, outer);
    return nullptr;
  }

  // The last element of `into` has been read whole: it stays, in its final form, or leaves.
  void Complete(TElementList& into, bool outerBadCoordinate) {
    TElementPtr& element = into.back();
    const bool bad = Stream.BadCoordinate;
    Stream.BadCoordinate = outerBadCoordinate;
    // What lies beyond any drawing cannot be shown: it is left out and counted.
    if (bad) {
      into.pop_back();
      ++Stream.Notes.ElementsLeftOut;
      return;
    }
    if (element->Kind == ekLinie) element = LineToPolyline(static_cast<const TLinie&>(*element));
    // A circle without points is left over from damaged drawings: it is dropped.
    if (element->Kind == ekKreis && static_cast<const TKreis&>(*element).Points.empty() &&
        (!Open.empty() || &into != Single)) {
      into.pop_back();
      return;
    }
    if (element->Kind == ekBauteil && Context.LoadedComponents)
      Context.LoadedComponents->push_back(element.get());
  }

  TStreamReader& Stream;
  const TElementReadContext& Context;
  std::vector<TOpenList> Open;
  TElementList* Pending = nullptr; // the list of the container just started
  bool PendingOuter = false;
  const TElementList* Single = nullptr;
};
} // namespace

TElementPtr ReadElement(TStreamReader& stream, const TElementReadContext& context) {
  return TListReader(stream, context).ReadOne();
}

void ReadElementList(TStreamReader& stream, TElementList& into,
                     const TElementReadContext& context) {
  TListReader(stream, context).ReadList(into);
}

void WriteElement(TStreamWriter& stream, const TElement& element) {
  stream.WriteU8(element.Kind);
  element.WriteToStream(stream);
}

void WriteElementList(TStreamWriter& stream, const TElementList& list, bool selectedOnly) {
  const auto count = selectedOnly ? std::count_if(list.begin(), list.end(),
                                                  [](const TElementPtr& e) { return e->Selected; })
                                  : static_cast<std::ptrdiff_t>(list.size());
  stream.WriteI32(static_cast<int32_t>(count) - 1);
  for (const TElementPtr& element : list)
    if (!selectedOnly || element->Selected) WriteElement(stream, *element);
}
