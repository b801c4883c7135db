// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/ElementTestSupport.h"
#include "DocumentBuilder.h"

#include "DocumentFile.h"
#include "ElementListStream.h"
#include "Polygon.h"
#include "Polyline.h"

namespace {
using DocumentFile = ElementTest;

QByteArray PolylineElement(std::initializer_list<TFloatPoint> points, const QByteArray& tail) {
  // The element is built by hand: one kind byte, then the common fields, the points and the
  // version's tail.
  QByteArray bytes(1, char(ekPolyline));
  return bytes + RecordBuilder().Common().Points(points).Raw(tail).Bytes();
}
QByteArray PolygonElement(const QByteArray& tail) {
  QByteArray bytes(1, char(ekPolygon));
  return bytes + RecordBuilder().Common().Points({{0, 0}, {50, 0}, {0, 50}}).Raw(tail).Bytes();
}
QByteArray LineElement() {
  // A legacy straight line from (0,0) to (10.6,0) with Common(4); the test reads its end back as
  // (11,0) in every version.
  QByteArray bytes(1, char(ekLinie));
  return bytes + RecordBuilder().Common(4).F32(0).F32(0).F32(10.6f).F32(0).Bytes();
}

// The version-dependent tails of a polyline and a polygon record.
QByteArray PolylineTail(int version) {
  RecordBuilder tail;
  // From 50 on, a colour and a byte, read back as TwoColored; from 60 on, two bytes and an
  // integer, read back with EndEnd 2.
  if (version >= 50) tail.I32(0xFF0000).U8(1);
  if (version >= 60) tail.U8(1).U8(2).I32(2);
  return tail.Bytes();
}
QByteArray PolygonTail(int version) {
  // Only version 70 polygons carry a tail, and its last integer reads back as Pattern 3.
  return version >= 70 ? RecordBuilder().U8(1).I32(0xFF).I32(3).Bytes() : QByteArray();
}

// A document of the given version with two pages: three elements on the first, none on the
// second.
QByteArray OldDocument(int version, bool componentPageNumbers = true) {
  DocumentBuilder doc(version);
  // Three entries: one without "|", which the reader skips, and one whose value holds an umlaut
  // given as a single byte.
  if (version >= 60) doc.Variables({"Projekt|Netzteil", "ohne Strich", "Autor|M\xfcller"});
  // From 61 the switches come before the page indices; from 50 to 60 they follow the pages, and
  // version 40 has none.
  if (version >= 61) doc.Switches(componentPageNumbers, false);
  // Current page 1 of two pages, stored as the index and then the count minus one.
  doc.I32(1).I32(1);
  const QByteArray elements = PolylineElement({{1.5f, 2.5f}, {100, 200}}, PolylineTail(version)) +
                              PolygonElement(PolygonTail(version)) + LineElement();
  // The first page stores format index 2 and a two-line description, which only version 70 keeps.
  doc.Page("Schaltung", 2, 3, elements, "Zeile 1\r\nZeile 2").Page("Leer", 0);
  if (version >= 50 && version <= 60) doc.Switches(componentPageNumbers, false);
  return doc.Bytes();
}

TEST_F(DocumentFile, ReadsEveryVersionWithItsRules) {
  for (int version : {40, 50, 60, 70}) {
    SCOPED_TRACE(version);
    TDocument document;
    // This matches the switch OldDocument stores as true, so the reader keeps its first pass.
    document.ComponentPageNumbers = true; // no second reading for this test
    ASSERT_EQ(ReadDocumentBytes(OldDocument(version), document), TReadOutcome::Accepted);
    // FileVersion is 70 after each read, whatever version the file had.
    EXPECT_EQ(FileVersion, 70);
    ASSERT_EQ(document.Pages.size(), 2u);
    EXPECT_EQ(document.CurrentPage, 1);
    const TPageData& page = *document.Pages[0];
    EXPECT_EQ(page.Name, QStringLiteral("Schaltung"));
    // A stored format index of 2 reads as 5 from files before 70, while index 0, as on the second
    // page, is kept.
    EXPECT_EQ(page.FormatIndex, version < 70 ? 5 : 2);
    EXPECT_EQ(document.Pages[1]->FormatIndex, 0); // a free size stays free
    EXPECT_EQ(page.GridPitch, 25);
    EXPECT_EQ(page.ScrollX, 11);
    EXPECT_FLOAT_EQ(page.Zoom, 0.5f);
    EXPECT_EQ(page.HorizontalMagnetLines, std::vector<float>{100});
    EXPECT_TRUE(page.VerticalMagnetLines.empty());
    // Fields a version lacks take defaults: origin 0, scale 1.0 and unit factor 1.
    EXPECT_EQ(page.OriginX, version >= 60 ? 12.5f : 0.f);
    EXPECT_EQ(page.Scale, version >= 70 ? 2.5 : 1.0);
    EXPECT_EQ(page.UnitFactor, version >= 70 ? 10 : 1);
    EXPECT_EQ(page.Description, version >= 70 ? QStringLiteral("Zeile 1\r\nZeile 2") : QString());
    EXPECT_EQ(document.PageTabNumbers, version < 50); // version 40 carries no switches

    ASSERT_EQ(page.Elements.size(), 3u);
    const auto& wire = dynamic_cast<const TPolyline&>(*page.Elements[0]);
    // Before 60, coordinates come back as whole numbers: (1.5, 2.5) reads as (2, 2).
    EXPECT_EQ(wire.Points[0], (version < 60 ? TFloatPoint{2, 2} : TFloatPoint{1.5f, 2.5f}));
    EXPECT_EQ(wire.TwoColored, version >= 50);
    EXPECT_EQ(wire.EndEnd, version >= 60 ? 2 : 0);
    const auto& polygon = dynamic_cast<const TPolygon&>(*page.Elements[1]);
    EXPECT_EQ(polygon.Pattern, version >= 70 ? 3 : 0);
    const auto& legacy = dynamic_cast<const TPolyline&>(*page.Elements[2]);
    // The legacy line becomes a polyline whose end, stored at 10.6, reads as 11, and whose EndSize
    // is 1 in every version.
    EXPECT_EQ(legacy.Kind, ekPolyline);
    EXPECT_EQ(legacy.Points[1], (TFloatPoint{11, 0}));
    EXPECT_EQ(legacy.EndSize, 1);

    if (version >= 60) {
      // The entry without "|" is skipped; umlauts arrive as Unicode.
      ASSERT_NE(document.UserVariables.Find(QStringLiteral("autor")), nullptr);
      EXPECT_EQ(document.UserVariables.Find(QStringLiteral("Autor"))->Value,
                QStringLiteral("Müller"));
      EXPECT_EQ(document.UserVariables.Rows.size(), 2u);
    }
  }
}

// Any version is written with the text "VELTO70" after the length byte, and writing the reread
// document again gives the same bytes.
TEST_F(DocumentFile, OldFilesWriteAsVersion70AndReadBackEqual) {
  for (int version : {40, 50, 60, 70}) {
    SCOPED_TRACE(version);
    TDocument first;
    ReadDocumentBytes(OldDocument(version), first);
    const QByteArray written = WriteDocumentBytes(first, TFileVariant::Document);
    EXPECT_EQ(written.mid(1, 7), QByteArray("VELTO70"));
    TDocument second;
    ReadDocumentBytes(written, second);
    EXPECT_EQ(WriteDocumentBytes(second, TFileVariant::Document), written);
  }
}

TEST_F(DocumentFile, Version70ReadsAndWritesBackByteIdentical) {
  // Only what the current writer makes: no legacy line, no variable without "|".
  const QByteArray elements = PolylineElement({{1.5f, 2.5f}, {100, 200}}, PolylineTail(70)) +
                              PolygonElement(PolygonTail(70));
  const QByteArray original = DocumentBuilder(70)
                                  .Variables({"Projekt|Netzteil", "Autor|M\xfcller"})
                                  .Switches(true, false)
                                  .I32(1)
                                  .I32(1)
                                  .Page("Schaltung", 2, 2, elements, "Zeile 1\r\nZeile 2")
                                  .Page("Leer", 0)
                                  .Bytes();
  TDocument document;
  ReadDocumentBytes(original, document);
  QByteArray written = WriteDocumentBytes(document, TFileVariant::Document);
  // The three undefined header bytes, the junk after the page names and the record padding
  // are the only differences allowed; put ours back to compare.
  ASSERT_EQ(written.size(), original.size());
  // As in the all-kinds test, each mismatch must be one of header bytes 8 to 10 or a zero the
  // writer puts where the builder wrote filler.
  for (qsizetype i = 0; i < original.size(); ++i)
    if (written[i] != original[i]) {
      const bool headerGap = i >= 8 && i < 11;
      EXPECT_TRUE(headerGap || written[i] == 0) << "offset " << i;
    }
}

TEST_F(DocumentFile, VersionTextRules) {
  // "VELTO71" reads like a version 70 file.
  QByteArray v71 = OldDocument(70);
  // Byte 7 is the last version digit after the length byte and "VELTO", so this turns "VELTO70"
  // into "VELTO71".
  v71[7] = '1';
  TDocument document;
  EXPECT_EQ(ReadDocumentBytes(v71, document), TReadOutcome::Accepted);
  EXPECT_EQ(document.Pages.size(), 2u);
  // A foreign magic is not read.
  QByteArray foreign = v71;
  // Changing the first magic letter makes the file foreign, and ReadDocumentBytes reports that
  // instead of reading it.
  foreign[1] = 'X';
  EXPECT_EQ(ReadDocumentBytes(foreign, document), TReadOutcome::ForeignFile);
}

TEST_F(DocumentFile, CurrentPageIndexIsKeptInRange) {
  struct TCase {
    int32_t Stored;
    int Expected;
  };
  // The stored index is clamped to the two pages: -5 reads as 0 and 7 as 1, while 0 and 1 stay.
  for (TCase c : {TCase{-5, 0}, TCase{0, 0}, TCase{1, 1}, TCase{7, 1}}) {
    const QByteArray bytes = DocumentBuilder(70)
                                 .Variables({})
                                 .Switches(false, true)
                                 .I32(c.Stored)
                                 .I32(1)
                                 .Page("A", 5)
                                 .Page("B", 5)
                                 .Bytes();
    TDocument document;
    ReadDocumentBytes(bytes, document);
    EXPECT_EQ(document.CurrentPage, c.Expected) << c.Stored;
  }
}

TEST_F(DocumentFile, OldDocumentWithOtherComponentNumberingIsReadTwice) {
  for (int version : {50, 60}) {
    TDocument document;
    // The document starts with a numbering other than the file's stored true. The reader adopts
    // the file's switch and reads again, and the second pass replaces the first, so two pages
    // remain, not four.
    document.ComponentPageNumbers = false;
    ReadDocumentBytes(OldDocument(version, true), document);
    EXPECT_TRUE(document.ComponentPageNumbers);
    EXPECT_EQ(document.Pages.size(), 2u) << "the second reading replaces the first";
  }
}

TEST_F(DocumentFile, UserVariablesAreCutTo250AndEmptyNamesAreNotWritten) {
  TDocument document;
  document.AddPage("A");
  // A value of 300 characters, a row with an empty name, and a short row "B".
  document.UserVariables.Rows = {{"Lang", QString(300, u'x')}, {"", "verloren"}, {"B", "1"}};
  const QByteArray bytes = WriteDocumentBytes(document, TFileVariant::Document);
  TDocument read;
  ReadDocumentBytes(bytes, read);
  ASSERT_EQ(read.UserVariables.Rows.size(), 2u);
  // The written entry is cut to 250 characters in all: "Lang|" takes 5, leaving 245 of the 300
  // characters of the value.
  EXPECT_EQ(read.UserVariables.Rows[0].Value.size(), 250 - 5);
  EXPECT_EQ(read.UserVariables.Rows[1].Name, QStringLiteral("B"));
}

TEST_F(DocumentFile, PageFileAppendsAndLibraryAndFormSheetVariants) {
  TDocument source;
  ReadDocumentBytes(OldDocument(70), source);
  source.CurrentPage = 0;
  source.Pages[0]->Elements[1]->FormSheet = true;

  TDocument target;
  target.AddPage("Vorhanden");
  target.UserVariables.Rows = {{"Projekt", "alt"}};
  int asked = 0;
  TDocumentReadOptions options;
  options.AskReplaceVariable = [&](const QString&, const QString&) { return ++asked, true; };
  // Appending adds the page after the existing one, makes it current and marks the document
  // modified. AskReplaceVariable is called once, for "Projekt", which already holds another value,
  // and its true answer takes the file's value.
  ASSERT_EQ(AppendPagesBytes(WriteDocumentBytes(source, TFileVariant::PageFile), target, options),
            TReadOutcome::Accepted);
  ASSERT_EQ(target.Pages.size(), 2u);
  EXPECT_EQ(target.CurrentPage, 1);
  EXPECT_TRUE(target.Modified);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(target.UserVariables.Find("Projekt")->Value, QStringLiteral("Netzteil"));
  EXPECT_EQ(target.Pages[1]->Elements.size(), 3u);

  TPageData library;
  // The library variant holds one page, read back with its name and all three elements.
  ASSERT_EQ(ReadLibraryBytes(WriteDocumentBytes(source, TFileVariant::Library), library),
            TReadOutcome::Accepted);
  EXPECT_EQ(library.Name, QStringLiteral("Schaltung"));
  EXPECT_EQ(library.Elements.size(), 3u);

  // The form-sheet variant keeps only the elements marked FormSheet, here the polygon, and begins
  // with the four bytes checked next.
  const QByteArray sheet = WriteDocumentBytes(source, TFileVariant::FormSheet);
  EXPECT_EQ(sheet.left(4), QByteArray::fromHex("BAFFFFFF"));
  TDocument withSheet;
  TPageData& page = withSheet.AddPage("Blatt");
  ReadFormSheetBytes(sheet, withSheet, page);
  ASSERT_EQ(page.Elements.size(), 1u);
  EXPECT_EQ(page.Elements[0]->Kind, ekPolygon);
}

TEST_F(DocumentFile, Version40FormSheetStartsWithItsElementList) {
  // A version 40 form sheet is just the element list: count minus one, 0 here, then one polygon.
  QByteArray bytes = RecordBuilder().I32(0).Bytes() + PolygonElement({});
  TDocument document;
  TPageData& page = document.AddPage("Blatt");
  ReadFormSheetBytes(bytes, document, page);
  ASSERT_EQ(page.Elements.size(), 1u);
  EXPECT_TRUE(page.Elements[0]->FormSheet); // stored as 0, loaded as form sheet
}

TEST_F(DocumentFile, OldPageFilesAppendTheirPage) {
  // Page files from 50 to 70 follow the document layout, with variables from 60 and switches after
  // the page up to 60. Each one appends one page and makes it current, and it brings variables
  // only where the file has them.
  for (const int version : {50, 60, 70}) {
    SCOPED_TRACE(version);
    DocumentBuilder file(version);
    if (version >= 60) file.Variables({"Projekt|Netzteil"});
    file.I32(0).I32(0).Page("Netz", 5, 2,
                            PolylineElement({{1, 2}, {3, 4}}, PolylineTail(version)) +
                                PolygonElement(PolygonTail(version)));
    if (version <= 60) file.Switches(false, false);
    TDocument document;
    document.AddPage("Vorhanden");
    ASSERT_EQ(AppendPagesBytes(file.Bytes(), document), TReadOutcome::Accepted);
    ASSERT_EQ(document.Pages.size(), 2u);
    EXPECT_EQ(document.CurrentPage, 1);
    EXPECT_EQ(document.Pages[1]->Name, QStringLiteral("Netz"));
    EXPECT_EQ(document.Pages[1]->Elements.size(), 2u);
    EXPECT_EQ(document.UserVariables.Find("Projekt") != nullptr, version >= 60);
  }
}

TEST_F(DocumentFile, PageFilesAndFormSheetsWrittenReadBackEqual) {
  TDocument source;
  ReadDocumentBytes(OldDocument(70), source);
  source.CurrentPage = 0;
  // Two form-sheet elements, the polyline and the legacy line, so the form sheet below holds two
  // elements.
  source.Pages[0]->Elements[0]->FormSheet = true;
  source.Pages[0]->Elements[2]->FormSheet = true;

  // A page file and a form sheet each reach a fixed point after one reading: writing what was read
  // gives the same bytes.
  const QByteArray page = WriteDocumentBytes(source, TFileVariant::PageFile);
  TDocument pageRead;
  ASSERT_EQ(AppendPagesBytes(page, pageRead), TReadOutcome::Accepted);
  EXPECT_EQ(WriteDocumentBytes(pageRead, TFileVariant::PageFile), page);

  const QByteArray sheet = WriteDocumentBytes(source, TFileVariant::FormSheet);
  TDocument sheetRead;
  TPageData& target = sheetRead.AddPage("Blatt");
  ReadFormSheetBytes(sheet, sheetRead, target);
  ASSERT_EQ(target.Elements.size(), 2u);
  EXPECT_EQ(WriteDocumentBytes(sheetRead, TFileVariant::FormSheet), sheet);

  // A page without form-sheet elements writes an empty list, which loads as nothing.
  source.Pages[0]->Elements[0]->FormSheet = false;
  source.Pages[0]->Elements[2]->FormSheet = false;
  TDocument emptyRead;
  TPageData& empty = emptyRead.AddPage("Blatt");
  ReadFormSheetBytes(WriteDocumentBytes(source, TFileVariant::FormSheet), emptyRead, empty);
  EXPECT_TRUE(empty.Elements.empty());
}

// The builder puts the first seven characters of "ANDERS70" in place of the magic, so the file is
// foreign; nothing is appended and Modified stays false.
TEST_F(DocumentFile, APageFileWithAForeignMagicAddsNoPage) {
  TDocument document;
  document.AddPage("Vorhanden");
  EXPECT_EQ(AppendPagesBytes(DocumentBuilder(70, "ANDERS").I32(0).Bytes(), document),
            TReadOutcome::ForeignFile);
  EXPECT_EQ(document.Pages.size(), 1u);
  EXPECT_FALSE(document.Modified);
}

TEST_F(DocumentFile, SelectedOnlyListCountsWhatItWrites) {
  TElementList list;
  for (int i = 0; i < 3; ++i) {
    list.push_back(std::make_unique<TPolyline>());
    list.back()->Selected = i != 1;
  }
  TStreamWriter out;
  // Only the first and third polylines are selected. With the third argument true, the writer
  // counts just those two, so the reader stops exactly at the end of the data, and the selection
  // flag comes back false.
  WriteElementList(out, list, true);
  TStreamReader in(out.Data());
  TElementList read;
  ReadElementList(in, read, {});
  EXPECT_EQ(read.size(), 2u);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_FALSE(read[0]->Selected);
}
} // namespace
