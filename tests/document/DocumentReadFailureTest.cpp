// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/ElementTestSupport.h"
#include "DocumentBuilder.h"

#include "DocumentFile.h"
#include "DocumentFileIO.h"
#include "SafeFileWriter.h"
#include "Stream.h"

#include <QDir>
#include <QTemporaryDir>

namespace {
using DocumentReadFailure = ElementTest;

// A small version-70 document with one user variable, the switches, and one page holding two
// identical two-point polylines; the damage tests below overwrite bytes inside it.
QByteArray ValidDocument() {
  const QByteArray polyline =
      QByteArray(1, char(ekPolyline)) +
      RecordBuilder().Common().Points({{0, 0}, {10, 10}}).I32(0).U8(0).U8(0).U8(0).I32(1).Bytes();
  return DocumentBuilder(70)
      .Variables({"A|1"})
      .Switches(false, true)
      .I32(0)
      .I32(0)
      .Page("P", 5, 2, polyline + polyline, "Beschreibung")
      .Bytes();
}

// The offset of the first element's kind byte in ValidDocument().
qsizetype FirstKindOffset() {
  // The sum of the sizes of the fields DocumentBuilder writes before the first element. Any change
  // to the header, variables or page in ValidDocument moves this offset and must be made here too.
  return 11 + 4 + 4 + 1 + 3 + 2 + 4 + 4 + 31 + 4 + 4 + 1 + 1 + 4 + 8 + 4 + 4;
}

TEST_F(DocumentReadFailure, EveryTruncationFailsCleanly) {
  const QByteArray whole = ValidDocument();
  // Every prefix, from empty to one byte short, must throw TReadError instead of being accepted.
  for (qsizetype n = 0; n < whole.size(); ++n) {
    TDocument document;
    EXPECT_THROW(ReadDocumentBytes(whole.left(n), document), TReadError) << "cut at " << n;
    // FileVersion is global state the reader sets while reading; a failed read must leave it at
    // the version it had before.
    EXPECT_EQ(FileVersion, 70) << "the version is put back after a failed read";
  }
  TDocument document;
  // The full document is accepted, which shows that the failures above come from the cut alone.
  EXPECT_EQ(ReadDocumentBytes(whole, document), TReadOutcome::Accepted);
}

struct TDamage {
  const char* What;
  qsizetype Offset; // relative to the first kind byte, or absolute when negative is not used
  QByteArray Bytes;
  // True when Offset counts from FirstKindOffset(), false when it counts from the start of the
  // file.
  bool FromKind;
};

TEST_F(DocumentReadFailure, DamagedValuesEndTheReadWithAReason) {
  // The expected messages show that the high bit of the kind byte is dropped: 0x8D reports 13,
  // 0x8F reports 15 and 0xFF reports 127.
  const TDamage cases[] = {
      {"unknown element kind 13", 0, QByteArray(1, 13), true},
      {"unknown element kind 13", 0, QByteArray(1, char(0x8D)), true},
      {"unknown element kind 15", 0, QByteArray(1, 15), true},
      {"unknown element kind 15", 0, QByteArray(1, char(0x8F)), true},
      {"unknown element kind 127", 0, QByteArray(1, char(0xFF)), true},
      {"point count", 24, QByteArray::fromHex("FFFFFF7F"), true}, // last index 2^31-1
      {"point count", 24, QByteArray::fromHex("00000010"), true}, // absurd count
      {"version text", 6, QByteArray("x1"), false},               // "VELTOx1"
      {"user variable count", 11, QByteArray::fromHex("FFFFFF7F"), false},
      {"claims 300 characters", 15, QByteArray::fromHex("2C010000"), false},
      {"page count", 29, QByteArray::fromHex("FFFFFF7F"), false},
      {"element count", -4, QByteArray::fromHex("FFFFFF7F"), true},
  };
  for (const TDamage& d : cases) {
    QByteArray bytes = ValidDocument();
    // An offset of -4 from the kind byte reaches the element count, which is written just before
    // the first element.
    const qsizetype at = d.FromKind ? FirstKindOffset() + d.Offset : d.Offset;
    // Replacing with an equal length overwrites in place, so the file keeps its size and only the
    // named value is wrong.
    bytes.replace(at, d.Bytes.size(), d.Bytes);
    TDocument document;
    try {
      ReadDocumentBytes(bytes, document);
      // Reached only if the read returned normally; each damaged case must end in TReadError.
      ADD_FAILURE() << d.What << ": no error";
    } catch (const TReadError& e) {
      // The reason must appear in the message, so a case fails if the read stops for some other
      // cause.
      EXPECT_TRUE(e.Message().contains(QLatin1String(d.What))) << e.what();
    }
  }
}

TEST_F(DocumentReadFailure, AHugeCountInATinyFileFailsAtOnce) {
  // 50 bytes claiming 2^31 elements: the count is checked against the bytes left before
  // anything is allocated or looped over.
  QByteArray bytes = QByteArray::fromHex("FFFFFF7F") + QByteArray(46, char(ekPolyline));
  TStreamReader stream(bytes);
  TElementList list;
  EXPECT_THROW(ReadElementList(stream, list, {}), TReadError);
  // The list stays empty, so nothing was appended before the count was rejected.
  EXPECT_TRUE(list.empty());
}

// Adds a temporary folder so the file-level loader can be run on real files.
class DocumentFiles : public DocumentReadFailure {
protected:
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = Dir.filePath(name);
    // The check is EXPECT, not ASSERT, so the path is returned and the test goes on even if
    // writing failed.
    EXPECT_TRUE(WriteFileSafely(path, bytes, false));
    return path;
  }
  QTemporaryDir Dir;
};

