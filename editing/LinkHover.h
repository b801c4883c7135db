// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"
#include "Overlay.h"
#include "Text.h"

#include <QPoint>
#include <QString>

class TElement;
class TToolPage;

// The link under the pointer in the standard tool. Over a text's target tag, internal-link
// tag or external-link band (of a text label, or of one inside a group), that part is filled on the
// text and a label beside the pointer says where the link leads: for a target tag the text that
// links to it (the window finds it), for an internal link its target's name, for an external link
// the address. A double click follows the link (FollowLinkAt).
class TLinkHover : public TOverlay {
public:
  // Looks at the element under the pointer (in the page's device pixels); true while the
  // pointer is on a link part.
  bool Track(TToolPage& page, TElement* hit, QPoint device);
  // Takes the label and the highlight away; the text may be gone by now.
  void Clear(TToolPage& page);

  TText* Text() const { return Hovered; }
  TLinkPart Part() const { return HoveredPart; }
  const QString& Label() const { return LabelText; }

  QRect Bounds() const override;
  void Paint(QPainter& canvas) const override;

private:
  QRect LabelRect() const;

  TText* Hovered = nullptr;
  TLinkPart HoveredPart = lpNone;
  QString LabelText;
  TColor LabelColor = 0;
  QPoint Pointer;
  QRect TextRect;
};

// A double click at the point: when it hits a link part of a text, the page follows that
// link and true is given.
bool FollowLinkAt(TToolPage& page, QPoint device);
