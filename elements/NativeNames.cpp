// SPDX-License-Identifier: GPL-3.0-or-later
#include "NativeNames.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Each byte of a native name that is not valid UTF-8 is held in the QString as one code unit
// EscapedByteBase + byte. This makes it a lone low surrogate, so the name survives the round trip
// to bytes and back.
constexpr char16_t EscapedByteBase = 0xDC00;

bool IsEscapedByte(char16_t c) {
  // Only bytes 0x80 to 0xFF can be escaped, because an ASCII byte is always a valid sequence on
  // its own.
  return c >= EscapedByteBase + 0x80 && c <= EscapedByteBase + 0xFF;
}

// The length of the well-formed UTF-8 sequence at `p`, or 0 when the bytes there are not one
// (overlong forms, surrogates and code points beyond U+10FFFF included).
int Utf8SequenceLength(const unsigned char* p, qsizetype left) {
  const unsigned char c = p[0];
  if (c < 0x80) return 1;
  int length = 0;
  char32_t min = 0, code = 0;
  if ((c & 0xE0) == 0xC0) {
    length = 2, min = 0x80, code = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    length = 3, min = 0x800, code = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    length = 4, min = 0x10000, code = c & 0x07;
  } else {
    return 0;
  }
  // A sequence cut short by the end of the buffer counts as invalid.
  if (left < length) return 0;
  for (int i = 1; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    code = (code << 6) | (p[i] & 0x3F);
  }
  // Overlong forms and surrogates are rejected here. For example, C0 80 decodes to 0, which is
  // below min 0x80, and ED A0 80 decodes to U+D800, a surrogate.
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

QString SystemError() {
  return QString::fromLocal8Bit(std::strerror(errno));
}

bool Stat(const QString& path, struct stat& info) {
  return !path.isEmpty() && ::stat(NativeName(path).constData(), &info) == 0;
}
} // namespace

QByteArray NativeName(const QString& name) {
  QByteArray bytes;
  bytes.reserve(name.size());
  qsizetype from = 0;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name[i].unicode();
    // Ordinary text between escapes is converted to UTF-8 in runs, and each escaped code unit
    // becomes its raw byte. For example, "a" followed by U+DCE9 gives 61 E9.
    if (!IsEscapedByte(c)) continue;
    bytes += QStringView(name).mid(from, i - from).toUtf8();
    bytes += static_cast<char>(c - EscapedByteBase);
    from = i + 1;
  }
  bytes += QStringView(name).mid(from).toUtf8();
  return bytes;
}

QString NameFromNative(const QByteArray& bytes) {
  QString name;
  name.reserve(bytes.size());
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype size = bytes.size();
  qsizetype from = 0, i = 0;
  while (i < size) {
    // Valid sequences are skipped here and converted together later. Each invalid byte becomes one
    // escaped code unit, and scanning resumes at the next byte. For example, 61 E9 62 gives "a",
    // U+DCE9, "b".
    const int length = Utf8SequenceLength(p + i, size - i);
    if (length > 0) {
      i += length;
      continue;
    }
    name += QString::fromUtf8(bytes.constData() + from, i - from);
    name += QChar(char16_t(EscapedByteBase + p[i]));
    from = ++i;
  }
  name += QString::fromUtf8(bytes.constData() + from, size - from);
  return name;
}

QString DisplayName(const QString& name) {
  QString shown = name;
  for (QChar& c : shown)
    if (IsEscapedByte(c.unicode())) c = QChar::ReplacementCharacter;
  return shown;
}

bool ReadNativeFile(const QString& path, QByteArray& bytes, QString* why) {
  auto fail = [&](const QString& reason) {
    if (why) *why = reason;
    return false;
  };
  const QByteArray name = NativeName(path);
  struct stat info {};
  // The empty check is part of the message choice because stat is skipped for an empty path, so
  // errno says nothing about it.
  if (path.isEmpty() || ::stat(name.constData(), &info) != 0)
    return fail(errno == ENOENT || path.isEmpty() ? QStringLiteral("the file does not exist")
                                                  : SystemError());
  if (!S_ISREG(info.st_mode)) return fail(QStringLiteral("it is not a regular file"));
  // O_CLOEXEC keeps the descriptor out of child processes, and O_NOCTTY stops it from becoming a
  // controlling terminal.
  const int fd = ::open(name.constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return fail(SystemError());
  // Read straight into the bytes, sized as the file says with a byte to spare for the read
  // that finds the end; a file that grows meanwhile is read on into more room.
  qsizetype used = 0;
  // For example, a 10-byte file gets 11 bytes. The first read fills 10, and the next read returns
  // 0 into the spare byte, ending the loop without growing the buffer.
  bytes.resize(qsizetype(info.st_size) + 1);
  for (;;) {
    // The buffer grows by half of what has been read or by 64 KiB, whichever is larger.
    if (used == bytes.size()) bytes.resize(used + std::max<qsizetype>(used / 2, 65536));
    const ssize_t n = ::read(fd, bytes.data() + used, size_t(bytes.size() - used));
    // A read interrupted by a signal is simply retried.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const QString reason = SystemError();
      ::close(fd);
      bytes.clear();
      return fail(reason);
    }
    if (n == 0) break;
    used += n;
  }
  ::close(fd);
  // The buffer is trimmed to the bytes actually read, dropping the spare room.
  bytes.resize(used);
  return true;
}

bool IsExistingFile(const QString& path) {
  struct stat info {};
  // stat follows symbolic links, so a link to a regular file counts as a file.
  return Stat(path, info) && S_ISREG(info.st_mode);
}

bool IsExistingFolder(const QString& path) {
  struct stat info {};
  return Stat(path, info) && S_ISDIR(info.st_mode);
}

bool PathExists(const QString& path) {
  struct stat info {};
  // lstat does not follow links, so a dangling symbolic link still counts as existing.
  return !path.isEmpty() && ::lstat(NativeName(path).constData(), &info) == 0;
}
