// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementTestSupport.h"
#include "InkSupport.h"

#include "Kontakt.h"
#include "Text.h"
#include "TextOutlines.h"

#include <QPainter>
#include <numbers>

namespace {
using TextDrawing = ElementTest;

void DrawInto(QImage& image, const TElement& element) {
  QPainter painter(&image);
  element.Draw(painter);
}

QRect DeviceBox(const TText& text) {
  QPolygon polygon;
  for (const TFloatPoint& p : text.Box.C)
    polygon << View().ToDevice(p);
  return polygon.boundingRect();
}

// The glyphs must fill the box: their ink stays inside it and reaches across most of it, in
// the reading direction and across it, whichever way the text is turned.
TEST_F(TextDrawing, GlyphsLandInsideTheirBoxTurnedOrNot) {
  View().ZoomX = View().ZoomY = 2;
  struct TCase {
    const char* What;
    double Radians;
    bool Smooth;
  };
  const TCase cases[] = {
      {"plain, smooth", 0, true},
      {"plain, on whole pixels", 0, false},
      {"turned 90 degrees, smooth", std::numbers::pi / 2, true},
      {"turned 90 degrees, on whole pixels", std::numbers::pi / 2, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    ElementSettings().TextAntiAliasing = c.Smooth;
    TText text(TTextFont{"Arial", 40}, "Hxjg");
    text.MoveBy({100, 100});
    text.RotateAbout({100, 100}, c.Radians);
    QImage image = WhiteImage(400, 400);
    DrawInto(image, text);
    const QRect box = DeviceBox(text);
    const QRect ink = InkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(ink)) << "ink outside the box";
    const bool turned = c.Radians != 0;
    const int along = turned ? ink.height() : ink.width();
    const int across = turned ? ink.width() : ink.height();
    const int length = turned ? box.height() : box.width();
    const int height = turned ? box.width() : box.height();
    EXPECT_GT(along, length * 0.9) << "the text does not run the box's length";
    // "H" reaches the cap height and "j", "g" the descent: together nearly the whole cell.
    EXPECT_GT(across, height * 0.8) << "the glyphs do not fill the box's height";
    // Ink reaches the bottom of the box, where descenders end, and not the top.
    if (!turned) {
      EXPECT_GE(ink.bottom(), box.bottom() - 3);
    } else {
      // Turned clockwise the text's bottom faces left.
      EXPECT_LE(ink.left(), box.left() + 3);
    }
  }
}

// The contours of all glyphs share one point array: each must come out whole and in order,
// as many as the glyphs have, with the contours of fewer than three points left out.
TEST_F(TextDrawing, OutlinesHoldEveryGlyphContourInOrder) {
  struct TCase {
    const char* Text;
    size_t Contours;
  };
  const TCase cases[] = {{"H", 1}, {"O", 2}, {"B", 3}, {" ", 0}, {"HOB", 6}, {"O O", 4}};
  const TTextFont font{"Arial", 40};
  const TTextBox box = TText(font, "H").Box;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    const TTextOutlines outlines =
        TTextOutlines::Build(QString::fromLatin1(c.Text), font, box, 100, 40, 0);
    ASSERT_EQ(outlines.ContourCount(), c.Contours);
    size_t points = 0;
    double lastLeft = -1e9;
    for (size_t i = 0; i < outlines.ContourCount(); ++i) {
      const std::span<const QPointF> contour = outlines.Contour(i);
      EXPECT_GE(contour.size(), 3u);
      points += contour.size();
      // Glyphs follow each other left to right; a glyph's own contours may start anywhere in it.
      double left = contour.front().x();
      for (QPointF p : contour)
        left = std::min(left, p.x());
      EXPECT_GT(left, lastLeft - 40);
      lastLeft = std::max(lastLeft, left);
    }
    EXPECT_EQ(points, outlines.Points.size());
  }
}

