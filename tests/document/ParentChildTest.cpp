// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/ElementTestSupport.h"
#include "RelationDocument.h"

#include "ComponentRegister.h"
#include "ParentChild.h"
#include "TextExpansion.h"

using namespace relation_document;

namespace {
class ParentChild : public ElementTest {
protected:
  void Refresh() { Expansion.Expander.RefreshTexts(); }

  TRelationDocument D;
  TDocumentTextExpansion Expansion{D.Document};
};

TEST_F(ParentChild, AChildShowsItsParentAndLeavesNumberingAndThePartsList) {
  TBauteil& contact = *D.Contact1;
  const QString oldIdentifier = contact.IdentifierText.ShownText;
  AssignParent(contact, D.Coil);
  Refresh();
  EXPECT_EQ(contact.Parent, D.Coil);
  EXPECT_EQ(contact.ParentID, 100);
  EXPECT_EQ(D.Coil->Children, std::vector<TBauteil*>{&contact});
  EXPECT_EQ(contact.Identifier, QStringLiteral("<PARENT_ID>"));
  EXPECT_EQ(contact.IdentifierText.Text, QStringLiteral("<PARENT_ID>"));
  EXPECT_EQ(contact.ValueText.Text, QStringLiteral("<PARENT_VALUE>"));
  EXPECT_EQ(contact.IdentifierText.ShownText, QStringLiteral("K1"));
  EXPECT_EQ(contact.ValueText.ShownText, QStringLiteral("24V"));
  EXPECT_FALSE(contact.AutoNumber);
  EXPECT_FALSE(contact.InPartsList);
  EXPECT_EQ(oldIdentifier, QStringLiteral("K7"));

  // A child on another page follows as well, after the first.
  AssignParent(*D.Contact2, D.Coil);
  Refresh();
  EXPECT_EQ(D.Coil->Children, (std::vector<TBauteil*>{&contact, D.Contact2}));
  EXPECT_EQ(D.Contact2->IdentifierText.ShownText, QStringLiteral("K1"));
  // The parent's identifier changes: its children show the new one.
  D.Coil->IdentifierText.SetText(QStringLiteral("K12"));
  Refresh();
  EXPECT_EQ(D.Contact2->IdentifierText.ShownText, QStringLiteral("K12"));

  // No parent: the component leaves its parent and forgets its identity.
  AssignParent(contact, nullptr);
  EXPECT_EQ(contact.Parent, nullptr);
  EXPECT_EQ(contact.ParentID, 0);
  EXPECT_EQ(D.Coil->Children, std::vector<TBauteil*>{D.Contact2});
}

// "Setze Parent" works on the selected components at the top level; the component chosen
// as its own parent leaves its old parent and gets no new one.
TEST_F(ParentChild, TheSelectionIsAssignedAndAComponentIsNeverItsOwnParent) {
  D.Contact1->SetSelected(true);
  std::vector<TBauteil*> changed = AssignParentToSelection(D.Document.Pages[0]->Elements, D.Coil);
  EXPECT_EQ(D.Contact1->Parent, D.Coil);
  EXPECT_EQ(changed, (std::vector<TBauteil*>{D.Contact1, D.Coil}));
  changed = AssignParentToSelection(D.Document.Pages[0]->Elements, D.Contact1);
  EXPECT_EQ(D.Contact1->Parent, nullptr);
  EXPECT_TRUE(D.Coil->Children.empty());
  // The old parent is repainted too.
  EXPECT_EQ(changed, (std::vector<TBauteil*>{D.Coil, D.Contact1}));
}

// A parent about to be removed lets its children go on every page; they keep its identity,
// so that undo or a paste bringing it back links them again, and their identifiers keep the
// variable, showing what a missing parent gives.
TEST_F(ParentChild, RemovingAParentReleasesItsChildren) {
  AssignParent(*D.Contact1, D.Coil);
  AssignParent(*D.Contact2, D.Coil);
  Refresh();
  D.Coil->SetSelected(true);
  const std::vector<TBauteil*> released =
      ReleaseChildrenOfSelected(DocumentComponents(D.Document), D.Document.Pages[0]->Elements);
  EXPECT_EQ(released, (std::vector<TBauteil*>{D.Contact1, D.Contact2}));
  Refresh();
  for (TBauteil* child : released) {
    EXPECT_EQ(child->Parent, nullptr);
    EXPECT_EQ(child->ParentID, 100);
    EXPECT_EQ(child->IdentifierText.Text, QStringLiteral("<PARENT_ID>"));
    EXPECT_EQ(child->IdentifierText.ShownText, QStringLiteral("<PARENT_ID>"));
  }
  // A selected component that accepts no children releases nothing.
  D.Coil->SetSelected(false);
  D.Contact1->SetSelected(true);
  EXPECT_TRUE(
      ReleaseChildrenOfSelected(DocumentComponents(D.Document), D.Document.Pages[0]->Elements)
          .empty());
}

TEST_F(ParentChild, ParentChoicesByPageSortedAsIdentifiers) {
  // Two more coils on page 2, one inside a group, and a coil that is a child itself.
  TPageData& power = *D.Document.Pages[1];
  auto k10 = Part(QStringLiteral("K10"), {}, 0, 0, {});
  auto k2 = Part(QStringLiteral("K2"), QStringLiteral("230V"), 0, 0, {});
  k10->AcceptsChildren = k2->AcceptsChildren = true;
  TBauteil* tenth = k10.get();
  TBauteil* second = k2.get();
  auto group = std::make_unique<TGruppe>();
  group->Children.push_back(std::move(k2));
  power.Elements.push_back(std::move(k10));
  power.Elements.push_back(std::move(group));
  D.Contact2->AcceptsChildren = true;
  AssignParent(*D.Contact2, D.Coil);
  Refresh();

  const std::vector<TParentChoicePage> choices = ParentChoices(D.Document);
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_EQ(choices[0].PageIndex, 0);
  EXPECT_EQ(choices[0].Components, std::vector<TBauteil*>{D.Coil});
  EXPECT_EQ(choices[1].PageIndex, 1);
  EXPECT_EQ(choices[1].Components, (std::vector<TBauteil*>{second, tenth}));
  EXPECT_EQ(ComponentCaption(*D.Coil), QStringLiteral("K1 = 24V"));
  second->ShowValue = false;
  EXPECT_EQ(ComponentCaption(*second), QStringLiteral("K2"));
}

TEST_F(ParentChild, ChildCaptionsNameTheirPageWhenItIsAnother) {
  AssignParent(*D.Contact1, D.Coil);
  AssignParent(*D.Contact2, D.Coil);
  Refresh();
  D.Document.PageTabNumbers = true;
  EXPECT_EQ(ChildCaption(D.Document, *D.Contact1, 0), QStringLiteral("K1"));
  EXPECT_EQ(ChildCaption(D.Document, *D.Contact2, 0), QStringLiteral("K1  -> [2: Leistung]"));
  D.Document.PageTabNumbers = false;
  D.Contact2->ShowValue = true;
  EXPECT_EQ(ChildCaption(D.Document, *D.Contact2, 0), QStringLiteral("K1 = 24V  -> [Leistung]"));

  struct Case {
    int Count, Language;
    const char* Caption;
  };
  const Case cases[] = {{0, 0, "Keine Childs"}, {0, 1, "No Childs"}, {0, 2, "Pas des enfants"},
                        {1, 0, "1 Child"},      {1, 1, "1 Child"},   {1, 2, "1 Enfant"},
                        {3, 0, "3 Childs"},     {3, 1, "3 Childs"},  {3, 2, "3 Enfants"},
                        {12, 2, "12 Enfants"}};
  for (const Case& c : cases)
    EXPECT_EQ(ChildCountCaption(c.Count, c.Language), QString::fromUtf8(c.Caption))
        << c.Count << " " << c.Language;
}

// The highlighted family: a page shows it when it holds the parent or a child; clearing
// takes every highlight away and names the components of the page to repaint.
TEST_F(ParentChild, HighlightedFamiliesAreFoundAndCleared) {
  AssignParent(*D.Contact2, D.Coil);
  EXPECT_FALSE(ShowsHighlightedFamily(*D.Document.Pages[1]));
  D.Coil->Highlighted = true;
  EXPECT_TRUE(ShowsHighlightedFamily(*D.Document.Pages[0]));
  EXPECT_TRUE(ShowsHighlightedFamily(*D.Document.Pages[1]));
  D.Coil->Highlighted = false;
  D.Contact2->Highlighted = true;
  EXPECT_TRUE(ShowsHighlightedFamily(*D.Document.Pages[0]));
  const std::vector<TBauteil*> shown = ClearHighlights(D.Document, *D.Document.Pages[0]);
  EXPECT_EQ(shown, std::vector<TBauteil*>{D.Coil});
  EXPECT_FALSE(D.Contact2->Highlighted);
  EXPECT_FALSE(ShowsHighlightedFamily(*D.Document.Pages[1]));
}
} // namespace
