// SPDX-License-Identifier: GPL-3.0-or-later
#include "PartsListDocument.h"

#include "RtfUnits.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {
constexpr double BodyPoints = 8;
constexpr double TitlePoints = 14;

QTextCharFormat ListFont(double points) {
  QTextCharFormat format;
  format.setFontFamilies({QStringLiteral("Arial")});
  format.setFontPointSize(points);
  format.setForeground(Qt::black);
  return format;
}

// The value column: wide enough for an identifier, or for a list of them.
double TabPixels(bool collectValues) {
  // The tab stop lies at 70 points with collected values and at 40 points otherwise, converted to
  // pixels.
  return (collectValues ? 70 : 40) * PixelsPerPoint;
}

QTextBlockFormat ItemParagraph(bool collectValues) {
  QTextBlockFormat format;
  // A left margin of `hanging` together with a negative first-line indent starts the first line at
  // the left edge. Wrapped lines start at 80 (or 50) points, just past the tab stop at 70 (or 40),
  // so they hang under the value.
  const double hanging = (collectValues ? 80 : 50) * PixelsPerPoint;
  format.setTabPositions({QTextOption::Tab(TabPixels(collectValues), QTextOption::LeftTab)});
  format.setLeftMargin(hanging);
  format.setTextIndent(-hanging);
  return format;
}
} // namespace

void FillPartsListDocument(QTextDocument& document, const std::vector<TPartsListLine>& lines,
                           bool collectValues) {
  // Clearing first makes a refill replace the old list instead of adding to it.
  document.clear();
  document.setDefaultFont(ListFont(BodyPoints).font());
  QTextCursor cursor(&document);
  QTextCharFormat title = ListFont(TitlePoints);
  title.setFontWeight(QFont::Bold);
  title.setFontItalic(true);
  title.setFontUnderline(true);
  const QTextCharFormat body = ListFont(BodyPoints);
  QTextBlockFormat plain;
  plain.setTabPositions({QTextOption::Tab(TabPixels(collectValues), QTextOption::LeftTab)});
  const QTextBlockFormat item = ItemParagraph(collectValues);

  bool first = true;
  for (const TPartsListLine& line : lines) {
    // Item lines get the hanging paragraph and title lines a default block without tab stops.
    // Every other line gets the plain block with the tab stop only.
    const QTextBlockFormat& paragraph = line.Kind == TPartsLineKind::Item    ? item
                                        : line.Kind == TPartsLineKind::Title ? QTextBlockFormat()
                                                                             : plain;
    // A cleared document still holds one empty block. The first line formats that block instead of
    // inserting a new one, so no empty paragraph leads the list.
    if (first)
      cursor.setBlockFormat(paragraph);
    else
      cursor.insertBlock(paragraph, body);
    first = false;
    cursor.insertText(line.Text, line.Kind == TPartsLineKind::Title ? title : body);
  }
  // A freshly filled list counts as unedited; only the user's later edits mark it modified.
  document.setModified(false);
}

QStringList PartsListTextLines(const QTextDocument& document) {
  QString text = document.toPlainText();
  // Both separators become '\n', so that split gives one entry per paragraph or forced line break.
  // An empty document gives one empty string.
  text.replace(QChar::LineSeparator, u'\n');
  text.replace(QChar::ParagraphSeparator, u'\n');
  return text.split(u'\n');
}
