// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Gruppe.h"
#include "Text.h"

#include <functional>
#include <optional>

class TKontakt;

// A component of a circuit: the drawing of its body with two text labels, the identifier
// (R12) and the value (4k7), and what numbering, parts lists and parent-child relations
// need. Parent and Children do not own; a component leaves its relations when destroyed.
class TBauteil : public TElement {
public:
  TBauteil();
  explicit TBauteil(TForReading);
  ~TBauteil() override;

  // Library captions, identifiers and parts-list texts hold at most this many characters.
  static constexpr int MaxFieldChars = 250;

  int32_t Number = 0;
  TBauteil* Parent = nullptr;
  TGruppe Body;
  TText IdentifierText;
  TText ValueText;
  bool AutoNumber = false;
  bool AskValue = false;
  bool ShowValue = true;
  bool ShowIdentifier = true;
  QString LibraryCaption;
  // The insertion point relative to GetOrigin; it follows every transform.
  TFloatPoint OriginOffset;
  // The grid pitch of the component editor page this component is edited on.
  int32_t Reserve = 10;
  // As typed in the component dialog; with AutoNumber the prefix of the number.
  QString Identifier;
  bool InPartsList = true;
  QString PartsListText;
  bool AcceptsChildren = false;
  std::vector<TBauteil*> Children;
  int32_t ID = 0;
  int32_t ParentID = 0;
  bool Highlighted = false;
  bool LibraryMark = false;

  // A fresh identity in [0, 0x7FFFFFF8).
  static int32_t NewID();

  void SetNumber(int32_t number);
  // Sets the parent of the component and of its texts; the parent's Children are the
  // caller's to keep.
  void SetParent(TBauteil* parent);
  // The contacts inside the body, groups descended into, in list order.
  std::vector<TKontakt*> Contacts() const;
  TFloatPoint InsertionPoint() const;
  // Passes the component's references on to its body and texts.
  void PassReferencesToParts();

  bool HitTest(int x, int y) const override;
  TDeviceRegion GetRegion(bool wide) const override;
  void Draw(QPainter& canvas) const override;
  void MoveBy(TFloatPoint offset) override;
  TFloatRect GetBounds() const override;
  QRect GetScreenRect() const override;
  void GetEditPoints(std::vector<TFloatPoint*>& points) override;
  void ScaleAbout(TFloatPoint centre, double fx, double fy) override;
  void SkewAbout(TFloatPoint centre, double fx, double fy) override;
  void RotateAbout(TFloatPoint centre, double radians) override;
  void MirrorHorizontal(TFloatPoint centre) override;
  void MirrorVertical(TFloatPoint centre) override;
  TDeviceRegion GetAnchorRegion() const override { return {}; }
  void WriteToStream(TStreamWriter& stream) const override;
  void ReadFromStream(TStreamReader& stream) override;
  // The body's list is read by the list reader; the texts and fields follow it.
  TElementList* BeginReadingList(TStreamReader& stream) override;
  void FinishReadingList(TStreamReader& stream) override;
  void SetSelected(bool selected) override;
  TFloatPoint GetOrigin() const override;
  void SetFormSheet(bool formSheet) override;
  void SetColor(TColor color) override;
  bool SnapToPoint(TFloatPoint& point) override;
  void AddSnapPoints(std::vector<TFloatPoint*>& points) override;
  void WriteSvg(TSVG& svg) const override;

  // The component or one of its relatives (for a parent its children, for a child its parent
  // and the parent's children) is highlighted: the family the parent-child view shows.
  bool FamilyHighlighted() const;
  // The tint the parent-child view lays over a parent or a child; none for other components.
  std::optional<TColor> RelationTint() const;

private:
  // The texts and fields that follow the body in the record.
  void ReadAfterBody(TStreamReader& stream);
  // Applies a transform to body, texts and insertion point, keeping the insertion point.
  void TransformKeepingInsertion(const std::function<void(TElement&)>& transformElement,
                                 const std::function<TFloatPoint(TFloatPoint)>& transformPoint);
  // Where files before version 60 put the origin: the first child's, moved to any later
  // child's whose origin is not further right and is higher up.
  TFloatPoint OldOrigin() const;
  void DrawViewExtras(QPainter& canvas) const;
};
