// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NativeNames.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Helpers for tests of how files are read and written, meant to hold whether the tests run
// as an ordinary user or as root.

inline QByteArray ReadBytes(const QString& path) {
  QFile file(QFile::decodeName(NativeName(path)));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline struct stat StatOf(const QString& path) {
  struct stat info {};
  ::stat(NativeName(path).constData(), &info);
  return info;
}

// The names in a folder as the system has them, also those that are not UTF-8 (which QDir
// leaves out); sorted, without "." and "..".
inline QStringList FolderEntries(const QString& folder) {
  QStringList names;
  DIR* dir = ::opendir(NativeName(folder).constData());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    if (name != "." && name != "..") names << NameFromNative(name);
  }
  ::closedir(dir);
  names.sort();
  return names;
}

// Removes the files of a folder by the names the system has, which QTemporaryDir cannot do
// for names that are not UTF-8.
inline void RemoveFolderFiles(const QString& folder) {
  for (const QString& name : FolderEntries(folder))
    ::unlink(NativeName(folder + u'/' + name).constData());
}

// Runs `body` in a child process and gives what it returned; false when the child died.
inline bool RunInChild(const std::function<bool()>& body) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body() ? 0 : 1);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs `body` in a child process that permissions stop: as root, the child becomes the user
// "nobody" first.
inline bool RunUnprivileged(const std::function<bool()>& body) {
  return RunInChild([&] {
    if (::geteuid() == 0) {
      constexpr uid_t Nobody = 65534;
      if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
        return false;
    }
    return body();
  });
}

// Lets an unprivileged child reach into a temporary folder, which is private when created.
inline void OpenToEveryone(const QTemporaryDir& dir) {
  ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
}

// Lets the process run as the user "nobody" for the scope's life when it runs as root, so that
// permissions count; the process stays root underneath and takes its rights back after.
class TUnprivilegedScope {
public:
  TUnprivilegedScope() {
    if (::geteuid() != 0) return;
    constexpr uid_t Nobody = 65534;
    Dropped = ::setegid(Nobody) == 0 && ::seteuid(Nobody) == 0;
  }
  ~TUnprivilegedScope() {
    if (!Dropped) return;
    if (::seteuid(0) != 0 || ::setegid(0) != 0) std::abort();
  }
  TUnprivilegedScope(const TUnprivilegedScope&) = delete;
  TUnprivilegedScope& operator=(const TUnprivilegedScope&) = delete;

private:
  bool Dropped = false;
};

// A program run to its end: its exit code, its peak resident memory as the system counts it,
// and what it wrote to standard output.
struct TProgramRun {
  int Exit = -1;
  long PeakKb = 0;
  QByteArray Out;
};

// Runs a program with arguments given as the system's bytes, `variable` ("NAME=value", or
// empty) added to its environment.
inline TProgramRun RunProgram(const QByteArray& program, const std::vector<QByteArray>& arguments,
                              const QByteArray& variable = {}) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.constData()));
  for (const QByteArray& argument : arguments)
    argv.push_back(const_cast<char*>(argument.constData()));
  argv.push_back(nullptr);
  QTemporaryDir dir;
  const QByteArray outName = QFile::encodeName(dir.filePath(QStringLiteral("out")));
  const pid_t child = ::fork();
  if (child == 0) {
    const int out = ::open(outName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out >= 0) ::dup2(out, STDOUT_FILENO);
    if (!variable.isEmpty()) ::putenv(const_cast<char*>(variable.constData()));
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  TProgramRun run;
  int status = 0;
  rusage usage{};
  if (child < 0 || ::wait4(child, &status, 0, &usage) != child) return run;
  run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.PeakKb = usage.ru_maxrss;
  QFile file(QFile::decodeName(outName));
  if (file.open(QIODevice::ReadOnly)) run.Out = file.readAll();
  return run;
}
