// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementTestSupport.h"
#include "TextRecords.h"

#include "ElementListStream.h"
#include "Gruppe.h"
#include "Kontakt.h"
#include "Polyline.h"

namespace {
using Groups = ElementTest;

// Wraps the record as a group element, reads it as a file of the given version would hold it, and
// expects the stream to be used up. A byte the reader leaves behind therefore fails the test.
std::unique_ptr<TGruppe> ReadGroup(const QByteArray& record, int version) {
  TFileVersionScope scope(version);
  const QByteArray bytes = Element(ekGruppe, record);
  TStreamReader stream(bytes);
  TElementPtr element = ReadElement(stream, {});
  EXPECT_TRUE(stream.AtEnd());
  // ReadElement returns the base pointer. The record's kind is ekGruppe, so the downcast holds.
  return std::unique_ptr<TGruppe>(static_cast<TGruppe*>(element.release()));
}

std::unique_ptr<TPolyline> Line(TFloatPoint a, TFloatPoint b) {
  auto line = std::make_unique<TPolyline>();
  line->Points = {a, b};
  return line;
}

TEST_F(Groups, RecordsNestAndLegacyLinesBecomePolylines) {
  for (int version : {40, 50, 60, 70}) {
    SCOPED_TRACE(version);
    const QByteArray legacyLine =
        Element(ekLinie, RecordBuilder().Common().F32(0).F32(0).F32(10).F32(5).Bytes());
    TextFields label;
    label.FormSheet = true;
    const QByteArray inner = GroupRecord({legacyLine, Element(ekText, TextRecord(version, label))});
    const QByteArray wire = Element(ekPolyline, PolylineRecord(version, {1, 2}, {3, 4}));
    const QByteArray outer =
        GroupRecord({wire, Element(ekGruppe, GroupRecord({})), Element(ekGruppe, inner)});
    // The text is the last child of inner, so the converted line takes its form-sheet flag. Inner
    // is the last child of the outer group, so the wire and the outer group are marked too.
    const auto group = ReadGroup(outer, version);
    ASSERT_EQ(group->Children.size(), 3u);
    EXPECT_TRUE(static_cast<const TGruppe&>(*group->Children[1]).Children.empty());
    const auto& nested = static_cast<const TGruppe&>(*group->Children[2]);
    ASSERT_EQ(nested.Children.size(), 2u);
    EXPECT_EQ(nested.Children[0]->Kind, ekPolyline);
    EXPECT_EQ(nested.Children[1]->Kind, ekText);
    // Every child, at any depth, takes the layer of its group's last child.
    EXPECT_TRUE(nested.Children[0]->FormSheet);
    EXPECT_TRUE(group->FormSheet);
    EXPECT_TRUE(group->Children[0]->FormSheet);
    // With the unmarked wire last, even the text inside the nested group loses its flag.
    const auto last = ReadGroup(GroupRecord({Element(ekGruppe, inner), wire}), version);
    EXPECT_FALSE(static_cast<const TGruppe&>(*last->Children[0]).Children[1]->FormSheet);
  }
  const auto empty = ReadGroup(GroupRecord({}), 70);
  EXPECT_TRUE(empty->Children.empty());
  // An empty group reads with no children and with default bounds.
  EXPECT_EQ(empty->GetBounds(), (TFloatRect{}));
}

TEST_F(Groups, WritesWhatItReads) {
  TGruppe group;
  group.Children.push_back(Line({0, 0}, {100, 50}));
  auto inner = std::make_unique<TGruppe>();
  inner->Children.push_back(std::make_unique<TText>(TTextFont{}, "Innen"));
  inner->Children.push_back(std::make_unique<TKontakt>());
  group.Children.push_back(std::move(inner));
  TStreamWriter out;
  WriteElement(out, group);
  // mid(1) drops the first byte of the written element, because ReadGroup's Element call puts it
  // back. The bytes of the second write must then match the first.
  const auto read = ReadGroup(out.Data().mid(1), 70);
  TStreamWriter again;
  WriteElement(again, *read);
  EXPECT_EQ(again.Data(), out.Data());
}

// The lines here run from each start to (200, 200). 50.4 and 50 count as one column, so the higher
// of the two wins. Contacts are passed over, and a group with no other child has origin (0, 0).
TEST_F(Groups, OriginIsTheUpmostOfTheLeftmostChildren) {
  struct TCase {
    const char* What;
    std::vector<TFloatPoint> Starts;
    int Contact; // index of a child that is a contact, or -1
    TFloatPoint Origin;
  };
  const TCase cases[] = {
      {"first child", {{50, 50}}, -1, {50, 50}},
      {"further left and higher", {{50, 50}, {40, 30}}, -1, {40, 30}},
      {"further left but lower", {{50, 50}, {40, 60}}, -1, {50, 50}},
      {"higher but to the right", {{50, 50}, {60, 10}}, -1, {50, 50}},
      {"same column, higher", {{50, 50}, {50.4f, 10}}, -1, {50.4f, 10}},
      {"a contact does not count", {{50, 50}, {10, 10}}, 1, {50, 50}},
      {"only contacts", {{10, 10}}, 0, {0, 0}},
      {"nothing", {}, -1, {0, 0}},
  };
  for (const TCase& c : cases) {
    TGruppe group;
    for (size_t i = 0; i < c.Starts.size(); ++i) {
      if (int(i) == c.Contact) {
        auto contact = std::make_unique<TKontakt>();
        contact->MoveBy(c.Starts[i]);
        group.Children.push_back(std::move(contact));
      } else {
        group.Children.push_back(Line(c.Starts[i], {200, 200}));
      }
    }
    EXPECT_EQ(group.GetOrigin(), c.Origin) << c.What;
  }
}

TEST_F(Groups, OperationsReachEveryChild) {
  TGruppe group;
  group.Children.push_back(Line({0, 0}, {100, 0}));
  auto inner = std::make_unique<TGruppe>();
  inner->Children.push_back(Line({0, 200}, {100, 300}));
  group.Children.push_back(std::move(inner));
  auto& nestedLine =
      static_cast<TPolyline&>(*static_cast<TGruppe&>(*group.Children[1]).Children.front());

  // The bounds span both lines: x from 0 to 100, y from 0 to 300.
  EXPECT_EQ(group.GetBounds(), (TFloatRect{0, 0, 100, 300}));
  EXPECT_TRUE(group.HitTest(50, 250));
  // At zoom 1 device coordinates equal units. (50, 100) lies between the two lines and touches
  // neither.
  EXPECT_FALSE(group.HitTest(50, 100));
  EXPECT_TRUE(group.GetAnchorRegion().IsEmpty());
  group.SetSelected(true);
  EXPECT_TRUE(nestedLine.Selected);
  group.SetFormSheet(true);
  EXPECT_TRUE(nestedLine.FormSheet);
  group.SetColor(clRed);
  EXPECT_EQ(nestedLine.PenColor, clRed);
  group.MoveBy({10, 10});
  group.MirrorVertical({0, 0});
  // Moving by (10, 10) takes the end (100, 300) to (110, 310), and mirroring about y = 0 takes it
  // to (110, -310).
  EXPECT_EQ(nestedLine.Points[1], (TFloatPoint{110, -310}));
  TFloatPoint near{108, -308};
  // (108, -308) is 2 units off on each axis, which is within the nearness of 10 at zoom 1, so it
  // is pulled onto the nested endpoint.
  EXPECT_TRUE(group.SnapToPoint(near));
  EXPECT_EQ(near, (TFloatPoint{110, -310}));
  std::vector<TFloatPoint*> points;
  group.AddSnapPoints(points);
  // The two lines of two points each give four snap points.
  EXPECT_EQ(points.size(), 4u);
}

// Every nesting level costs the reader stack; data nested deeper than any drawing needs is
// refused with an error instead of running the stack out.
TEST_F(Groups, DeepNestingEndsTheReadWithAnError) {
  // Counts are stored as size minus one, as RingBytes also writes them: 0 means one child and -1
  // means none. Each level opens a group holding one group, and the final -1 closes the innermost.
  auto nested = [](int depth) {
    QByteArray bytes;
    // Each level takes five bytes, and the closing count takes four more.
    bytes.reserve(depth * 5 + 4);
    for (int i = 0; i < depth; ++i)
      bytes += RecordBuilder().I32(0).U8(ekGruppe).Bytes(); // one child: a group
    bytes += RecordBuilder().I32(-1).Bytes();
    return bytes;
  };
  // 100 levels must read to the end. 100000 levels must throw a TReadError whose message mentions
  // nesting.
  const QByteArray sane = nested(100), absurd = nested(100000);
  {
    TStreamReader stream(sane);
    TElementList list;
    ReadElementList(stream, list, {});
    EXPECT_TRUE(stream.AtEnd());
  }
  TStreamReader stream(absurd);
  TElementList list;
  try {
    ReadElementList(stream, list, {});
    ADD_FAILURE() << "no error";
  } catch (const TReadError& e) {
    EXPECT_TRUE(e.Message().contains("nested")) << e.what();
  }
  // After the error, nothing that was half read is left in the list.
  EXPECT_TRUE(list.empty());
}
} // namespace
