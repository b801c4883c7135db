// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Written by hand with a text editor: LF line ends, comments, odd spacing, keys in any case.
const QByteArray HandWritten = "; Velto settings, edited by hand\n"
                               "[General]\n"
                               "  kontrast =  3  \n"
                               "WINDOWMAX=0\n"
                               "# a note\n"
                               "this line means nothing\n"
                               "\n"
                               "[Fremd]\n"
                               "Farbe = blau\n"
                               "\n"
                               "[general]\n"
                               "Kontrast=1\n";

// Section and key names match regardless of case and values are trimmed. Of two sections spelled
// alike only the first is read, so Kontrast is 3, not 1. Lines without '=' give no key.
TEST(IniFile, ReadsWhatOtherProgramsWrite) {
  const TIniFile ini = TIniFile::FromBytes(HandWritten);
  EXPECT_EQ(ini.Value("General", "Kontrast"), QStringLiteral("3"));
  EXPECT_EQ(ini.ReadInteger("GENERAL", "kontrast", 2), 3); // the first section counts
  EXPECT_FALSE(ini.ReadBool("General", "WindowMax", true));
  EXPECT_EQ(ini.ReadString("fremd", "FARBE", {}), QStringLiteral("blau"));
  EXPECT_TRUE(ini.SectionExists("FREMD"));
  EXPECT_FALSE(ini.SectionExists("Fehlt"));
  EXPECT_FALSE(ini.ValueExists("General", "this line means nothing"));
  EXPECT_EQ(ini.ReadString("General", "Fehlt", "vorgabe"), QStringLiteral("vorgabe"));
}

TEST(IniFile, WritesEveryLineBackWithCrLf) {
  const TIniFile ini = TIniFile::FromBytes(HandWritten);
  QByteArray expected = HandWritten;
  // Every line, including comments and unreadable ones, is kept as read; only LF line ends become
  // CRLF, and a second pass changes nothing.
  expected.replace("\n", "\r\n");
  EXPECT_EQ(ini.ToBytes(), expected);
  EXPECT_EQ(TIniFile::FromBytes(expected).ToBytes(), expected);
  // A last line without a line end gets one.
  EXPECT_EQ(TIniFile::FromBytes("[A]\r\nB=1").ToBytes(), QByteArray("[A]\r\nB=1\r\n"));
}

// A key given its current value keeps its original line and spacing, while a changed key is
// rewritten as Key=Value in the file's spelling. A new key goes after the last non-empty line of
// the first section of that name, before its blank line. A new section is added at the end after
// one blank line. The second [general] section is never touched.
TEST(IniFile, WritingChangesOnlyTheLinesOfTheKeysWritten) {
  TIniFile ini = TIniFile::FromBytes(HandWritten);
  ini.WriteInteger("General", "Kontrast", 3);  // the same value: the line stays as written
  ini.WriteBool("general", "windowmax", true); // the key keeps its spelling
  ini.WriteString("General", "Lineale", "1");  // after the last line of the section
  ini.WriteString("Fremd", "Form", "rund");
  ini.WriteString("Neu", "Wert", "x"); // a new section at the end
  EXPECT_EQ(ini.ToBytes(), QByteArray("; Velto settings, edited by hand\r\n"
                                      "[General]\r\n"
                                      "  kontrast =  3  \r\n"
                                      "WINDOWMAX=1\r\n"
                                      "# a note\r\n"
                                      "this line means nothing\r\n"
                                      "Lineale=1\r\n"
                                      "\r\n"
                                      "[Fremd]\r\n"
                                      "Farbe = blau\r\n"
                                      "Form=rund\r\n"
                                      "\r\n"
                                      "[general]\r\n"
                                      "Kontrast=1\r\n"
                                      "\r\n"
                                      "[Neu]\r\n"
                                      "Wert=x\r\n"));
}

TEST(IniFile, AnEmptyFileGetsSectionsInTheOrderWritten) {
  TIniFile ini;
  // An empty file builds its sections in the order of first write, separated by one blank line;
  // integers keep their sign and booleans are written as 0 or 1.
  ini.WriteInteger("General", "WindowX", -10);
  ini.WriteBool("General", "WindowMax", false);
  ini.WriteString("MRU", "MRU0", "a.vlt7");
  EXPECT_EQ(ini.ToBytes(),
            QByteArray("[General]\r\nWindowX=-10\r\nWindowMax=0\r\n\r\n[MRU]\r\nMRU0=a.vlt7\r\n"));
}

TEST(IniFile, Windows1252UmlautsSurvive) {
  // Bytes are read and written as Windows-1252: 0xE4 is ä, 0xF6 is ö and the euro sign is 0x80.
  TIniFile ini = TIniFile::FromBytes("[General]\r\nVLT_Verz=C:\\Schaltpl\xe4ne\\\r\n");
  EXPECT_EQ(ini.Value("General", "VLT_Verz"), QStringLiteral("C:\\Schaltpläne\\"));
  ini.WriteString("General", "Bitmap_Verz", QStringLiteral("/home/jörg/Bilder €"));
  const QByteArray bytes = ini.ToBytes();
  EXPECT_TRUE(bytes.contains("C:\\Schaltpl\xe4ne\\\r\n"));
  EXPECT_TRUE(bytes.contains("Bitmap_Verz=/home/j\xf6rg/Bilder \x80\r\n"));
  EXPECT_EQ(TIniFile::FromBytes(bytes).Value("General", "Bitmap_Verz"),
            QStringLiteral("/home/jörg/Bilder €"));
}

