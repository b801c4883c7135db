// SPDX-License-Identifier: GPL-3.0-or-later
#include "../numbering/NumberingTestSupport.h"

#include "ComponentLinks.h"
#include "ComponentProperties.h"
#include "Kontakt.h"
#include "PageData.h"

#include <gtest/gtest.h>

namespace {
// A contact named `name` showing `text`, for the body of a component.
std::unique_ptr<TKontakt> Contact(const QString& name, const QString& text) {
  auto contact = std::make_unique<TKontakt>();
  contact->ContactName = name;
  contact->SetText(text);
  return contact;
}

// Numbering sees only this page's elements, so free numbers are looked for among the components
// that each test adds to the page.
TNumberingScope ScopeOf(const TPageData& page) {
  return {{&page.Elements}, false};
}

// The callback holds the page by reference and collects its components only when it is called, so
// it must not outlive the page, and children added after it was made are still found.
TReleaseChildren ReleaseOn(TPageData& page) {
  return [&page](TBauteil& parent) {
    return ReleaseFormerChildren(CollectComponents(page.Elements), parent);
  };
}

// Applies the fields to the component alone, as the dialog's OK does for one component.
void Apply(TPageData& page, TBauteil& component, const TComponentFields& fields) {
  // An empty list of other components and the cfAll mark apply every field, and only to this one
  // component.
  ApplyComponentFields(component, {}, fields, cfAll, ReleaseOn(page), ScopeOf(page));
}

TEST(ComponentApply, NumberingFollowsTheIdentifierAndTheSwitch) {
  struct Case {
    const char* name;
    QString identifier; // typed in the dialog
    bool automatic;
    int32_t startNumber; // of the edited component, automatic R
    QString shown;
    int32_t number;
  };
  // The page holds R1, R2, C1 ... C4 besides the edited component, automatic R with its number.
  const Case cases[] = {
      {"same prefix keeps the number", "R", true, 7, "R7", 7},
      {"new prefix takes the next free number", "C", true, 7, "C5", 5},
      {"a component without a number takes the next", "R", true, -1, "R3", 3},
      {"typed text without numbering", "X12a", false, 7, "X12a", -1},
  };
  // Each case builds a fresh page, so a number taken in one case cannot block it in the next. With
  // C1 to C4 taken, "C" gives C5; with start number -1 there is no number, and R1 and R2 are
  // taken, so "R" gives R3.
  for (const Case& c : cases) {
    TPageData page;
    Add(page, Component("R", 1, true));
    Add(page, Component("R", 2, true));
    for (int n = 1; n <= 4; ++n)
      Add(page, Component("C", n, true));
    TBauteil& edited = Add(page, Component("R", c.startNumber, true));
    edited.Number = c.startNumber;
    TComponentFields fields = ComponentFieldsOf(edited);
    fields.Identifier = c.identifier;
    fields.AutoNumber = c.automatic;
    Apply(page, edited, fields);
    // Typed text with numbering off is stored as it stands and the number becomes -1.
    EXPECT_EQ(edited.IdentifierText.Text, c.shown) << c.name;
    EXPECT_EQ(edited.Number, c.number) << c.name;
  }
}

TEST(ComponentApply, SwitchingNumberingOffOrOnKeepsWhatTheDrawingShows) {
  TPageData page;
  TBauteil& r5 = Add(page, Component("R", 5, true));
  TComponentFields fields = ComponentFieldsOf(r5);
  // Turning numbering off keeps the shown "R5" as a literal identifier and drops the number to -1.
  fields.AutoNumber = false;
  Apply(page, r5, fields);
  EXPECT_EQ(r5.IdentifierText.Text, "R5");
  EXPECT_EQ(r5.Identifier, "R5");
  EXPECT_EQ(r5.Number, -1);
  EXPECT_FALSE(r5.AutoNumber);

  // Turning it back on splits "R5" again into the prefix "R" and the number 5, so the drawing
  // still shows the same text.
  fields = ComponentFieldsOf(r5);
  fields.AutoNumber = true;
  Apply(page, r5, fields);
  EXPECT_EQ(r5.IdentifierText.Text, "R5");
  EXPECT_EQ(r5.Identifier, "R");
  EXPECT_EQ(r5.Number, 5);
}

TEST(ComponentApply, ClearingParentReleasesTheChildrenAndGivesANewIdentity) {
  TPageData page;
  TBauteil& coil = Add(page, Component("K", 1, true));
  coil.AcceptsChildren = true;
  coil.ID = 4711;
  std::vector<TBauteil*> children;
  for (int i = 0; i < 2; ++i) {
    // Each child is unnumbered and is tied to the coil both by ParentID and by the parent pointer
    // and Children list, so the release must undo all of these links.
    TBauteil& child = Add(page, Component("K", -1, false));
    child.ParentID = coil.ID;
    child.SetParent(&coil);
    coil.Children.push_back(&child);
    children.push_back(&child);
  }
  // A component with no parent checks that releasing touches only the coil's former children.
  TBauteil& stranger = Add(page, Component("Q", 1, true));

  // Keeping "Parent" keeps everything.
  Apply(page, coil, ComponentFieldsOf(coil));
  EXPECT_EQ(coil.ID, 4711);
  EXPECT_EQ(coil.Children.size(), 2u);

  TComponentFields fields = ComponentFieldsOf(coil);
  fields.AcceptsChildren = false;
  Apply(page, coil, fields);
  EXPECT_TRUE(coil.Children.empty());
  // The coil gets a new ID. The children keep ParentID 4711, which now matches no component, so
  // nothing ties them to the coil again.
  EXPECT_NE(coil.ID, 4711);
  for (const TBauteil* child : children) {
    EXPECT_EQ(child->Parent, nullptr);
    EXPECT_EQ(child->ParentID, 4711) << "the old identity stays, so nothing finds it again";
  }
  EXPECT_EQ(stranger.Parent, nullptr);
}

TEST(ComponentApply, SeveralComponentsTakeOnlyTheMarkedFields) {
  TPageData page;
  std::vector<TBauteil*> resistors;
  for (int n = 1; n <= 3; ++n) {
    TBauteil& r = Add(page, Component("R", n, true, 100.0f * float(n), 100, "1k"));
    r.PartsListText = QStringLiteral("own %1").arg(n);
    resistors.push_back(&r);
  }
  TBauteil& clicked = *resistors[0];
  TComponentFields fields = ComponentFieldsOf(clicked);
  fields.Value = "10k";
  fields.PartsListText = "clicked only"; // changed without a mark: a value set by the program
  const std::vector<TBauteil*> others{resistors[1], resistors[2]};

  // Only Value carries a mark, so the others take "10k" but keep their own identifiers and
  // parts-list texts. The clicked component also takes the unmarked parts-list text.
  ApplyComponentFields(clicked, others, fields, cfValue, ReleaseOn(page), ScopeOf(page));
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(resistors[n]->ValueText.Text, "10k") << n;
    EXPECT_EQ(resistors[n]->IdentifierText.Text, QStringLiteral("R%1").arg(n + 1)) << n;
  }
  EXPECT_EQ(clicked.PartsListText, "clicked only");
  EXPECT_EQ(resistors[1]->PartsListText, "own 2");

