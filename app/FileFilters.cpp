// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFilters.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

// Pairs are taken two parts at a time, and a trailing description without patterns is dropped. A
// bracketed tail of the description gives way to the pair's patterns joined by spaces: "A
// (*.x)|*.x;*.y" becomes "A (*.x *.y)".
QString QtFileFilter(const QString& pairs) {
  const QStringList parts = pairs.split(u'|');
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    if (description.endsWith(u')')) {
      const qsizetype open = description.lastIndexOf(u'(');
      if (open >= 0) description = description.left(open).trimmed();
    }
    const QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
    entries << description + QStringLiteral(" (") + patterns.join(u' ') + u')';
  }
  return entries.join(QStringLiteral(";;"));
}

QString WithDocumentSuffix(const QString& path) {
  if (!QFileInfo(path).suffix().isEmpty()) return path;
  // "plan" and "plan." both become "plan.vlt7"; a name with any extension stays as typed.
  return path.endsWith(u'.') ? path + QStringLiteral("vlt7") : path + QStringLiteral(".vlt7");
}

bool IsOldFormatName(const QString& path) {
  return QFileInfo(path).suffix().compare(QStringLiteral("vlt"), Qt::CaseInsensitive) == 0;
}

QString CurrentFormatName(const QString& path) {
  // Drops the last three characters, so it fits only names IsOldFormatName accepted: "a.VLT"
  // becomes "a.vlt7".
  return path.chopped(3) + QStringLiteral("vlt7");
}

QString FolderOf(const QString& path) {
  // "C:/x/a.vlt7" gives "C:/x/". A relative path is made absolute first.
  return QFileInfo(path).absolutePath() + u'/';
}

QString ExistingFolder(const QString& folder) {
  return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}
