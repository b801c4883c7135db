// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFiles.h"

#include "SafeFileWriter.h"
#include "Windows1252.h"

#include <QCollator>
#include <algorithm>

namespace {
// A file that cannot be read gives an empty list rather than an error. The bytes that are read are
// decoded as Windows-1252 and split into lines.
QStringList ReadLines(const QString& path) {
  QByteArray bytes;
  return ReadWholeFile(path, bytes) ? FromWindows1252Lines(bytes) : QStringList();
}

bool WriteLines(const QString& path, const QStringList& lines, QString* why) {
  // Passes false for the keepFileInfo argument that SaveDocumentFile otherwise takes from its
  // caller.
  return WriteFileSafely(path, ToWindows1252Lines(lines), false, why);
}
} // namespace

QStringList CleanUserTexts(QStringList texts) {
  // Blank lines are dropped before sorting, so whitespace-only texts never reach the collator.
  texts.removeIf([](const QString& text) { return text.trimmed().isEmpty(); });
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // The sort is stable, so texts the collator ranks as equal keep their incoming order; for
  // example "abc" before "ABC" stays that way.
  std::stable_sort(texts.begin(), texts.end(),
                   [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
  return texts;
}

QStringList LoadUserTexts(const QString& path) {
  return CleanUserTexts(ReadLines(path));
}

bool SaveUserTexts(const QString& path, const QStringList& texts, QString* why) {
  return WriteLines(path, CleanUserTexts(texts), why);
}

QList<QColor> LoadCustomColors(const QString& path) {
  QList<QColor> colors;
  // Every line yields one entry, invalid ones included, so the list's positions match the file's
  // line order.
  for (const QString& line : ReadLines(path))
    colors.append(QColor::fromString(line.trimmed()));
  return colors;
}

bool SaveCustomColors(const QString& path, const QList<QColor>& colors, QString* why) {
  QStringList lines;
  for (const QColor& color : colors)
    lines.append(color.isValid() ? color.name(QColor::HexRgb) : QString());
  return WriteLines(path, lines, why);
}
