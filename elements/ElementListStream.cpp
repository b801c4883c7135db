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
// Raises the nesting depth of the stream for the lifetime of a nested list.
class TNestingGuard {
public:
  explicit TNestingGuard(TStreamReader& stream) : Stream(stream) {
    if (++Stream.Depth > MaxNestingDepth)
      throw TReadError(txReadNested, MaxNestingDepth, Stream.Position());
  }
  ~TNestingGuard() { --Stream.Depth; }
  TNestingGuard(const TNestingGuard&) = delete;
  TNestingGuard& operator=(const TNestingGuard&) = delete;

private:
  TStreamReader& Stream;
};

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
} // namespace

TElementPtr ReadElement(TStreamReader& stream, const TElementReadContext& context) {
  const qsizetype offset = stream.Position();
  const uint8_t code = stream.ReadU8();
  TElementPtr element = CreateElement(code);
  if (!element) throw TReadError(txReadUnknownKind, code & 0x7F, offset);
  element->OnTextChanged = context.OnTextChanged;
  element->OnGetScale = context.OnGetScale;
  element->OnRestoreMapping = context.OnRestoreMapping;
  element->SetSelected(false);
  {
    TContextScope scope(stream, context);
    element->ReadFromStream(stream);
  }
  if (element->Kind == ekLinie) return LineToPolyline(static_cast<const TLinie&>(*element));
  if (element->Kind == ekBauteil && context.LoadedComponents)
    context.LoadedComponents->push_back(element.get());
  return element;
}

void ReadElementList(TStreamReader& stream, TElementList& into,
                     const TElementReadContext& context) {
  TNestingGuard nesting(stream);
  const int32_t lastIndex = stream.ReadI32();
  if (lastIndex < 0) return;
  const int64_t count = int64_t(lastIndex) + 1;
  // Every element takes at least its kind byte.
  stream.CheckCount(count, 1, txReadItemElements);
  for (int64_t i = 0; i < count; ++i) {
    TElementPtr element = ReadElement(stream, context);
    // A circle without points is left over from damaged drawings: it is dropped.
    if (element->Kind == ekKreis && static_cast<const TKreis&>(*element).Points.empty()) continue;
    into.push_back(std::move(element));
  }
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
