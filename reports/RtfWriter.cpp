// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtfWriter.h"

#include "RtfUnits.h"
#include "Windows1252.h"

#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

namespace {
// Tables of what the fragments use, numbered in order of first use as rich text wants them.
template <class T> int IndexIn(QList<T>& table, const T& entry) {
  // Linear search, so a repeated entry gets the index it first had and a new one is appended;
  // indices therefore follow the order of first use. With the default family at 0, a fragment in
  // that family reuses 0 and the next new family gets 1.
  qsizetype found = table.indexOf(entry);
  if (found < 0) {
    table.append(entry);
    found = table.size() - 1;
  }
  return int(found);
}

// Rich-text control words take whole numbers, so values are rounded: a 20 px margin becomes 20 ×
// 15 = 300 twips.
QByteArray Number(double value) {
  return QByteArray::number(qRound64(value));
}

QByteArray EscapedText(const QString& text) {
  QByteArray out;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == u'\\' || u == u'{' || u == u'}') {
      out += '\\';
      out += char(u);
    } else if (u == u'\t') {
      out += "\\tab ";
    } else if (u == QChar::LineSeparator) {
      out += "\\line ";
    } else if (u == QChar::Nbsp) {
      out += "\\~";
    } else if (u >= 0x20 && u < 0x7F) {
      out += char(u);
    } else if (u < 0x20) {
      continue; // other control characters have no place in a paragraph
    } else if (const QByteArray single = ToWindows1252(QString(c)); single != "?") {
      out += "\\'" + QByteArray::number(uchar(single[0]), 16).rightJustified(2, '0');
    } else {
      out += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
    }
  }
  return out;
}

QByteArray FontName(const QString& family) {
  QString name = family;
  name.replace(u';', u' ');
  return EscapedText(name);
}
} // namespace

// The body is built first because the font and colour tables are complete only after every
// fragment has been seen; both tables are then written ahead of it.
QByteArray WriteRtf(const QTextDocument& document) {
  QStringList fonts{document.defaultFont().family()};
  QList<QRgb> colours{qRgb(0, 0, 0)};
  // pointSizeF() is not positive when the font is sized in pixels, so 12 points are used then.
  const double defaultPoints =
      document.defaultFont().pointSizeF() > 0 ? document.defaultFont().pointSizeF() : 12;

  QByteArray body;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextBlockFormat paragraph = block.blockFormat();
    body += "\\pard";
    if (paragraph.leftMargin() != 0)
      body += "\\li" + Number(paragraph.leftMargin() * TwipsPerPixel);
    if (paragraph.textIndent() != 0)
      body += "\\fi" + Number(paragraph.textIndent() * TwipsPerPixel);
    for (const QTextOption::Tab& tab : paragraph.tabPositions())
      body += "\\tx" + Number(tab.position * TwipsPerPixel);
    body += ' ';
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      const QTextCharFormat format = fragment.charFormat();
      const QStringList families = format.fontFamilies().toStringList();
      const QString family = families.isEmpty() ? fonts.front() : families.front();
      // \fs counts half-points: 10.5 pt gives \fs21.
      const double points = format.fontPointSize() > 0 ? format.fontPointSize() : defaultPoints;
      // A fragment without its own brush is written in black. RGB_MASK drops alpha, so colours
      // that differ only in alpha share one table entry.
      const QRgb colour = format.foreground().style() == Qt::NoBrush
                              ? qRgb(0, 0, 0)
                              : format.foreground().color().rgb() & RGB_MASK;
      // Each fragment is its own group, so its font, bold, italic and underline end at its closing
      // brace. \cf adds 1 because entry 0 of the colour table is the empty one written below.
      body += "{\\f" + QByteArray::number(IndexIn(fonts, family)) + "\\fs" + Number(points * 2) +
              "\\cf" + QByteArray::number(IndexIn(colours, colour) + 1);
      if (format.fontWeight() >= QFont::Bold) body += "\\b";
      if (format.fontItalic()) body += "\\i";
      if (format.fontUnderline()) body += "\\ul";
      body += ' ' + EscapedText(fragment.text()) + '}';
    }
    // \par goes only between blocks, so a document of three blocks gets two and no empty paragraph
    // is added at the end.
    if (block.next().isValid()) body += "\\par\r\n";
  }

  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
  for (int i = 0; i < fonts.size(); ++i)
    rtf += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + FontName(fonts[i]) + ";}";
  rtf += "}\r\n{\\colortbl ;";
  for (const QRgb colour : colours)
    rtf += "\\red" + QByteArray::number(qRed(colour)) + "\\green" +
           QByteArray::number(qGreen(colour)) + "\\blue" + QByteArray::number(qBlue(colour)) + ';';
  rtf += "}\r\n\\viewkind4\r\n" + body + "}\r\n";
  return rtf;
}
