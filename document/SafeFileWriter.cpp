// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString SystemError() {
  return QString::fromLocal8Bit(std::strerror(errno));
}

bool WriteAll(int fd, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    left -= n;
  }
  return true;
}

mode_t DefaultFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}
} // namespace

bool WriteFileSafely(const QString& path, const QByteArray& bytes, bool keepFileInfo,
                     QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  // Saving through a link writes the file it points to and keeps the link.
  QString target = path;
  const QFileInfo info(path);
  if (info.isSymLink() && info.exists()) target = info.canonicalFilePath();
  const QByteArray targetName = QFile::encodeName(target);
  const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());

  struct stat old {};
  const bool hadFile = ::stat(targetName.constData(), &old) == 0;
  if (hadFile && S_ISDIR(old.st_mode)) return fail(QStringLiteral("it is a folder"));

  QByteArray temporary =
      folder + "/." + QFile::encodeName(QFileInfo(target).fileName()) + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return fail(SystemError());
  const mode_t mode = hadFile && keepFileInfo ? (old.st_mode & 07777) : DefaultFileMode();
  bool ok = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0;
  if (ok && hadFile && keepFileInfo && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
    // Only the owner or root can give a file away; a user who can do neither keeps the copy.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) errno = 0;
  }
  ok = ok && ::fsync(fd) == 0;
  const QString why = ok ? QString() : SystemError();
  ok = ::close(fd) == 0 && ok;
  if (ok && ::rename(temporary.constData(), targetName.constData()) != 0) {
    ok = false;
  }
  if (!ok) {
    const QString reason = why.isEmpty() ? SystemError() : why;
    ::unlink(temporary.constData());
    return fail(reason);
  }
  return true;
}

bool ReadWholeFile(const QString& path, QByteArray& bytes, QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  const QFileInfo info(path);
  if (!info.exists()) return fail(QStringLiteral("the file does not exist"));
  if (!info.isFile()) return fail(QStringLiteral("it is not a regular file"));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
  bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return fail(file.errorString());
  return true;
}
