// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/ElementTestSupport.h"
#include "../elements/TextRecords.h"
#include "DocumentBuilder.h"

#include "Bauteil.h"
#include "DocumentFile.h"
#include "ElementWalk.h"
#include "Text.h"

namespace {
using TextReading = ElementTest;

// A label as written: a text with variables stores what it showed beside it.
QByteArray Label(int version, const char* text) {
  // The stored shown text equals the raw text, so any expanded value seen after reading comes from
  // the reader expanding it again.
  return Element(
      ekText,
      TextRecord(version, TextFields{.Text = text, .WithShownText = true, .ShownText = text}));
}

// id and parentId link components across pages; acceptsChildren marks the one that can be a
// parent.
QByteArray Component(int version, const char* identifier, int32_t id = 1, int32_t parentId = 0,
                     bool acceptsChildren = false) {
  ComponentFields f;
  f.IdentifierText.Text = identifier;
  f.IdentifierText.ShownText = identifier;
  f.ID = id;
  f.ParentID = parentId;
  f.AcceptsChildren = acceptsChildren;
  f.Body = {Element(ekPolyline, PolylineRecord(version, {0, 0}, {100, 0}))};
  return Element(ekBauteil, ComponentRecord(version, f));
}

QString IdentifierOn(const TDocument& document, int page) {
  // Takes the first component of the page and returns its shown identifier.
  return CollectComponents(document.Pages[page]->Elements).front()->IdentifierText.ShownText;
}

QString LabelOn(const TDocument& document, int page, int index = 0) {
  // The element at index must be a text for this cast.
  return static_cast<const TText&>(*document.Pages[page]->Elements[index]).ShownText;
}

// A document of version 50 or 60 keeps its switches behind the pages, so the identifiers are
// read before the reader knows whether they carry page numbers.
QByteArray OldDocument(int version) {
  // Only version 60 carries a variable table, so in version 50 "<Anlage>" stays raw. Page "Eins"
  // holds a component and a label, page "Zwei" one component.
  DocumentBuilder builder(version);
  if (version >= 60) builder.Variables({"Anlage|Presse"});
  return builder.I32(0)
      .I32(1)
      .Page("Eins", 5, 2,
            Component(version, "R1") + Label(version, "<Anlage> <PAGENO>/<PAGECOUNT>"))
      .Page("Zwei", 5, 1, Component(version, "R1"))
      .Switches(true, true)
      .Bytes();
}

// Both versions must end with page-number prefixes even though the switches come after the pages.
// The identifiers are therefore expanded again once the switches are known.
TEST_F(TextReading, OldDocumentsWithPageNumbersReadWithPrefixedIdentifiers) {
  for (const int version : {50, 60}) {
    TDocument document;
    ASSERT_EQ(ReadDocumentBytes(OldDocument(version), document), TReadOutcome::Accepted);
    EXPECT_TRUE(document.ComponentPageNumbers);
    EXPECT_EQ(IdentifierOn(document, 0), "1R1") << version;
    EXPECT_EQ(IdentifierOn(document, 1), "2R1") << version;
    EXPECT_EQ(LabelOn(document, 0, 1), version >= 60 ? "Presse 1/2" : "<Anlage> 1/2");
  }
}

// The child (id 2, parent 9) lies on page 0 and its parent on page 1. It shows the parent's
// prefixed identifier "2K1" with its place 1.
TEST_F(TextReading, ChildrenReadBeforeTheirParentShowItsIdentifier) {
  const QByteArray bytes =
      DocumentBuilder(70)
          .Variables({})
          .Switches(true, true)
          .I32(0)
          .I32(1)
          .Page("Steuerung", 5, 1, Component(70, "<PARENT_ID>.<CHILDNO>", 2, 9))
          .Page("Leistung", 5, 1, Component(70, "K1", 9, 0, true))
          .Bytes();
  TDocument document;
  ASSERT_EQ(ReadDocumentBytes(bytes, document), TReadOutcome::Accepted);
  EXPECT_EQ(IdentifierOn(document, 1), "2K1");
  EXPECT_EQ(IdentifierOn(document, 0), "2K1.1");
}

// The appended page becomes the third of three. Because AskReplaceVariable answers yes, "Firma"
// takes the file's value "Neu".
TEST_F(TextReading, PageFilesAndFormSheetsShowWhereTheyLand) {
  TDocument document;
  document.AddPage("Eins");
  document.AddPage("Zwei");
  document.CurrentPage = 1;
  document.UserVariables.Merge("Firma", "Alt", {});
  const QByteArray pageFile = DocumentBuilder(70)
                                  .Variables({"Firma|Neu"})
                                  .I32(0)
                                  .I32(0)
                                  .Page("Drei", 5, 1, Label(70, "<Firma> <PAGENO>/<PAGECOUNT>"))
                                  .Bytes();
  TDocumentReadOptions options;
  options.AskReplaceVariable = [](const QString&, const QString&) { return true; };
  ASSERT_EQ(AppendPagesBytes(pageFile, document, options), TReadOutcome::Accepted);
  EXPECT_EQ(LabelOn(document, 2), "Neu 3/3");

  RecordBuilder sheet;
  // The sheet brings its own "Firma" value, merged with the same options. Its label is expanded
  // for the page it is read into, so PAGENAME gives "Eins".
  sheet.I32(-70).I32(1).Sized("Firma|Bau");
  sheet.I32(0).Raw(Label(70, "<PAGENAME> <Firma>"));
  document.CurrentPage = 0;
  ReadFormSheetBytes(sheet.Bytes(), document, *document.Pages[0], options);
  EXPECT_EQ(LabelOn(document, 0), "Eins Bau");
  // Read aside, a sheet is expanded for the current page it is meant for.
  TPageData aside;
  document.CurrentPage = 1;
  ReadFormSheetBytes(sheet.Bytes(), document, aside, options);
  EXPECT_EQ(static_cast<const TText&>(*aside.Elements.front()).ShownText, "Zwei Bau");
}
} // namespace
