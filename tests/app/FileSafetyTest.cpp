// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's saves keep what the user's files are; its reads open what the format allows
// and offer what a damaged file still holds.
#include "FileCommandsSupport.h"
#include "FileSystemSupport.h"

#include "../document/DocumentBuilder.h"

#include "DocumentFile.h"
#include "NativeNames.h"

namespace {
using FileSafety = FileCommandsTest;
using TAnswer = TPrompts::TAnswer;

// Builds the bytes of one element: the ekPolyline kind byte, then a record with two points, (0, 0)
// and (x, 10). Only x changes between calls, so each call gives a different byte run; for example,
// Polyline(40) can be found again inside a whole file, and 3e38f puts the second point beyond any
// drawing.
QByteArray Polyline(float x) {
  return QByteArray(1, char(ekPolyline)) +
         RecordBuilder().Common().Points({{0, 0}, {x, 10}}).I32(0).U8(0).U8(0).U8(0).I32(1).Bytes();
}

// Writes raw bytes with no document writer involved, so damaged or unusual content reaches the
// disk as it is. The path goes through NativeName and back through decodeName, so a name whose
// bytes are not UTF-8 still reaches the same file. A failed open returns only from this helper,
// not from the calling test.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(QFile::decodeName(NativeName(path)));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A read-only drawing must make Save fail with a message, leave the file's bytes and mode
// untouched, and keep the document marked as changed. Once the drawing is writable, a save must
// keep mode 0600 and write into the same inode, which a hard link shares.
TEST_F(FileSafety, AReadOnlyDrawingIsNotSavedOverAndSavesKeepPermissionsAndLinks) {
  QTemporaryDir files;
  const QString plan = files.filePath("plan.vlt7");
  WriteDrawing(plan, "Netzteil");
  ::chmod(QFile::encodeName(plan).constData(), 0444);
  // The bytes are taken after chmod, so the later check covers only the content.
  const QByteArray before = FileBytes(plan);
  StartWith({plan});
  Doc().Pages[0]->Name = "Geändert";
  Doc().Modified = true;
  EXPECT_FALSE(Window->Files().Save());
  ASSERT_EQ(FilePrompts.Told.size(), 1);
  EXPECT_EQ(FilePrompts.Told[0],
            QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(plan));
  EXPECT_EQ(FileBytes(plan), before);
  // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
  // bits that st_mode also holds.
  EXPECT_EQ(StatOf(plan).st_mode & 07777, 0444u);
  // The failed save must not count the changes as saved.
  EXPECT_TRUE(Doc().Modified);

  // A private drawing stays private, and a second name of it sees the save.
  ::chmod(QFile::encodeName(plan).constData(), 0600);
  const QString link = files.filePath("zweiter Name.vlt7");
  // A second directory entry for the same inode. Only a save that writes into the existing file
  // keeps both names pointing at the new content.
  ASSERT_EQ(::link(QFile::encodeName(plan).constData(), QFile::encodeName(link).constData()), 0);
  EXPECT_TRUE(Window->Files().Save());
  EXPECT_EQ(StatOf(plan).st_mode & 07777, 0600u);
  // Equal inodes show the file was written in place rather than replaced by a new one.
  EXPECT_EQ(StatOf(plan).st_ino, StatOf(link).st_ino);
  EXPECT_EQ(FirstPageOnDisk(link), "Geändert");
}

// The file is cut partway through the fourth element, which is the second element of the third
// page. Opening it reports the damage and asks whether to take what came before. No must keep the
// current document. Yes must give all three pages, with only the element that was read whole.
TEST_F(FileSafety, ADamagedDrawingOffersThePagesBeforeTheDamage) {
  QTemporaryDir files;
  const QString path = files.filePath("kaputt.vlt7");
  const QByteArray whole = DocumentBuilder(70)
                               .Variables({})
                               .Switches(false, true)
                               .I32(0)
                               .I32(2)
                               .Page("Eins", 5, 1, Polyline(10))
                               .Page("Zwei", 5, 1, Polyline(20))
                               .Page("Drei", 5, 2, Polyline(30) + Polyline(40))
                               .Bytes();
  // Cut in the second element of the third page.
  const QByteArray damaged = whole.left(whole.lastIndexOf(Polyline(40)) + 20);
  // lastIndexOf finds where the Polyline(40) bytes begin; adding 20 keeps its kind byte and the
  // next 19 bytes of its record, so the record ends early.
  WriteBytes(path, damaged);
  StartWith();
  // Taken from the fresh start, so the No case can show that nothing was replaced.
  const QStringList before = PageNames();

  FilePrompts.Answer = TAnswer::No;
  FilePrompts.FileNames = {path};
  Run(TCommandId::OpenDocument);
  ASSERT_EQ(FilePrompts.Told.size(), 1);
  EXPECT_TRUE(FilePrompts.Told[0].contains(path));
  ASSERT_EQ(FilePrompts.Questions.size(), 1);
  EXPECT_TRUE(FilePrompts.Questions[0].startsWith("3 Seiten vor der beschädigten Stelle"));
  EXPECT_EQ(PageNames(), before) << "No leaves the document as it was";

  FilePrompts.Answer = TAnswer::Yes;
  FilePrompts.FileNames = {path};
  Run(TCommandId::OpenDocument);
  EXPECT_EQ(PageNames(), (QStringList{"Eins", "Zwei", "Drei"}));
  EXPECT_EQ(Doc().Pages[2]->Elements.size(), 1u) << "the element read whole";
  // Without a file name, a later Save cannot write the partial content over the damaged file.
  EXPECT_TRUE(Doc().FileName.isEmpty());
  EXPECT_TRUE(Window->Files().DocumentChanged());
  // Reading, even after Yes, leaves the damaged bytes on disk unchanged.
  EXPECT_EQ(FileBytes(path), damaged);
  EXPECT_FALSE(Window->Settings().Mru.contains(path));
}

// The middle element, with x = 3e38f, lies beyond any drawing. It is skipped while the other two
// load, and the file still opens under its own name. One message after opening gives the count of
// skipped elements.
TEST_F(FileSafety, WhatADrawingHoldsBeyondAnyDrawingIsToldAfterOpening) {
  QTemporaryDir files;
  const QString path = files.filePath("weit.vlt7");
  WriteBytes(path, DocumentBuilder(70)
                       .Variables({})
                       .Switches(false, true)
                       .I32(0)
                       .I32(0)
                       .Page("Weit", 5, 3, Polyline(10) + Polyline(3e38f) + Polyline(20))
                       .Bytes());
  StartWith();
  FilePrompts.FileNames = {path};
  Run(TCommandId::OpenDocument);
  EXPECT_EQ(PageNames(), QStringList{"Weit"});
  EXPECT_EQ(Doc().Pages[0]->Elements.size(), 2u);
  // Unlike the damaged file, this file keeps its name, because everything that was read is sound.
  EXPECT_EQ(Doc().FileName, path);
  ASSERT_EQ(FilePrompts.Told.size(), 1);
  EXPECT_EQ(FilePrompts.Told[0],
            QStringLiteral("In der Datei \"%1\":\n1 Element liegt außerhalb jeder Zeichnung und "
                           "wurde ausgelassen.")
                .arg(path));
}

// The name holds the bytes \xe4 and \xff, which cannot form valid UTF-8 here. The drawing must
// open and save under exactly those bytes, and the save must leave no second directory entry.
TEST_F(FileSafety, ANameThatIsNotUtf8OpensAndSaves) {
  QTemporaryDir files;
  const QString path = files.filePath(NameFromNative("pl\xe4n \xff.vlt7"));
  WriteDrawing(path, "Netzteil");
  ASSERT_TRUE(IsExistingFile(path));
  StartWith({path});
  EXPECT_EQ(Doc().FileName, path);
  ASSERT_EQ(PageNames(), QStringList{"Netzteil"});
  Doc().Pages[0]->Name = "Geändert";
  EXPECT_TRUE(Window->Files().Save());
  EXPECT_EQ(FirstPageOnDisk(path), "Geändert");
  // One file, under the very bytes of its name: nothing was written beside it.
  EXPECT_EQ(FolderEntries(files.path()), QStringList{NameFromNative("pl\xe4n \xff.vlt7")});
  RemoveFolderFiles(files.path());
}
} // namespace
