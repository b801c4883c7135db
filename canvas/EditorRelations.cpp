// SPDX-License-Identifier: GPL-3.0-or-later
// Parent-child relations and links: what the page does itself and what it asks the window.
#include "Editor.h"

#include "Bauteil.h"
#include "DocumentModel.h"
#include "PageData.h"
#include "ParentChild.h"

#include <algorithm>

void TEditor::AssignParent(TBauteil* parent) {
  if (LeftDown) return;
  PushUndo();
  HideSizeHandles();
  ApplyMapping();
  const TElementList& elements = PageData->Elements;
  const auto onPage = [&](const TBauteil* component) {
    return std::any_of(elements.begin(), elements.end(),
                       [component](const TElementPtr& e) { return e.get() == component; });
  };
  // Before and after: a component's box follows its identifier's new text.
  std::vector<TBauteil*> changed = AssignParentToSelection(elements, nullptr);
  for (const TBauteil* component : changed)
    if (onPage(component)) InvalidateElement(*component);
  if (parent) changed = AssignParentToSelection(elements, parent);
  // Relatives on other pages and the texts showing the parent follow through the model.
  TDocumentChange change;
  change.TextsChanged = true;
  DocumentModel->AfterChange(std::move(change));
  ApplyMapping();
  for (const TBauteil* component : changed)
    if (onPage(component)) InvalidateElement(*component);
  ShowSizeHandles();
  FireChange();
}

void TEditor::ElementsRemoving() {
  DocumentModel->ReleaseChildrenOfRemoved(*PageData);
  if (Events.OnElementsRemoved) Events.OnElementsRemoved(*this);
}

QString TEditor::LinkTargetHover(TText& target) {
  return Events.OnLinkHover ? Events.OnLinkHover(*this, target) : QString();
}

void TEditor::FollowLink(TText& text, TLinkPart part) {
  if (Events.OnFollowLink) Events.OnFollowLink(*this, text, part);
}
