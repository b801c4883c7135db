// SPDX-License-Identifier: GPL-3.0-or-later
#include "PartsListDocument.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Covers a title, an empty line and a one-blank line, backslashes and braces that rich text
// escapes, umlauts, and an Ω. A round trip therefore passes through each kind of escape.
std::vector<TPartsListLine> SampleLines() {
  return {{"Stückliste", TPartsLineKind::Title},
          {"", TPartsLineKind::Plain},
          {"Datei:\tC:\\Pläne\\{neu}.vlt7", TPartsLineKind::Plain},
          {" ", TPartsLineKind::Plain},
          {"R1,R2,", TPartsLineKind::Item},
          {"R3\t= 3 x 4,7 kΩ (Ω outside Windows-1252)", TPartsLineKind::Item}};
}

// Collects each line's text in order, the form that both the reader's lines and the LibreOffice
// export are compared against.
QStringList Texts(const std::vector<TPartsListLine>& lines) {
  QStringList texts;
  for (const auto& line : lines)
    texts << line.Text;
  return texts;
}

TEST(Rtf, WhatIsWrittenReadsBackWithItsText) {
  QTextDocument written;
  FillPartsListDocument(written, SampleLines(), true);
  const QByteArray rtf = WriteRtf(written);
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
  // Characters beyond ASCII must appear as escapes, so the raw UTF-8 bytes of Ω must not occur in
  // the output.
  EXPECT_FALSE(rtf.contains("Ω")) << "rich text is 7-bit";

  QTextDocument read;
  ASSERT_TRUE(ReadRtf(rtf, read));
  EXPECT_EQ(PartsListTextLines(read), Texts(SampleLines()));

  // The first fragment of the first block is the title; its weight, italic, underline, size and
  // family must all survive the trip.
  const QTextCharFormat title = read.begin().begin().fragment().charFormat();
  EXPECT_EQ(title.fontWeight(), QFont::Bold);
  EXPECT_TRUE(title.fontItalic());
  EXPECT_TRUE(title.fontUnderline());
  EXPECT_EQ(title.fontPointSize(), 14);
  EXPECT_EQ(title.fontFamilies().toStringList().value(0), "Arial");
  // Block 5 is the last sample line, an item. Its margin, indent and single tab stop are compared
  // within 0.1 so that small rounding in writing and reading still passes.
  const QTextBlock item = read.findBlockByNumber(5);
  const QTextBlockFormat original = written.findBlockByNumber(5).blockFormat();
  EXPECT_NEAR(item.blockFormat().leftMargin(), original.leftMargin(), 0.1);
  EXPECT_NEAR(item.blockFormat().textIndent(), original.textIndent(), 0.1);
  ASSERT_EQ(item.blockFormat().tabPositions().size(), 1);
  EXPECT_NEAR(item.blockFormat().tabPositions()[0].position, original.tabPositions()[0].position,
              0.1);
  EXPECT_EQ(item.begin().fragment().charFormat().fontPointSize(), 8);
}

TEST(Rtf, ReadsWhatWordProcessorsWrite) {
  const QByteArray foreign =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
      "{\\f1\\fnil Courier{\\*\\panose 02070309020205020404};}}\r\n"
      "{\\colortbl ;\\red255\\green0\\blue0;}\r\n{\\*\\generator Riched20 10.0.19041}"
      "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Liste}{\\author Jemand}}"
      "\\viewkind4\\uc1\\pard\\tx1134\\f0\\fs16 Gr\\'fc\\'dfe\\tab x\\par\r\n"
      "{\\pict\\wmetafile8 0102030405}\\pard\\cf1\\b fett\\b0 \\u8364?uro \\{\\}\\\\"
      "{\\*\\unknowndestination hidden}\\line neu\\par\r\n"
      "\\f1 letzte\\par\r\n}";
  QTextDocument read;
  ASSERT_TRUE(ReadRtf(foreign, read));
  // The skipped groups add no text, and \line starts a new line, so three \par give four lines.
  EXPECT_EQ(PartsListTextLines(read), (QStringList{"Grüße\tx", "fett€uro {}\\", "neu", "letzte"}));
  // \tx1134 is a tab stop in twips; the reader divides by 15, giving 75.6.
  EXPECT_NEAR(read.begin().blockFormat().tabPositions().value(0).position, 1134 / 15.0, 0.01);
  const QTextCharFormat bold = read.findBlockByNumber(1).begin().fragment().charFormat();
  EXPECT_EQ(bold.fontWeight(), QFont::Bold);
  // \cf1 picks the first colour-table entry after the empty one, which is red.
  EXPECT_EQ(bold.foreground().color(), QColor(255, 0, 0));
  const QTextCharFormat courier = read.lastBlock().begin().fragment().charFormat();
  // \f1 selects the second font-table entry, whose name must come out without its nested panose
  // group.
  EXPECT_EQ(courier.fontFamilies().toStringList().value(0), "Courier");
}

