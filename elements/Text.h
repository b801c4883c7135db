// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"
#include "TextBox.h"
#include "TextFont.h"
#include "TextOutlines.h"

#include <QString>

class TBauteil;

// What a point on a text hits of its links (LinkPartAt).
enum TLinkPart { lpNone = 0, lpTargetTag = 1, lpLinkTag = 2, lpExternalBand = 3 };

// A single line of text whose glyph outlines are stretched to fill a four-cornered box, so
// that it moves, turns, scales, skews and mirrors like any other element. Its Text may hold
// variables in angle brackets; ShownText is what is drawn, the Text with its variables
// expanded by whoever handles OnTextChanged.
class TText : public TElement {
public:
  // A new label in the settings' text font, captioned for the user-interface language.
  TText();
  TText(const TTextFont& font, const QString& text);
  // Without a box, for a reader or for an owner that places the text itself.
  explicit TText(TForReading);
  TText(const TTextFont& font, const QString& text, TForReading);

  // Shown texts and links hold at most this many characters.
  static constexpr int MaxChars = 255;

  QString Text;
  TTextBox Box;
  QString ShownText;
  TTextFont Font;
  // 0 left, 1 centred, 2 right: which side of the box stays put when the width changes.
  int32_t Alignment = 0;
  bool IsIdentifier = false;
  bool IsValue = false;
  bool IsTextRectLine = false;
  bool LinkTarget = false;
  QString InternalLink;
  QString ExternalLink;
  // The first character's A and C widths at the reference height, from the last measuring.
  mutable int32_t FirstCharA = 0;
  mutable int32_t FirstCharC = 0;
  // The parent of the component whose identifier, value or contact this is.
  TBauteil* OwnerParent = nullptr;
  // The glyph outlines must be rebuilt before the next drawing.
  mutable bool OutlinesDirty = true;

  // Takes the text and lets OnTextChanged expand it; without a handler ShownText is the text.
  void SetText(const QString& text);
  // Sets the expanded text, cut to MaxChars; for the handler of OnTextChanged.
  void SetShownText(const QString& shown);
  bool HasVariables() const;
  bool IsWebAddress() const;
  double TextHeight() const { return Box.TextHeight(); }
  // Gives the text a new content, font, alignment and height and fits the box to it.
  void Relayout(const QString& text, const TTextFont& font, int alignment, double height);
  // Places C0 at the point and sizes the box to the measured ShownText.
  void PlaceAt(TFloatPoint topLeft);
  TLinkPart LinkPartAt(QPoint device) const;
  // Fills the tag or band of a link part, for the page's hover feedback.
  void DrawLinkHover(QPainter& canvas, TLinkPart part) const;
  // Turns the corners even while Shift is held; dimensions turn their own texts with it.
  void RotateBox(TFloatPoint centre, double radians);

  // Width and height of ShownText at the font height, as measuring gives them.
  struct TMeasure {
    double Width = 1;
    double Height = 1;
  };
  TMeasure Measure() const;
  TColor DrawFontColor() const;
  // Builds what drawing would otherwise build on its way (the glyph outlines), so that drawing
  // then changes nothing and may run alongside other drawing. False for a text with
  // variables, which is laid out anew at every drawing.
  bool PrepareToDraw() const;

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
  TFloatPoint GetOrigin() const override;
  void SetColor(TColor color) override;
  // A text element while the glyphs are not sheared noticeably, else the glyph outlines.
  void WriteSvg(TSVG& svg) const override;

protected:
  TText(TElementKind kind, const TTextFont& font, const QString& text);
  TText(TElementKind kind, const TTextFont& font, const QString& text, TForReading);

  // A text with variables follows their current values whenever it is drawn or written.
  void FollowVariables() const;
  // The record without the contact's additions.
  void WriteTextRecord(TStreamWriter& stream) const;
  void ReadTextRecord(TStreamReader& stream);

private:
  void ReadCurrentRecord(TStreamReader& stream);
  void ReadOldRecord(TStreamReader& stream);
  void SetFontName(const QString& name);
  void FontHeightFromBox();
  void DrawDottedBox(QPainter& canvas, TColor color) const;
  // Rebuilds the glyph outlines when the text, font or box changed.
  void UpdateOutlines() const;
  void DrawGlyphs(QPainter& canvas, TColor color) const;
  void WriteSvgText(TSVG& svg) const;
  void WriteSvgOutlines(TSVG& svg) const;
  void DrawLinkMarks(QPainter& canvas, TColor color) const;
  // The corner points of the box with its link tags, in drawing units.
  QPolygonF TaggedOutline() const;
  QPolygonF LinkPartPolygon(TLinkPart part) const;

  mutable TTextOutlines Outlines;
};

// The text of a new text label in the user-interface language.
QString NewTextCaption(int language);
