// SPDX-License-Identifier: GPL-3.0-or-later
#include "PastedText.h"

#include "TextRect.h"

#include <QRegularExpression>
#include <algorithm>

namespace {
// Only the element's own three references are set; unlike GiveReferences, this does not descend
// into parts.
void SetReferences(TElement& element, const TElementReadContext& context) {
  element.OnTextChanged = context.OnTextChanged;
  element.OnGetScale = context.OnGetScale;
  element.OnRestoreMapping = context.OnRestoreMapping;
}

// The rectangle a new pasted text rectangle is laid out in before it is fitted.
constexpr float FirstRectSide = 200;
} // namespace

TElementPtr MakePastedText(const QString& text, double textHeight,
                           const TElementReadContext& context) {
  // CR LF is listed first so that the pair counts as one break, not two with an empty line between
  // them.
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
  QStringList lines = text.split(lineBreak);
  // "a\n\n" splits into "a", "" and "", which becomes just "a". An empty text keeps its single
  // empty line and becomes an empty label.
  while (lines.size() > 1 && lines.back().isEmpty())
    lines.removeLast();

  if (lines.size() == 1) {
    auto label = std::make_unique<TText>();
    SetReferences(*label, context);
    label->Relayout(lines.front(), label->Font, label->Alignment, textHeight);
    return label;
  }

  // resize drops every line past MaxPastedLines.
  if (lines.size() > MaxPastedLines) lines.resize(MaxPastedLines);
  auto rect = std::make_unique<TTextRect>();
  SetReferences(*rect, context);
  for (QString& line : lines)
    line.truncate(TTextRect::MaxLineChars);
  rect->Lines = lines;
  // The lines are laid out in a 200 by 200 box first, so that they can be measured before the
  // final size is known.
  rect->SetRect(0, 0, FirstRectSide, FirstRectSide);
  rect->RebuildLines();
  rect->LayoutLines();
  // The width starts at 1, so a rectangle of empty lines still has some width.
  double width = 1;
  for (const auto& line : rect->LineTexts)
    width = std::max(width, line->Measure().Width);
  // The height is the font height times the line count: three lines at font height 35 give 105.
  const double height = double(rect->Font.Height) * rect->LineTexts.size();
  rect->SetRect(0, 0, static_cast<float>(width), static_cast<float>(height));
  return rect;
}
