// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Text.h"

#include <QStringList>
#include <array>
#include <memory>

// Several lines of text in one font, stacked from the top of a four-cornered box and cut off
// at its edges. Each line is drawn by a text label of its own, rebuilt from Lines.
class TTextRect : public TElement {
public:
  // One line in the settings' text-rectangle font, captioned for the user-interface language.
  TTextRect();
  // Without lines: the record gives them.
  explicit TTextRect(TForReading);

  // A line holds at most this many characters.
  static constexpr int MaxLineChars = 250;

  // C0 top left, C1 top right, C2 bottom right, C3 bottom left.
  std::array<TFloatPoint, 4> Corners{};
  QStringList Lines;
  // One text label per line, rebuilt by RebuildLines.
  std::vector<std::unique_ptr<TText>> LineTexts;
  // The height is the height of one line.
  TTextFont Font;
  // 0 left, 1 right, 2 centred; text labels number centred 1 and right 2.
  uint8_t Alignment = 0;

  // The box from (left, top) to (right, bottom), as the tool draws it.
  void SetRect(float left, float top, float right, float bottom);
  // Makes a text label of every line in the rectangle's font and references.
  void RebuildLines();
  // Stacks the line texts in the box, aligned as the rectangle asks.
  void LayoutLines();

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
  TDeviceRegion GetAnchorRegion() const override;
  void WriteToStream(TStreamWriter& stream) const override;
  void ReadFromStream(TStreamReader& stream) override;
  void WriteSvg(TSVG& svg) const override;
  void SetSelected(bool selected) override;
  TFloatPoint GetOrigin() const override { return Corners[0]; }
  void SetColor(TColor color) override;

private:
  void ReadOldBox(TStreamReader& stream);
  // A text label of every line, not yet placed: LayoutLines places them.
  void MakeLineTexts();
  void SetFontName(const QString& name);
  // The box in device pixels.
  QPolygon DeviceBox() const;
};

// The line of a new text rectangle in the user-interface language.
QString NewTextRectCaption(int language);
// A text rectangle numbers its alignments 0 left, 1 right, 2 centred; text labels, and lists
// that show the alignments in their order, number them 0 left, 1 centred, 2 right. The swap
// is its own inverse, so it also turns a label's number into the rectangle's.
int32_t LabelAlignment(uint8_t alignment);
