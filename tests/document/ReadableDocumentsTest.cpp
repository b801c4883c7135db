// SPDX-License-Identifier: GPL-3.0-or-later
// Documents the format allows open, leaving out only what cannot be shown.
#include "../elements/ElementTestSupport.h"
#include "DocumentBuilder.h"

#include "DocumentFile.h"
#include "DocumentFileIO.h"
#include "DocumentStream.h"
#include "ElementWalk.h"
#include "Gruppe.h"
#include "Polyline.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

namespace {
using ReadableDocuments = ElementTest;

// Wraps the points in a complete polyline record headed by its kind byte, so a case can change one
// coordinate and leave every other field of the record as it was.
QByteArray Polyline(std::initializer_list<TFloatPoint> points) {
  return QByteArray(1, char(ekPolyline)) +
         RecordBuilder().Common().Points(points).I32(0).U8(0).U8(0).U8(0).I32(1).Bytes();
}

// The count field stores count - 1: Group(2, bad + good) writes 1 and Group(1, line) writes 0, and
// the children's records follow with no length in front of them.
QByteArray Group(int count, const QByteArray& children) {
  return RecordBuilder().U8(ekGruppe).I32(count - 1).Raw(children).Bytes();
}

// One page named "P" whose element count must equal the number of top-level records passed in; a
// non-empty description lets a test see that reading goes on correctly after those records.
QByteArray OnePage(int count, const QByteArray& elements, const char* description = "") {
  return DocumentBuilder(70)
      .Variables({"A|1"})
      .Switches(false, true)
      .I32(0)
      .I32(0)
      .Page("P", 5, count, elements, description)
      .Bytes();
}

TEST_F(ReadableDocuments, AnElementBeyondAnyDrawingIsLeftOutAndCounted) {
  const float beyond[] = {1.7e7f,
                          3e38f,
                          -3e38f,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  const QByteArray good = Polyline({{0, 0}, {10, 10}});
  // Four top-level records, one of them a group of two: dropping both bad copies leaves three
  // elements, the group at index 1 with its one good child, and ElementsLeftOut at 2.
  for (float value : beyond) {
    const QByteArray bad = Polyline({{0, 0}, {value, 10}});
    // The group keeps its good child and loses only the bad one.
    const QByteArray elements = good + bad + Group(2, bad + good) + good;
    TDocument document;
    ASSERT_EQ(ReadDocumentBytes(OnePage(4, elements, "Rest"), document), TReadOutcome::Accepted)
        << value;
    ASSERT_EQ(document.Pages.size(), 1u);
    const TPageData& page = *document.Pages[0];
    ASSERT_EQ(page.Elements.size(), 3u) << value;
    EXPECT_EQ(page.Elements[1]->Kind, ekGruppe);
    EXPECT_EQ(static_cast<const TGruppe&>(*page.Elements[1]).Children.size(), 1u);
    EXPECT_EQ(document.ReadNotes.ElementsLeftOut, 2) << value;
    EXPECT_EQ(page.Description, QStringLiteral("Rest")) << "what follows is read as ever";
    // The second argument picks the language: 1 gives the English sentence and 0 the German one
    // below, which uses the singular wording for a count of one.
    EXPECT_EQ(ReadNotesText(document.ReadNotes, 1),
              QStringLiteral("2 elements lie beyond any drawing and were left out."));
  }
  TReadNotes one;
  one.ElementsLeftOut = 1;
  EXPECT_EQ(ReadNotesText(one, 0),
            QStringLiteral("1 Element liegt außerhalb jeder Zeichnung und wurde ausgelassen."));
}

TEST_F(ReadableDocuments, LengthsAndCountsOfZeroOrLessMeanNone) {
  const QByteArray line = Polyline({{0, 0}, {10, 10}});
  struct TCase {
    const char* What;
    QByteArray Bytes;
    size_t Pages;
  };
  // Each case puts a negative length or count into one field. The first swaps the final four bytes
  // of a one-page document for -5 and appends a second document's page without its header, so two
  // pages are expected.
  const TCase cases[] = {
      {"description length -5",
       DocumentBuilder(70)
               .Variables({})
               .Switches(false, true)
               .I32(0)
               .I32(1)
               .Page("P", 5, 1, line)
               .Bytes()
               .chopped(4) +
           RecordBuilder().I32(-5).Bytes() +
           DocumentBuilder(70).Page("Q", 5, 1, line).Bytes().mid(HeaderSize),
       2},
      {"user variable count -1",
       DocumentBuilder(70)
           .I32(-1)
           .Switches(false, true)
           .I32(0)
           .I32(0)
           .Page("P", 5, 1, line)
           .Bytes(),
       1},
      {"user variable length -3",
       DocumentBuilder(70)
           .I32(1)
           .Raw(RecordBuilder().I32(-3).U8(0).Bytes())
           .Switches(false, true)
           .I32(0)
           .I32(0)
           .Page("P", 5, 1, line)
           .Bytes(),
       1},
      {"page count -5",
       DocumentBuilder(70).Variables({}).Switches(false, true).I32(0).I32(-6).Bytes(), 0},
  };
  for (const TCase& c : cases) {
    TDocument document;
    ASSERT_EQ(ReadDocumentBytes(c.Bytes, document), TReadOutcome::Accepted) << c.What;
    ASSERT_EQ(document.Pages.size(), c.Pages) << c.What;
    for (const auto& page : document.Pages) {
      EXPECT_EQ(page->Elements.size(), 1u) << c.What;
      EXPECT_TRUE(page->Description.isEmpty()) << c.What;
    }
    // A broken user variable may leave no row or one row with an empty name; either passes.
    EXPECT_TRUE(document.UserVariables.Rows.empty() ||
                document.UserVariables.Rows[0].Name.isEmpty())
        << c.What;
  }
  // A file that holds no page opens as a document with its one new page.
  QTemporaryDir dir;
  const QString path = dir.filePath("leer.vlt7");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(cases[3].Bytes);
  file.close();
  TDocument document;
  EXPECT_FALSE(LoadDocumentFile(path, document, {}, 0));
  ASSERT_EQ(document.Pages.size(), 1u);
  EXPECT_EQ(document.Pages[0]->Name, QStringLiteral("Blatt 1"));
}

// Nested(depth) yields depth groups around one line: depth - 1 bare group headers, each with a
// stored count of 0 so the next record is its only child, then Group(1, line). Nested(3) gives
// three groups and one polyline.
QByteArray Nested(int depth) {
  QByteArray bytes;
  for (int i = 1; i < depth; ++i)
    bytes += RecordBuilder().U8(ekGruppe).I32(0).Bytes(); // a group holding the next one
  return bytes + Group(1, Polyline({{5, 5}, {20, 20}}));
}

TEST_F(ReadableDocuments, GroupsNestTenThousandDeep) {
  // MaxNestingDepth - 1 groups plus the line make MaxNestingDepth elements for the walk below to
  // count.
  const QByteArray bytes = OnePage(1, Nested(MaxNestingDepth - 1));
  {
    TDocument document;
    ASSERT_EQ(ReadDocumentBytes(bytes, document), TReadOutcome::Accepted);
    TElementList& elements = document.Pages[0]->Elements;
    int count = 0;
    ForEachElement(elements, TWalkDepth::GroupsAndBodies, [&](TElement&) { ++count; });
    EXPECT_EQ(count, MaxNestingDepth);
    EXPECT_EQ(elements[0]->GetBounds(), (TFloatRect{5, 5, 20, 20}));
    // Drawn, written and freed like any other group.
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      elements[0]->Draw(painter);
    }
    // (10, 10) lies on the line from (5, 5) to (20, 20), so black there shows the innermost child
    // was drawn through every level.
    EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 0));
    const QByteArray written = WriteDocumentBytes(document, TFileVariant::Document);
    EXPECT_EQ(written.size(), bytes.size()) << "only the bytes no reader reads differ";
    TDocument again;
    ASSERT_EQ(ReadDocumentBytes(written, again), TReadOutcome::Accepted);
    // The second write must equal the first byte for byte: after one round trip the output is
    // stable.
    EXPECT_EQ(WriteDocumentBytes(again, TFileVariant::Document), written);
  }
  TDocument deeper;
  try {
    // One group past the limit is no outcome but a thrown TReadError whose message mentions
    // nesting.
    ReadDocumentBytes(OnePage(1, Nested(MaxNestingDepth + 1)), deeper);
    ADD_FAILURE() << "no error";
  } catch (const TReadError& e) {
    EXPECT_TRUE(e.Message().contains(QLatin1String("nested"))) << e.what();
  }
}
} // namespace
