// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFiles.h"
#include "SafeFileWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Blank and whitespace-only entries are dropped and the rest sort without regard to case; entries
// that differ only in case, such as "Alpha" and "alpha", both stay.
TEST(UserTexts, AreSortedWithoutRegardToCaseAndWithoutBlankLines) {
  EXPECT_EQ(CleanUserTexts({"beta", "", "Alpha", "   ", "gamma", "alpha", "Beta 2"}),
            (QStringList{"Alpha", "alpha", "beta", "Beta 2", "gamma"}));
}

TEST(UserTexts, LoadAndSave) {
  QTemporaryDir dir;
  const QString path = dir.filePath("USERTEXT.DAT");
  EXPECT_TRUE(LoadUserTexts(path).isEmpty());

  // The empty entry is dropped on saving, and the file holds the sorted list with one byte per
  // character, the euro sign and the umlaut included, each line ending in CR LF.
  ASSERT_TRUE(SaveUserTexts(path, {"Zähler", "", "anschluss", "Abzweig \u20ac"}));
  QByteArray bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  EXPECT_EQ(bytes, QByteArray("Abzweig \x80\r\nanschluss\r\nZ\xe4hler\r\n"));
  EXPECT_EQ(LoadUserTexts(path), (QStringList{"Abzweig \u20ac", "anschluss", "Zähler"}));

  // Written by another program: LF line ends, blank lines, unsorted.
  ASSERT_TRUE(WriteFileSafely(path, "c\n\n  \nB\na", false));
  // Loading cleans and sorts too, so a file with LF ends, blank lines and any order still yields a
  // sorted list.
  EXPECT_EQ(LoadUserTexts(path), (QStringList{"a", "B", "c"}));

  QString why;
  EXPECT_FALSE(SaveUserTexts(dir.filePath("fehlt/USERTEXT.DAT"), {"a"}, &why));
  EXPECT_FALSE(why.isEmpty());
}

TEST(CustomColors, ReadBackWhatWasWritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath("VELTO_COLORS.DAT");
  EXPECT_TRUE(LoadCustomColors(path).isEmpty());

  // An invalid colour is kept as an empty line, so the list read back has the same length and
  // positions as the one saved.
  const QList<QColor> colors = {QColor(255, 0, 0), QColor(), QColor(0x12, 0x34, 0x56)};
  ASSERT_TRUE(SaveCustomColors(path, colors));
  QByteArray bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  EXPECT_EQ(bytes, QByteArray("#ff0000\r\n\r\n#123456\r\n"));
  const QList<QColor> read = LoadCustomColors(path);
  ASSERT_EQ(read.size(), 3);
  EXPECT_EQ(read[0], colors[0]);
  EXPECT_FALSE(read[1].isValid());
  EXPECT_EQ(read[2], colors[2]);
}
} // namespace