TEST(IniFile, IntegersAreWholeNumbers) {
  // Accepted forms are a trimmed decimal with an optional sign, hex with 0x or $, and a number in
  // double quotes. Trailing letters, an empty value, 4294967296 (2^32, beyond 32 bits) and a
  // fraction are rejected: IntValue then returns an empty value and ReadInteger returns its
  // default.
  const TIniFile ini = TIniFile::FromBytes("[N]\n"
                                           "a= 42 \nb=-7\nc=0x1F\nd=$ff\ne=12abc\nf=\n"
                                           "g=4294967296\nh=1.5\ni=+3\nj=\"5\"\n");
  EXPECT_EQ(ini.IntValue("N", "a"), 42);
  EXPECT_EQ(ini.IntValue("N", "b"), -7);
  EXPECT_EQ(ini.IntValue("N", "c"), 31);
  EXPECT_EQ(ini.IntValue("N", "d"), 255);
  EXPECT_EQ(ini.IntValue("N", "i"), 3);
  EXPECT_EQ(ini.IntValue("N", "j"), 5);
  for (const char* key : {"e", "f", "g", "h", "missing"})
    EXPECT_FALSE(ini.IntValue("N", key)) << key;
  EXPECT_EQ(ini.ReadInteger("N", "e", 9), 9);
  // A nonzero integer such as -7 reads as true.
  EXPECT_TRUE(ini.ReadBool("N", "b", false));
  EXPECT_TRUE(ini.ReadBool("N", "h", true));
}

TEST(IniFile, QuotesAroundAValueAreNotPartOfIt) {
  // One matching pair of double or single quotes around the whole value is removed; a lone quote,
  // or quotes that do not enclose the whole value, stay.
  const TIniFile ini =
      TIniFile::FromBytes("[T]\nName=\"Times New Roman\"\nB='x'\nC=\"\nD=a\"b\"\n");
  EXPECT_EQ(ini.Value("T", "Name"), QStringLiteral("Times New Roman"));
  EXPECT_EQ(ini.Value("T", "B"), QStringLiteral("x"));
  EXPECT_EQ(ini.Value("T", "C"), QStringLiteral("\""));
  EXPECT_EQ(ini.Value("T", "D"), QStringLiteral("a\"b\""));
}

TEST(IniFile, GarbageIsKeptButNeverRead) {
  const QByteArray bytes = "Frei=vor jeder Sektion\r\n"
                           "[ohne Ende\r\n"
                           "=nur Wert\r\n"
                           "[]\r\n"
                           "\x01\x02\xff\r\n"
                           "[A]\r\n"
                           "B=1=2\r\n";
  // Lines before any section, an unclosed or empty header, a value without a key and raw bytes are
  // skipped on reading but written back byte for byte. A value is split only at its first '=', so
  // B is "1=2".
  TIniFile ini = TIniFile::FromBytes(bytes);
  EXPECT_FALSE(ini.SectionExists("ohne Ende"));
  EXPECT_EQ(ini.Value("A", "B"), QStringLiteral("1=2"));
  EXPECT_EQ(ini.ToBytes(), bytes);
}

TEST(IniFile, LineBreaksInAValueCannotSplitTheLine) {
  TIniFile ini;
  // CR and LF are each replaced by a space so the value stays on one line: "eins\r\nzwei" becomes
  // "eins  zwei" with two spaces.
  ini.WriteString("A", "B", "eins\r\nzwei");
  EXPECT_EQ(ini.ToBytes(), QByteArray("[A]\r\nB=eins  zwei\r\n"));
}

TEST(IniFile, EraseSectionKeepsItsPlace) {
  TIniFile ini = TIniFile::FromBytes("[MRU]\n"
                                     "MRU0=a\n"
                                     "; old\n"
                                     "MRU5=z\n"
                                     "\n"
                                     "[BIBO]\n"
                                     "BiboW=100\n"
                                     "[mru]\n"
                                     "MRU1=b\n");
  // Erasing keeps the first header in place but removes its keys and comment, and drops the later
  // [mru] section of the same name entirely. The section still exists, so the next write lands
  // under the old header. Erasing an unknown section does not create it.
  ini.EraseSection("MRU");
  EXPECT_FALSE(ini.ValueExists("MRU", "MRU0"));
  EXPECT_TRUE(ini.SectionExists("MRU"));
  ini.WriteString("MRU", "MRU0", "neu");
  EXPECT_EQ(ini.ToBytes(), QByteArray("[MRU]\r\nMRU0=neu\r\n\r\n[BIBO]\r\nBiboW=100\r\n"));
  ini.EraseSection("Fehlt");
  EXPECT_FALSE(ini.SectionExists("Fehlt"));
}

TEST(IniFile, LoadAndSave) {
  QTemporaryDir dir;
  const QString path = dir.filePath("VELTO70.INI");
  TIniFile ini;
  QString why;
  // Loading a file that does not exist yet fails and fills in a reason. Save writes CRLF lines.
  // Saving into a folder that does not exist fails and also gives a reason.
  EXPECT_FALSE(ini.Load(path, &why));
  EXPECT_FALSE(why.isEmpty());
  ini.WriteInteger("General", "Kontrast", 1);
  ASSERT_TRUE(ini.Save(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("[General]\r\nKontrast=1\r\n"));
  TIniFile again;
  EXPECT_TRUE(again.Load(path));
  EXPECT_EQ(again.ReadInteger("General", "Kontrast", 2), 1);
  EXPECT_FALSE(again.Save(dir.filePath("fehlt/VELTO70.INI"), &why));
  EXPECT_FALSE(why.isEmpty());
}
} // namespace
