// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"
#include "Text.h"

#include <QPoint>
#include <QString>
#include <functional>

class TBauteil;
class TEditor;

// What a page canvas tells the main window. Each is called only when set.
struct TEditorEvents {
  using TNotify = std::function<void(TEditor&)>;

  // The scroll position or the zoom changed: the rulers named by the flags need repainting.
  std::function<void(TEditor&, bool horizontal, bool vertical)> OnRulersChanged;
  // A drawing tool ended (Esc, right button, placing finished).
  TNotify OnToolFinished;
  // The pointer moved or the zoom changed: the four status texts, the snapped pointer in
  // the container's viewport pixels (for the ruler marks; (-100, -100) for none), the zoom.
  std::function<void(TEditor&, const QString& x, const QString& y, const QString& third,
                     const QString& fourth, QPoint point, double zoom)>
      OnStatus;
  // The selection or the content changed.
  TNotify OnChange;
  // A multi-click element started or ended.
  TNotify OnDrawingStateChanged;
  // Hover information for the identifier and value fields, in the given colour.
  std::function<void(TEditor&, const QString& first, TColor color, const QString& second)>
      OnInfoText;
  // The component properties dialog has closed.
  TNotify OnComponentChanged;
  // Selected elements are about to be deleted, or the page is destroyed.
  TNotify OnElementsRemoved;
  // Elements arrived by paste or drop; the document model has already linked their components.
  TNotify OnLinksChanged;
  // A component placed from the library asks for its value.
  std::function<void(TEditor&, TBauteil&)> OnAskValue;
  // Something the user asked for cannot be done, such as pasting damaged clipboard data.
  std::function<void(TEditor&, const QString& message)> OnMessage;
  // Ctrl+Tab in the standard tool.
  TNotify OnNextPage;
  // A double click on a link part of a text (the target tag, the internal-link tag or the
  // external-link band).
  std::function<void(TEditor&, TText&, TLinkPart)> OnFollowLink;
  // The pointer rests on the target tag of a link target: the label to show, the text that
  // links to it.
  std::function<QString(TEditor&, TText&)> OnLinkHover;
  // The selection is being cleared while the parent-child view is on.
  TNotify OnClearRelations;
  // A component's selection changed while the parent-child view is on.
  TNotify OnRelationsChanged;
};
