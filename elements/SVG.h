// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"
#include "Geometry.h"

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <utility>
#include <vector>

// How a shape is stroked and filled. A width of 0 is written as 1; dash styles 1 to 6 are the
// dash patterns of lines and outlines, anything else is solid. The fill style is the
// elements': 1 (clear) fills nothing and 2 to 7 are hatches, any other fills solid.
struct TSvgPaint {
  int Width = 1;
  int Dash = 0;
  bool Stroke = true;
  bool Fill = false;
  TColor StrokeColor = clBlack;
  TColor FillColor = clWhite;
  int FillStyle = 0;
};

// A line of text as one SVG text element. The transform turns the text by -Angle degrees
// about the user space's origin after scaling it by HScale and VScale, so At is given in
// that turned and scaled frame.
struct TSvgTextRun {
  QPoint At{};
  double Angle = 0;
  double HScale = 1;
  double VScale = 1;
  TColor Color = clBlack;
  bool Italic = false;
  bool Bold = false;
  int Size = 12; // points
  QString Font{};
  QString Text{};
};

// An SVG 1.1 document under construction as a list of text lines: the prologue, one line per
// shape, and the closing line that Document adds. Element kinds write themselves through
// these primitives (TElement::WriteSvg); the text of every line is fixed, since other
// programs read these files.
//
// Coordinates arrive as whole numbers and are printed through the divisor: with 100 the
// number 1234 is written 12.34, so an element can give hundredths of a drawing unit without
// the locale or floating-point formatting having a say. One user unit is one drawing unit,
// and the picture's size is given in millimetres, so that other programs show it as large as
// it is on paper.
//
// A hatch is a pattern that draws only its lines; each hatch of a colour is defined once, in
// the document's definitions, when a shape first uses it.
class TSVG {
public:
  // Starts a new document: the prologue with the size in user units and the title.
  void Create(int width, int height, const QString& title);
  // The document so far with its closing line, in UTF-8 with CR LF after every line.
  QByteArray Document() const;
  const QStringList& Lines() const { return OutputLines; }

  // Hands the document to `sink` piece by piece instead of keeping it, so that a page of any
  // size is written with little memory; set before Create. Lines() then stays empty, and
  // Finish writes the closing line. The sink returns false when it could not take a piece;
  // nothing more goes to it then. The hatches go in the head, which is written first: a
  // writer learns them in a first pass over the same elements (CollectHatches) and hands them
  // on here; a hatch not learnt is defined where it is first used.
  void StreamTo(std::function<bool(const QByteArray&)> sink,
                std::vector<std::pair<QString, QString>> hatches = {});
  // A pass that writes nothing and only learns the hatches the elements use.
  void CollectHatches() { Output = TOutput::Collect; }
  bool CollectingHatches() const { return Output == TOutput::Collect; }
  // The hatches defined so far: id and definition, in the order of their first use.
  const std::vector<std::pair<QString, QString>>& HatchDefinitions() const { return Defined; }
  // False when the sink failed.
  bool Finish();

  // 1 prints coordinates as they are; 10, 100 and 1000 print 1, 2 and 3 fraction digits.
  void SetDivisor(int divisor);
  int Divisor() const { return DivisorValue; }

  void Line(int x1, int y1, int x2, int y2, TColor color, int width);
  void Polyline(std::span<const QPoint> points, int width, int dash, TColor color);
  void Polygon(std::span<const QPoint> points, const TSvgPaint& paint);
  void Circle(QPoint centre, int radius, const TSvgPaint& paint);
  void Text(const TSvgTextRun& run);
  // A picture as PNG data, stretched so that its top-left, top-right and bottom-left corners
  // land on the three points: a turned, skewed or mirrored box turns, skews or mirrors it.
  // The points are printed through the divisor.
  void Image(const QByteArray& png, QSize pixels, QPoint topLeft, QPoint topRight,
             QPoint bottomLeft);

  // A path is begun, given its commands and ended, which appends it as one line. `extra` is
  // a further attribute written as it is.
  void PathBegin(const TSvgPaint& paint, const QString& extra = {});
  void MoveTo(QPoint p);
  // One straight line through all the points.
  void LineTo(std::span<const QPoint> points);
  void LineTo(QPoint p) { LineTo(std::span<const QPoint>(&p, 1)); }
  void ArcTo(int rx, int ry, bool largeArc, QPoint to);
  void QuadTo(QPoint control, QPoint to);
  // Printed as whole numbers whatever the divisor.
  void CubicTo(QPoint control1, QPoint control2, QPoint to);
  void ClosePath();
  void PathEnd();

  // The stroke-dasharray attribute with a blank in front, or nothing for a solid line.
  static QString DashArray(int dash, int width);
  // The color as a quoted rgb() text; colors below 0 (system colors) are black.
  static QString ColorText(TColor color);
  // Text for the content of an element: markup characters and the characters other
  // programs expect as references are escaped, characters XML cannot hold are left out.
  static QString EscapeText(const QString& text);
  // The same for an attribute value between double quotes.
  static QString EscapeAttribute(const QString& text);
  // A whole number through a divisor of 1, 10, 100 or 1000.
  static QString FormatNumber(int value, int divisor);

private:
  QString Number(int value) const { return FormatNumber(value, DivisorValue); }
  QString Points(std::span<const QPoint> points) const;
  QString PaintParts(const TSvgPaint& paint);
  // The fill attribute's value for a hatch, defining its pattern when it is new.
  QString HatchFill(int style, TColor color);
  // Adds a whole line.
  void Emit(const QString& line);
  // A line made of a head, the points and a tail; streamed in parts, so that no line of a
  // million points is ever held as text.
  void EmitWithPoints(const QString& head, std::span<const QPoint> points, const QString& tail);
  void Send(const QString& text);
  void SendBuffer();

  enum class TOutput { Lines, Stream, Collect };
  TOutput Output = TOutput::Lines;
  QStringList OutputLines;
  qsizetype DefinitionsEnd = 0;                     // where the next definition goes
  std::vector<std::pair<QString, QString>> Defined; // the hatches defined: id, definition
  std::function<bool(const QByteArray&)> Sink;
  QByteArray SinkBuffer;
  bool SinkFailed = false;
  QString PathHead;
  QString PathCommands;
  int DivisorValue = 1;
};

// Dash styles 1 to 6 are dashed; 0 and anything else is solid.
constexpr bool IsDashStyle(int dash) {
  return dash >= 1 && dash <= 6;
}

// Coordinates printed with divisor 100: hundredths of a drawing unit.
inline QPoint InHundredths(double x, double y) {
  return {RoundUnit(x * 100), RoundUnit(y * 100)};
}
inline QPoint InHundredths(TFloatPoint p) {
  return InHundredths(p.X, p.Y);
}

// A two-coloured dashed line is written twice with the same geometry: solid in the second
// color underneath, then dashed in its own paint, so the second color shows between the
// dashes. `write` writes the shape in the paint it is given.
template <class TWrite>
void WriteTwoColored(const TSvgPaint& paint, bool twoColored, TColor secondColor,
                     const TWrite& write) {
  if (twoColored && paint.Stroke && IsDashStyle(paint.Dash)) {
    TSvgPaint under = paint;
    under.StrokeColor = secondColor;
    under.Dash = 0;
    write(under);
  }
  write(paint);
}
