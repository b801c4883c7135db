// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmfPicture.h"

#include "BmpFile.h"
#include "EmfRecords.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace {
// Object slots: 0 is reserved, the pen and the brush have one each.
constexpr uint32_t PenSlot = 1;
// Slot 0 is never used, so the header's handle count of 3 covers it and the two slots.
constexpr uint32_t BrushSlot = 2;
constexpr int HandleCount = 3;
// Stock objects, selected while a slot's own object is replaced.
constexpr uint32_t NullBrush = 0x80000005;
// The stock objects are selected before a slot's object is deleted, and wherever nothing is to be
// stroked or filled.
constexpr uint32_t NullPen = 0x80000008;

// Pen styles.
constexpr uint32_t PS_SOLID = 0;
constexpr uint32_t PS_USERSTYLE = 7;
constexpr uint32_t PS_ENDCAP_ROUND = 0x000;
constexpr uint32_t PS_ENDCAP_SQUARE = 0x100;
constexpr uint32_t PS_ENDCAP_FLAT = 0x200;
constexpr uint32_t PS_JOIN_ROUND = 0x0000;
constexpr uint32_t PS_JOIN_BEVEL = 0x1000;
constexpr uint32_t PS_JOIN_MITER = 0x2000;
constexpr uint32_t PS_GEOMETRIC = 0x10000;
// Brush styles and hatches.
constexpr uint32_t BS_SOLID = 0;
constexpr uint32_t BS_HATCHED = 2;
// Modes.
constexpr uint32_t TRANSPARENT = 1;
constexpr uint32_t OPAQUE = 2;
constexpr uint32_t ALTERNATE = 1;
constexpr uint32_t WINDING = 2;
constexpr uint32_t RGN_AND = 1;
constexpr uint32_t RGN_COPY = 5;
constexpr uint32_t MWT_IDENTITY = 1;
constexpr uint32_t DIB_RGB_COLORS = 0;
constexpr uint32_t SRCCOPY = 0x00CC0020;

// Packs red into the low byte and blue into the third; alpha is dropped. For example, QColor(255,
// 128, 0) gives 0x000080FF.
uint32_t ColorRef(const QColor& color) {
  return uint32_t(color.red()) | uint32_t(color.green()) << 8 | uint32_t(color.blue()) << 16;
}

// Rounds half away from zero (2.5 → 3, -2.5 → -3), then clamps to half the 32-bit range.
// Coordinates far off the picture are pinned rather than wrapped.
int32_t Coordinate(qreal v) {
  return static_cast<int32_t>(std::clamp<qreal>(std::round(v), INT_MIN / 2, INT_MAX / 2));
}

QPoint DevicePoint(QPointF p) {
  return {Coordinate(p.x()), Coordinate(p.y())};
}

// One figure of a path in device units: its points from the first on, and whether each point
// ends a piece of a curve (three in a row: two control points and the end) or a line.
struct TFigure {
  std::vector<QPoint> Points;
  std::vector<bool> Curve;

  // Needs more than two points, so a figure of just A and A again is not closed.
  bool Closed() const { return Points.size() > 2 && Points.back() == Points.front(); }
};

// Maps a path already in device units to figures. Each MoveTo starts a figure, and so does the
// first element if the path does not begin with one. Qt marks a cubic's first control point as
// CurveToElement and the next two as CurveToDataElement, so each curve leaves three true flags in
// a row. A figure of a lone MoveTo has one point and is dropped.
std::vector<TFigure> FiguresOf(const QPainterPath& path) {
  std::vector<TFigure> figures;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.type == QPainterPath::MoveToElement || figures.empty()) figures.emplace_back();
    figures.back().Points.push_back(DevicePoint(e));
    figures.back().Curve.push_back(e.type == QPainterPath::CurveToElement ||
                                   e.type == QPainterPath::CurveToDataElement);
  }
  std::erase_if(figures, [](const TFigure& f) { return f.Points.size() < 2; });
  return figures;
}

// Each point joins the result as a 1×1 rectangle, so the inclusive right and bottom are the
// largest coordinates. An empty span gives a null QRect.
QRect BoundsOf(std::span<const QPoint> points) {
  QRect bounds;
  for (QPoint p : points)
    bounds |= QRect(p, QSize(1, 1));
  return bounds;
}

