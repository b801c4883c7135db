// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComponentEditSession.h"
#include "Bauteil.h"
#include "ElementWalk.h"
#include "Inscription.h"
#include "Kontakt.h"
#include "PageData.h"
#include "Rechteck.h"
#include "Stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
// Language index passed on to the session; the placeholders "[Bez]" and "[Wert]" are in this
// language.
constexpr int German = 0;

std::unique_ptr<TRechteck> Box(TFloatRect rect) {
  auto box = std::make_unique<TRechteck>();
  box->SetFromRect(rect);
  return box;
}

// A relay coil away from the grid of 20 units: a box with two contacts, its reference point
// inside the box.
std::unique_ptr<TBauteil> Coil() {
  // Reserve 20 here lets the write-back test show it taking the page's grid pitch. Both contacts
  // are placed on the same point.
  auto coil = std::make_unique<TBauteil>();
  coil->Reserve = 20;
  coil->Body.Children.push_back(Box({1003, 1007, 1203, 1107}));
  for (const char* name : {"A1", "A2"}) {
    auto contact = std::make_unique<TKontakt>();
    contact->ContactName = QString::fromLatin1(name);
    contact->SetText(QStringLiteral("x%1").arg(QLatin1String(name)));
    contact->PlaceAt({1010, 1010});
    coil->Body.Children.push_back(std::move(contact));
  }
  coil->Identifier = "K1";
  coil->IdentifierText.SetText("K1");
  coil->IdentifierText.PlaceAt({1003, 912});
  coil->ValueText.SetText("24V");
  coil->ValueText.PlaceAt({1003, 947});
  coil->OriginOffset = {13, 7};
  return coil;
}

QByteArray Bytes(const TElement& element) {
  // The serialized bytes let a test compare a component before and after a session.
  TStreamWriter writer;
  element.WriteToStream(writer);
  return writer.Data();
}

std::vector<const TText*> LockedTexts(const TPageData& page) {
  std::vector<const TText*> locked;
  // Walks into groups and keeps the locked texts, which are the placeholders.
  ForEachElement(page.Elements, TWalkDepth::Groups, [&](TElement& element) {
    if (element.TextLocked && element.Kind == ekText)
      locked.push_back(static_cast<const TText*>(&element));
  });
  return locked;
}

// The session draws the coil on a 300×300 page with a 20 grid. Marker minus Shift gives back the
// insertion point, so Shift converts component coordinates to page coordinates. The contact rows
// are taken in order: the second contact shows "B2" with "typed" as its plain text.
TEST(ComponentEditSession, OpensTheDrawingOnTheGridWithPlaceholdersAndLeavesTheComponent) {
  const std::unique_ptr<TBauteil> coil = Coil();
  const QByteArray before = Bytes(*coil);
  const TFloatPoint insertion = coil->InsertionPoint();
  TPageData page;
  const TComponentEditSession session(*coil, page, German, {{"A1", "x1"}, {"B2", "typed"}}, {});

  EXPECT_EQ(page.Width, 300);
  EXPECT_EQ(page.Height, 300);
  EXPECT_EQ(page.GridPitch, 20);
  // Whole multiples of 20 mean the marker sits on the grid.
  const TFloatPoint marker = session.Marker();
  EXPECT_EQ(std::fmod(marker.X, 20.0f), 0);
  EXPECT_EQ(std::fmod(marker.Y, 20.0f), 0);
  EXPECT_NEAR(marker.X - session.Shift().X, insertion.X, 0.01);
  EXPECT_NEAR(marker.Y - session.Shift().Y, insertion.Y, 0.01);
  // The box starts at 10 mm from the corner, up to the correction that puts the marker on
  // the grid.
  TFloatRect box = page.Elements[0]->GetBounds();
  // Collects the smallest left and top over all the page's elements.
  for (const TElementPtr& element : page.Elements) {
    box.Left = std::min(box.Left, element->GetBounds().Left);
    box.Top = std::min(box.Top, element->GetBounds().Top);
  }
  EXPECT_NEAR(box.Left, 100, 10);
  EXPECT_NEAR(box.Top, 100, 10);

  // The contacts show their names, and take the rows of the dialog's grid.
  const std::vector<TKontakt*> contacts = {static_cast<TKontakt*>(page.Elements[1].get()),
                                           static_cast<TKontakt*>(page.Elements[2].get())};
  EXPECT_EQ(contacts[0]->Text, "A1");
  EXPECT_EQ(contacts[1]->Text, "B2");
  EXPECT_EQ(contacts[1]->PlainText, "typed");

  const std::vector<const TText*> locked = LockedTexts(page);
  ASSERT_EQ(locked.size(), 2u);
  EXPECT_EQ(locked[0]->Text, "[Bez]");
  EXPECT_EQ(locked[1]->Text, "[Wert]");
  // The value placeholder sits where the value text was (x 1003) once the shift is taken off.
  EXPECT_NEAR(locked[1]->GetBounds().Left - session.Shift().X, 1003, 1);

  EXPECT_EQ(Bytes(*coil), before) << "cancel has nothing to put back";
}