TEST_F(TextDrawing, SmoothOnScreenOnlyAndInTheFontColour) {
  TText text(TTextFont{"Arial", 40, 0, 0x0000FF}, "Velto");
  text.MoveBy({10, 10});
  QImage screen = WhiteImage(200, 80);
  DrawInto(screen, text);
  EXPECT_GT(BlendCount(screen, qRgb(255, 0, 0)), 20);
  EXPECT_GT(InkCount(screen, screen.rect()), 200);

  View().OutputMode = true;
  QImage output = WhiteImage(200, 80);
  DrawInto(output, text);
  EXPECT_EQ(BlendCount(output, qRgb(255, 0, 0)), 0);
  EXPECT_GT(InkCount(output, output.rect()), 200);

  text.Selected = true;
  QImage selected = WhiteImage(200, 80);
  DrawInto(selected, text);
  EXPECT_EQ(BlendCount(selected, ToQColor(SelectionColors().Outline).rgb()), 0);
}

TEST_F(TextDrawing, EmptyLabelsShowAsADottedBoxOnScreenOnly) {
  TText empty(TTextFont{"Arial", 40}, "  ");
  empty.MoveBy({10, 10});
  QImage screen = WhiteImage(100, 80);
  DrawInto(screen, empty);
  const QRect box = DeviceBox(empty);
  EXPECT_EQ(InkBounds(screen), box);
  EXPECT_LT(InkCount(screen, box), 2 * (box.width() + box.height()));

  View().OutputMode = true;
  QImage output = WhiteImage(100, 80);
  DrawInto(output, empty);
  EXPECT_TRUE(InkBounds(output).isEmpty());

  View().OutputMode = false;
  TText identifier(TTextFont{"Arial", 40}, "");
  identifier.IsIdentifier = true;
  QImage none = WhiteImage(100, 80);
  DrawInto(none, identifier);
  EXPECT_TRUE(InkBounds(none).isEmpty());
}

TEST_F(TextDrawing, LinksAreMarked) {
  View().ZoomX = View().ZoomY = 2;
  TText web(TTextFont{"Arial", 40}, "www.velto.de");
  web.MoveBy({20, 20});
  TText plain(TTextFont{"Arial", 40}, "wwwxvelto.de");
  plain.MoveBy({20, 20});
  QImage underlined = WhiteImage(600, 200), bare = WhiteImage(600, 200);
  DrawInto(underlined, web);
  DrawInto(bare, plain);
  // The underline runs along the bottom edge, below the letters.
  const QRect bottom(DeviceBox(web).left(), DeviceBox(web).bottom() - 1, DeviceBox(web).width(), 3);
  EXPECT_GT(InkCount(underlined, bottom), DeviceBox(web).width());
  EXPECT_EQ(InkCount(bare, bottom), 0);

  TText target(TTextFont{"Arial", 40}, "Ziel");
  target.MoveBy({100, 20});
  target.LinkTarget = true;
  target.InternalLink = "Weiter";
  QImage tagged = WhiteImage(600, 200);
  DrawInto(tagged, target);
  const QRect box = DeviceBox(target);
  // Tags reach half the box height (20 units, 40 pixels) beyond both sides.
  const QRect ink = InkBounds(tagged);
  EXPECT_NEAR(ink.left(), box.left() - 40, 2);
  EXPECT_NEAR(ink.right(), box.right() + 40, 2);

  QImage hover = WhiteImage(600, 200);
  {
    QPainter painter(&hover);
    target.DrawLinkHover(painter, lpLinkTag);
  }
  EXPECT_TRUE(IsInk(hover, box.right() + 20, box.center().y()));
  EXPECT_FALSE(IsInk(hover, box.center().x(), box.center().y()));
}

TEST_F(TextDrawing, FramedContactsAndDraggedSmallTexts) {
  TKontakt contact;
  contact.MoveBy({10, 10});
  contact.Framed = true;
  QImage image = WhiteImage(120, 60);
  DrawInto(image, contact);
  const QRect box = DeviceBox(contact);
  for (QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
    EXPECT_TRUE(IsInk(image, corner.x(), corner.y()));

  // Dragged with the inverting pen, a text too small to read is only outlined.
  View().ZoomX = View().ZoomY = 0.1;
  TText tiny(TTextFont{"Arial", 40}, "Hallo");
  tiny.MoveBy({100, 100});
  QImage dragged(60, 60, QImage::Format_RGB32);
  dragged.fill(Qt::white);
  {
    QPainter painter(&dragged);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    tiny.Draw(painter);
  }
  const QRect small = DeviceBox(tiny);
  EXPECT_EQ(InkBounds(dragged), small);
}
} // namespace
