// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/ElementTestSupport.h"
#include "../elements/TextRecords.h"
#include "DocumentBuilder.h"

#include "Bauteil.h"
#include "DocumentFile.h"
#include "ElementWalk.h"
#include "Kontakt.h"

namespace {
using DocumentKinds = ElementTest;

// A page with every kind of text and container as the release of `version` wrote it.
QByteArray KindsDocument(int version) {
  // The label sets every text field that later versions added, so the assertions below can show
  // which ones each version keeps: alignment from 50, link target and internal link from 60,
  // external link from 70.
  TextFields label;
  label.Text = "Netzteil";
  label.Alignment = 2;
  label.QuarterTurns = 1;
  label.LinkTarget = true;
  label.InternalLink = "Blatt 2";
  label.ExternalLink = "www.velto.de";
  TextFields variable;
  variable.Text = "Blatt <PAGENO>";
  variable.WithShownText = true;
  variable.ShownText = "Blatt 1";
  TextFields contact;
  contact.Text = "GND";
  contact.Height = 18;
  // The same contact element goes in at the top level and again in the component body, which gives
  // the two contacts counted below.
  const QByteArray contactElement =
      Element(ekKontakt, TextRecord(version, contact) + RecordBuilder().Sized("Pin 3").Bytes());
  // An old-style line element; the expected counts list no ekLinie but four polylines, so reading
  // it turns it into a polyline.
  const QByteArray legacyLine =
      Element(ekLinie, RecordBuilder().Common().F32(0).F32(0).F32(10).F32(5).Bytes());
  const QByteArray wire = Element(ekPolyline, PolylineRecord(version, {0, 100}, {200, 100}));
  // The outer group holds the line, a second copy of the label and an inner group with the wire.
  const QByteArray group =
      Element(ekGruppe, GroupRecord({legacyLine, Element(ekText, TextRecord(version, label)),
                                     Element(ekGruppe, GroupRecord({wire}))}));
  ComponentFields component;
  component.Body = {wire, contactElement, Element(ekGruppe, GroupRecord({wire}))};
  component.AutoNumber = true;
  component.Identifier = "R";
  component.Number = 5;
  component.AcceptsChildren = true;
  // The five top-level elements in the order the test indexes them: 0 label, 1 variable text, 2
  // contact, 3 group, 4 component.
  const QByteArray elements = Element(ekText, TextRecord(version, label)) +
                              Element(ekText, TextRecord(version, variable)) + contactElement +
                              group + Element(ekBauteil, ComponentRecord(version, component));

  DocumentBuilder doc(version);
  // User variables are written only from 60. The switches go before the pages from 61, after them
  // for 50 to 60, and are not written at all below 50.
  if (version >= 60) doc.Variables({});
  if (version >= 61) doc.Switches(false, true);
  doc.I32(0).I32(1).Page("Schaltplan", 5, 5, elements).Page("Leer", 5);
  if (version >= 50 && version <= 60) doc.Switches(false, true);
  return doc.Bytes();
}

std::map<int, int> CountKinds(const TPageData& page) {
  std::map<int, int> counts;
  // GroupsAndBodies also walks into groups and component bodies, so nested elements are counted;
  // map operator[] starts each kind at zero.
  ForEachElement(page.Elements, TWalkDepth::GroupsAndBodies,
                 [&](TElement& e) { ++counts[e.Kind]; });
  return counts;
}

TEST_F(DocumentKinds, EveryVersionReadsWritesAsCurrentAndReadsBackEqual) {
  for (int version : {40, 50, 59, 60, 61, 62, 63, 69, 70}) {
    SCOPED_TRACE(version);
    TDocument document;
    ASSERT_EQ(ReadDocumentBytes(KindsDocument(version), document), TReadOutcome::Accepted);
    ASSERT_EQ(document.Pages.size(), 2u);
    const TPageData& page = *document.Pages[0];
    ASSERT_EQ(page.Elements.size(), 5u);
    // Traced from KindsDocument: 3 texts are the two top-level ones plus the label in the group. 4
    // polylines are the converted line plus three wires. 3 groups are the outer one, its inner one
    // and the one in the body. 2 contacts are the top-level one and the body's.
    const std::map<int, int> expected{
        {ekText, 3}, {ekPolyline, 4}, {ekGruppe, 3}, {ekBauteil, 1}, {ekKontakt, 2}};
    EXPECT_EQ(CountKinds(page), expected);

    const auto& label = static_cast<const TText&>(*page.Elements[0]);
    EXPECT_EQ(label.Alignment, version >= 50 ? 2 : 0);
    EXPECT_EQ(label.LinkTarget, version >= 60);
    EXPECT_EQ(label.InternalLink, version >= 60 ? "Blatt 2" : "");
    EXPECT_EQ(label.ExternalLink, version >= 70 ? "www.velto.de" : "");
    if (version < 60) {
      // Turned a quarter counter-clockwise: the text runs up the page.
      EXPECT_NEAR(label.Box.C[1].X, label.Box.C[0].X, 1e-3);
      EXPECT_LT(label.Box.C[1].Y, label.Box.C[0].Y);
    } else if (version >= 63) {
      EXPECT_EQ(label.Box.C[0], (TFloatPoint{10, 20}));
    }
    const auto& contact = static_cast<const TKontakt&>(*page.Elements[2]);
    EXPECT_EQ(contact.ContactName, "Pin 3");
    EXPECT_EQ(contact.Font.Height, 18);

    const auto& component = static_cast<const TBauteil&>(*page.Elements[4]);
    // Auto-numbering joins Identifier "R" and Number 5.
    EXPECT_EQ(component.IdentifierText.ShownText, "R5");
    // KindsDocument never sets the parts-list text, so it comes from ComponentRecord's defaults
    // and is read only from version 50.
    EXPECT_EQ(component.PartsListText, version >= 50 ? "Metallschicht" : "");
    EXPECT_EQ(component.AcceptsChildren, version >= 70);
    EXPECT_EQ(component.ID == 4711, version >= 70);
    EXPECT_EQ(component.Contacts().size(), 1u);

    // Whatever version was read, writing produces the current format. Reading that back and
    // writing it again must give the same bytes, so a second round trip changes nothing.
    const QByteArray written = WriteDocumentBytes(document, TFileVariant::Document);
    EXPECT_TRUE(written.startsWith("\x07VELTO70"));
    TDocument again;
    ASSERT_EQ(ReadDocumentBytes(written, again), TReadOutcome::Accepted);
    EXPECT_EQ(CountKinds(*again.Pages[0]), expected);
    EXPECT_EQ(WriteDocumentBytes(again, TFileVariant::Document), written);
  }
}
} // namespace
