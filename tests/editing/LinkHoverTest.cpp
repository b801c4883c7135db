// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/FakeToolPage.h"

#include "Gruppe.h"
#include "LinkHover.h"
#include "Text.h"

#include <optional>

namespace {
// A page that answers the hover text of a target and records the links followed.
class TLinkPage : public TFakeToolPage {
public:
  QString LinkTargetHover(TText& target) override {
    Hovered.push_back(&target);
    return QStringLiteral("Zum Motor");
  }
  void FollowLink(TText& text, TLinkPart part) override { Followed.push_back({&text, part}); }

  std::vector<TText*> Hovered;
  std::vector<std::pair<TText*, TLinkPart>> Followed;
};

class LinkHover : public FakePageTest {
protected:
  // A point of the text that hits the part, searched around its box.
  static std::optional<QPoint> PointOn(const TText& text, TLinkPart part) {
    const QRect area = text.GetScreenRect().adjusted(-40, -40, 40, 40);
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (text.LinkPartAt({x, y}) == part) return QPoint(x, y);
    return std::nullopt;
  }

  TLinkPage Links;
};

// Each link part of a text gets its label: the text linking to a target (the window's
// answer), an internal link's name, an external link's address.
TEST_F(LinkHover, EachLinkPartShowsWhereItLeads) {
  auto owned = std::make_unique<TText>(ElementSettings().TextFont, QStringLiteral("Motor"));
  TText& text = *owned;
  Links.Page().Elements.push_back(std::move(owned));
  text.PlaceAt({200, 200});
  text.LinkTarget = true;
  text.InternalLink = QStringLiteral("Antrieb");
  text.ExternalLink = QStringLiteral("https://example.org");
  Links.ApplyMapping();
  const struct {
    TLinkPart Part;
    QString Label;
  } cases[] = {
      {lpTargetTag, "Zum Motor"},
      {lpLinkTag, "Antrieb"},
      {lpExternalBand, "Externer Link: https://example.org"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Part));
    const std::optional<QPoint> at = PointOn(text, c.Part);
    ASSERT_TRUE(at);
    TLinkHover hover;
    EXPECT_TRUE(hover.Track(Links, &text, *at));
    EXPECT_EQ(hover.Part(), c.Part);
    EXPECT_EQ(hover.Label(), c.Label);
    // A double click there follows that part.
    EXPECT_TRUE(FollowLinkAt(Links, *at));
    ASSERT_FALSE(Links.Followed.empty());
    EXPECT_EQ(Links.Followed.back(), std::make_pair(&text, c.Part));
  }
  EXPECT_EQ(Links.Hovered, std::vector<TText*>{&text});
  EXPECT_EQ(Links.Followed.size(), 3u);

  // A text inside a group links as well: the page hits the group.
  auto group = std::make_unique<TGruppe>();
  auto grouped = std::make_unique<TText>(ElementSettings().TextFont, QStringLiteral("Pumpe"));
  grouped->PlaceAt({200, 800});
  grouped->InternalLink = QStringLiteral("P1");
  TText& inGroup = *grouped;
  group->Children.push_back(std::move(grouped));
  Links.Page().Elements.push_back(std::move(group));
  const std::optional<QPoint> tag = PointOn(inGroup, lpLinkTag);
  ASSERT_TRUE(tag);
  TLinkHover onGroup;
  EXPECT_TRUE(onGroup.Track(Links, Links.HitElement(*tag), *tag));
  EXPECT_EQ(onGroup.Text(), &inGroup);
  EXPECT_EQ(onGroup.Label(), QStringLiteral("P1"));
  EXPECT_TRUE(FollowLinkAt(Links, *tag));
  EXPECT_EQ(Links.Followed.back(), std::make_pair(&inGroup, lpLinkTag));
  Links.Followed.pop_back();

  // Off the link parts nothing is shown and a double click is left to the properties.
  TLinkHover hover;
  EXPECT_FALSE(hover.Track(Links, nullptr, {0, 0}));
  EXPECT_TRUE(hover.Label().isEmpty());
  EXPECT_FALSE(FollowLinkAt(Links, {0, 0}));
  EXPECT_EQ(Links.Followed.size(), 3u);
}
} // namespace
