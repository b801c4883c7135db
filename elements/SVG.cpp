// SPDX-License-Identifier: GPL-3.0-or-later
#include "SVG.h"

#include "Geometry.h"
#include "StyledPen.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {
// Where the comment of every file points its readers.
constexpr char16_t WebAddress[] = u"https://www.velto.de";

// Characters written as numeric references, as the programs that read these files have
// always found them. The euro sign is not among them: its old reference named a control
// character, not the euro.
QString CharacterReference(char16_t c) {
  // An empty result means the character is written as it is; the listed letters become decimal
  // references, for example ä (0xE4) becomes "&#228;".
  switch (c) {
  case u'&':
    return QStringLiteral("&amp;");
  case u'<':
    return QStringLiteral("&#60;");
  case u'\u00C4': // Ä
  case u'\u00D6': // Ö
  case u'\u00DC': // Ü
  case u'\u00E4': // ä
  case u'\u00F6': // ö
  case u'\u00FC': // ü
  case u'\u00DF': // ß
  case u'\u00B5': // µ
  case u'\u00A7': // §
  case u'\u00A9': // ©
  case u'\u00B0': // °
  case u'\u00D8': // Ø
    return QStringLiteral("&#%1;").arg(int(c));
  default:
    return {};
  }
}

// XML 1.0 holds tab, line feed, carriage return and the characters from the blank on, but
// not U+FFFE and U+FFFF.
bool IsXmlCharacter(char16_t c) {
  // Surrogates are dealt with by the caller; every other control character fails this test and is
  // dropped.
  return c == u'\t' || c == u'\n' || c == u'\r' || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

// Only 10, 100 and 1000 give decimal places; any other divisor means whole numbers.
int FractionDigits(int divisor) {
  switch (divisor) {
  case 10:
    return 1;
  case 100:
    return 2;
  case 1000:
    return 3;
  default:
    return 0;
  }
}

// Dash and gap lengths of the dash styles in pen widths.
std::span<const int> DashLengths(int dash) {
  // The lengths are multiplied by the stroke width in DashArray; a dash of length 0 with the round
  // caps from the style sheet draws a dot, and an unknown style gives an empty span, which means a
  // solid line.
  static constexpr int Style1[] = {2, 4};
  static constexpr int Style2[] = {8, 5};
  static constexpr int Style3[] = {2, 4, 8, 4};
  static constexpr int Style4[] = {2, 4, 2, 4, 8, 4};
  static constexpr int Style5[] = {0, 2};
  static constexpr int Style6[] = {0, 4};
  switch (dash) {
  case 1:
    return Style1;
  case 2:
    return Style2;
  case 3:
    return Style3;
  case 4:
    return Style4;
  case 5:
    return Style5;
  case 6:
    return Style6;
  default:
    return {};
  }
}

// A width of 0 is written as 1.
int StrokeWidth(int width) {
  return width == 0 ? 1 : width;
}

// The value is rounded to thousandths and shown with three decimals: 12.5 becomes 12500 and then
// "12.500".
QString Thousandths(double value) {
  return TSVG::FormatNumber(RoundUnit(value * 1000), 1000);
}
} // namespace

// Hatches gathered beforehand are handed in here, so that Create can write them into the head; the
// failure flag and the buffer are reset for the new output.
void TSVG::StreamTo(std::function<bool(const QByteArray&)> sink,
                    std::vector<std::pair<QString, QString>> hatches) {
  Output = TOutput::Stream;
  Sink = std::move(sink);
  SinkBuffer.clear();
  SinkFailed = false;
  Defined = std::move(hatches);
}

// After the first failed sink call, later data is dropped instead of sent, and the buffer is
// cleared either way, so it does not grow.
void TSVG::SendBuffer() {
  if (!SinkFailed && !SinkBuffer.isEmpty() && !Sink(SinkBuffer)) SinkFailed = true;
  SinkBuffer.clear();
}

// Text is buffered as UTF-8 and passed to the sink once 64 KiB have piled up.
void TSVG::Send(const QString& text) {
  SinkBuffer += text.toUtf8();
  if (SinkBuffer.size() >= 65536) SendBuffer();
}

