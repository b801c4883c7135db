// SPDX-License-Identifier: GPL-3.0-or-later
#include "Gruppe.h"

#include "ElementListStream.h"
#include "Stream.h"

TGruppe::TGruppe() : TElement(ekGruppe) {}

bool TGruppe::HitTest(int x, int y) const {
  // Children are tested in list order and the first hit ends the search.
  for (const TElementPtr& child : Children)
    if (child->HitTest(x, y)) return true;
  return false;
}

TDeviceRegion TGruppe::GetRegion(bool wide) const {
  TDeviceRegion region;
  for (const TElementPtr& child : Children)
    region.Unite(child->GetRegion(wide));
  return region;
}

void TGruppe::Draw(QPainter& canvas) const {
  // A hidden group draws none of its children, whatever their own visibility.
  if (!Visible) return;
  for (const TElementPtr& child : Children)
    child->Draw(canvas);
}

void TGruppe::MoveBy(TFloatPoint offset) {
  for (const TElementPtr& child : Children)
    child->MoveBy(offset);
}

TFloatRect TGruppe::GetBounds() const {
  if (Children.empty()) return {};
  // Each child is asked once: asking the first twice would double the work at every level of
  // nested groups.
  TFloatRect r = Children.front()->GetBounds();
  for (auto it = std::next(Children.begin()); it != Children.end(); ++it) {
    const TFloatRect b = (*it)->GetBounds();
    r.Left = std::min(r.Left, b.Left);
    r.Top = std::min(r.Top, b.Top);
    r.Right = std::max(r.Right, b.Right);
    r.Bottom = std::max(r.Bottom, b.Bottom);
  }
  return r;
}

QRect TGruppe::GetScreenRect() const {
  // A default QRect is null and uniting with a null rect yields the other, so the first child's
  // rect starts the union.
  QRect r;
  for (const TElementPtr& child : Children)
    r |= child->GetScreenRect();
  return r;
}

// A group offers no edit points, neither its own nor its children's.
void TGruppe::GetEditPoints(std::vector<TFloatPoint*>& /*points*/) {}

void TGruppe::ScaleAbout(TFloatPoint centre, double fx, double fy) {
  for (const TElementPtr& child : Children)
    child->ScaleAbout(centre, fx, fy);
}

void TGruppe::SkewAbout(TFloatPoint centre, double fx, double fy) {
  for (const TElementPtr& child : Children)
    child->SkewAbout(centre, fx, fy);
}

void TGruppe::RotateAbout(TFloatPoint centre, double radians) {
  for (const TElementPtr& child : Children)
    child->RotateAbout(centre, radians);
}

void TGruppe::MirrorHorizontal(TFloatPoint centre) {
  for (const TElementPtr& child : Children)
    child->MirrorHorizontal(centre);
}

void TGruppe::MirrorVertical(TFloatPoint centre) {
  for (const TElementPtr& child : Children)
    child->MirrorVertical(centre);
}

void TGruppe::WriteToStream(TStreamWriter& stream) const {
  WriteElementList(stream, Children);
}

void TGruppe::ReadFromStream(TStreamReader& stream) {
  // The children get the group's references and share the register of components read.
  TElementReadContext context = stream.Context ? *stream.Context : TElementReadContext{};
  context.OnTextChanged = OnTextChanged;
  context.OnGetScale = OnGetScale;
  context.OnRestoreMapping = OnRestoreMapping;
  // BeginReadingList clears Children, so a read replaces the old contents; if ReadElementList
  // throws, FinishReadingList is skipped and the children read whole so far stay.
  ReadElementList(stream, *BeginReadingList(stream), context);
  FinishReadingList(stream);
}

TElementList* TGruppe::BeginReadingList(TStreamReader& /*stream*/) {
  Children.clear();
  return &Children;
}

void TGruppe::FinishReadingList(TStreamReader& /*stream*/) {
  // Groups were saved with every child on the layer of the last one. A group or component read
  // before is on one layer throughout already: when it is on this one, nothing in it changes.
  if (Children.empty()) return;
  // Example: children on layers false, false, true give layer true; every non-container child and
  // each container not already on it is set to true.
  const bool layer = Children.back()->FormSheet;
  // Only the base part is set here: the group's own override would walk every child again,
  // including containers already on the layer.
  TElement::SetFormSheet(layer);
  for (const TElementPtr& child : Children) {
    const bool container = child->Kind == ekGruppe || child->Kind == ekBauteil;
    if (!container || child->FormSheet != layer) child->SetFormSheet(layer);
  }
}

void TGruppe::SetSelected(bool selected) {
  // Passed to every child, so nested groups pass it on to theirs.
  TElement::SetSelected(selected);
  for (const TElementPtr& child : Children)
    child->SetSelected(selected);
}

TFloatPoint TGruppe::GetOrigin() const {
  const TElement* chosen = nullptr;
  // Stays (0, 0) when the group is empty or holds only contacts.
  TFloatPoint origin;
  for (const TElementPtr& child : Children) {
    if (child->Kind == ekKontakt) continue;
    const TFloatPoint o = child->GetOrigin();
    // A later child replaces the chosen one only when its rounded X is not greater and its rounded
    // Y is strictly smaller: after (10, 20), (10, 5) is taken, but (5, 30) is not.
    if (!chosen ||
        (RoundUnit(o.X) <= RoundUnit(origin.X) && RoundUnit(o.Y) < RoundUnit(origin.Y))) {
      chosen = child.get();
      origin = o;
    }
  }
  return origin;
}

void TGruppe::SetFormSheet(bool formSheet) {
  TElement::SetFormSheet(formSheet);
  for (const TElementPtr& child : Children)
    child->SetFormSheet(formSheet);
}

void TGruppe::SetColor(TColor color) {
  // The base SetColor is not called; only the children change.
  for (const TElementPtr& child : Children)
    child->SetColor(color);
}

bool TGruppe::SnapToPoint(TFloatPoint& point) {
  // The first child that reports a snap ends the search.
  for (const TElementPtr& child : Children)
    if (child->SnapToPoint(point)) return true;
  return false;
}

void TGruppe::AddSnapPoints(std::vector<TFloatPoint*>& points) {
  for (const TElementPtr& child : Children)
    child->AddSnapPoints(points);
}

void TGruppe::WriteSvg(TSVG& svg) const {
  // Written in list order, so children that lie on top when drawn come later in the SVG.
  for (const TElementPtr& child : Children)
    child->WriteSvg(svg);
}