// Each damaged input must return false with a reason and leave the document's existing text
// untouched. The deep case opens 100000 groups; the large case is MaxRtfBytes of text plus the
// wrapper.
TEST(Rtf, RefusesDamagedFilesAndLeavesTheTextAlone) {
  const struct {
    const char* Name;
    QByteArray Bytes;
  } cases[] = {
      {"plain text", "R1\t= 10k\r\n"},
      {"empty", ""},
      {"cut off", "{\\rtf1\\ansi {\\b R1"},
      {"nested too deeply", "{\\rtf1 " + QByteArray(100000, '{') + QByteArray(100000, '}') + "}"},
      {"too large", "{\\rtf1 " + QByteArray(MaxRtfBytes, 'x') + "}"},
  };
  for (const auto& c : cases) {
    QTextDocument document;
    document.setPlainText("kept");
    QString why;
    EXPECT_FALSE(ReadRtf(c.Bytes, document, &why)) << c.Name;
    EXPECT_FALSE(why.isEmpty()) << c.Name;
    EXPECT_EQ(document.toPlainText(), "kept") << c.Name;
  }
}

TEST(Rtf, SurvivesHostileControlWords) {
  const QByteArray odd = "{\\rtf1\\fs-5\\fs99999999999999\\u-1?\\u99999999 \\uc99\\ucnonsense"
                         "\\bin999999999 tail";
  QTextDocument document;
  QString why;
  EXPECT_FALSE(ReadRtf(odd, document, &why)); // the \bin swallows the closing brace
  // Bad font sizes are ignored, and the characters after a \' that is not followed by two hex
  // digits stay as text, giving abzz4.
  EXPECT_TRUE(ReadRtf("{\\rtf1\\fs-5 a\\fs99999999999999 b\\'zz\\'4}", document));
  EXPECT_EQ(document.toPlainText(), "abzz4");
}

// Another program's reading of the file is the real check of what is written.
TEST(Rtf, LibreOfficeReadsTheSameText) {
  // Either program name is accepted; without one the test is skipped rather than failed.
  QString office = QStandardPaths::findExecutable("soffice");
  if (office.isEmpty()) office = QStandardPaths::findExecutable("libreoffice");
  if (office.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";

  QTemporaryDir dir;
  QTextDocument written;
  FillPartsListDocument(written, SampleLines(), false);
  QFile file(dir.filePath("liste.rtf"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(WriteRtf(written));
  file.close();

  QProcess convert;
  // A user profile inside the temporary directory keeps the headless conversion away from the
  // user's own profile.
  convert.start(office, {"--headless", "-env:UserInstallation=file://" + dir.filePath("profile"),
                         "--convert-to", "txt:Text (encoded):UTF8", "--outdir", dir.path(),
                         file.fileName()});
  // The first start of the office program can be slow, so up to two minutes is allowed.
  ASSERT_TRUE(convert.waitForFinished(120000));
  QFile text(dir.filePath("liste.txt"));
  ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << convert.readAllStandardError().toStdString();
  QString converted = QString::fromUtf8(text.readAll());
  // The export may begin with a byte-order mark and use CRLF with a final line end. These are
  // removed so that the lines compare equal to the sample texts.
  if (converted.startsWith(QChar(0xFEFF))) converted.remove(0, 1);
  converted.replace("\r\n", "\n");
  if (converted.endsWith(u'\n')) converted.chop(1);
  EXPECT_EQ(converted.split(u'\n'), Texts(SampleLines()));
}
} // namespace
