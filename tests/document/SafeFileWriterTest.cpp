// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFileWriter.h"
#include "DocumentFileIO.h"
#include "NativeNames.h"

#include "FileSystemSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {
// Lists every entry of the folder, so comparing it with exact names proves no temporary file was
// left behind.
QStringList Entries(const QTemporaryDir& dir) {
  return FolderEntries(dir.path());
}

TEST(SafeFileWriter, ReplacesTheFileAndLeavesNoTemporaryBehind) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.vlt7");
  ASSERT_TRUE(WriteFileSafely(path, "first", false));
  ASSERT_TRUE(WriteFileSafely(path, "second", false));
  EXPECT_EQ(ReadBytes(path), QByteArray("second"));
  EXPECT_EQ(Entries(dir), QStringList{"a.vlt7"});
}

TEST(SafeFileWriter, FailureLeavesTheOldFileAndNoTemporary) {
  QTemporaryDir dir;
  QString error;
  // The folder "fehlt" does not exist, so no file can be created there; the error text must be
  // filled in.
  EXPECT_FALSE(WriteFileSafely(dir.filePath("fehlt/a.vlt7"), "x", false, &error));
  EXPECT_FALSE(error.isEmpty());
  // A folder in the file's place cannot be replaced.
  ASSERT_TRUE(QDir(dir.path()).mkdir("ordner"));
  EXPECT_FALSE(WriteFileSafely(dir.filePath("ordner"), "x", false));
  // Nothing but the folder remains, so the refused write left no temporary beside it.
  EXPECT_EQ(Entries(dir), QStringList{"ordner"});
}

TEST(SafeFileWriter, ASaveKeepsTheFilesPermissionsInEveryWay) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.vlt7");
  ASSERT_TRUE(WriteFileSafely(path, "old", false));
  // Each mode is set just before the write and must come back unchanged, with and without
  // keepFileInfo; the 07777 mask compares only permission, set-id and sticky bits.
  for (mode_t mode : {0600u, 0640u, 0604u}) {
    for (bool keepFileInfo : {false, true}) {
      ::chmod(QFile::encodeName(path).constData(), mode);
      ASSERT_TRUE(WriteFileSafely(path, "new", keepFileInfo));
      EXPECT_EQ(StatOf(path).st_mode & 07777, mode) << keepFileInfo;
      EXPECT_EQ(ReadBytes(path), QByteArray("new"));
    }
  }
}

TEST(SafeFileWriter, AReadOnlyFileIsRefusedAndNothingIsWritten) {
  // Also for a user whom permissions do not stop: a file without any write bit stays.
  QTemporaryDir dir;
  const QString path = dir.filePath("fest.vlt7");
  ASSERT_TRUE(WriteFileSafely(path, "old", false));
  ::chmod(QFile::encodeName(path).constData(), 0444);
  // The inode is kept to prove afterwards that the file was neither replaced nor created anew.
  const ino_t inode = StatOf(path).st_ino;
  for (bool keepFileInfo : {false, true}) {
    // "unset" shows whether the writer touched the error string: it must come back empty.
    QString error = QStringLiteral("unset");
    EXPECT_FALSE(WriteFileSafely(path, "new", keepFileInfo, &error));
    EXPECT_TRUE(error.isEmpty()) << "the message says it all";
    EXPECT_EQ(ReadBytes(path), QByteArray("old"));
    EXPECT_EQ(StatOf(path).st_ino, inode);
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0444u);
    EXPECT_EQ(Entries(dir), QStringList{"fest.vlt7"});
  }
  TDocument document;
  document.AddPage("A");
  // Through the document save the same refusal gives the English text for language 1, naming the
  // path and adding no detail.
  const TFileError failed = SaveDocumentFile(path, document, TFileVariant::Document, false);
  EXPECT_EQ(FileErrorText(failed, 1),
            QStringLiteral("The file \"%1\" can not be written.").arg(path));
}

TEST(SafeFileWriter, AFileWithSeveralHardLinksStaysOneFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.vlt7"), other = dir.filePath("b.vlt7");
  ASSERT_TRUE(WriteFileSafely(path, "old content", false));
  ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
  // Writing through one name must change the shared file: both names keep one inode and a link
  // count of two, so the content was not swapped in under a new inode.
  ASSERT_TRUE(WriteFileSafely(path, "new", false));
  EXPECT_EQ(ReadBytes(other), QByteArray("new"));
  EXPECT_EQ(StatOf(path).st_ino, StatOf(other).st_ino);
  EXPECT_EQ(StatOf(path).st_nlink, 2u);
  EXPECT_EQ(Entries(dir), (QStringList{"a.vlt7", "b.vlt7"}));
}