// Collect writes nothing; only side effects such as HatchFill recording into Defined are left from
// that mode.
void TSVG::Emit(const QString& line) {
  switch (Output) {
  case TOutput::Lines:
    OutputLines << line;
    break;
  case TOutput::Stream:
    Send(line);
    Send(u"\r\n"_s);
    break;
  case TOutput::Collect:
    break;
  }
}

// When streaming, the points go out in pieces of 4096 joined by spaces, so no single string holds
// them all, and the text matches what Points would give for the whole span.
void TSVG::EmitWithPoints(const QString& head, std::span<const QPoint> points,
                          const QString& tail) {
  if (Output == TOutput::Lines) {
    OutputLines << head + Points(points) + tail;
    return;
  }
  if (Output == TOutput::Collect) return;
  Send(head);
  constexpr size_t Piece = 4096;
  for (size_t at = 0; at < points.size(); at += Piece) {
    if (at > 0) Send(u" "_s);
    Send(Points(points.subspan(at, std::min(Piece, points.size() - at))));
  }
  Send(tail);
  Send(u"\r\n"_s);
}

// In Lines mode, Document adds the closing tag instead; the result is false when any sink call
// failed.
bool TSVG::Finish() {
  if (Output == TOutput::Stream) {
    Send(u"</svg>\r\n"_s);
    SendBuffer();
  }
  return !SinkFailed;
}

// The paper size is the unit count divided by 10, so width 2100 gives "210.0mm" over a view box
// 2100 wide: one unit is 0.1 mm.
void TSVG::Create(int width, int height, const QString& title) {
  const QStringList prologue = {
      QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"),
      QStringLiteral("<!-- Created with \"Velto\" (%1) -->").arg(WebAddress),
      QStringLiteral("<svg version=\"1.1\" baseProfile=\"full\""),
      QStringLiteral("xmlns=\"http://www.w3.org/2000/svg\""),
      // The size on paper; the view box keeps one user unit per drawing unit.
      QStringLiteral("width=\"%1mm\" height=\"%2mm\" viewBox=\"0 0 %3 %4\">")
          .arg(FormatNumber(width, 10), FormatNumber(height, 10))
          .arg(width)
          .arg(height),
      u"<title>"_s + EscapeText(title) + u"</title>"_s,
      QStringLiteral("<defs>"),
      QStringLiteral("<style type=\"text/css\">"),
      QStringLiteral("<![CDATA["),
      QStringLiteral("polyline {stroke-linecap:round; stroke-linejoin:round}"),
      QStringLiteral("polygon {stroke-linecap:round; stroke-linejoin:round}"),
      QStringLiteral("path {stroke-linecap:round; stroke-linejoin:round}"),
      QStringLiteral("circle {stroke-linecap:round; stroke-linejoin:round}"),
      QStringLiteral("]]>"),
      QStringLiteral("</style>"),
      QStringLiteral("</defs>"),
  };
  OutputLines.clear();
  // Every prologue line except the closing "</defs>" is written here, so that definitions can
  // still go in before it.
  for (qsizetype i = 0; i + 1 < prologue.size(); ++i)
    Emit(prologue[i]);
  // The hatches learnt beforehand, before "</defs>", where the first use would have put them.
  if (Output == TOutput::Stream)
    for (const auto& hatch : Defined)
      Emit(hatch.second);
  else
    Defined.clear();
  // In Lines mode, this is the index where HatchFill inserts later patterns, just before
  // "</defs>".
  DefinitionsEnd = OutputLines.size();
  Emit(prologue.back());
  // Path state and the divisor start fresh for each document.
  PathHead.clear();
  PathCommands.clear();
  DivisorValue = 1;
}

// This joins the collected lines of Lines mode with CRLF and appends the closing tag.
QByteArray TSVG::Document() const {
  QString text;
  for (const QString& line : OutputLines)
    text += line + u"\r\n"_s;
  text += u"</svg>\r\n"_s;
  return text.toUtf8();
}

