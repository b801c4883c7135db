// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecentFiles.h"

#include "NativeNames.h"

#include <QDir>
#include <QFileInfo>

void AddRecentFile(QStringList& files, const QString& path) {
  // Removing before prepending keeps each path listed once. Adding "b" to [a, b, c] gives [b, a,
  // c].
  files.removeAll(path);
  files.prepend(path);
  // With RecentFilesMax at 4, adding a fifth distinct path drops the last, oldest entry.
  while (files.size() > RecentFilesMax)
    files.removeLast();
}

bool PruneRecentFiles(QStringList& files) {
  // removeIf returns how many entries went, so any removal makes the result true.
  return files.removeIf([](const QString& path) { return !IsExistingFile(path); }) > 0;
}

QString RecentFileCaption(const QString& path, int max) {
  const QString shown = QDir::toNativeSeparators(path);
  if (shown.size() <= max) return shown;
  static const QString ellipsis = QStringLiteral("...");
  const QString name = QFileInfo(path).fileName();
  // The name alone does not fit: its end carries the extension and the differing part.
  if (name.size() + ellipsis.size() + 1 > max) return ellipsis + name.right(max - ellipsis.size());
  const QString tail = QDir::separator() + name;
  // The head is the folder part that still fits. With max 30 and the tail "\name.txt" of 9
  // characters, the head is 30 - 3 - 9 = 18 characters.
  const int head = max - ellipsis.size() - int(tail.size());
  return shown.left(head) + ellipsis + tail;
}
