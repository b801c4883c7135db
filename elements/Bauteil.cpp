// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bauteil.h"

#include "ElementSettings.h"
#include "ElementWalk.h"
#include "FileVersion.h"
#include "Kontakt.h"
#include "PointTransforms.h"
#include "Stream.h"
#include "ViewState.h"

#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <numbers>

namespace {
// Half the length of a connection-point cross, in drawing units.
constexpr float CrossArm = 10;
// How far the parent-child tint reaches beyond the component, in device pixels.
constexpr int TintMargin = 5;

// A component is a body group plus an identifier text and a value text, and nearly every operation
// is forwarded to all three. Its insertion point is kept as OriginOffset from the body's origin,
// so each transform measures that offset again after moving the parts. Parent and child links are
// held on both sides, and the destructor unlinks both. Drawing adds view-only extras:
// connection-point crosses and a relation tint chosen by whether the family is highlighted.
// Streams hold the body, then the texts, then the fields in a fixed order.
constexpr TColor ParentTint = 0xFFE2E2;
constexpr TColor ParentTintHighlighted = 0xFFBEB4;
constexpr TColor ChildTint = 0xE6E4FF;
constexpr TColor ChildTintHighlighted = 0xBEBEFF;

TFloatRect Unite(TFloatRect a, TFloatRect b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

bool AnyHighlighted(const std::vector<TBauteil*>& components) {
  return std::any_of(components.begin(), components.end(),
                     [](const TBauteil* c) { return c->Highlighted; });
}
} // namespace

// IsIdentifier and IsValue are set before SetNumber, which may lay out the identifier text.
// SetParent(nullptr) then clears the owner-parent link on the texts and on every contact.
TBauteil::TBauteil()
    : TElement(ekBauteil), IdentifierText(ElementSettings().IdentifierFont, QString()),
      ValueText(ElementSettings().ValueFont, QString()), ID(NewID()) {
  IdentifierText.IsIdentifier = true;
  ValueText.IsValue = true;
  SetNumber(0);
  SetParent(nullptr);
}

// Same as the default constructor, but the texts are prepared for reading. The random ID stands
// until ReadAfterBody reads one from files of version 70 or later.
TBauteil::TBauteil(TForReading)
    : TElement(ekBauteil),
      IdentifierText(ElementSettings().IdentifierFont, QString(), TForReading()),
      ValueText(ElementSettings().ValueFont, QString(), TForReading()), ID(NewID()) {
  IdentifierText.IsIdentifier = true;
  ValueText.IsValue = true;
  SetNumber(0);
  SetParent(nullptr);
}

TBauteil::~TBauteil() {
  // Neither side of a relation may keep pointing at a component that is gone.
  if (Parent) std::erase(Parent->Children, this);
  // SetParent changes only the child's own fields, not this Children vector, so this walk is not
  // disturbed while children are unlinked.
  for (TBauteil* child : Children)
    if (child != this && child->Parent == this) child->SetParent(nullptr);
}

int32_t TBauteil::NewID() {
  return static_cast<int32_t>(QRandomGenerator::global()->bounded(0x7FFFFFF8u));
}

void TBauteil::SetNumber(int32_t number) {
  // Number is stored in every case, but the identifier text is rebuilt only when AutoNumber is
  // set. For example, Identifier "R" with number 12 shows "R12", keeping the text's font,
  // alignment and height.
  Number = number;
  if (AutoNumber)
    IdentifierText.Relayout(Identifier + QString::number(number), IdentifierText.Font,
                            IdentifierText.Alignment, IdentifierText.TextHeight());
}

void TBauteil::SetParent(TBauteil* parent) {
  Parent = parent;
  IdentifierText.OwnerParent = parent;
  ValueText.OwnerParent = parent;
  for (TKontakt* contact : Contacts())
    contact->OwnerParent = parent;
  // Clearing the parent leaves ParentID as it was; only linking to a component copies that
  // component's ID.
  if (parent) ParentID = parent->ID;
}

std::vector<TKontakt*> TBauteil::Contacts() const {
  std::vector<TKontakt*> contacts;
  ForEachElement(Body.Children, TWalkDepth::Groups, [&](TElement& element) {
    if (element.Kind == ekKontakt) contacts.push_back(static_cast<TKontakt*>(&element));
  });
  return contacts;
}

TFloatPoint TBauteil::InsertionPoint() const {
  // With the body's origin at (100, 50) and OriginOffset (20, -5), the insertion point is (120,
  // 45).
  const TFloatPoint o = GetOrigin();
  return {o.X + OriginOffset.X, o.Y + OriginOffset.Y};
}

void TBauteil::PassReferencesToParts() {
  // Done before any reading, so the body and both texts already hold the component's header
  // references while their data is read.
  CopyHeaderReferences(*this, Body);
  CopyHeaderReferences(*this, IdentifierText);
  CopyHeaderReferences(*this, ValueText);
}

bool TBauteil::HitTest(int x, int y) const {
  // Hidden texts still answer, so that a component can be picked by where its value was.
  return Body.HitTest(x, y) || IdentifierText.HitTest(x, y) || ValueText.HitTest(x, y);
}

TDeviceRegion TBauteil::GetRegion(bool wide) const {
  // Unlike HitTest, the region leaves out hidden texts.
  TDeviceRegion region = Body.GetRegion(wide);
  if (ShowIdentifier) region.Unite(IdentifierText.GetRegion(wide));
  if (ShowValue) region.Unite(ValueText.GetRegion(wide));
  return region;
}

void TBauteil::Draw(QPainter& canvas) const {
  if (!Visible) return;
  Body.Draw(canvas);
  if (ShowIdentifier) IdentifierText.Draw(canvas);
  if (ShowValue) ValueText.Draw(canvas);
  DrawViewExtras(canvas);
}

bool TBauteil::FamilyHighlighted() const {
  // The family is the component, its children, its parent and the parent's other children; any one
  // of them being highlighted counts.
  if (Highlighted || AnyHighlighted(Children)) return true;
  return Parent && (Parent->Highlighted || AnyHighlighted(Parent->Children));
}

std::optional<TColor> TBauteil::RelationTint() const {
  // AcceptsChildren is checked first, so a component that both accepts children and has a parent
  // gets the parent tint.
  if (AcceptsChildren) return FamilyHighlighted() ? ParentTintHighlighted : ParentTint;
  if (Parent) return FamilyHighlighted() ? ChildTintHighlighted : ChildTint;
  return std::nullopt;
}

void TBauteil::DrawViewExtras(QPainter& canvas) const {
  const TElementSettings& settings = ElementSettings();
  const TViewState& view = View();
  canvas.save();
  // The transform is cleared because every point below is converted to device pixels by the view
  // state itself.
  canvas.resetTransform();
  if (settings.ShowConnectionPoints) {
    std::vector<TFloatPoint*> points;
    // Collecting the points hands out references into the body but changes nothing.
    const_cast<TBauteil*>(this)->AddSnapPoints(points);
    canvas.setPen(QPen(ToQColor(clRed), 0));
    for (const TFloatPoint* p : points) {
      canvas.drawLine(view.ToDevice({p->X - CrossArm, p->Y}),
                      view.ToDevice({p->X + CrossArm, p->Y}));
      canvas.drawLine(view.ToDevice({p->X, p->Y - CrossArm}),
                      view.ToDevice({p->X, p->Y + CrossArm}));
    }
  }
  const std::optional<TColor> tint = RelationTint();
  // The tint is left out in output mode, on inverting canvases, and when the component has no
  // relation.
  if (settings.ShowParentChild && tint && !view.OutputMode && !IsInvertingCanvas(canvas)) {
    // The bounds are measured with BoundsWithPen set on a copy of the view state, active only
    // inside the inner block, so the pen's width is counted.
    TViewState withPen = view;
    withPen.BoundsWithPen = true;
    TFloatRect bounds;
    {
      TViewStateScope scope(withPen);
      bounds = GetBounds();
    }
    const QRect area =
        view.ToDeviceRect(bounds).adjusted(-TintMargin, -TintMargin, TintMargin, TintMargin);
    // Masking keeps what lies below visible, only tinted.
    canvas.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(ToQColor(*tint));
    canvas.drawRect(area);
  }
  canvas.restore();
  RestoreMapping(canvas);
}

void TBauteil::MoveBy(TFloatPoint offset) {
  Body.MoveBy(offset);
  IdentifierText.MoveBy(offset);
  ValueText.MoveBy(offset);
}

TFloatRect TBauteil::GetBounds() const {
  TFloatRect r = Body.GetBounds();
  for (const TText* text : {&IdentifierText, &ValueText}) {
    const bool shown = text == &IdentifierText ? ShowIdentifier : ShowValue;
    // A hidden text, or one with nothing shown, does not widen the box; the screen rectangle below
    // follows the same rule.
    if (shown && !text->ShownText.isEmpty()) r = Unite(r, text->GetBounds());
  }
  return r;
}

QRect TBauteil::GetScreenRect() const {
  QRect r = Body.GetScreenRect();
  for (const TText* text : {&IdentifierText, &ValueText}) {
    const bool shown = text == &IdentifierText ? ShowIdentifier : ShowValue;
    if (shown && !text->ShownText.isEmpty()) r |= text->GetScreenRect();
  }
  return r;
}

void TBauteil::GetEditPoints(std::vector<TFloatPoint*>& /*points*/) {}

void TBauteil::TransformKeepingInsertion(
    const std::function<void(TElement&)>& transformElement,
    const std::function<TFloatPoint(TFloatPoint)>& transformPoint) {
  // The insertion point is transformed as a plain point before the parts move. The offset is then
  // measured again from the body's new origin. For example, a transformed insertion of (80, 45)
  // with a new origin of (60, 50) gives an offset of (20, -5).
  const TFloatPoint insertion = transformPoint(InsertionPoint());
  transformElement(Body);
  transformElement(IdentifierText);
  transformElement(ValueText);
  const TFloatPoint origin = GetOrigin();
  OriginOffset = {insertion.X - origin.X, insertion.Y - origin.Y};
}

void TBauteil::ScaleAbout(TFloatPoint centre, double fx, double fy) {
  TransformKeepingInsertion([&](TElement& e) { e.ScaleAbout(centre, fx, fy); },
                            [&](TFloatPoint p) { return ScaledAbout(p, centre, fx, fy); });
}

void TBauteil::SkewAbout(TFloatPoint centre, double fx, double fy) {
  TransformKeepingInsertion([&](TElement& e) { e.SkewAbout(centre, fx, fy); },
                            [&](TFloatPoint p) { return SkewedAbout(p, centre, fx, fy); });
}

void TBauteil::RotateAbout(TFloatPoint centre, double radians) {
  // The parts take radians but RotatePoint takes degrees, so π/2 becomes 90.
  const double degrees = radians * 180 / std::numbers::pi;
  TransformKeepingInsertion([&](TElement& e) { e.RotateAbout(centre, radians); },
                            [&](TFloatPoint p) { return RotatePoint(p, centre, degrees); });
}

void TBauteil::MirrorHorizontal(TFloatPoint centre) {
  TransformKeepingInsertion([&](TElement& e) { e.MirrorHorizontal(centre); },
                            [&](TFloatPoint p) { return MirroredHorizontally(p, centre); });
}

void TBauteil::MirrorVertical(TFloatPoint centre) {
  TransformKeepingInsertion([&](TElement& e) { e.MirrorVertical(centre); },
                            [&](TFloatPoint p) { return MirroredVertically(p, centre); });
}

void TBauteil::WriteToStream(TStreamWriter& stream) const {
  // This order must match ReadFromStream and ReadAfterBody field for field, since the stream does
  // not name its fields.
  Body.WriteToStream(stream);
  IdentifierText.WriteToStream(stream);
  ValueText.WriteToStream(stream);
  stream.WriteBool(AutoNumber);
  stream.WriteBool(AskValue);
  stream.WriteBool(ShowValue);
  stream.WriteBool(ShowIdentifier);
  stream.WriteSizedString(LibraryCaption, MaxFieldChars);
  stream.WriteSizedString(Identifier, MaxFieldChars);
  stream.WriteI32(Number);
  stream.WritePoint(OriginOffset);
  stream.WriteI32(Reserve);
  stream.WriteBool(InPartsList);
  stream.WriteSizedString(PartsListText, MaxFieldChars);
  stream.WriteBool(AcceptsChildren);
  stream.WriteI32(ID);
  stream.WriteI32(ParentID);
}

TFloatPoint TBauteil::OldOrigin() const {
  // With no body children the result is (0, 0). Otherwise it starts at the first child's origin
  // and moves to another child's origin only when that one is no further right and strictly
  // higher.
  if (Body.Children.empty()) return {};
  TFloatPoint origin = Body.Children.front()->GetOrigin();
  for (const TElementPtr& child : Body.Children) {
    const TFloatPoint o = child->GetOrigin();
    if (o.X <= origin.X && o.Y < origin.Y) origin = o;
  }
  return origin;
}

void TBauteil::ReadFromStream(TStreamReader& stream) {
  // Reading is done whole here, or split around the list reader by BeginReadingList and
  // FinishReadingList; both paths end in ReadAfterBody.
  PassReferencesToParts();
  Body.ReadFromStream(stream);
  ReadAfterBody(stream);
}

TElementList* TBauteil::BeginReadingList(TStreamReader& stream) {
  PassReferencesToParts();
  return Body.BeginReadingList(stream);
}

void TBauteil::FinishReadingList(TStreamReader& stream) {
  Body.FinishReadingList(stream);
  ReadAfterBody(stream);
}

void TBauteil::ReadAfterBody(TStreamReader& stream) {
  IdentifierText.ReadFromStream(stream);
  ValueText.ReadFromStream(stream);
  AutoNumber = stream.ReadBool();
  AskValue = stream.ReadBool();
  ShowValue = stream.ReadBool();
  ShowIdentifier = stream.ReadBool();
  LibraryCaption = stream.ReadSizedString(MaxFieldChars);
  Identifier = stream.ReadSizedString(MaxFieldChars);
  Number = stream.ReadI32();
  OriginOffset = stream.ReadPoint();
  Reserve = stream.ReadI32();
  InPartsList = stream.ReadBool();
  // Files before version 50 hold no parts-list text, so it stays empty.
  PartsListText = FileVersion >= 50 ? stream.ReadSizedString(MaxFieldChars) : QString();
  if (FileVersion < 60) {
    // Older releases measured the insertion point from another origin, in whole units.
    const TFloatPoint now = GetOrigin(), old = OldOrigin();
    OriginOffset = RoundedPoint(OriginOffset);
    // The offset is rounded, then shifted by the rounded distance between the two origins, so the
    // absolute insertion point stays put. For example, old origin (90, 40), current origin (100,
    // 50) and stored offset (30.4, 10) give (30, 10) minus (10, 10), which is (20, 0).
    OriginOffset.X -= RoundUnit(double(now.X) - old.X);
    OriginOffset.Y -= RoundUnit(double(now.Y) - old.Y);
  }
  // Files before version 70 carry no relation data, so the component gets a fresh ID and keeps its
  // ParentID.
  ID = NewID();
  if (FileVersion >= 70) {
    AcceptsChildren = stream.ReadBool();
    ID = stream.ReadI32();
    ParentID = stream.ReadI32();
  }
  // The Identifier and Number just read rebuild the identifier text, and the form-sheet flag read
  // with that text is passed on to all parts.
  SetNumber(Number);
  SetFormSheet(IdentifierText.FormSheet);
}

void TBauteil::SetSelected(bool selected) {
  TElement::SetSelected(selected);
  Body.SetSelected(selected);
  IdentifierText.SetSelected(selected);
  ValueText.SetSelected(selected);
}

TFloatPoint TBauteil::GetOrigin() const {
  return Body.GetOrigin();
}

void TBauteil::SetFormSheet(bool formSheet) {
  TElement::SetFormSheet(formSheet);
  Body.SetFormSheet(formSheet);
  IdentifierText.SetFormSheet(formSheet);
  ValueText.SetFormSheet(formSheet);
}

void TBauteil::SetColor(TColor color) {
  Body.SetColor(color);
  IdentifierText.SetColor(color);
  ValueText.SetColor(color);
}

bool TBauteil::SnapToPoint(TFloatPoint& point) {
  // A component inside another one's body must not end the outer one's snapping mode.
  const bool outer = View().ComponentSnap;
  View().ComponentSnap = true;
  const bool snapped = Body.SnapToPoint(point);
  View().ComponentSnap = outer;
  return snapped;
}

void TBauteil::AddSnapPoints(std::vector<TFloatPoint*>& points) {
  // Points already in the list before this call are left alone. Each point the body adds is tested
  // on a copy with SnapToPoint and kept only if it snaps, in its original order.
  const size_t first = points.size();
  Body.AddSnapPoints(points);
  // Only what a component snaps to counts as its connection: of an open polyline inside,
  // its two ends.
  const auto kept = std::remove_if(points.begin() + static_cast<std::ptrdiff_t>(first),
                                   points.end(), [&](TFloatPoint* p) {
                                     TFloatPoint probe = *p;
                                     return !SnapToPoint(probe);
                                   });
  points.erase(kept, points.end());
}

void TBauteil::WriteSvg(TSVG& svg) const {
  // The SVG follows the same show flags as Draw but carries none of the view extras.
  Body.WriteSvg(svg);
  if (ShowIdentifier) IdentifierText.WriteSvg(svg);
  if (ShowValue) ValueText.WriteSvg(svg);
}