TEST_F(DocumentFiles, ForeignFileLeavesOneNewPageAndNoFileName) {
  // The content is not a document at all, so the loader must report ForeignFile, not Damaged.
  const QString path = Write("fremd.vlt7", "GIF89a this is not a drawing");
  for (int language : {0, 1, 2}) {
    TDocument document;
    // The old page "Alt" must be gone afterwards. The load leaves a single new page named in the
    // chosen language: German for 0, English for 1 and 2.
    document.AddPage("Alt");
    const TFileError error = LoadDocumentFile(path, document, {}, language);
    EXPECT_EQ(error.Kind, TFileError::ForeignFile);
    ASSERT_EQ(document.Pages.size(), 1u);
    EXPECT_EQ(document.Pages[0]->Name,
              language == 0 ? QStringLiteral("Blatt 1") : QStringLiteral("Page 1"));
    EXPECT_TRUE(document.FileName.isEmpty());
  }
  const TFileError error{TFileError::ForeignFile, path, {}};
  // The foreign-file text names the file by its name alone, while the damaged-file text below
  // contains the full path.
  EXPECT_EQ(FileErrorText(error, 0), QStringLiteral("fremd.vlt7 ist keine Velto Datei"));
  EXPECT_EQ(FileErrorText(error, 1), QStringLiteral("fremd.vlt7 has not the Velto file format."));
  EXPECT_EQ(FileErrorText(error, 2),
            QStringLiteral("fremd.vlt7 n\u00b4est pas un fichier au format Velto."));
}

TEST_F(DocumentFiles, DamagedFileNamesTheFileAndKeepsADocument) {
  // The first 150 bytes end the document partway through.
  const QString path = Write("kaputt.vlt7", ValidDocument().left(150));
  TDocument document;
  const TFileError error = LoadDocumentFile(path, document, {}, 1);
  EXPECT_EQ(error.Kind, TFileError::Damaged);
  EXPECT_TRUE(FileErrorText(error, 1).contains(path));
  EXPECT_GE(document.Pages.size(), 1u);
  // Even after a failed read, the document keeps at least one page and a current page index that
  // points into them.
  EXPECT_LT(document.CurrentPage, int(document.Pages.size()));

  const TFileError missing = LoadDocumentFile(Dir.filePath("fehlt.vlt7"), document);
  // A missing file and a folder both give CannotRead; after the missing file the document holds
  // exactly one page.
  EXPECT_EQ(missing.Kind, TFileError::CannotRead);
  EXPECT_EQ(document.Pages.size(), 1u);
  EXPECT_EQ(LoadDocumentFile(Dir.path(), document).Kind, TFileError::CannotRead); // a folder
}

TEST_F(DocumentFiles, NestedGroupsAndOverlongTextsNameTheFile) {
  QByteArray nested;
  // 100000 group records in a row, ended by the one below.
  for (int i = 0; i < 100000; ++i)
    nested += RecordBuilder().U8(ekGruppe).I32(0).Bytes(); // a group holding the next one
  nested += RecordBuilder().U8(ekGruppe).I32(-1).Bytes();
  // A text record followed by a length field of 300 and 300 bytes, whose reason must mention the
  // claimed 300.
  QByteArray text = RecordBuilder().U8(ekText).Common().Bytes() + QByteArray(32, '\0');
  text += RecordBuilder().I32(300).U8(255).Raw(QByteArray(300, 'x')).Bytes();
  struct TCase {
    const char* Name;
    QByteArray Elements;
    const char* Why;
  };
  const TCase cases[] = {{"tief.vlt7", nested, "nested"}, {"lang.vlt7", text, "claims 300"}};
  for (const TCase& c : cases) {
    const QByteArray bytes = DocumentBuilder(70)
                                 .Variables({})
                                 .Switches(false, true)
                                 .I32(0)
                                 .I32(0)
                                 .Page("P", 5, 1, c.Elements)
                                 .Bytes();
    const QString path = Write(c.Name, bytes);
    TDocument document;
    const TFileError error = LoadDocumentFile(path, document, {}, 1);
    EXPECT_EQ(error.Kind, TFileError::Damaged);
    const QString message = FileErrorText(error, 1);
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    // For each case the message must carry both the full path and the reason.
    EXPECT_TRUE(message.contains(QLatin1String(c.Why))) << message.toStdString();
    EXPECT_GE(document.Pages.size(), 1u);
  }
}
} // namespace
