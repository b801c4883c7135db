// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form1TestSupport.h"

#include "CommandTable.h"
#include "DocumentFileIO.h"
#include "FileCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// Prompts that also remember where the save dialog was opened and what it proposed.
class TFilePrompts : public TTestPrompts {
public:
  struct TSaveQuestion {
    QString Folder, Proposed;
  };
  std::vector<TSaveQuestion> SaveQuestions;
  QString AskSaveFileName(QWidget* parent, const QString& folder,
                          const QString& proposedName) override {
    SaveQuestions.push_back({folder, proposedName});
    return TTestPrompts::AskSaveFileName(parent, folder, proposedName);
  }
};

class FileCommandsTest : public MainWindowTest {
protected:
  TForm1& StartWith(const QStringList& arguments = {}, int language = 0) {
    TStartOptions options = Options(arguments, language);
    options.Prompts = &FilePrompts;
    return Start(std::move(options));
  }
  TDocument& Doc() { return Window->Pages().Document(); }
  void Run(TCommandId id) { Window->Commands().Action(id).trigger(); }
  QStringList PageNames() {
    QStringList names;
    for (const auto& page : Doc().Pages)
      names << page->Name;
    return names;
  }

  TFilePrompts FilePrompts;
};

// A document whose first page carries the given name.
inline void WriteDrawing(const QString& path, const QString& firstPage) {
  TDocument document;
  document.AddPage(firstPage);
  ASSERT_FALSE(SaveDocumentFile(path, document, TFileVariant::Document, false));
}

inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

inline QString FirstPageOnDisk(const QString& path) {
  TDocument read;
  if (LoadDocumentFile(path, read)) return {};
  return read.Pages.empty() ? QString() : read.Pages[0]->Name;
}

// A folder no file can be written into for as long as this lives. Permissions do not stop
// the superuser, so for it the folder is also made immutable where the file system allows.
// Effective() tells whether writing is really refused.
class TReadOnlyFolder {
public:
  explicit TReadOnlyFolder(const QString& path) : Path(QFile::encodeName(path)) {
    ::chmod(Path.constData(), 0555);
    if (::geteuid() == 0) SetImmutable(true);
  }
  ~TReadOnlyFolder() {
    if (Immutable) SetImmutable(false);
    ::chmod(Path.constData(), 0755);
  }
  TReadOnlyFolder(const TReadOnlyFolder&) = delete;
  TReadOnlyFolder& operator=(const TReadOnlyFolder&) = delete;

  bool Effective() const {
    const QByteArray probe = Path + "/probe";
    const int fd = ::open(probe.constData(), O_CREAT | O_WRONLY, 0644);
    if (fd < 0) return true;
    ::close(fd);
    ::unlink(probe.constData());
    return false;
  }

private:
  void SetImmutable(bool on) {
    const int fd = ::open(Path.constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0) Immutable = on;
    }
    ::close(fd);
  }

  QByteArray Path;
  bool Immutable = false;
};
