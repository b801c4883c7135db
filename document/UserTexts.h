// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The user's text constants, kept in "USERTEXT.DAT" in the data folder: read once at start
// and written whenever they change, sorted without regard to case and without blank lines.
class TUserTexts {
public:
  explicit TUserTexts(QString path = {}) : Path(std::move(path)) {}

  // Reads the file; a missing file gives no constants.
  void Load();
  const QStringList& Texts() const { return List; }
  // Takes the texts sorted and cleaned and writes the file when they differ from those kept.
  // Returns false, with the reason in `why`, when the file could not be written; the texts
  // are taken all the same, so that the user can still use them in this run.
  bool SetTexts(const QStringList& texts, QString* why = nullptr);

  QString Path;

private:
  QStringList List;
  bool Unsaved = false;
};