// WriteBack moves page coordinates back by Shift. A marker moved by (40, −20) moves the insertion
// point by the same amount. The page's grid pitch of 10 becomes the Reserve, and the moved value
// placeholder carries the value text 500 down while its text stays "24V".
TEST(ComponentEditSession, WriteBackTakesTheDrawingTheMarkerAndThePlaceholders) {
  const std::unique_ptr<TBauteil> coil = Coil();
  const TFloatPoint insertion = coil->InsertionPoint();
  TPageData page;
  const TComponentEditSession session(*coil, page, German, ComponentFieldsOf(*coil).Contacts, {});
  const TFloatPoint shift = session.Shift();

  page.Elements.push_back(Box({300, 300, 340, 340}));
  page.GridPitch = 10;
  for (const TElementPtr& element : page.Elements)
    if (element->TextLocked && static_cast<TText&>(*element).Text == "[Wert]")
      element->MoveBy({0, 500});
  const TFloatPoint marker{session.Marker().X + 40, session.Marker().Y - 20};
  session.WriteBack(*coil, page, marker, {});

  ASSERT_EQ(coil->Body.Children.size(), 4u);
  const TFloatRect added = coil->Body.Children[3]->GetBounds();
  // The box added at page coordinate 300 ends up at 300 minus the shift in the body.
  EXPECT_NEAR(added.Left, 300 - shift.X, 0.01);
  EXPECT_NEAR(added.Top, 300 - shift.Y, 0.01);
  EXPECT_NEAR(coil->InsertionPoint().X, insertion.X + 40, 0.01);
  EXPECT_NEAR(coil->InsertionPoint().Y, insertion.Y - 20, 0.01);
  EXPECT_EQ(coil->Reserve, 10);
  EXPECT_NEAR(coil->ValueText.GetBounds().Top, 947 + 500, 1);
  EXPECT_EQ(coil->ValueText.Text, "24V");
  EXPECT_EQ(coil->IdentifierText.Text, "K1");
  const std::vector<TKontakt*> contacts = coil->Contacts();
  ASSERT_EQ(contacts.size(), 2u);
  EXPECT_EQ(contacts[0]->Text, "xA1") << "contacts show their texts again";
  EXPECT_FALSE(contacts[0]->Framed);
  EXPECT_TRUE(LockedTexts(page).empty());
}

// Everything but the placeholders is deleted.
TEST(ComponentEditSession, ADrawingDeletedDownToThePlaceholdersLeavesAnEmptyBody) {
  const std::unique_ptr<TBauteil> coil = Coil();
  TPageData page;
  const TComponentEditSession session(*coil, page, German, {}, {});
  std::erase_if(page.Elements, [](const TElementPtr& element) { return !element->TextLocked; });
  // After an undo the placeholders are new texts: they are locked again.
  for (const TElementPtr& element : page.Elements)
    element->TextLocked = false;
  // LockPlaceholders finds the two placeholders again by their texts in this language.
  LockPlaceholders(page.Elements, German);
  EXPECT_EQ(LockedTexts(page).size(), 2u);

  // With only placeholders left, the body ends up empty and the placeholders leave the page.
  session.WriteBack(*coil, page, session.Marker(), {});
  EXPECT_TRUE(coil->Body.Children.empty());
  EXPECT_TRUE(page.Elements.empty());
}

TEST(Inscription, FontsGoToTheChosenComponentsAndKeepTheirTexts) {
  TElementList elements;
  for (int i = 0; i < 2; ++i)
    elements.push_back(Coil());
  auto& first = static_cast<TBauteil&>(*elements[0]);
  auto& second = static_cast<TBauteil&>(*elements[1]);
  TInscriptionFonts fonts;
  fonts.Identifier = TTextFont{QStringLiteral("Liberation Serif"), 50};
  fonts.Value.Height = 35;
  fonts.Contact.Style = fsBold;

  // With true, only selected components count. With none selected, nothing changes and the
  // identifier keeps the default font height.
  EXPECT_FALSE(HasInscriptionTargets(elements, true));
  EXPECT_TRUE(ApplyInscription(elements, fonts, true).empty()) << "nothing selected";
  EXPECT_EQ(first.IdentifierText.Font.Height, TBauteil().IdentifierText.Font.Height);

  second.SetSelected(true);
  // Only the selected coil changes. Its fonts change while its identifier and contact texts stay,
  // and InscriptionStart gives back the fonts just applied.
  EXPECT_EQ(ApplyInscription(elements, fonts, true).size(), 1u);
  EXPECT_EQ(second.IdentifierText.Font.Name, "Liberation Serif");
  EXPECT_EQ(second.IdentifierText.Text, "K1");
  EXPECT_NEAR(second.ValueText.TextHeight(), 35, 0.01);
  EXPECT_TRUE(second.Contacts()[1]->Font.Bold());
  EXPECT_EQ(second.Contacts()[1]->Text, "xA2");
  EXPECT_EQ(InscriptionStart(elements), fonts);
  EXPECT_NE(first.IdentifierText.Font.Name, "Liberation Serif");
}
} // namespace