// Unsupported divisors fall back to 1, that is, to whole numbers.
void TSVG::SetDivisor(int divisor) {
  DivisorValue = FractionDigits(divisor) > 0 ? divisor : 1;
}

// For example, (-25, 100) gives "25", padded to "025", then "0.25" and finally "-0.25"; (1234, 10)
// gives "123.4".
QString TSVG::FormatNumber(int value, int divisor) {
  const int digits = FractionDigits(divisor);
  if (digits == 0) return QString::number(value);
  // Through 64 bits, so that the most negative number has a magnitude too.
  QString text = QString::number(std::llabs(int64_t(value))).rightJustified(digits + 1, u'0');
  text.insert(text.size() - digits, u'.');
  return value < 0 ? u'-' + text : text;
}

// The low byte is red, the next is green and the third is blue, so 0x0000FF gives rgb(255,0,0);
// negative colours are written as black, and the result includes its quotes.
QString TSVG::ColorText(TColor color) {
  if (color < 0) color = clBlack;
  return QStringLiteral("\"rgb(%1,%2,%3)\"")
      .arg(color & 0xFF)
      .arg((color >> 8) & 0xFF)
      .arg((color >> 16) & 0xFF);
}

// Valid surrogate pairs are copied whole, while lone surrogates and characters XML does not allow
// are dropped.
QString TSVG::EscapeText(const QString& text) {
  QString escaped;
  escaped.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      escaped += text[i];
      escaped += text[++i];
      continue;
    }
    if (QChar::isSurrogate(c) || !IsXmlCharacter(c)) continue;
    // "]]>" may not stand in character data.
    if (c == u'>' && escaped.endsWith(u"]]"_s)) {
      escaped += u"&#62;"_s;
      continue;
    }
    const QString reference = CharacterReference(c);
    if (reference.isEmpty())
      escaped += QChar(c);
    else
      escaped += reference;
  }
  return escaped;
}

// Attribute values stand in double quotes, so quotes are escaped on top of the text escaping.
QString TSVG::EscapeAttribute(const QString& text) {
  return EscapeText(text).replace(u'"', u"&quot;"_s);
}

// The width is widened to 64 bits so the products cannot overflow; dash 3 with width 5 gives
// "10,20,40,20", and width 0 counts as 1.
QString TSVG::DashArray(int dash, int width) {
  const std::span<const int> lengths = DashLengths(dash);
  if (lengths.empty()) return {};
  const int64_t w = StrokeWidth(width);
  QStringList numbers;
  for (int n : lengths)
    numbers << QString::number(n * w);
  return QStringLiteral(" stroke-dasharray=\"%1\"").arg(numbers.join(u','));
}

QString TSVG::Points(std::span<const QPoint> points) const {
  QStringList numbers;
  numbers.reserve(2 * static_cast<qsizetype>(points.size()));
  for (QPoint p : points)
    numbers << Number(p.x()) << Number(p.y());
  return numbers.join(u' ');
}

