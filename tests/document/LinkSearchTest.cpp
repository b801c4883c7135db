// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/ElementTestSupport.h"
#include "RelationDocument.h"

#include "LinkSearch.h"

using namespace relation_document;

namespace {
using LinkSearch = ElementTest;

TEST_F(LinkSearch, TargetsAreFoundAcrossPagesAndInsideGroups) {
  TRelationDocument d;
  const TFoundText target = FindLinkTarget(d.Document, QStringLiteral("Motor"), d.LinkToMotor);
  EXPECT_EQ(target.PageIndex, 1);
  EXPECT_EQ(target.Text, d.Motor);
  const TFoundText linking = FindLinkingText(d.Document, QStringLiteral("Motor"), d.Motor);
  EXPECT_EQ(linking.PageIndex, 0);
  EXPECT_EQ(linking.Text, d.LinkToMotor);
  // Names compare exactly.
  EXPECT_FALSE(FindLinkTarget(d.Document, QStringLiteral("motor"), nullptr));
  EXPECT_FALSE(FindLinkTarget(d.Document, QStringLiteral("Nirgends"), d.Dangling));
  // A text that is no target is never found as one, whatever its text.
  EXPECT_FALSE(FindLinkTarget(d.Document, QStringLiteral("Zum Motor"), nullptr));
  // The element at the top level that a click would select: the group holding the target.
  EXPECT_EQ(TopLevelElementHolding(d.Document.Pages[1]->Elements, *d.Motor),
            d.Document.Pages[1]->Elements[1].get());
}

// Two targets of one name: the first in page order wins; a target linking to its own name is
// never its own target.
TEST_F(LinkSearch, TheFirstTargetOtherThanTheSearchingTextWins) {
  TRelationDocument d;
  auto early = Label(QStringLiteral("Motor"), 0, 0);
  early->LinkTarget = true;
  early->InternalLink = QStringLiteral("Motor");
  TText* self = early.get();
  d.Document.Pages[0]->Elements.push_back(std::move(early));
  EXPECT_EQ(FindLinkTarget(d.Document, QStringLiteral("Motor"), d.LinkToMotor).Text, self);
  EXPECT_EQ(FindLinkTarget(d.Document, QStringLiteral("Motor"), self).Text, d.Motor);
  // The hover text of a target names the text linking to it, but never itself.
  EXPECT_EQ(LinkTargetHoverText(d.Document, *d.Motor), QStringLiteral("Zum Motor"));
  EXPECT_EQ(LinkTargetHoverText(d.Document, *self), QStringLiteral("Zum Motor"));
  d.LinkToMotor->InternalLink.clear();
  EXPECT_EQ(LinkTargetHoverText(d.Document, *self), QString());
}

TEST_F(LinkSearch, F8TakesTheFirstSelectedTextWithALink) {
  TRelationDocument d;
  const TPageData& page = *d.Document.Pages[0];
  EXPECT_FALSE(SelectedLink(page));
  d.Dangling->Selected = true;
  d.Manual->Selected = true;
  std::optional<TSelectedLink> link = SelectedLink(page);
  ASSERT_TRUE(link);
  EXPECT_EQ(link->Text, d.Manual);
  EXPECT_TRUE(link->External);
  EXPECT_EQ(link->Target, QStringLiteral("https://example.org/handbuch"));
  // Within one text the external link goes first, then a shown web address, then the
  // internal link.
  d.Manual->Selected = false;
  link = SelectedLink(page);
  ASSERT_TRUE(link);
  EXPECT_FALSE(link->External);
  EXPECT_EQ(link->Target, QStringLiteral("Nirgends"));
  d.Dangling->SetText(QStringLiteral("www.example.org"));
  link = SelectedLink(page);
  ASSERT_TRUE(link);
  EXPECT_TRUE(link->External);
  EXPECT_EQ(link->Target, QStringLiteral("www.example.org"));
}

// The text dialog's target menu: one submenu per page holding targets, its items sorted as
// identifiers are, the edited text left out, variables shown after " | ".
TEST_F(LinkSearch, TheTargetMenuListsTargetsByPage) {
  TRelationDocument d;
  d.Document.PageTabNumbers = true;
  TPageData& control = *d.Document.Pages[0];
  for (const char* name : {"X10", "X9", "<PAGENAME>"}) {
    auto target = Label(QString::fromLatin1(name), 0, 0);
    target->LinkTarget = true;
    target->SetShownText(QStringLiteral("Steuerung"));
    if (QLatin1String(name) != QLatin1String("<PAGENAME>")) target->SetShownText(target->Text);
    control.Elements.push_back(std::move(target));
  }
  const std::vector<TLinkTargetPage> menu = LinkTargetMenu(d.Document, d.Motor);
  ASSERT_EQ(menu.size(), 1u);
  EXPECT_EQ(menu[0].PageIndex, 0);
  EXPECT_EQ(menu[0].Caption, QStringLiteral("1: Steuerung"));
  QStringList captions, names;
  for (const TLinkTargetItem& item : menu[0].Items) {
    captions << item.Caption;
    names << item.Name;
  }
  EXPECT_EQ(captions, (QStringList{"<PAGENAME> | Steuerung", "X9", "X10"}));
  EXPECT_EQ(names, (QStringList{"<PAGENAME>", "X9", "X10"}));
  // The target on page 2 is offered to another text.
  EXPECT_EQ(LinkTargetMenu(d.Document, nullptr).size(), 2u);
}
} // namespace
