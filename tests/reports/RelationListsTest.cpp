// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/ElementTestSupport.h"
#include "document/RelationDocument.h"

#include "ParentChild.h"
#include "RelationLists.h"
#include "TextExpansion.h"

using namespace relation_document;

namespace {
// The coil K1 on page 1 with its contacts K7 on page 1 and K8 on page 2 as children.
class RelationLists : public ElementTest {
protected:
  void SetUp() override {
    ElementTest::SetUp();
    AssignParent(*D.Contact1, D.Coil);
    AssignParent(*D.Contact2, D.Coil);
    Expansion.Expander.RefreshTexts();
  }

  TRelationDocument D;
  TDocumentTextExpansion Expansion{D.Document};
};

TEST_F(RelationLists, ParentChildListWithAndWithoutContacts) {
  const std::vector<TPageNode> tree = ParentChildTree(D.Document, {0, 1}, false);
  ASSERT_EQ(tree.size(), 2u);
  EXPECT_EQ(tree[1].Caption, QStringLiteral("2: Leistung"));
  EXPECT_TRUE(tree[1].Parents.empty());
  EXPECT_EQ(ParentChildText(tree),
            QStringLiteral("1: Steuerung\tK1\tK1\r\n"
                           "1: Steuerung\tK1\tK1 auf Seite \"2: Leistung\"\r\n"));
  EXPECT_EQ(ParentChildText(ParentChildTree(D.Document, {0}, true)),
            QStringLiteral("1: Steuerung\tK1\tK1\t13\r\n"
                           "1: Steuerung\tK1\tK1\t14\r\n"
                           "1: Steuerung\tK1\tK1 auf Seite \"2: Leistung\"\t1\r\n"
                           "1: Steuerung\tK1\tK1 auf Seite \"2: Leistung\"\t2\r\n"));
  // A child showing identifier and value; a parent whose identifier is hidden.
  D.Contact1->ShowValue = true;
  D.Coil->ShowIdentifier = false;
  D.Document.PageTabNumbers = false;
  EXPECT_EQ(ParentChildText(ParentChildTree(D.Document, {0}, false)),
            QStringLiteral("Steuerung\t\tK1 / 24V\r\nSteuerung\t\tK1 auf Seite \"Leistung\"\r\n"));
}

TEST_F(RelationLists, WithoutParentsPagesWithComponentsStandAlone) {
  AssignParent(*D.Contact1, nullptr);
  AssignParent(*D.Contact2, nullptr);
  D.Document.AddPage(QStringLiteral("Leer"));
  const std::vector<TPageNode> tree =
      ParentChildTree(D.Document, AllPageIndices(D.Document), false);
  ASSERT_EQ(tree.size(), 2u); // the empty page has no node
  EXPECT_TRUE(tree[0].Parents.empty());
  EXPECT_TRUE(tree[1].Parents.empty());
  EXPECT_EQ(ParentChildText(tree), QString());
}

TEST_F(RelationLists, ContactListOfChosenPages) {
  const TReportTable table = ContactTable(D.Document, {1, 0}, 1, &Expansion.Expander);
  EXPECT_EQ(table.Header, (QStringList{"Page", "Component", "Contact", "Name"}));
  EXPECT_EQ(TableText(table), QStringLiteral("1: Steuerung\tK1\tA1\tA1\r\n"
                                             "1: Steuerung\tK1\tA2\tA2\r\n"
                                             "1: Steuerung\tK1\t13\t13\r\n"
                                             "1: Steuerung\tK1\t14\t14\r\n"
                                             "2: Leistung\tK1\t1\t1\r\n"
                                             "2: Leistung\tK1\t2\t2\r\n"));
  EXPECT_EQ(ContactTable(D.Document, {0}, 0).Header,
            (QStringList{"Blatt", "Bauteil", "Kontakt", "Name"}));
  // A page without contacts gives the heading alone.
  D.Document.AddPage(QStringLiteral("Leer"));
  EXPECT_TRUE(ContactTable(D.Document, {2}, 2).Rows.empty());
  EXPECT_EQ(ContactTable(D.Document, {2}, 2).Header,
            (QStringList{"Page", "Composant", "Contact", "Nom"}));
}

// Only texts at the top level link; a target inside a group is found; a missing target shows
// "???" twice.
TEST_F(RelationLists, LinkListRowsAndTargets) {
  const TReportTable table = LinkTable(D.Document, AllPageIndices(D.Document), 0);
  EXPECT_EQ(table.Header, (QStringList{"Blatt", "Link", "->", "Blatt", "Link"}));
  EXPECT_EQ(TableText(table),
            QStringLiteral("1: Steuerung\tZum Motor\t->\t2: Leistung\tMotor\r\n"
                           "1: Steuerung\tHandbuch\t->\tExtern\thttps://example.org/handbuch\r\n"
                           "1: Steuerung\tFehlt\t->\t???\t???\r\n"));
  // A text with both links gives both rows, the internal one first.
  D.Manual->InternalLink = QStringLiteral("Motor");
  EXPECT_EQ(LinkTable(D.Document, {0}, 2).Rows[1],
            (QStringList{"1: Steuerung", "Handbuch", "->", "2: Leistung", "Motor"}));
  EXPECT_EQ(LinkTable(D.Document, {0}, 2).Header,
            (QStringList{"Page", "Lien", "->", "Page", "Lien"}));
}
} // namespace