// The id joins the style and six hex digits of the colour, so each pair is defined once; blue
// 0xFF0000 gives "ff0000".
QString TSVG::HatchFill(int style, TColor color) {
  if (color < 0) color = clBlack;
  const QString id = QStringLiteral("hatch%1-%2")
                         .arg(style)
                         .arg(QString::number(color & 0xFFFFFF, 16).rightJustified(6, u'0'));
  const bool known = std::any_of(Defined.begin(), Defined.end(),
                                 [&](const auto& hatch) { return hatch.first == id; });
  if (!known) {
    // Lines of 0.2 mm every 2 mm, turned for the diagonal hatches; between them the pattern
    // is transparent, so that what lies beneath a hatched shape stays visible.
    const QString stroke = u" stroke="_s + ColorText(color) + u" stroke-width=\"2\" />"_s;
    const QString across = u"<line x1=\"0\" y1=\"10\" x2=\"20\" y2=\"10\""_s + stroke;
    const QString down = u"<line x1=\"10\" y1=\"0\" x2=\"10\" y2=\"20\""_s + stroke;
    const bool vertical = style == HatchVertical;
    const bool cross = style == HatchCross || style == HatchDiagonalCross;
    const QString turn = style == HatchForwardDiagonal || style == HatchDiagonalCross
                             ? u" patternTransform=\"rotate(45)\""_s
                         : style == HatchBackwardDiagonal ? u" patternTransform=\"rotate(-45)\""_s
                                                          : QString();
    const QString pattern = u"<pattern id=\""_s + id +
                            u"\" patternUnits=\"userSpaceOnUse\" width=\"20\" height=\"20\""_s +
                            turn + u'>' + (vertical ? down : across) + (cross ? down : QString()) +
                            u"</pattern>"_s;
    Defined.emplace_back(id, pattern);
    // DefinitionsEnd moves on with each insert, so later patterns also land before "</defs>"; in
    // Collect mode the pattern is only recorded.
    if (Output == TOutput::Lines) {
      OutputLines.insert(DefinitionsEnd++, pattern);
    } else if (Output == TOutput::Stream) {
      // Too late for the head: defined where it is used, which SVG allows as well.
      Emit(u"<defs>"_s + pattern + u"</defs>"_s);
    }
  }
  return u"\"url(#"_s + id + u")\""_s;
}

// Fill is "none" when filling is off or the style is FillClear; hatches fill through a pattern
// reference, and the stroke width is written even when there is no stroke.
QString TSVG::PaintParts(const TSvgPaint& paint) {
  QString fill = u" fill=\"none\""_s;
  if (paint.Fill && paint.FillStyle != FillClear)
    fill = u" fill="_s + (IsHatch(paint.FillStyle) ? HatchFill(paint.FillStyle, paint.FillColor)
                                                   : ColorText(paint.FillColor));
  const QString stroke =
      paint.Stroke ? u" stroke="_s + ColorText(paint.StrokeColor) : u" stroke=\"none\""_s;
  return fill + stroke + QStringLiteral(" stroke-width=\"%1\"").arg(StrokeWidth(paint.Width)) +
         DashArray(paint.Dash, paint.Width);
}

// The line is written without a dash pattern.
void TSVG::Line(int x1, int y1, int x2, int y2, TColor color, int width) {
  Emit(QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"  fill=\"none\" "
                      "stroke=%5 stroke-width=\"%6\" />")
           .arg(Number(x1), Number(y1), Number(x2), Number(y2), ColorText(color))
           .arg(StrokeWidth(width)));
}

void TSVG::Polyline(std::span<const QPoint> points, int width, int dash, TColor color) {
  EmitWithPoints(u"<polyline points=\""_s, points,
                 QStringLiteral("\" fill=\"none\" stroke=%1 stroke-width=\"%2\"%3 />")
                     .arg(ColorText(color))
                     .arg(StrokeWidth(width))
                     .arg(DashArray(dash, width)));
}

void TSVG::Polygon(std::span<const QPoint> points, const TSvgPaint& paint) {
  EmitWithPoints(u"<polygon points=\""_s, points, u'"' + PaintParts(paint) + u" />"_s);
}

void TSVG::Circle(QPoint centre, int radius, const TSvgPaint& paint) {
  Emit(QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\"%4 />")
           .arg(Number(centre.x()), Number(centre.y()), Number(radius), PaintParts(paint)));
}

void TSVG::Text(const TSvgTextRun& run) {
  // Joined piece by piece: a font name or text holding "%1" must stay as it is.
  Emit(u"<text x=\""_s + Number(run.At.x()) + u"\" y=\""_s + Number(run.At.y()) +
       u"\" font-family =\""_s + EscapeAttribute(run.Font) + u"\" font-size =\""_s +
       QString::number(run.Size) + u"pt\" font-weight=\""_s + (run.Bold ? u"bold"_s : u"normal"_s) +
       u"\" font-style=\""_s + (run.Italic ? u"italic"_s : u"normal"_s) + u"\" fill="_s +
       ColorText(run.Color) + u" transform=\" rotate("_s + Thousandths(run.Angle) + u") scale("_s +
       Thousandths(run.HScale) + u',' + Thousandths(run.VScale) + u")\">"_s + EscapeText(run.Text) +
       u"</text>"_s);
}

