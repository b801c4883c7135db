// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementTestSupport.h"
#include "InkSupport.h"
#include "TextRecords.h"

#include "Bauteil.h"
#include "ElementListStream.h"
#include "ElementWalk.h"
#include "Kontakt.h"
#include "Polyline.h"

#include <QPainter>
#include <functional>
#include <numbers>

namespace {
using Components = ElementTest;

// Reads one component record as a file of the given version would hold it: the kind byte is put in
// front, the whole buffer must be consumed, and the result is cast to TBauteil on the
// understanding that the record read back is a component. When loaded is given, the read context
// registers each component read into it.
std::unique_ptr<TBauteil> ReadComponent(const QByteArray& record, int version,
                                        std::vector<TElement*>* loaded = nullptr) {
  TFileVersionScope scope(version);
  const QByteArray bytes = Element(ekBauteil, record);
  TStreamReader stream(bytes);
  TElementReadContext context;
  context.LoadedComponents = loaded;
  TElementPtr element = ReadElement(stream, context);
  EXPECT_TRUE(stream.AtEnd()) << "record of version " << version << " not read to its end";
  return std::unique_ptr<TBauteil>(static_cast<TBauteil*>(element.release()));
}

// The written bytes start with the element's kind, so callers that hand them to ReadComponent drop
// that first byte with mid(1).
QByteArray Written(const TElement& element) {
  TStreamWriter out;
  WriteElement(out, element);
  return out.Data();
}

std::unique_ptr<TPolyline> Line(std::vector<TFloatPoint> points) {
  auto line = std::make_unique<TPolyline>();
  line->Points = std::move(points);
  return line;
}

TEST_F(Components, RecordOfEveryVersion) {
  std::vector<int32_t> freshIds;
  // The versions are those where the record's layout changes: PartsListText appears at 50, while
  // AcceptsChildren, ParentID and a stored ID appear at 70.
  for (int version : {40, 50, 60, 62, 70}) {
    SCOPED_TRACE(version);
    ComponentFields f;
    f.Body = {Element(ekPolyline, PolylineRecord(version, {0, 0}, {100, 0}))};
    f.AcceptsChildren = true;
    f.ParentID = 99;
    f.IdentifierText.FormSheet = true;
    std::vector<TElement*> loaded;
    const auto c = ReadComponent(ComponentRecord(version, f), version, &loaded);
    ASSERT_EQ(c->Body.Children.size(), 1u);
    EXPECT_EQ(c->IdentifierText.Text, "R1");
    EXPECT_TRUE(c->IdentifierText.IsIdentifier);
    EXPECT_EQ(c->ValueText.ShownText, "10k");
    EXPECT_TRUE(c->ValueText.IsValue);
    EXPECT_TRUE(c->AskValue);
    EXPECT_EQ(c->LibraryCaption, "Widerstand");
    EXPECT_EQ(c->Identifier, "R");
    EXPECT_EQ(c->Number, 1);
    EXPECT_EQ(c->Reserve, 25);
    EXPECT_EQ(c->PartsListText, version >= 50 ? "Metallschicht" : "");
    EXPECT_EQ(c->AcceptsChildren, version >= 70);
    EXPECT_EQ(c->ParentID, version >= 70 ? 99 : 0);
    // The whole component takes the layer of its identifier.
    EXPECT_TRUE(c->FormSheet);
    EXPECT_TRUE(c->Body.Children[0]->FormSheet);
    EXPECT_TRUE(c->ValueText.FormSheet);
    // A component read is registered for the parent-child rebuild.
    EXPECT_EQ(loaded, std::vector<TElement*>{c.get()});
    if (version >= 70) {
      EXPECT_EQ(c->ID, 4711);
    } else {
      // Versions before 70 store no ID, so the four IDs drawn here are collected and checked for
      // duplicates below.
      freshIds.push_back(c->ID);
      EXPECT_GE(c->ID, 0);
      EXPECT_LT(c->ID, 0x7FFFFFF8);
    }
  }
  // Older files carry no identity: every reading draws a new one.
  std::sort(freshIds.begin(), freshIds.end());
  // After sorting, std::unique returns the end only when no two neighbours are equal, that is,
  // when all four drawn IDs differ.
  EXPECT_EQ(std::unique(freshIds.begin(), freshIds.end()), freshIds.end());
}

TEST_F(Components, WritesTheNewestRecordAndReadsItBack) {
  TBauteil c;
  c.Body.Children.push_back(Line({{0, 0}, {50, 0}, {50, 50}}));
  auto contact = std::make_unique<TKontakt>();
  contact->ContactName = "1";
  c.Body.Children.push_back(std::move(contact));
  c.IdentifierText.SetText("K3");
  c.ValueText.SetText("Relais");
  c.ShowValue = false;
  c.LibraryCaption = QString(300, 'L'); // kept to 250 characters
  c.OriginOffset = {2.5f, -4};
  c.AcceptsChildren = true;
  c.ParentID = 12;
  const QByteArray bytes = Written(c);
  const auto read = ReadComponent(bytes.mid(1), 70);
  // After the round trip only MaxFieldChars of the 300 caption characters remain.
  EXPECT_EQ(read->LibraryCaption.size(), TBauteil::MaxFieldChars);
  EXPECT_EQ(read->ID, c.ID);
  EXPECT_FALSE(read->ShowValue);
  EXPECT_EQ(read->Contacts().size(), 1u);
  // Writing the read component again gives the same bytes, so every field written at version 70 is
  // read back unchanged.
  EXPECT_EQ(Written(*read), bytes);
}

TEST_F(Components, AutomaticNumbersShowInTheIdentifier) {
  TBauteil c;
  c.AutoNumber = true;
  c.Identifier = "R";
  // With AutoNumber set, SetNumber lays out Identifier followed by the number into both the text
  // and its shown form.
  c.SetNumber(12);
  EXPECT_EQ(c.IdentifierText.Text, "R12");
  EXPECT_EQ(c.IdentifierText.ShownText, "R12");
  // Read from a file the identifier is laid out from Identifier and Number again.
  ComponentFields f;
  f.AutoNumber = true;
  f.Identifier = "C";
  f.Number = 7;
  const auto read = ReadComponent(ComponentRecord(70, f), 70);
  EXPECT_EQ(read->IdentifierText.Text, "C7");
}

// Files before version 60 measured the insertion point from the first body child, moved to
// later children further left and higher up, contacts included; it is now measured from
// GetOrigin, where contacts do not count.
TEST_F(Components, OlderInsertionPointsAreKept) {
  for (int version : {40, 50, 60}) {
    SCOPED_TRACE(version);
    ComponentFields f;
    TextFields contact;
    contact.Position = {30, 20};
    contact.Box = {{{30, 20}, {60, 20}, {60, 38}, {30, 38}}};
    f.Body = {
        Element(ekPolyline, PolylineRecord(version, {50, 50}, {90, 50})),
        Element(ekKontakt, TextRecord(version, contact) + RecordBuilder().Sized("A").Bytes())};
    f.OriginOffset = {5.4f, 7.6f};
    const auto c = ReadComponent(ComponentRecord(version, f), version);
    // GetOrigin skips the contact and stays on the polyline's first point in every version.
    EXPECT_EQ(c->GetOrigin(), (TFloatPoint{50, 50}));
    if (version < 60) {
      // Worked for versions below 60: the first child's origin (50, 50) gives way to the contact's
      // (30, 20), which lies further left and higher up; adding the offset (5.4, 7.6) gives (35.4,
      // 27.6), kept as (35, 28).
      EXPECT_EQ(c->InsertionPoint(), (TFloatPoint{35, 28}));
    } else {
      // From version 60 the stored offset is taken as it stands.
      EXPECT_EQ(c->OriginOffset, (TFloatPoint{5.4f, 7.6f}));
    }
  }
}

// The insertion point goes through every transform with the drawing, even when the body's
// origin moves to another child.
TEST_F(Components, InsertionPointFollowsEveryTransform) {
  struct TCase {
    const char* What;
    std::function<void(TElement&)> Transform;
    TFloatPoint Insertion;
    TFloatPoint Origin;
  };
  const TCase cases[] = {
      {"moved",
       [](TElement& e) {
         e.MoveBy({5, -5});
       },
       {55, 45},
       {25, 25}},
      {"scaled",
       [](TElement& e) {
         e.ScaleAbout({0, 0}, 2, 3);
       },
       {100, 150},
       {40, 90}},
      {"skewed",
       [](TElement& e) {
         e.SkewAbout({0, 0}, 0.5, 0);
       },
       {75, 50},
       {35, 30}},
      {"turned",
       [](TElement& e) {
         // A quarter turn maps (x, y) to (-y, x): the insertion point (50, 50) goes to (-50, 50)
         // and the origin (20, 30) to (-30, 20).
         e.RotateAbout({0, 0}, std::numbers::pi / 2);
       },
       {-50, 50},
       {-30, 20}},
      {"mirrored left to right",
       [](TElement& e) {
         // Mirrored about x = 10, the insertion point goes from 50 to -30, while the origin
         // becomes (-40, 10), the mirrored top end of the second line.
         e.MirrorHorizontal({10, 0});
       },
       {-30, 50},
       {-40, 10}},
      {"mirrored top to bottom",
       [](TElement& e) {
         e.MirrorVertical({0, 0});
       },
       {50, -50},
       {20, -30}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TBauteil component;
    component.Body.Children.push_back(Line({{20, 30}, {100, 30}}));
    component.Body.Children.push_back(Line({{60, 10}, {60, 90}}));
    component.OriginOffset = {30, 20};
    // The body's origin is (20, 30), the first line's start, and the offset (30, 20) puts the
    // insertion point at (50, 50); each case maps both points by the same transform.
    ASSERT_EQ(component.InsertionPoint(), (TFloatPoint{50, 50}));
    c.Transform(component);
    EXPECT_NEAR(component.InsertionPoint().X, c.Insertion.X, 1e-3);
    EXPECT_NEAR(component.InsertionPoint().Y, c.Insertion.Y, 1e-3);
    EXPECT_NEAR(component.GetOrigin().X, c.Origin.X, 1e-3);
    EXPECT_NEAR(component.GetOrigin().Y, c.Origin.Y, 1e-3);
  }
}

TEST_F(Components, HiddenTextsAreHitButNotShown) {
  TBauteil c;
  c.Body.Children.push_back(Line({{0, 0}, {100, 0}}));
  c.ValueText.SetText("4k7");
  c.ValueText.MoveBy({0, 100});
  c.ShowValue = false;
  // The value text's centre, mapped to device pixels, is where the hidden text lies after its move
  // 100 units down.
  const QPoint onValue = View().ToDevice(MidPoint(c.ValueText.Box.C[0], c.ValueText.Box.C[2]));
  EXPECT_TRUE(c.HitTest(onValue.x(), onValue.y()));
  // Hidden, the value still answers HitTest but is left out of the drawn region and of the bounds,
  // which then cover only the body line.
  EXPECT_FALSE(c.GetRegion(false).Contains(onValue));
  EXPECT_EQ(c.GetBounds(), (TFloatRect{0, 0, 100, 0}));
  c.ShowValue = true;
  EXPECT_TRUE(c.GetRegion(false).Contains(onValue));
  EXPECT_EQ(c.GetBounds().Bottom, c.ValueText.Box.C[2].Y);
  // An empty identifier widens nothing even where it is shown.
  c.IdentifierText.MoveBy({-500, -500});
  EXPECT_EQ(c.GetBounds().Left, 0);
}

TEST_F(Components, ConnectionPointsAreTheEndsOfTheBodysLines) {
  TBauteil c;
  c.Body.Children.push_back(Line({{0, 0}, {100, 0}, {100, 100}}));
  auto group = std::make_unique<TGruppe>();
  group->Children.push_back(Line({{300, 0}, {400, 0}}));
  c.Body.Children.push_back(std::move(group));
  std::vector<TFloatPoint*> points;
  c.AddSnapPoints(points);
  std::vector<TFloatPoint> values;
  for (const TFloatPoint* p : points)
    values.push_back(*p);
  // Only the ends of each polyline count, not the corner (100, 0), and lines inside a group in the
  // body are included, in order.
  EXPECT_EQ(values, (std::vector<TFloatPoint>{{0, 0}, {100, 100}, {300, 0}, {400, 0}}));
  TFloatPoint middle{101, 2};
  // (101, 2) lies next to the corner, which is no connection point, so nothing snaps; (98, 97) is
  // moved onto the end (100, 100).
  EXPECT_FALSE(c.SnapToPoint(middle));
  TFloatPoint end{98, 97};
  EXPECT_TRUE(c.SnapToPoint(end));
  EXPECT_EQ(end, (TFloatPoint{100, 100}));
  // SnapToPoint is expected to leave the view's ComponentSnap flag unset.
  EXPECT_FALSE(View().ComponentSnap);
}

TEST_F(Components, RelationsSurviveDestructionInEitherOrder) {
  auto parent = std::make_unique<TBauteil>();
  auto child = std::make_unique<TBauteil>();
  auto group = std::make_unique<TGruppe>();
  group->Children.push_back(std::make_unique<TKontakt>());
  child->Body.Children.push_back(std::move(group));
  // SetParent copies the parent's ID and makes the parent the owner of both texts and of the
  // contacts, including those nested in a group.
  child->SetParent(parent.get());
  parent->Children.push_back(child.get());
  EXPECT_EQ(child->ParentID, parent->ID);
  EXPECT_EQ(child->IdentifierText.OwnerParent, parent.get());
  EXPECT_EQ(child->ValueText.OwnerParent, parent.get());
  EXPECT_EQ(child->Contacts().front()->OwnerParent, parent.get());

  // Destroying the parent first clears the child's pointer and its contacts' owner.
  parent.reset();
  EXPECT_EQ(child->Parent, nullptr);
  EXPECT_EQ(child->Contacts().front()->OwnerParent, nullptr);
  EXPECT_NE(child->ParentID, 0); // kept, so that a parent read later finds its child

  auto secondParent = std::make_unique<TBauteil>();
  child->SetParent(secondParent.get());
  secondParent->Children.push_back(child.get());
  // Destroying the child first takes it out of the parent's Children, so the parent's list ends up
  // empty.
  child.reset();
  EXPECT_TRUE(secondParent->Children.empty());
}

TEST_F(Components, ComponentRecordsCutShortEndTheRead) {
  ComponentFields f;
  f.Body = {Element(ekPolyline, PolylineRecord(70, {0, 0}, {100, 0}))};
  const QByteArray whole = Element(ekBauteil, ComponentRecord(70, f));
  std::vector<TElement*> loaded;
  TElementReadContext context;
  context.LoadedComponents = &loaded;
  // Every cut, from one byte up to one short of the whole record, must throw TReadError rather
  // than return a partial component.
  for (qsizetype n = 1; n < whole.size(); ++n) {
    const QByteArray cut = whole.left(n);
    TStreamReader stream(cut);
    EXPECT_THROW(ReadElement(stream, context), TReadError) << "cut at " << n;
  }
  EXPECT_TRUE(loaded.empty()); // nothing half read is registered
}

TEST_F(Components, ViewExtrasMarkConnectionsAndRelations) {
  TBauteil parent;
  parent.Body.Children.push_back(Line({{20, 20}, {80, 20}}));
  parent.AcceptsChildren = true;
  // Each call draws the component afresh on a white 100 × 60 image, so the settings changed in
  // between decide what appears.
  auto draw = [&] {
    QImage image = WhiteImage(100, 60);
    QPainter painter(&image);
    parent.Draw(painter);
    return image;
  };
  // With no view extras, the point 10 below the line's left end stays white.
  EXPECT_EQ(draw().pixel(20, 30), qRgb(255, 255, 255));
  ElementSettings().ShowConnectionPoints = true;
  QImage crosses = draw();
  EXPECT_EQ(crosses.pixel(20, 30), qRgb(255, 0, 0)); // the cross's arm below the end
  EXPECT_EQ(crosses.pixel(80, 10), qRgb(255, 0, 0));
  EXPECT_EQ(crosses.pixel(50, 30), qRgb(255, 255, 255));

  ElementSettings().ShowConnectionPoints = false;
  ElementSettings().ShowParentChild = true;
  QImage tinted = draw();
  // The tint lies over the bounds grown by 5 pixels and leaves dark lines dark.
  EXPECT_EQ(tinted.pixel(50, 17), qRgb(0xE2, 0xE2, 0xFF));
  EXPECT_EQ(tinted.pixel(50, 20), qRgb(0, 0, 0));
  // The line spans y = 20 only, so the bounds grown by 5 reach y = 15 to 25: y = 17 is tinted and
  // y = 30 stays white.
  EXPECT_EQ(tinted.pixel(50, 30), qRgb(255, 255, 255));
  parent.Highlighted = true;
  // A highlighted component gets a deeper tint at the same spot.
  EXPECT_EQ(draw().pixel(50, 17), qRgb(0xB4, 0xBE, 0xFF));
  View().OutputMode = true;
  // In output mode the tint is not drawn at all.
  EXPECT_EQ(draw().pixel(50, 17), qRgb(255, 255, 255));
}
} // namespace