// The hatch of a Qt pattern brush; Qt's and the metafile's hatches are the same six.
std::optional<uint32_t> HatchOf(Qt::BrushStyle style) {
  switch (style) {
  case Qt::HorPattern:
    return 0;
  case Qt::VerPattern:
    return 1;
  case Qt::FDiagPattern:
    return 2;
  case Qt::BDiagPattern:
    return 3;
  case Qt::CrossPattern:
    return 4;
  case Qt::DiagCrossPattern:
    return 5;
  default:
    return std::nullopt;
  }
}
} // namespace

// Turns QPainter calls into EMF records. updateState only stores the pen, brush, transform and
// background; they are written lazily when something is drawn. The clip is the exception and is
// written at once.
class TEmfPaintEngine : public QPaintEngine {
public:
  // Claiming every feature keeps QPainter from emulating gradients or transparency through other
  // calls; SelectBrush records them solid.
  TEmfPaintEngine(QSize size, QString title)
      : QPaintEngine(AllFeatures), Size(size), Title(std::move(title)) {}

  bool begin(QPaintDevice*) override;
  bool end() override;
  void updateState(const QPaintEngineState& state) override;
  void drawPath(const QPainterPath& path) override;
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
  void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& sr) override;
  void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                 Qt::ImageConversionFlags flags) override;
  // User marks an engine that is none of Qt's own.
  Type type() const override { return QPaintEngine::User; }

  const QByteArray& Bytes() const { return Records.Bytes(); }

private:
  void SelectPen(const QPen& pen);
  void SelectBrush(const QBrush& brush);
  void SetFillRule(Qt::FillRule rule);
  void SetBackground();
  void WriteFigure(const TFigure& figure);
  void WriteOpenFigure(const TFigure& figure);
  void WriteClip(const QPaintEngineState& state);
  qreal PenWidth(const QPen& pen) const;

  QSize Size;
  QString Title;
  TEmfRecords Records;
  // The painter's current world transform. Every path and image is mapped through it into device
  // units before it is written.
  QTransform Transform;
  QPen Pen;
  QBrush Brush;
  Qt::BGMode BackgroundMode = Qt::TransparentMode;
  QColor BackgroundColor = Qt::white;
  // What the slots and modes hold, so that a record is written only for a change. A stock
  // null pen or brush is selected at first and whenever nothing is to be stroked or filled.
  QByteArray PenInSlot, BrushInSlot;
  bool NullPenSelected = true, NullBrushSelected = true;
  std::optional<uint32_t> FillMode, BackgroundModeWritten;
  std::optional<uint32_t> BackgroundColorWritten;
};

// Records.Start clears the bytes, so the caches are reset with it. The first pen, brush, fill mode
// and background mode are then written again.
bool TEmfPaintEngine::begin(QPaintDevice*) {
  Records.Start(Size, Title);
  PenInSlot.clear();
  BrushInSlot.clear();
  NullPenSelected = NullBrushSelected = true;
  FillMode.reset();
  BackgroundModeWritten.reset();
  BackgroundColorWritten.reset();
  setActive(true);
  return true;
}

// Each slot is deselected before it is deleted, so no object is in use when it is released.
bool TEmfPaintEngine::end() {
  // Objects are released before the end, as the format asks.
  if (!PenInSlot.isEmpty()) {
    if (!NullPenSelected) Records.WithWord(EMR_SELECTOBJECT, NullPen);
    Records.WithWord(EMR_DELETEOBJECT, PenSlot);
  }
  if (!BrushInSlot.isEmpty()) {
    if (!NullBrushSelected) Records.WithWord(EMR_SELECTOBJECT, NullBrush);
    Records.WithWord(EMR_DELETEOBJECT, BrushSlot);
  }
  // The header's handle count is the slot count, whether or not both slots were used.
  Records.Finish(HandleCount);
  setActive(false);
  return true;
}

// The transform is taken before WriteClip runs, so a clip that arrives with a new transform is
// mapped under that new transform.
void TEmfPaintEngine::updateState(const QPaintEngineState& state) {
  const DirtyFlags flags = state.state();
  if (flags & DirtyTransform) Transform = state.transform();
  if (flags & DirtyPen) Pen = state.pen();
  if (flags & DirtyBrush) Brush = state.brush();
  if (flags & DirtyBackgroundMode) BackgroundMode = state.backgroundMode();
  if (flags & DirtyBackground) BackgroundColor = state.backgroundBrush().color();
  if (flags & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled)) WriteClip(state);
}

