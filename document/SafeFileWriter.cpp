// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFileWriter.h"

#include "NativeNames.h"

#include <QDir>
#include <QRegularExpression>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString SystemError(int code = errno) {
  return QString::fromLocal8Bit(std::strerror(code));
}

bool WriteAll(int fd, const char* data, qsizetype size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    data += n;
    size -= n;
  }
  return true;
}

bool WriteAllAt(int fd, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  off_t at = 0;
  while (left > 0) {
    const ssize_t n = ::pwrite(fd, data, static_cast<size_t>(left), at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    data += n;
    left -= n;
    at += n;
  }
  return true;
}

bool ReadAll(int fd, QByteArray& bytes) {
  bytes.clear();
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(chunk, n);
  }
}

mode_t DefaultFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The process's own streams under the names the system gives them.
int OwnStreamOf(const QString& path) {
  static const QRegularExpression fdName(QStringLiteral("^/(?:dev|proc/self)/fd/(\\d+)$"));
  const QString clean = QDir::cleanPath(path);
  if (clean == u"/dev/stdout") return STDOUT_FILENO;
  if (clean == u"/dev/stderr") return STDERR_FILENO;
  const QRegularExpressionMatch match = fdName.match(clean);
  if (!match.hasMatch()) return -1;
  bool ok = false;
  const int fd = match.captured(1).toInt(&ok);
  return ok ? fd : -1;
}

// A file may be written when the system says so and it carries a write bit for someone: a
// user whom permissions do not stop must still not write a file made read-only.
bool MayWrite(const QByteArray& name, const struct stat& info) {
  return (info.st_mode & 0222) != 0 &&
         ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0;
}

// ".name.XXXXXX" beside the target, cut so that it stays within the longest name the system
// takes; the cut falls between characters.
QByteArray TemporaryName(const QByteArray& target) {
  const qsizetype slash = target.lastIndexOf('/');
  const QByteArray folder = slash >= 0 ? target.left(slash + 1) : QByteArray("./");
  QByteArray name = slash >= 0 ? target.mid(slash + 1) : target;
  const qsizetype room = NAME_MAX - 1 - 7;
  if (name.size() > room) {
    qsizetype cut = room;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
      --cut;
    name.truncate(cut);
  }
  return folder + '.' + name + ".XXXXXX";
}
} // namespace

TSafeFile::TSafeFile(const QString& path, bool keepFileInfo)
    : Path(path), KeepFileInfo(keepFileInfo) {}

TSafeFile::~TSafeFile() {
  if (Fd >= 0) ::close(Fd);
  if (!Temporary.isEmpty()) ::unlink(Temporary.constData());
}

bool TSafeFile::Fail(const QString& why) {
  Failed = true;
  Why = why;
  return false;
}

bool TSafeFile::Open() {
  if (Path.isEmpty()) return Fail(QStringLiteral("the file has no name"));
  if (const int own = OwnStreamOf(Path); own >= 0) return OpenStream(own);

  Target = NativeName(Path);
  // Saving through a link writes the file it leads to and keeps the link.
  struct stat link {};
  if (::lstat(Target.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
    if (char* real = ::realpath(Target.constData(), nullptr)) {
      Target = real;
      std::free(real);
    }
  }
  struct stat info {};
  if (::stat(Target.constData(), &info) != 0) {
    if (errno != ENOENT) return Fail(SystemError());
    return OpenReplace();
  }
  if (S_ISDIR(info.st_mode)) return Fail(QStringLiteral("it is a folder"));
  if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) {
    // A pipe nobody reads from would hold the save forever: it is refused instead.
    const int fd = ::open(Target.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
      return Fail(errno == ENXIO ? QStringLiteral("nothing reads from it") : SystemError());
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    Fd = fd;
    Mode = TMode::Stream;
    return true;
  }
  if (!S_ISREG(info.st_mode)) return Fail(QStringLiteral("it is not a file"));
  if (!MayWrite(Target, info)) return Fail({});
  HadFile = true;
  OldMode = info.st_mode & 07777;
  OldOwner = info.st_uid;
  OldGroup = info.st_gid;
  // A file with several names stays one file only when its content is replaced in place.
  if (KeepFileInfo || info.st_nlink > 1) {
    Mode = TMode::InPlace;
    return true;
  }
  return OpenReplace();
}

bool TSafeFile::OpenStream(int fd) {
  const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
  if (copy < 0) return Fail(SystemError());
  Fd = copy;
  Mode = TMode::Stream;
  return true;
}

bool TSafeFile::OpenReplace() {
  QByteArray temporary = TemporaryName(Target);
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    const int code = errno;
    // A folder the user may not write to, holding a file the user may write: in place.
    if (HadFile && (code == EACCES || code == EPERM || code == EROFS)) {
      Mode = TMode::InPlace;
      return true;
    }
    return Fail(SystemError(code));
  }
  Fd = fd;
  Temporary = temporary;
  Mode = TMode::Replace;
  return true;
}