  // Answered No: only the clicked one changes.
  fields.Value = "22k";
  // With no other components, the change stays on the clicked one.
  ApplyComponentFields(clicked, {}, fields, cfValue, ReleaseOn(page), ScopeOf(page));
  EXPECT_EQ(clicked.ValueText.Text, "22k");
  EXPECT_EQ(resistors[1]->ValueText.Text, "10k");
}

TEST(ComponentApply, StringsAreCutTo250Characters) {
  TPageData page;
  TBauteil& part = Add(page, Component("X", -1, false));
  // The component needs an existing contact so that the one row of the contact grid has something
  // to write into.
  part.Body.Children.push_back(Contact("A1", "1"));
  // 300 characters is more than TBauteil::MaxFieldChars, so every one of the seven stored strings
  // must come out at exactly that limit.
  const QString longText(300, u'w');
  TComponentFields fields = ComponentFieldsOf(part);
  fields.Identifier = longText;
  fields.Value = longText;
  fields.PartsListText = longText;
  fields.LibraryCaption = longText;
  fields.Contacts = {{longText, longText}};
  Apply(page, part, fields);
  for (const QString& stored :
       {part.Identifier, part.IdentifierText.Text, part.ValueText.Text, part.PartsListText,
        part.LibraryCaption, part.Contacts()[0]->ContactName, part.Contacts()[0]->Text})
    EXPECT_EQ(stored.size(), TBauteil::MaxFieldChars);
}

TEST(ComponentApply, ContactsTakeTheGridOnlyWhereTheyAreTheSameContacts) {
  TPageData page;
  TBauteil& clicked = Add(page, Component("K", 1, true));
  TBauteil& same = Add(page, Component("K", 2, true));
  TBauteil& other = Add(page, Component("K", 3, true));
  for (TBauteil* relay : {&clicked, &same}) {
    relay->Body.Children.push_back(Contact("A1", "A1"));
    relay->Body.Children.push_back(Contact("A2", "A2"));
  }
  other.Body.Children.push_back(Contact("13", "13"));
  other.Body.Children.push_back(Contact("14", "14"));

  TComponentFields fields = ComponentFieldsOf(clicked);
  // Each row is copied as the name, a tab, and the text, followed by CRLF.
  EXPECT_EQ(ContactsClipboardText(fields.Contacts), "A1\tA1\r\nA2\tA2\r\n");
  fields.Contacts[1].Text = "-";
  // The component named "same" has the contacts A1 and A2, like the clicked one, so it takes the
  // "-". The component named "other" has the contacts 13 and 14, so it keeps its own texts.
  ApplyComponentFields(clicked, {&same, &other}, fields, cfContacts, ReleaseOn(page),
                       ScopeOf(page));
  EXPECT_EQ(clicked.Contacts()[1]->Text, "-");
  EXPECT_EQ(same.Contacts()[1]->Text, "-");
  EXPECT_EQ(other.Contacts()[1]->Text, "14");
  EXPECT_EQ(other.Contacts()[0]->ContactName, "13");
}
} // namespace