// Scales by the square root of the transform's area factor. A uniform scale of 2 has determinant
// 4, so a 0.5 pen becomes 1.0. A cosmetic pen of width 0 counts as 1.
qreal TEmfPaintEngine::PenWidth(const QPen& pen) const {
  // A cosmetic pen keeps its width in device units whatever the transform.
  if (pen.isCosmetic()) return std::max<qreal>(1, pen.widthF());
  const qreal scale = std::sqrt(std::abs(Transform.determinant()));
  return pen.widthF() * scale;
}

// Encodes the pen's fields into a body and compares it with the bytes already in the slot. A new
// EMR_EXTCREATEPEN is written only when they differ; otherwise only a select is written, and only
// if the null pen stands in.
void TEmfPaintEngine::SelectPen(const QPen& pen) {
  if (pen.style() == Qt::NoPen) {
    if (!NullPenSelected) Records.WithWord(EMR_SELECTOBJECT, NullPen);
    NullPenSelected = true;
    return;
  }
  const qreal width = PenWidth(pen);
  uint32_t style = PS_GEOMETRIC;
  switch (pen.capStyle()) {
  case Qt::FlatCap:
    style |= PS_ENDCAP_FLAT;
    break;
  case Qt::SquareCap:
    style |= PS_ENDCAP_SQUARE;
    break;
  default:
    style |= PS_ENDCAP_ROUND;
    break;
  }
  switch (pen.joinStyle()) {
  case Qt::BevelJoin:
    style |= PS_JOIN_BEVEL;
    break;
  case Qt::RoundJoin:
    style |= PS_JOIN_ROUND;
    break;
  default:
    style |= PS_JOIN_MITER;
    break;
  }
  // Qt gives dashes in pen widths, the metafile in device units.
  std::vector<uint32_t> dashes;
  if (pen.style() != Qt::SolidLine)
    for (qreal dash : pen.dashPattern())
      dashes.push_back(uint32_t(std::max<qreal>(1, std::round(dash * std::max<qreal>(1, width)))));
  style |= dashes.empty() ? PS_SOLID : PS_USERSTYLE;
  TEmfRecords body;
  body.Word(style);
  // The width is rounded, so anything under 1.5 becomes 1.
  body.Word(uint32_t(std::max<qreal>(1, std::round(width))));
  body.Word(BS_SOLID);
  body.Word(ColorRef(pen.color()));
  body.Word(0); // no hatch
  body.Word(uint32_t(dashes.size()));
  for (uint32_t dash : dashes)
    body.Word(dash);
  // Equal bytes mean an identical pen, so redrawing with the same pen writes nothing new.
  if (body.Bytes() != PenInSlot) {
    // The slot's pen is released while the stock pen stands in for it.
    if (!PenInSlot.isEmpty()) {
      if (!NullPenSelected) Records.WithWord(EMR_SELECTOBJECT, NullPen);
      Records.WithWord(EMR_DELETEOBJECT, PenSlot);
    }
    Records.Begin(EMR_EXTCREATEPEN);
    Records.Word(PenSlot);
    Records.Word(0); // no bitmap: offset and size of its header and bits
    Records.Word(0);
    Records.Word(0);
    Records.Word(0);
    Records.Raw(body.Bytes());
    Records.End();
    PenInSlot = body.Bytes();
    // A freshly created pen is not selected yet; marking the null pen as selected makes the next
    // line select the new one.
    NullPenSelected = true;
  }
  if (NullPenSelected) Records.WithWord(EMR_SELECTOBJECT, PenSlot);
  NullPenSelected = false;
}

