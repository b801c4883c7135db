// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFileWriter.h"
#include "DocumentFileIO.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

mode_t ModeOf(const QString& path) {
  struct stat st {};
  ::stat(QFile::encodeName(path).constData(), &st);
  return st.st_mode & 07777;
}

TEST(SafeFileWriter, ReplacesTheFileAndLeavesNoTemporaryBehind) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.vlt7");
  ASSERT_TRUE(WriteFileSafely(path, "first", false));
  ASSERT_TRUE(WriteFileSafely(path, "second", false));
  EXPECT_EQ(ReadAll(path), QByteArray("second"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"a.vlt7"});
}

TEST(SafeFileWriter, FailureLeavesTheOldFileAndNoTemporary) {
  QTemporaryDir dir;
  QString error;
  EXPECT_FALSE(WriteFileSafely(dir.filePath("fehlt/a.vlt7"), "x", false, &error));
  EXPECT_FALSE(error.isEmpty());
  // A folder in the file's place cannot be replaced.
  ASSERT_TRUE(QDir(dir.path()).mkdir("ordner"));
  EXPECT_FALSE(WriteFileSafely(dir.filePath("ordner"), "x", false));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"ordner"});
}

TEST(SafeFileWriter, KeepFileInfoKeepsPermissions) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.vlt7");
  ASSERT_TRUE(WriteFileSafely(path, "old", false));
  ::chmod(QFile::encodeName(path).constData(), 0640);
  ASSERT_TRUE(WriteFileSafely(path, "new", true));
  EXPECT_EQ(ModeOf(path), 0640u);
  ASSERT_TRUE(WriteFileSafely(path, "newer", false));
  EXPECT_NE(ModeOf(path), 0640u) << "without the setting the file is made anew";
}

TEST(SafeFileWriter, SavingThroughALinkWritesItsTarget) {
  QTemporaryDir dir;
  const QString target = dir.filePath("ziel.vlt7"), link = dir.filePath("link.vlt7");
  ASSERT_TRUE(WriteFileSafely(target, "old", false));
  ASSERT_TRUE(QFile::link(target, link));
  ASSERT_TRUE(WriteFileSafely(link, "new", true));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(ReadAll(target), QByteArray("new"));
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
  EXPECT_EQ(FileErrorText(error, 0),
            QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden. ").arg(error.Path) +
                error.Detail);
  EXPECT_FALSE(SaveDocumentFile(dir.filePath("a.vlt7"), document, TFileVariant::Document, false));
  EXPECT_FALSE(document.Modified);
}
} // namespace
