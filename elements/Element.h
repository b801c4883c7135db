// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"
#include "DeviceRegion.h"
#include "Geometry.h"

#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class TStreamReader;
class TStreamWriter;
class TSVG;
class TElement;

// Kind codes as stored before every element record.
enum TElementKind : uint8_t {
  ekLinie = 0,
  ekKreis = 1,
  ekRechteck = 2,
  ekText = 3,
  ekPolyline = 4,
  ekPolygon = 5,
  ekGruppe = 6,
  ekBauteil = 7,
  ekLoetpunkt = 8,
  ekPixelBitmap = 9,
  ekTextRect = 10,
  ekKontakt = 11,
  ekBezier = 12,
  ekBemassung = 14,
};

// The element's reference to the page that holds it, filled in by the page.
using TTextChangedEvent = std::function<void(TElement&)>;
using TGetScaleEvent = std::function<double()>;
using TRestoreMappingEvent = std::function<void(QPainter&)>;

// Every drawing element: the shared header and the operations through which the page, the
// file code and the output code handle any element without knowing its kind.
// Device coordinates follow the shared view state (View()).
class TElement {
public:
  explicit TElement(TElementKind kind) : Kind(kind) {}
  virtual ~TElement() = default;
  TElement(const TElement&) = delete;
  TElement& operator=(const TElement&) = delete;

  // True if the device point lies in the element's region.
  virtual bool HitTest(int x, int y) const { return GetRegion(false).Contains({x, y}); }
  // The element's hit region in device pixels; wide grows the tolerance by 18 units.
  virtual TDeviceRegion GetRegion(bool wide) const = 0;
  virtual void Draw(QPainter& canvas) const = 0;
  virtual void MoveBy(TFloatPoint offset) = 0;
  // Normalised bounding box in drawing units.
  virtual TFloatRect GetBounds() const = 0;
  // Device rectangle to repaint: the bounds grown by the wide tolerance and the pen width.
  virtual QRect GetScreenRect() const;
  // The points the user may drag one by one. The pointers stay valid until the element's
  // point list changes its length.
  virtual void GetEditPoints(std::vector<TFloatPoint*>& points) = 0;
  virtual void ScaleAbout(TFloatPoint centre, double fx, double fy) = 0;
  virtual void SkewAbout(TFloatPoint centre, double fx, double fy) = 0;
  virtual void PointsChanged() {}
  // Clockwise on the page by the angle in radians.
  virtual void RotateAbout(TFloatPoint centre, double radians) = 0;
  virtual void MirrorHorizontal(TFloatPoint centre) = 0;
  virtual void MirrorVertical(TFloatPoint centre) = 0;
  // A 4 x 4 device-pixel square around the element's first point.
  virtual TDeviceRegion GetAnchorRegion() const;
  // The kind's record; the kind byte is written by the list that holds the element.
  virtual void WriteToStream(TStreamWriter& stream) const = 0;
  virtual void ReadFromStream(TStreamReader& stream) = 0;
  // Kinds that hold an element list (groups, components) read their record in three steps:
  // what comes before the list, the list, and the rest. The list reader reads the list with a
  // stack of its own, so that nesting costs no call stack however deep a file goes. Begin
  // returns the list to read, or nothing for a kind that holds none (it has then read its
  // whole record).
  virtual std::vector<std::unique_ptr<TElement>>* BeginReadingList(TStreamReader& stream) {
    ReadFromStream(stream);
    return nullptr;
  }
  virtual void FinishReadingList(TStreamReader& /*stream*/) {}
  virtual void SetSelected(bool selected) { Selected = selected; }
  virtual TFloatPoint GetOrigin() const = 0;
  virtual void SetFormSheet(bool formSheet) { FormSheet = formSheet; }
  // Pen and fill take the colour unless they are white.
  virtual void SetColor(TColor color);
  // Copies the current shape style's pen, fill and width.
  virtual void ApplyDefaultStyle();
  // Moves the point onto a near connection point of the element and answers true.
  virtual bool SnapToPoint(TFloatPoint& /*point*/) { return false; }
  virtual void AddSnapPoints(std::vector<TFloatPoint*>& /*points*/) {}
  // Index of the segment under the device point, or -1.
  virtual int SegmentAt(QPoint /*device*/) const { return -1; }
  // Writes the element as SVG shapes; kinds that SVG files leave out write nothing.
  virtual void WriteSvg(TSVG& /*svg*/) const {}

  // Reads and writes the 23-byte common record that most kinds begin with.
  void ReadCommonRecord(TStreamReader& stream);
  void WriteCommonRecord(TStreamWriter& stream) const;

  // Pen and brush of the element's style, in the selection colours when selected.
  QPen StylePen(int deviceWidth) const;
  TColor DrawPenColor() const;
  TColor DrawFillColor() const;
  int DevicePenWidth() const;
  // Re-applies the page's mapping after drawing in device pixels.
  void RestoreMapping(QPainter& canvas) const;
  // Repaints this element on the current page.
  void Repaint() const;

  TTextChangedEvent OnTextChanged;
  TGetScaleEvent OnGetScale;
  TRestoreMappingEvent OnRestoreMapping;
  bool NoPen = false;
  bool NoFill = true;
  int32_t PenWidth = 2;
  TColor PenColor = clBlack;
  uint8_t LineStyle = 0;
  TColor FillColor = clWhite;
  uint8_t FillStyle = 0;
  bool Visible = true;
  const TElementKind Kind;
  bool TextLocked = false;
  bool Mark = false;
  bool Selected = false;
  bool FormSheet = false;
};

using TElementPtr = std::unique_ptr<TElement>;
using TElementList = std::vector<TElementPtr>;

// The widest pen a record may give, in drawing units (1.6 km).
constexpr int32_t MaxStoredPenWidth = 1 << 24;

// Asks a constructor for an element whose record is read next: what every record sets anew,
// such as the boxes of texts, is left unmeasured.
struct TForReading {
  explicit TForReading() = default;
};

// A new element of the kind code (the high bit is ignored); none for 13 and codes above 14.
TElementPtr CreateElement(uint8_t code);
// The same, made to read its record at once: the readers make millions of them.
TElementPtr CreateElementForReading(uint8_t code);

// Passes the page's references on to an element it holds.
void CopyHeaderReferences(const TElement& from, TElement& to);

// True while the page draws previews with the inverting pen.
bool IsInvertingCanvas(const QPainter& canvas);