// Works like SelectPen, with a three-word body of style, colour and hatch. Any style that is not a
// hatch records the brush's colour as solid.
void TEmfPaintEngine::SelectBrush(const QBrush& brush) {
  if (brush.style() == Qt::NoBrush) {
    if (!NullBrushSelected) Records.WithWord(EMR_SELECTOBJECT, NullBrush);
    NullBrushSelected = true;
    return;
  }
  uint32_t style = BS_SOLID, hatch = 0;
  if (const std::optional<uint32_t> h = HatchOf(brush.style())) {
    style = BS_HATCHED;
    hatch = *h;
  }
  TEmfRecords body;
  body.Word(style);
  body.Word(ColorRef(brush.color()));
  body.Word(hatch);
  if (body.Bytes() != BrushInSlot) {
    if (!BrushInSlot.isEmpty()) {
      if (!NullBrushSelected) Records.WithWord(EMR_SELECTOBJECT, NullBrush);
      Records.WithWord(EMR_DELETEOBJECT, BrushSlot);
    }
    Records.Begin(EMR_CREATEBRUSHINDIRECT);
    Records.Word(BrushSlot);
    Records.Raw(body.Bytes());
    Records.End();
    BrushInSlot = body.Bytes();
    NullBrushSelected = true;
  }
  if (NullBrushSelected) Records.WithWord(EMR_SELECTOBJECT, BrushSlot);
  NullBrushSelected = false;
}

// OddEvenFill maps to ALTERNATE. FillMode starts empty, so the first call always writes a record.
void TEmfPaintEngine::SetFillRule(Qt::FillRule rule) {
  const uint32_t mode = rule == Qt::WindingFill ? WINDING : ALTERNATE;
  if (FillMode == mode) return;
  Records.WithWord(EMR_SETPOLYFILLMODE, mode);
  FillMode = mode;
}

// The colour matters only when the background is opaque, so it is written only then. Switching to
// opaque later writes the current colour if it changed.
void TEmfPaintEngine::SetBackground() {
  // Hatches of a transparent background leave what lies beneath them to be seen.
  const uint32_t mode = BackgroundMode == Qt::OpaqueMode ? OPAQUE : TRANSPARENT;
  if (BackgroundModeWritten != mode) {
    Records.WithWord(EMR_SETBKMODE, mode);
    BackgroundModeWritten = mode;
  }
  if (mode == OPAQUE && BackgroundColorWritten != ColorRef(BackgroundColor)) {
    Records.WithWord(EMR_SETBKCOLOR, ColorRef(BackgroundColor));
    BackgroundColorWritten = ColorRef(BackgroundColor);
  }
}

// Writes a MoveTo for the first point, then groups the rest into runs of lines or curves. Flags
// [M, L, C, C, C, L] give POLYLINETO(1), POLYBEZIERTO(3), POLYLINETO(1). runType starts at 0, so
// the first flush finds an empty run and writes nothing.
void TEmfPaintEngine::WriteFigure(const TFigure& figure) {
  std::vector<QPoint> run;
  uint32_t runType = 0;
  const auto flush = [&] {
    if (run.empty()) return;
    Records.Begin(runType);
    Records.Rect(BoundsOf(run));
    Records.Word(uint32_t(run.size()));
    Records.Points(run);
    Records.End();
    run.clear();
  };
  Records.Begin(EMR_MOVETOEX);
  Records.Int(figure.Points[0].x());
  Records.Int(figure.Points[0].y());
  Records.End();
  for (size_t i = 1; i < figure.Points.size(); ++i) {
    const uint32_t type = figure.Curve[i] ? EMR_POLYBEZIERTO : EMR_POLYLINETO;
    if (runType != type) flush();
    runType = type;
    run.push_back(figure.Points[i]);
  }
  flush();
  // A figure that comes back to its start is closed, so that its corner is joined.
  if (figure.Closed()) Records.Simple(EMR_CLOSEFIGURE);
}

// Figures of straight lines only become one EMR_POLYLINE. A figure with any curve becomes one
// EMR_POLYBEZIER.
void TEmfPaintEngine::WriteOpenFigure(const TFigure& figure) {
  // Outside a path: readers close every figure of a path when they stroke it.
  if (std::find(figure.Curve.begin(), figure.Curve.end(), true) == figure.Curve.end()) {
    Records.Begin(EMR_POLYLINE);
    Records.Rect(BoundsOf(figure.Points));
    Records.Word(uint32_t(figure.Points.size()));
    Records.Points(figure.Points);
    Records.End();
    return;
  }
  // Straight pieces become curves whose control points lie on them.
  std::vector<QPoint> curve{figure.Points[0]};
  for (size_t i = 1; i < figure.Points.size(); ++i) {
    if (!figure.Curve[i]) curve.insert(curve.end(), {curve.back(), figure.Points[i]});
    curve.push_back(figure.Points[i]);
  }
  Records.Begin(EMR_POLYBEZIER);
  Records.Rect(BoundsOf(curve));
  Records.Word(uint32_t(curve.size()));
  Records.Points(curve);
  Records.End();
}

