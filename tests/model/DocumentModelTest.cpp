// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/EditorTestSupport.h"

#include "Bauteil.h"
#include "ComponentRegister.h"
#include "DocumentFileIO.h"
#include "DocumentModel.h"
#include "ElementListStream.h"
#include "LibraryDragData.h"
#include "Renumbering.h"
#include "Stream.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>

namespace {
// A component with a square body at (x, y); a parent when `id` is given, a child of
// `parentId` otherwise.
std::unique_ptr<TBauteil> Component(float x, float y, int32_t id, int32_t parentId) {
  auto component = std::make_unique<TBauteil>();
  component->Body.Children.push_back(MakeSquare(x, y, 100, clBlack));
  component->ID = id;
  component->ParentID = parentId;
  component->AcceptsChildren = parentId == 0;
  return component;
}

TBauteil* ComponentOn(const TPageData& page, bool parent) {
  for (const TElementPtr& element : page.Elements)
    if (element->Kind == ekBauteil && static_cast<TBauteil&>(*element).AcceptsChildren == parent)
      return static_cast<TBauteil*>(element.get());
  return nullptr;
}

// A document of two pages: a parent on the first with a line beside it, its child on the
// second; each page in a canvas of its own that the model is given.
class DocumentModel : public EditorTest {
public:
  void SetUp() override {
    EditorTest::SetUp();
    TDocument& document = Model.Document();
    First = &document.AddPage(QStringLiteral("A"));
    Second = &document.AddPage(QStringLiteral("B"));
    First->Elements.push_back(Component(100, 100, 100, 0));
    First->Elements.push_back(MakeLine(300, 500, 150));
    Second->Elements.push_back(Component(100, 100, 7, 100));
    TDocumentChange change;
    change.Arrived = {First->Elements[0].get(), Second->Elements[0].get()};
    Model.AfterChange(std::move(change));
    TCanvasServices services;
    services.Model = &Model;
    Canvas = std::make_unique<TEditor>(First, nullptr, services);
    Canvas->resize(800, 600);
  }
  void TearDown() override {
    Canvas.reset();
    EditorTest::TearDown();
  }

  // The child on the second page belongs to the parent on the first, both ways.
  void ExpectLinked() {
    TBauteil* parent = ComponentOn(*First, true);
    TBauteil* child = ComponentOn(*Second, false);
    ASSERT_TRUE(parent && child);
    EXPECT_EQ(child->Parent, parent);
    EXPECT_EQ(parent->Children, std::vector<TBauteil*>{child});
  }

  void PressOnCanvas(QPointF at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, Canvas->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(Canvas.get(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, Canvas->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, {});
    QApplication::sendEvent(Canvas.get(), &release);
  }

  // Drags the elements onto the canvas from the library and drops them there.
  static void DropOn(TEditor& canvas, TElementList elements, QPoint at) {
    TStreamWriter stream;
    WriteElementList(stream, elements);
    QMimeData data;
    data.setData(QString::fromLatin1(LibraryDragMimeType), stream.Data());
    const Qt::DropActions actions = Qt::CopyAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&canvas, &enter);
    QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&canvas, &drop);
  }

  TDocumentModel Model;
  TPageData* First = nullptr;
  TPageData* Second = nullptr;
  std::unique_ptr<TEditor> Canvas;
};

