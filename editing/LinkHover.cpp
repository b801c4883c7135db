// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkHover.h"

#include "EditorSettings.h"
#include "ElementSettings.h"
#include "Gruppe.h"
#include "LinkSearch.h"
#include "LinkTexts.h"
#include "ToolPage.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
// Sky blue, behind the labels of target tags and internal links.
constexpr TColor LinkLabelColor = 0xF0CAA6;
// The label sits this far right of and above the pointer; its text this far inside it.
constexpr QPoint LabelOffset{30, -3};
constexpr int LabelPaddingX = 4;
constexpr int LabelPaddingY = 3;

// The text and the link part under the pointer: the element hit when it is a text label, or
// a text inside the group hit, whose links are followed as those of texts outside groups.
struct TLinkAt {
  TText* Text = nullptr;
  TLinkPart Part = lpNone;
};

TLinkAt LinkAt(TElement* hit, QPoint device) {
  if (!hit) return {};
  if (hit->Kind == ekText) {
    auto* text = static_cast<TText*>(hit);
    return {text, text->LinkPartAt(device)};
  }
  if (hit->Kind == ekGruppe)
    for (const TElementPtr& child : static_cast<TGruppe*>(hit)->Children)
      if (const TLinkAt link = LinkAt(child.get(), device); link.Part != lpNone) return link;
  return {};
}
} // namespace

bool TLinkHover::Track(TToolPage& page, TElement* hit, QPoint device) {
  page.ApplyMapping();
  const auto [text, part] = LinkAt(hit, device);
  if (part == lpNone) {
    Clear(page);
    return false;
  }
  Pointer = device;
  if (text == Hovered && part == HoveredPart && Shown()) {
    // The label follows the pointer.
    page.UpdateOverlay(*this);
    return true;
  }
  Clear(page);
  Hovered = text;
  HoveredPart = part;
  TextRect = text->GetScreenRect();
  const int language = ElementSettings().Language;
  LabelColor = LinkLabelColor;
  switch (part) {
  case lpTargetTag:
    LabelText = page.LinkTargetHover(*text);
    break;
  case lpLinkTag:
    LabelText = text->InternalLink;
    break;
  default:
    LabelText = UiText(txExternalLinkLabel, language) + ExternalTarget(*text);
    LabelColor = EditorSettings().ExternalLinkColor;
    break;
  }
  page.ShowOverlay(*this);
  return true;
}

void TLinkHover::Clear(TToolPage& page) {
  if (Shown()) page.HideOverlay(*this);
  Hovered = nullptr;
  HoveredPart = lpNone;
  LabelText.clear();
}

QRect TLinkHover::LabelRect() const {
  if (LabelText.isEmpty()) return {};
  const QFontMetrics metrics{QFont()};
  const QSize size(metrics.horizontalAdvance(LabelText) + 2 * LabelPaddingX,
                   metrics.height() + 2 * LabelPaddingY);
  return QRect(Pointer + LabelOffset - QPoint(0, size.height()), size);
}

QRect TLinkHover::Bounds() const {
  return TextRect.united(LabelRect());
}

void TLinkHover::Paint(QPainter& canvas) const {
  if (!Hovered) return;
  // The highlight and the label are drawn as they are, not inverted like the previews.
  canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
  canvas.save();
  Hovered->DrawLinkHover(canvas, HoveredPart);
  canvas.restore();
  const QRect label = LabelRect();
  if (label.isEmpty()) return;
  canvas.resetTransform();
  canvas.fillRect(label, ToQColor(LabelColor));
  canvas.setPen(Qt::black);
  canvas.setFont(QFont());
  canvas.drawText(label.adjusted(LabelPaddingX, LabelPaddingY, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                  LabelText);
}

bool FollowLinkAt(TToolPage& page, QPoint device) {
  const auto [text, part] = LinkAt(page.HitElement(device), device);
  if (part == lpNone) return false;
  page.FollowLink(*text, part);
  return true;
}