TEST(SafeFileWriter, AWritableFileInAFolderThatIsNotIsWrittenInPlace) {
  QTemporaryDir dir;
  // The outer folder is opened to everyone so that the child below can still reach it after giving
  // up root.
  OpenToEveryone(dir);
  const QString folder = dir.filePath("fest");
  ASSERT_TRUE(QDir(dir.path()).mkdir("fest"));
  const QString path = folder + "/a.vlt7";
  ASSERT_TRUE(WriteFileSafely(path, "old content that is longer", false));
  ::chmod(QFile::encodeName(path).constData(), 0666);
  ::chmod(QFile::encodeName(folder).constData(), 0555);
  // A 0666 file in a 0555 folder: no temporary can be made beside it, so the write must go into
  // the file itself and keep its inode, while a new file in that folder must fail.
  const ino_t inode = StatOf(path).st_ino;
  // Run where permissions count: as root, the child gives them up first.
  EXPECT_TRUE(RunUnprivileged([&] {
    return WriteFileSafely(path, "new", false) &&
           !WriteFileSafely(folder + "/neu.vlt7", "x", false);
  }));
  ::chmod(QFile::encodeName(folder).constData(), 0755);
  EXPECT_EQ(ReadBytes(path), QByteArray("new"));
  EXPECT_EQ(StatOf(path).st_ino, inode);
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"a.vlt7"});
}

TEST(SafeFileWriter, AWriteThatDoesNotFitLeavesTheOldFile) {
  // The size limit of the process makes every write beyond it fail, for root as well.
  QTemporaryDir dir;
  const QString plain = dir.filePath("a.vlt7"), linked = dir.filePath("b.vlt7");
  ASSERT_TRUE(WriteFileSafely(plain, "old", false));
  ASSERT_TRUE(WriteFileSafely(linked, "old too", false));
  ASSERT_EQ(::link(QFile::encodeName(linked).constData(),
                   QFile::encodeName(dir.filePath("c.vlt7")).constData()),
            0);
  // 256 KiB against a 64 KiB file-size limit; SIGXFSZ is ignored so the oversized write fails with
  // an error instead of ending the child. The plain file and the hard-linked one are both tried.
  const QByteArray big(256 * 1024, 'x');
  for (const QString& path : {plain, linked}) {
    const QByteArray before = ReadBytes(path);
    EXPECT_TRUE(RunInChild([&] {
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{64 * 1024, 64 * 1024};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      QString error;
      return !WriteFileSafely(path, big, false, &error) && !error.isEmpty();
    })) << path.toStdString();
    // The parent, without the limit, still reads the old bytes.
    EXPECT_EQ(ReadBytes(path), before);
  }
  // No temporary from either failed write survives next to the three names.
  EXPECT_EQ(Entries(dir), (QStringList{"a.vlt7", "b.vlt7", "c.vlt7"}));
}

TEST(SafeFileWriter, DevicesAndPipesAreWrittenIntoNeverReplaced) {
  // Special files are written into and keep their type; /dev/full fails every write, so that
  // failure must bring an error text.
  EXPECT_TRUE(WriteFileSafely("/dev/null", "bytes", false));
  EXPECT_TRUE(S_ISCHR(StatOf("/dev/null").st_mode));
  QString error;
  EXPECT_FALSE(WriteFileSafely("/dev/full", QByteArray(10000, 'x'), false, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(S_ISCHR(StatOf("/dev/full").st_mode));

  QTemporaryDir dir;
  const QString fifo = dir.filePath("rohr");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // Nobody reads: refused at once instead of waiting.
  EXPECT_FALSE(WriteFileSafely(fifo, "lost", false, &error));
  EXPECT_FALSE(error.isEmpty());
  QByteArray received;
  std::thread reader([&] {
    QFile pipe(fifo);
    if (pipe.open(QIODevice::ReadOnly)) received = pipe.readAll();
  });
  bool written = false;
  // The reader thread may not have opened the pipe yet, so the write is retried up to 200 times 10
  // ms apart, about two seconds in all, each failed try returning at once.
  for (int attempt = 0; attempt < 200 && !written; ++attempt) {
    written = WriteFileSafely(fifo, "through the pipe", false);
    if (!written) ::usleep(10000);
  }
  reader.join();
  EXPECT_TRUE(written);
  EXPECT_EQ(received, QByteArray("through the pipe"));
  EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));

  const QString socketPath = dir.filePath("sock");
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, QFile::encodeName(socketPath).constData(),
               sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // A bound Unix socket cannot be opened as a file: the write is refused and the socket stays in
  // place.
  EXPECT_FALSE(WriteFileSafely(socketPath, "x", false));
  EXPECT_TRUE(S_ISSOCK(StatOf(socketPath).st_mode));
  ::close(s);
  EXPECT_EQ(Entries(dir), (QStringList{"rohr", "sock"}));
}