// An empty pixel size writes nothing, which also keeps the divisions below from using zero.
void TSVG::Image(const QByteArray& png, QSize pixels, QPoint topLeft, QPoint topRight,
                 QPoint bottomLeft) {
  if (pixels.isEmpty()) return;
  const QString data =
      u" preserveAspectRatio=\"none\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      u"xlink:href=\"data:image/png;base64,"_s +
      QString::fromLatin1(png.toBase64()) + u"\" />"_s;
  const QPoint across = topRight - topLeft, down = bottomLeft - topLeft;
  // An upright box that is not mirrored can be written with plain position and size.
  if (across.y() == 0 && down.x() == 0 && across.x() > 0 && down.y() > 0) {
    Emit(QStringLiteral("<image x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
             .arg(Number(topLeft.x()), Number(topLeft.y()), Number(across.x()), Number(down.y())) +
         data);
    return;
  }
  // The picture's pixels mapped onto the box: x' = a x + c y + e, y' = b x + d y + f.
  const double unit = DivisorValue;
  const auto coefficient = [](double v) { return QString::number(v, 'f', 6); };
  Emit(QStringLiteral("<image width=\"%1\" height=\"%2\" transform=\"matrix(%3 %4 %5 %6 "
                      "%7 %8)\"")
           .arg(pixels.width())
           .arg(pixels.height())
           .arg(coefficient(across.x() / unit / pixels.width()),
                coefficient(across.y() / unit / pixels.width()),
                coefficient(down.x() / unit / pixels.height()),
                coefficient(down.y() / unit / pixels.height()), coefficient(topLeft.x() / unit),
                coefficient(topLeft.y() / unit)) +
       data);
}

// Only one path is built at a time: the paint is fixed here, MoveTo, LineTo, ArcTo, QuadTo,
// CubicTo and ClosePath add commands, and PathEnd writes the whole path.
void TSVG::PathBegin(const TSvgPaint& paint, const QString& extra) {
  PathHead = PaintParts(paint);
  if (!extra.isEmpty()) PathHead += u' ' + extra;
  PathCommands.clear();
}

void TSVG::MoveTo(QPoint p) {
  PathCommands += QStringLiteral(" M %1 %2").arg(Number(p.x()), Number(p.y()));
}

void TSVG::LineTo(std::span<const QPoint> points) {
  PathCommands += u" L"_s;
  for (QPoint p : points)
    PathCommands += u' ' + Number(p.x()) + u' ' + Number(p.y());
}

// The arc is written with an x-axis rotation of 0 and a sweep flag of 0.
void TSVG::ArcTo(int rx, int ry, bool largeArc, QPoint to) {
  PathCommands +=
      QStringLiteral(" A %1 %2 0 %3 0 %4 %5")
          .arg(Number(rx), Number(ry), largeArc ? u"1"_s : u"0"_s, Number(to.x()), Number(to.y()));
}

void TSVG::QuadTo(QPoint control, QPoint to) {
  PathCommands +=
      QStringLiteral(" Q %1 %2 %3 %4")
          .arg(Number(control.x()), Number(control.y()), Number(to.x()), Number(to.y()));
}

void TSVG::CubicTo(QPoint control1, QPoint control2, QPoint to) {
  PathCommands += QStringLiteral(" C %1 %2 %3 %4 %5 %6")
                      .arg(control1.x())
                      .arg(control1.y())
                      .arg(control2.x())
                      .arg(control2.y())
                      .arg(to.x())
                      .arg(to.y());
}

void TSVG::ClosePath() {
  PathCommands += u" Z"_s;
}

// The path state is cleared so the next PathBegin starts empty.
void TSVG::PathEnd() {
  Emit(QStringLiteral("<path%1 d=\"%2\" />").arg(PathHead, PathCommands));
  PathHead.clear();
  PathCommands.clear();
}