bool TSafeFile::Write(const char* data, qsizetype size) {
  if (Failed || Mode == TMode::Closed) return false;
  if (Mode == TMode::InPlace) {
    Pending.append(data, size);
    return true;
  }
  if (!WriteAll(Fd, data, size)) return Fail(SystemError());
  return true;
}

bool TSafeFile::Commit() {
  if (Failed || Mode == TMode::Closed) return false;
  switch (Mode) {
  case TMode::Stream: {
    const int fd = Fd;
    Fd = -1;
    Mode = TMode::Closed;
    if (::close(fd) != 0 && errno != EINTR) return Fail(SystemError());
    return true;
  }
  case TMode::Replace:
    return CommitReplace();
  case TMode::InPlace:
    return CommitInPlace();
  case TMode::Closed:
    break;
  }
  return false;
}

bool TSafeFile::CommitReplace() {
  const mode_t mode = HadFile ? mode_t(OldMode) : DefaultFileMode();
  bool ok = ::fchmod(Fd, mode) == 0;
  // Only the owner or root can give a file away; a user who can do neither keeps the copy.
  if (ok && HadFile && (OldOwner != ::geteuid() || OldGroup != ::getegid()))
    if (::fchown(Fd, OldOwner, OldGroup) != 0) errno = 0;
  ok = ok && ::fsync(Fd) == 0;
  QString why = ok ? QString() : SystemError();
  ok = ::close(Fd) == 0 && ok;
  Fd = -1;
  if (!ok) return Fail(why.isEmpty() ? SystemError() : why);
  if (::rename(Temporary.constData(), Target.constData()) == 0) {
    Temporary.clear();
    Mode = TMode::Closed;
    return true;
  }
  const int code = errno;
  // A file the system will not let go of by name (mounted on its own, for one) may still
  // take new content.
  if (HadFile && (code == EBUSY || code == EXDEV || code == EACCES || code == EPERM)) {
    const int fd = ::open(Temporary.constData(), O_RDONLY | O_CLOEXEC);
    const bool read = fd >= 0 && ReadAll(fd, Pending);
    if (fd >= 0) ::close(fd);
    if (read) {
      ::unlink(Temporary.constData());
      Temporary.clear();
      return CommitInPlace();
    }
  }
  return Fail(SystemError(code));
}

bool TSafeFile::CommitInPlace() {
  Mode = TMode::Closed;
  // Read and write, so that the old content can go back when the new one does not fit.
  int fd = ::open(Target.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  QByteArray old;
  bool haveOld = fd >= 0 && ReadAll(fd, old);
  if (fd < 0) fd = ::open(Target.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Fail(SystemError());
  auto giveUp = [&](int code) {
    if (haveOld && WriteAllAt(fd, old)) {
      if (::ftruncate(fd, off_t(old.size())) == 0) ::fsync(fd);
    }
    ::close(fd);
    return Fail(SystemError(code));
  };
  // Room for the new content is taken before the old content is touched.
  if (Pending.size() > old.size() || !haveOld) {
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(Pending.size())) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
      const int code = errno;
      ::close(fd);
      return Fail(SystemError(code));
    }
  }
  if (!WriteAllAt(fd, Pending)) return giveUp(errno);
  if (::ftruncate(fd, off_t(Pending.size())) != 0) return giveUp(errno);
  if (::fsync(fd) != 0) return giveUp(errno);
  if (::close(fd) != 0 && errno != EINTR) return Fail(SystemError());
  Pending.clear();
  return true;
}

bool WriteFileSafely(const QString& path, const QByteArray& bytes, bool keepFileInfo,
                     QString* error) {
  TSafeFile file(path, keepFileInfo);
  if (file.Open() && file.Write(bytes) && file.Commit()) return true;
  if (error) *error = file.Error();
  return false;
}

bool ReadWholeFile(const QString& path, QByteArray& bytes, QString* error) {
  return ReadNativeFile(path, bytes, error);
}
