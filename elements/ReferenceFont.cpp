// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferenceFont.h"

#include "Geometry.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <map>
#include <memory>
#include <utility>

namespace {
using TFontCache = std::map<QString, std::unique_ptr<TReferenceFont>>;

TFontCache& Cache() {
  static TFontCache cache;
  return cache;
}

// Every measuring asks for its font: the fonts by the name and style texts give, so that a
// lookup builds no strings and asks no font database.
using TFontKey = std::pair<QString, int>;
std::map<TFontKey, const TReferenceFont*>& ByName() {
  static std::map<TFontKey, const TReferenceFont*> fonts;
  return fonts;
}

// Raw fonts hold font engines of the application's font database: they must go before the
// application does, not at the program's very end.
void ClearCache() {
  ByName().clear();
  Cache().clear();
}
} // namespace

namespace {
QString CompatibleFamily(const QString& name) {
  static const std::pair<const char*, const char*> Compatible[] = {
      {"arial", "Liberation Sans"},
      {"times new roman", "Liberation Serif"},
      {"courier new", "Liberation Mono"},
  };
  const QString key = name.trimmed().toLower();
  for (const auto& [windowsName, family] : Compatible)
    if (key == QLatin1String(windowsName)) return QString::fromLatin1(family);
  return name;
}

bool HasOutlineFamily(const QString& family) {
  return !family.isEmpty() && QFontDatabase::hasFamily(family) && QFontDatabase::isScalable(family);
}
} // namespace

QString FontFamilyFor(const QString& name) {
  // Every measuring asks; the font database is asked once per name.
  static std::map<QString, QString> families;
  const auto it = families.find(name);
  if (it != families.end()) return it->second;
  QString family = CompatibleFamily(name);
  // A font this system lacks is drawn with the standard face; the text keeps its font's name,
  // so the document shows it again where the font is installed.
  if (!HasOutlineFamily(family)) family = CompatibleFamily(QStringLiteral("Arial"));
  families.emplace(name, family);
  return family;
}

bool IsOutlineFontAvailable(const QString& name) {
  return HasOutlineFamily(CompatibleFamily(name));
}

const TReferenceFont& TReferenceFont::For(const TTextFont& font) {
  const int style = font.Style & (fsBold | fsItalic);
  auto& byName = ByName();
  TFontKey nameKey(font.Name, style);
  if (const auto known = byName.find(nameKey); known != byName.end()) return *known->second;
  const QString key = FontFamilyFor(font.Name) + QLatin1Char('/') + QString::number(style);
  TFontCache& cache = Cache();
  auto it = cache.find(key);
  if (it == cache.end()) {
    if (cache.empty()) qAddPostRoutine(ClearCache);
    it = cache.emplace(key, std::unique_ptr<TReferenceFont>(new TReferenceFont(font))).first;
  }
  byName.emplace(std::move(nameKey), it->second.get());
  return *it->second;
}

TReferenceFont::TReferenceFont(const TTextFont& font) {
  QFont qfont(FontFamilyFor(font.Name));
  qfont.setBold(font.Bold());
  qfont.setItalic(font.Italic());
  qfont.setPixelSize(100);
  // Outlines and widths come from the design, not from a grid fitted to some pixel size.
  qfont.setHintingPreference(QFont::PreferNoHinting);
  Raw = QRawFont::fromFont(qfont);
  // The size whose ascent and descent fill the reference cell.
  const double cell = Raw.ascent() + Raw.descent();
  if (cell > 0) Raw.setPixelSize(Raw.pixelSize() * CellHeight / cell);
  AscentUnits = Raw.ascent();
  DescentUnits = Raw.descent();
}

quint32 TReferenceFont::Glyph(QChar c) const {
  const QList<quint32> glyphs = Raw.glyphIndexesForString(QString(c));
  return glyphs.isEmpty() ? 0 : glyphs.front();
}

TAbcWidths TReferenceFont::Abc(QChar c) const {
  const bool latin1 = c.unicode() < Latin1Abc.size();
  if (latin1 && Latin1Abc[c.unicode()].Advance() != 0) return Latin1Abc[c.unicode()];
  TGlyphData& data = Glyphs[c.unicode()];
  if (data.Abc) return *data.Abc;
  const quint32 glyph = Glyph(c);
  QPointF advance;
  Raw.advancesForGlyphIndexes(&glyph, &advance, 1);
  const int32_t whole = RoundUnit(advance.x());
  const QRectF ink = Raw.boundingRect(glyph);
  TAbcWidths abc{0, whole, 0};
  if (ink.width() > 0) {
    abc.A = RoundUnit(ink.left());
    abc.B = RoundUnit(ink.right()) - abc.A;
    abc.C = whole - abc.A - abc.B;
  }
  data.Abc = abc;
  if (latin1) Latin1Abc[c.unicode()] = abc;
  return abc;
}

QPainterPath TReferenceFont::Outline(QChar c) const {
  TGlyphData& data = Glyphs[c.unicode()];
  if (!data.Outline) data.Outline = Raw.pathForGlyph(Glyph(c));
  return *data.Outline;
}

TReferenceMeasure TReferenceFont::Measure(const QString& text) const {
  const QStringView measured = text.isEmpty() ? QStringView(u" ") : QStringView(text);
  TReferenceMeasure result;
  double width = 0;
  for (qsizetype i = 0; i < measured.size(); ++i) {
    const TAbcWidths abc = Abc(measured[i]);
    width += abc.A + abc.B;
    if (i + 1 < measured.size() || abc.C > 0) width += abc.C;
    if (i == 0) {
      result.FirstCharA = abc.A;
      result.FirstCharC = abc.C;
    }
  }
  result.Width = std::max(1.0, width);
  result.Height = std::max(1.0, Height());
  return result;
}

double TReferenceFont::OldStyleWidth(const QString& text) const {
  const QString measured = text.isEmpty() ? QStringLiteral(" ") : text;
  double extent = 0;
  for (QChar c : measured)
    extent += Abc(c).Advance();
  const TAbcWidths first = Abc(measured.front());
  return std::max(1.0, extent + std::abs(first.A) + std::abs(first.C));
}
