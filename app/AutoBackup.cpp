// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoBackup.h"

#include <QFileInfo>
#include <algorithm>

QString BackupPathFor(const QString& fileName) {
  // An untitled document has no name and so gets no backup.
  if (fileName.isEmpty()) return {};
  const QFileInfo info(fileName);
  // A path that ends in a folder separator has no file name, and it gets no backup either.
  if (info.fileName().isEmpty()) return {};
  const QString suffix = info.suffix();
  // The comparison ignores case, so "PLAN.BAK" is treated as a backup just as "plan.bak" is.
  if (suffix.compare(QStringLiteral("bak"), Qt::CaseInsensitive) == 0) return {};
  // The extension and its dot are cut off: "plan.sch" loses 4 characters and becomes "plan".
  QString base = suffix.isEmpty() ? fileName : fileName.chopped(suffix.size() + 1);
  // A name ending in a bare dot has an empty suffix, so "plan." keeps its dot until here and still
  // becomes "plan.bak".
  if (base.endsWith(u'.')) base.chop(1);
  return base + QStringLiteral(".bak");
}

TAutoBackup::TAutoBackup() {
  // The lambda reads OnTick on every timeout, so OnTick can be set or replaced after construction;
  // an empty OnTick makes the tick do nothing.
  QObject::connect(&Ticker, &QTimer::timeout, [this] {
    if (OnTick) OnTick();
  });
}

void TAutoBackup::Configure(bool enabled, int intervalMs) {
  // A zero interval would write the document in a loop.
  Ticker.setInterval(std::max(intervalMs, 1000));
  if (enabled)
    Ticker.start();
  else
    Ticker.stop();
}
