// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/ElementTestSupport.h"
#include "../elements/TextRecords.h"
#include "DocumentBuilder.h"

#include "Bauteil.h"
#include "ComponentLinks.h"
#include "ComponentRegister.h"
#include "DocumentFile.h"
#include "ElementListStream.h"
#include "ElementWalk.h"

namespace {
using ComponentLinks = ElementTest;

QByteArray ComponentElement(int32_t id, int32_t parentId, bool acceptsChildren,
                            const char* identifier) {
  ComponentFields f;
  f.ID = id;
  f.ParentID = parentId;
  f.AcceptsChildren = acceptsChildren;
  f.IdentifierText.Text = identifier;
  f.IdentifierText.ShownText = identifier;
  f.Body = {Element(ekPolyline, PolylineRecord(70, {0, 0}, {100, 0}))};
  return Element(ekBauteil, ComponentRecord(70, f));
}

TBauteil* Find(const TDocument& document, const QString& identifier) {
  for (TBauteil* c : DocumentComponents(document))
    if (c->IdentifierText.Text == identifier) return c;
  return nullptr;
}

// A child on the first page inside a group, its parent and a second child on the second.
QByteArray TwoPageDocument() {
  const QByteArray group =
      Element(ekGruppe, GroupRecord({ComponentElement(10, 500, false, "K1.1")}));
  return DocumentBuilder(70)
      .Variables({})
      .Switches(false, true)
      .I32(0)
      .I32(1)
      .Page("Steuerung", 5, 2, group + ComponentElement(11, 77, false, "Waise"))
      .Page("Leistung", 5, 2,
            ComponentElement(500, 0, true, "K1") + ComponentElement(12, 500, false, "K1.2"))
      .Bytes();
}

TEST_F(ComponentLinks, ChildrenFindTheirParentAcrossPages) {
  TDocument document;
  ASSERT_EQ(ReadDocumentBytes(TwoPageDocument(), document), TReadOutcome::Accepted);
  TBauteil* parent = Find(document, "K1");
  TBauteil* first = Find(document, "K1.1");
  TBauteil* second = Find(document, "K1.2");
  ASSERT_TRUE(parent && first && second);
  EXPECT_EQ(first->Parent, parent);
  EXPECT_EQ(second->Parent, parent);
  EXPECT_EQ(parent->Children, (std::vector<TBauteil*>{first, second}));
  EXPECT_EQ(first->IdentifierText.OwnerParent, parent);
  EXPECT_EQ(parent->Parent, nullptr);
  // A child whose parent is nowhere keeps the parent's identity for a later reading.
  TBauteil* orphan = Find(document, "Waise");
  EXPECT_EQ(orphan->Parent, nullptr);
  EXPECT_EQ(orphan->ParentID, 77);
  // The document's components: page by page, groups looked into.
  EXPECT_EQ(DocumentComponents(document), (std::vector<TBauteil*>{first, orphan, parent, second}));
}

// Pasting a copy of a family next to the original: the pasted parent gets a new identity
// and takes its pasted children along; the family on the page stays as it was.
TEST_F(ComponentLinks, DuplicateIdentitiesGetFreshOnes) {
  TDocument document;
  ASSERT_EQ(ReadDocumentBytes(TwoPageDocument(), document), TReadOutcome::Accepted);
  TBauteil* parent = Find(document, "K1");
  const QByteArray pasted =
      RecordBuilder()
          .I32(2)
          .Raw(ComponentElement(500, 0, true, "K1'"))
          .Raw(ComponentElement(13, 500, false, "K1.1'"))
          .Raw(ComponentElement(14, 0, false, "frei")) // a plain component keeps its identity
          .Bytes();
  std::vector<TElement*> loaded;
  TElementReadContext context;
  context.LoadedComponents = &loaded;
  TStreamReader stream(pasted);
  ReadElementList(stream, document.Pages[1]->Elements, context);
  ASSERT_EQ(loaded.size(), 3u);
  RebuildParentChildLinks(document, loaded);
  EXPECT_TRUE(loaded.empty());

  TBauteil* copy = Find(document, "K1'");
  TBauteil* copiedChild = Find(document, "K1.1'");
  EXPECT_NE(copy->ID, 500);
  EXPECT_EQ(copiedChild->ParentID, copy->ID);
  EXPECT_EQ(copiedChild->Parent, copy);
  EXPECT_EQ(copy->Children, std::vector<TBauteil*>{copiedChild});
  EXPECT_EQ(parent->ID, 500);
  EXPECT_EQ(parent->Children,
            (std::vector<TBauteil*>{Find(document, "K1.1"), Find(document, "K1.2")}));
  EXPECT_EQ(Find(document, "frei")->ID, 14);
  for (TBauteil* c : DocumentComponents(document))
    for (TBauteil* other : DocumentComponents(document))
      if (c != other && c->AcceptsChildren) {
        EXPECT_NE(c->ID, other->ID);
      }
}

TEST_F(ComponentLinks, AComponentIsNeverItsOwnParent) {
  const QByteArray bytes = DocumentBuilder(70)
                               .Variables({})
                               .Switches(false, true)
                               .I32(0)
                               .I32(0)
                               .Page("Kreis", 5, 1, ComponentElement(33, 33, true, "X"))
                               .Bytes();
  TDocument document;
  ASSERT_EQ(ReadDocumentBytes(bytes, document), TReadOutcome::Accepted);
  TBauteil* self = Find(document, "X");
  EXPECT_EQ(self->Parent, nullptr);
  EXPECT_TRUE(self->Children.empty());
}

TEST_F(ComponentLinks, ReadingTheDocumentAgainLeavesNoStaleLinks) {
  TDocument document;
  ASSERT_EQ(ReadDocumentBytes(TwoPageDocument(), document), TReadOutcome::Accepted);
  // Parents die before their children and the other way round when pages go.
  document.Pages.erase(document.Pages.begin() + 1);
  EXPECT_EQ(Find(document, "K1.1")->Parent, nullptr);
  document.Pages.clear();
  ASSERT_EQ(ReadDocumentBytes(TwoPageDocument(), document), TReadOutcome::Accepted);
  document.Pages.erase(document.Pages.begin());
  EXPECT_EQ(Find(document, "K1")->Children, std::vector<TBauteil*>{Find(document, "K1.2")});
}

// A library page that breaks off after a component was read must not leave the caller a
// pointer to that component, which went with the unfinished page.
TEST_F(ComponentLinks, AFailedLibraryReadRegistersNothing) {
  const QByteArray group = Element(ekGruppe, GroupRecord({ComponentElement(1, 0, true, "K1")}));
  const QByteArray library = DocumentBuilder(70)
                                 .I32(0)
                                 .I32(0)
                                 .Page("Relais", 5, 2, group + ComponentElement(2, 1, false, "K2"))
                                 .Bytes();
  const qsizetype cutAt = library.indexOf(ComponentElement(2, 1, false, "K2")) + 10;
  TElement* earlier = reinterpret_cast<TElement*>(0x1); // stands for a component read before
  std::vector<TElement*> loaded{earlier};
  TPageData cut;
  EXPECT_THROW(ReadLibraryBytes(library.left(cutAt), cut, &loaded), TReadError);
  EXPECT_EQ(loaded, std::vector<TElement*>{earlier});
  EXPECT_EQ(cut.Elements.size(), 1u) << "the group read whole stays, the component cut off not";

  TPageData page;
  ASSERT_EQ(ReadLibraryBytes(library, page, &loaded), TReadOutcome::Accepted);
  loaded.erase(loaded.begin());
  ASSERT_EQ(loaded.size(), 2u);
  RebuildParentChildLinks(CollectComponents(page.Elements), loaded);
  const auto* child = static_cast<const TBauteil*>(page.Elements[1].get());
  EXPECT_EQ(child->Parent, CollectComponents(page.Elements).front());
}
} // namespace