// Undo and redo read the page back as new objects; the child on the other page finds its
// parent again through the model, whatever change the step takes back.
TEST_F(DocumentModel, UndoAfterPasteDropAndRenumberingRestoresTheLinks) {
  struct Case {
    const char* What;
    std::function<void(DocumentModel&)> Change;
  };
  const Case cases[] = {
      {"paste",
       [](DocumentModel& t) {
         t.First->Elements[1]->SetSelected(true);
         t.Canvas->Copy();
         t.Canvas->DeselectAll();
         t.Canvas->Paste();
         ASSERT_EQ(t.Canvas->ToolMode, tmPlacing);
         t.PressOnCanvas({400, 400});
       }},
      {"drop",
       [](DocumentModel& t) {
         TElementList dropped;
         dropped.push_back(MakeLine(0, 100, 0));
         DropOn(*t.Canvas, std::move(dropped), {400, 400});
       }},
      {"renumbering",
       [](DocumentModel& t) {
         TRenumberHooks hooks;
         hooks.BeforePage = [&t](int) { t.Canvas->PushUndo(); };
         RenumberDocument(t.Model.Document(), {0}, {}, hooks);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Canvas->ClearHistory();
    const size_t count = First->Elements.size();
    c.Change(*this);
    ASSERT_TRUE(Canvas->CanUndo());
    Model.Document().Modified = false;
    Canvas->Undo();
    EXPECT_EQ(First->Elements.size(), count);
    ExpectLinked();
    EXPECT_TRUE(Model.Document().Modified);
    Canvas->Redo();
    ExpectLinked();
    Canvas->Undo();
  }
}

// A family dropped onto a page takes an identity that no component of the document has,
// not only none of the page's, so that the families on other pages keep their children
// when the document is read again.
TEST_F(DocumentModel, ADroppedFamilyTakesAnIdentityOfItsOwn) {
  TCanvasServices services;
  services.Model = &Model;
  TEditor onSecond(Second, nullptr, services);
  onSecond.resize(800, 600);
  TElementList family;
  family.push_back(Component(0, 0, 100, 0));
  family.push_back(Component(200, 0, 8, 100));
  DropOn(onSecond, std::move(family), {300, 300});
  ASSERT_EQ(Second->Elements.size(), 3u);
  auto& droppedParent = static_cast<TBauteil&>(*Second->Elements[1]);
  auto& droppedChild = static_cast<TBauteil&>(*Second->Elements[2]);
  EXPECT_NE(droppedParent.ID, 100);
  EXPECT_EQ(droppedChild.Parent, &droppedParent);
  EXPECT_EQ(droppedChild.ParentID, droppedParent.ID);
  ExpectLinked();
}

TEST_F(DocumentModel, TextsAreRefreshedWhenPagesOrTheSwitchChange) {
  struct Case {
    bool PageNumbers, PagesChanged, Switched, TextsChanged, Refreshed;
  };
  const Case cases[] = {
      {false, true, false, false, true},  {true, true, false, false, true},
      {false, false, true, false, true},  {false, false, false, true, true},
      {true, false, false, false, false},
  };
  int refreshed = 0;
  Model.OnTextsRefreshed = [&] { ++refreshed; };
  for (const Case& c : cases) {
    refreshed = 0;
    Model.Document().ComponentPageNumbers = c.PageNumbers;
    Model.Document().Modified = false;
    TDocumentChange change;
    change.PagesChanged = c.PagesChanged;
    change.PageNumbersSwitched = c.Switched;
    change.TextsChanged = c.TextsChanged;
    Model.AfterChange(std::move(change));
    EXPECT_EQ(refreshed, c.Refreshed ? 1 : 0);
    EXPECT_TRUE(Model.Document().Modified);
  }
}

// A child shows its parent's identifier through "<PARENT_ID>", and follows the parent that
// undo puts in its place on another page.
TEST_F(DocumentModel, ChildrenShowTheirParentsIdentifierWhereverItComesFrom) {
  TBauteil& child = *ComponentOn(*Second, false);
  child.IdentifierText.SetText(QStringLiteral("<PARENT_ID>"));
  ComponentOn(*First, true)->IdentifierText.SetText(QStringLiteral("K1"));
  TDocumentChange change;
  change.TextsChanged = true;
  Model.AfterChange(change);
  EXPECT_EQ(child.IdentifierText.ShownText, "K1");
  child.IdentifierText.PlaceAt(child.IdentifierText.Box.C[0]);

  Canvas->PushUndo();
  ComponentOn(*First, true)->IdentifierText.SetText(QStringLiteral("K12"));
  Model.AfterChange(change);
  EXPECT_EQ(child.IdentifierText.ShownText, "K12");
  Canvas->Undo();
  ExpectLinked();
  EXPECT_EQ(child.IdentifierText.ShownText, "K1");
  // The box fits the shorter text again.
  EXPECT_NEAR(child.IdentifierText.Box.C[1].X - child.IdentifierText.Box.C[0].X,
              child.IdentifierText.Measure().Width, 1);
}

TEST_F(DocumentModel, APageMadeByACommandTakesItBackOnceItsOwnStepsAreUndone) {
  TPageData& made = Model.Document().AddPage(QStringLiteral("C"));
  Model.RecordMadePages(made, {{&made}, First});
  EXPECT_EQ(Model.MadePagesUndoneFrom(*First), nullptr);
  ASSERT_NE(Model.MadePagesUndoneFrom(made), nullptr);
  EXPECT_EQ(Model.MadePagesUndoneFrom(made)->CurrentBefore, First);
  // Its own steps come first.
  Model.PushUndo(made);
  EXPECT_EQ(Model.MadePagesUndoneFrom(made), nullptr);
  ASSERT_TRUE(Model.Undo(made, {}));
  ASSERT_NE(Model.MadePagesUndoneFrom(made), nullptr);
  // A page that goes is forgotten wherever it is named; a save forgets everything.
  Model.ForgetPage(*First);
  EXPECT_EQ(Model.MadePagesUndoneFrom(made)->CurrentBefore, nullptr);
  Model.ClearHistories();
  EXPECT_EQ(Model.MadePagesUndoneFrom(made), nullptr);
}

TEST_F(DocumentModel, IdentifiersShowThePageNumbersOfTheirPagesAfterAChange) {
  TBauteil& parent = *ComponentOn(*First, true);
  TBauteil& child = *ComponentOn(*Second, false);
  parent.IdentifierText.SetText("K1");
  child.IdentifierText.SetText("<PARENT_ID>.1");
  Model.Document().ComponentPageNumbers = true;
  TDocumentChange switched;
  switched.PageNumbersSwitched = true;
  Model.AfterChange(std::move(switched));
  EXPECT_EQ(parent.IdentifierText.ShownText, "1K1");
  EXPECT_EQ(child.IdentifierText.ShownText, "1K1.1");
  // The pages change places: the numbers follow.
  std::swap(Model.Document().Pages[0], Model.Document().Pages[1]);
  TDocumentChange moved;
  moved.PagesChanged = true;
  Model.AfterChange(std::move(moved));
  EXPECT_EQ(parent.IdentifierText.ShownText, "2K1");
  EXPECT_EQ(child.IdentifierText.ShownText, "2K1.1");
}

TEST_F(DocumentModel, AReadDocumentIsLinkedAndLeavesNoHistory) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("family.vlt7"));
  ASSERT_FALSE(SaveDocumentFile(path, Model.Document(), TFileVariant::Document, false));
  Canvas->PushUndo();
  TDocumentModel read;
  read.PushUndo(*read.Document().Pages.emplace_back(std::make_unique<TPageData>()));
  ASSERT_FALSE(read.Load(path, 0));
  ASSERT_EQ(read.Document().Pages.size(), 2u);
  const TPageData& first = *read.Document().Pages[0];
  const TPageData& second = *read.Document().Pages[1];
  EXPECT_EQ(ComponentOn(second, false)->Parent, ComponentOn(first, true));
  EXPECT_FALSE(read.CanUndo(first));
  // The same for a read that is taken over only once it succeeded.
  TDocument aside;
  ASSERT_FALSE(TDocumentModel::LoadInto(aside, path, 0));
  EXPECT_EQ(ComponentOn(*aside.Pages[1], false)->Parent, ComponentOn(*aside.Pages[0], true));
}
} // namespace