// Pen and brush are always selected, even as null objects, so the path record strokes or fills
// only what Qt asked for.
void TEmfPaintEngine::drawPath(const QPainterPath& path) {
  const bool stroke = Pen.style() != Qt::NoPen;
  const bool fill = Brush.style() != Qt::NoBrush;
  if ((!stroke && !fill) || path.isEmpty()) return;
  const std::vector<TFigure> figures = FiguresOf(Transform.map(path));
  SelectPen(stroke ? Pen : QPen(Qt::NoPen));
  SelectBrush(fill ? Brush : QBrush(Qt::NoBrush));
  SetBackground();
  if (fill) SetFillRule(path.fillRule());
  // Grows the declared bounds by the full pen width on each side, enough to cover the stroke.
  const qreal grow = stroke ? PenWidth(Pen) : 0;
  const auto bracket = [&](const auto& write) {
    Records.Simple(EMR_BEGINPATH);
    write();
    Records.Simple(EMR_ENDPATH);
    Records.Begin(stroke && fill ? EMR_STROKEANDFILLPATH : fill ? EMR_FILLPATH : EMR_STROKEPATH);
    Records.Rect(
        Transform.map(path).boundingRect().adjusted(-grow, -grow, grow, grow).toAlignedRect());
    Records.End();
  };
  // Filled figures share one path, so the fill rule can cut holes where figures overlap.
  if (fill) {
    bracket([&] {
      for (const TFigure& figure : figures)
        WriteFigure(figure);
    });
    return;
  }
  // When only stroking, closed figures go through a path so EMR_CLOSEFIGURE joins their corners.
  // Open figures are written outside a path, where they stay open.
  for (const TFigure& figure : figures) {
    if (figure.Closed())
      bracket([&] { WriteFigure(figure); });
    else
      WriteOpenFigure(figure);
  }
}

// Builds a path and reuses drawPath. With no points nothing is drawn.
void TEmfPaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) {
  if (count < 1) return;
  QPainterPath path;
  path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
  path.moveTo(points[0]);
  for (int i = 1; i < count; ++i)
    path.lineTo(points[i]);
  // The brush is cleared only for this call and restored afterwards, so later fills keep it.
  if (mode == PolylineMode) {
    // An open line is never filled, whatever the brush.
    const QBrush brush = Brush;
    Brush = QBrush(Qt::NoBrush);
    drawPath(path);
    Brush = brush;
    return;
  }
  path.closeSubpath();
  drawPath(path);
}

// Pixmaps take the image route.
void TEmfPaintEngine::drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& sr) {
  drawImage(r, pixmap.toImage(), sr, Qt::AutoColor);
}

// Copies the requested part, clipped to the image, onto an opaque RGB32 image. That image is
// stored as a bitmap in an EMR_STRETCHDIBITS record that stretches it onto the target.
void TEmfPaintEngine::drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                                Qt::ImageConversionFlags) {
  const QRect source = sr.toAlignedRect() & image.rect();
  if (source.isEmpty() || r.isEmpty()) return;
  // Transparent parts show white, as on the page.
  QImage part(source.size(), QImage::Format_RGB32);
  part.fill(Qt::white);
  {
    QPainter flat(&part);
    flat.drawImage(QPoint(0, 0), image, source);
  }
  // A device-independent bitmap is a BMP file without its 14-byte file header.
  const QByteArray dib = EncodeBmp(part, 96, 96).mid(14);
  // 40 is the size of the BITMAPINFOHEADER the DIB begins with; everything after it is counted as
  // bits.
  constexpr uint32_t InfoSize = 40;
  // The record's fixed part: type and size (8), bounds (16), six positions (24), four offsets and
  // sizes (16), usage and raster op (8), and the target size (8). That is 80 bytes, so the header
  // starts at 80 and the bits at 120.
  constexpr uint32_t FixedSize = 80;

  // A picture that is only moved and stretched lands on a device rectangle; one that is
  // turned, skewed or mirrored is drawn through the world transform.
  const bool plain =
      Transform.type() <= QTransform::TxScale && Transform.m11() > 0 && Transform.m22() > 0;
  // When a world transform is written, the target stays in the image's own coordinates and the
  // reader applies the transform.
  const QRect target = plain ? Transform.mapRect(r).toRect() : r.toRect();
  if (!plain) {
    Records.Begin(EMR_SETWORLDTRANSFORM);
    for (qreal v : {Transform.m11(), Transform.m12(), Transform.m21(), Transform.m22(),
                    Transform.dx(), Transform.dy()})
      Records.Float(float(v));
    Records.End();
  }
  Records.Begin(EMR_STRETCHDIBITS);
  // The bounds are always given in device units.
  Records.Rect(plain ? target : Transform.mapRect(r).toAlignedRect());
  Records.Int(target.x());
  Records.Int(target.y());
  Records.Int(0); // the whole bitmap
  Records.Int(0);
  Records.Int(part.width());
  Records.Int(part.height());
  Records.Word(FixedSize);
  Records.Word(InfoSize);
  Records.Word(FixedSize + InfoSize);
  Records.Word(uint32_t(dib.size() - InfoSize));
  Records.Word(DIB_RGB_COLORS);
  Records.Word(SRCCOPY);
  Records.Int(target.width());
  Records.Int(target.height());
  Records.Raw(dib);
  Records.End();
  // Resets the world transform to identity, since every other record is already in device units.
  if (!plain) {
    Records.Begin(EMR_MODIFYWORLDTRANSFORM);
    for (float v : {1.f, 0.f, 0.f, 1.f, 0.f, 0.f})
      Records.Float(v);
    Records.Word(MWT_IDENTITY);
    Records.End();
  }
}

