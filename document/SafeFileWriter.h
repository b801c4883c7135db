// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The one way Velto writes a file, whatever it writes: documents, pages, form sheets, library
// pages, settings, exports and the command line's output. A failure never costs the file that
// was there, and a save never does more to the target than put new content in it:
//
// - A regular file the user may not write (no write permission, read-only file system, or a
//   file without any write bit even for a user whom permissions do not stop) is refused, and
//   nothing is written.
// - Otherwise the content goes to a temporary file beside the target, which takes the old
//   file's place only when complete, with the old file's permissions and owner.
// - Where that cannot keep the file as the user knows it, the file is written in place: when
//   it has several hard links, when its folder may not be written (the file itself may), and
//   with `keepFileInfo`, which keeps the very file system entry. The old content is kept
//   aside until the new one is complete, and put back if writing fails.
// - A target that exists and is not a regular file is never replaced: a device or a pipe is
//   written into (so that "/dev/stdout" and "/dev/null" work), and the process's own streams
//   ("/dev/stdout", "/dev/fd/1" ...) are written through the stream the process holds. A
//   folder, a socket or a disk device is refused.
//
// Names of any legal length work, and names that are not UTF-8 (NativeNames.h).
class TSafeFile {
public:
  explicit TSafeFile(const QString& path, bool keepFileInfo = false);
  ~TSafeFile();
  TSafeFile(const TSafeFile&) = delete;
  TSafeFile& operator=(const TSafeFile&) = delete;

  // Decides how the target is written and opens what is written. False, with Error() set,
  // when the target may not be written; nothing was touched then.
  bool Open();
  // Appends bytes. False after a failure; the target is then left as it was.
  bool Write(const char* data, qsizetype size);
  bool Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }
  // Puts what was written in place of the target. A file that is destroyed without having
  // been committed leaves the target as it was.
  bool Commit();

  // Why the last step failed; empty when the target may not be written for a reason that
  // the message "can not be written" says in full.
  const QString& Error() const { return Why; }

private:
  enum class TMode { Closed, Stream, Replace, InPlace };
  bool Fail(const QString& why);
  bool OpenStream(int fd);
  bool OpenReplace();
  bool CommitReplace();
  bool CommitInPlace();

  QString Path;
  bool KeepFileInfo;
  TMode Mode = TMode::Closed;
  QByteArray Target;    // the system's name of the file that is written
  QByteArray Temporary; // the temporary file beside it, while replacing
  int Fd = -1;
  QByteArray Pending; // what an in-place write puts into the file at Commit
  bool HadFile = false;
  unsigned OldMode = 0;
  unsigned OldOwner = 0, OldGroup = 0;
  bool Failed = false;
  QString Why;
};

// Writes a whole file by the rules of TSafeFile. Returns false with a reason in `error` when
// the file could not be written.
bool WriteFileSafely(const QString& path, const QByteArray& bytes, bool keepFileInfo,
                     QString* error = nullptr);

// Reads a whole regular file. Returns false with a reason when it cannot be read.
bool ReadWholeFile(const QString& path, QByteArray& bytes, QString* error = nullptr);
