// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTimer>
#include <functional>

// Where the automatic backup of a document goes: its name with the extension ".bak". Empty
// when there is to be no backup: an untitled document, or one opened from a backup, whose
// backup would be the very file the user works on.
QString BackupPathFor(const QString& fileName);

// The timer of the automatic backup. It runs on the user-interface thread like everything
// else, so a backup never meets a document in the middle of a change.
class TAutoBackup {
public:
  TAutoBackup();
  TAutoBackup(const TAutoBackup&) = delete;
  TAutoBackup& operator=(const TAutoBackup&) = delete;

  std::function<void()> OnTick;
  // Starts or stops the timer; the interval is in milliseconds.
  void Configure(bool enabled, int intervalMs);
  void Stop() { Ticker.stop(); }
  bool Running() const { return Ticker.isActive(); }
  int Interval() const { return Ticker.interval(); }

private:
  QTimer Ticker;
};