// Writes a clip change at once. A disabled clip or Qt::NoClip resets to no clip. A change that
// only re-enables the clip keeps the last one written.
void TEmfPaintEngine::WriteClip(const QPaintEngineState& state) {
  const DirtyFlags flags = state.state();
  const bool newShape = flags & (DirtyClipPath | DirtyClipRegion);
  if (!state.isClipEnabled() || (newShape && state.clipOperation() == Qt::NoClip)) {
    // No region at all: the whole picture again.
    Records.Begin(EMR_EXTSELECTCLIPRGN);
    // A region of zero bytes with RGN_COPY selects no region.
    Records.Word(0);
    Records.Word(RGN_COPY);
    Records.End();
    return;
  }
  if (!newShape) return;
  QPainterPath clip;
  if (flags & DirtyClipRegion)
    clip.addRegion(state.clipRegion());
  else
    clip = state.clipPath();
  // The clip is given in the coordinates of the transform it was set under.
  SetFillRule(clip.fillRule());
  Records.Simple(EMR_BEGINPATH);
  for (const TFigure& figure : FiguresOf(Transform.map(clip)))
    WriteFigure(figure);
  Records.Simple(EMR_ENDPATH);
  // An intersecting clip is ANDed with the current one; every other operation replaces it.
  Records.WithWord(EMR_SELECTCLIPPATH,
                   state.clipOperation() == Qt::IntersectClip ? RGN_AND : RGN_COPY);
}

// The engine gets the same size, so both agree on the device units.
TEmfPicture::TEmfPicture(QSize size, const QString& title)
    : Size(size), Engine(std::make_unique<TEmfPaintEngine>(size, title)) {}

TEmfPicture::~TEmfPicture() = default;

QPaintEngine* TEmfPicture::paintEngine() const {
  return Engine.get();
}

// The header's counts are filled in only by end(), so the bytes are complete only after the
// painter has finished.
QByteArray TEmfPicture::Bytes() const {
  return Engine->Bytes();
}

int TEmfPicture::metric(PaintDeviceMetric metric) const {
  // 100 units per millimetre gives 2540 dots per inch.
  constexpr int Dpi = UnitsPerMillimetre * 254 / 10;
  switch (metric) {
  case PdmWidth:
    return Size.width();
  case PdmHeight:
    return Size.height();
  case PdmWidthMM:
    // A width of 21000 units reports 210 mm.
    return Size.width() / UnitsPerMillimetre;
  case PdmHeightMM:
    return Size.height() / UnitsPerMillimetre;
  case PdmNumColors:
    return INT_MAX;
  case PdmDepth:
    return 24;
  case PdmDpiX:
  case PdmDpiY:
  case PdmPhysicalDpiX:
  case PdmPhysicalDpiY:
    return Dpi;
  case PdmDevicePixelRatio:
    return 1;
  case PdmDevicePixelRatioScaled:
    return int(devicePixelRatioFScale());
  default:
    return QPaintDevice::metric(metric);
  }
}