TEST(SafeFileWriter, TheProcesssOwnStreamsAreWrittenThroughWhatItHolds) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  // /dev/fd/N names the write end of the pipe this process holds; the 11 bytes read back are
  // exactly "to the pipe".
  EXPECT_TRUE(WriteFileSafely(QStringLiteral("/dev/fd/%1").arg(ends[1]), "to the pipe", false));
  ::close(ends[1]);
  char buffer[64] = {};
  EXPECT_EQ(::read(ends[0], buffer, sizeof buffer), 11);
  EXPECT_EQ(QByteArray(buffer), QByteArray("to the pipe"));
  ::close(ends[0]);
}

TEST(SafeFileWriter, NamesOfTheLongestLegalLengthAndNamesThatAreNotUtf8) {
  QTemporaryDir dir;
  // The first two names are 255 bytes on disk, 255 one-byte characters and 127 two-byte ones plus
  // x; the third is given as native bytes that are not UTF-8.
  const QString names[] = {
      QString(255, u'n'),
      QString(127, u'\u00e4') + u'x', // 255 bytes of UTF-8
      NameFromNative("pl\xe4n \xff.vlt7"),
  };
  for (const QString& name : names) {
    const QString path = dir.filePath(name);
    ASSERT_TRUE(WriteFileSafely(path, "first", false)) << name.size();
    ASSERT_TRUE(WriteFileSafely(path, "second", false)) << name.size();
    QByteArray read;
    ASSERT_TRUE(ReadWholeFile(path, read));
    EXPECT_EQ(read, QByteArray("second"));
    EXPECT_EQ(Entries(dir).size(), 1);
    // Removing each file by its native name empties the folder again, so the next name also finds
    // a single entry.
    EXPECT_EQ(::unlink(NativeName(path).constData()), 0) << "the name on disk is the one given";
  }
}

TEST(SafeFileWriter, SavingThroughALinkWritesItsTarget) {
  QTemporaryDir dir;
  const QString target = dir.filePath("ziel.vlt7"), link = dir.filePath("link.vlt7");
  ASSERT_TRUE(WriteFileSafely(target, "old", false));
  ASSERT_TRUE(QFile::link(target, link));
  // With keepFileInfo set, the link must still be a link afterwards and the new content must be in
  // its target.
  ASSERT_TRUE(WriteFileSafely(link, "new", true));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(ReadBytes(target), QByteArray("new"));
}

TEST(SafeFileWriter, AStreamedFileThatIsNotCommittedLeavesTheOldOne) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.svg");
  ASSERT_TRUE(WriteFileSafely(path, "old", false));
  {
    // The TSafeFile is destroyed without a commit; its half-written bytes must never reach the
    // path.
    TSafeFile file(path);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Write("half of the new"));
  }
  EXPECT_EQ(ReadBytes(path), QByteArray("old"));
  EXPECT_EQ(Entries(dir), QStringList{"a.svg"});
}

TEST(SafeFileWriter, FailedDocumentSaveKeepsTheModifiedFlag) {
  QTemporaryDir dir;
  TDocument document;
  document.AddPage("A");
  document.Modified = true;
  const TFileError error =
      SaveDocumentFile(dir.filePath("fehlt/a.vlt7"), document, TFileVariant::Document, false);
  EXPECT_EQ(error.Kind, TFileError::CannotWrite);
  EXPECT_TRUE(document.Modified);
  // Language 0 gives the German sentence, then a space and the error's detail.
  EXPECT_EQ(FileErrorText(error, 0),
            QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden. ").arg(error.Path) +
                error.Detail);
  // A save into the existing folder succeeds, reported as a false result, and only then is
  // Modified cleared.
  EXPECT_FALSE(SaveDocumentFile(dir.filePath("a.vlt7"), document, TFileVariant::Document, false));
  EXPECT_FALSE(document.Modified);
}
} // namespace
