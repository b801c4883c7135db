// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

// An ordered list of elements that behaves as one element. Later children lie on top.
class TGruppe : public TElement {
public:
  TGruppe();

  TElementList Children;

  bool HitTest(int x, int y) const override;
  TDeviceRegion GetRegion(bool wide) const override;
  void Draw(QPainter& canvas) const override;
  void MoveBy(TFloatPoint offset) override;
  // The union of the children's bounds; (0, 0, 0, 0) without children.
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
  // Reads the children with the references of the group, which the list reader gave it.
  void ReadFromStream(TStreamReader& stream) override;
  TElementList* BeginReadingList(TStreamReader& stream) override;
  void FinishReadingList(TStreamReader& stream) override;
  void SetSelected(bool selected) override;
  // The origin of the upmost of the leftmost children; contacts do not count.
  TFloatPoint GetOrigin() const override;
  void SetFormSheet(bool formSheet) override;
  void SetColor(TColor color) override;
  bool SnapToPoint(TFloatPoint& point) override;
  void AddSnapPoints(std::vector<TFloatPoint*>& points) override;
  void WriteSvg(TSVG& svg) const override;
};
