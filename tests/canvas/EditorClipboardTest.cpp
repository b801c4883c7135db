// SPDX-License-Identifier: GPL-3.0-or-later
#include "SelectToolSupport.h"
#include "UndoSupport.h"

#include "ClipboardElements.h"
#include "Kontakt.h"
#include "Text.h"
#include "TextRect.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {
// The selected elements as the clipboard format writes them.
QByteArray SelectedStream(const TPageData& page) {
  // The bytes serve as the expected value: a paste that reproduces the copy must stream to exactly
  // the same bytes.
  return WriteClipboardElements(page.Elements);
}

// QClipboard::setMimeData takes ownership of the QMimeData, so it is never deleted here.
void PutOnClipboard(const QString& format, const QByteArray& bytes) {
  auto* data = new QMimeData;
  data->setData(format, bytes);
  QGuiApplication::clipboard()->setMimeData(data);
}

class EditorClipboard : public SelectToolTest {
protected:
  // The system clipboard is cleared so that content left by an earlier test cannot be pasted.
  // Messages collects every OnMessage text for the checks.
  void SetUp() override {
    SelectToolTest::SetUp();
    QGuiApplication::clipboard()->clear();
    Editor->Events.OnMessage = [this](TEditor&, const QString& text) { Messages << text; };
  }
  QStringList Messages;
};

// Paste switches to tmPlacing without touching the undo history. The press that places the copy
// returns to tmStandard, and a single Undo restores the page's exact bytes.
TEST_F(EditorClipboard, APastePlacedByAPressIsOneUndoStep) {
  Add(MakeLine(100, 200, 100));
  Editor->Commands().SelectAll();
  Editor->Copy();
  const QByteArray before = PageStream(Page);
  Editor->Paste();
  ASSERT_EQ(Editor->ToolMode, tmPlacing);
  EXPECT_FALSE(Editor->CanUndo()); // nothing is kept before the copy is dropped
  Hover({300, 300});
  Click({300, 300});
  ASSERT_EQ(Page.Elements.size(), 2u);
  EXPECT_EQ(Editor->ToolMode, tmStandard);
  ASSERT_TRUE(Editor->CanUndo());
  Editor->Undo();
  EXPECT_EQ(PageStream(Page), before);
  EXPECT_FALSE(Editor->CanUndo());
}

// Component 7 is the parent of the second component through ParentID. The last line is deselected
// so that it is not copied.
TEST_F(EditorClipboard, CopiedElementsArriveEqualAndSelectedOnAnotherPage) {
  Add(MakeLine(100, 200, 100));
  Add(MakeBitmap(30, 20, qRgb(0, 120, 0)));
  TBauteil& component = AddComponent(300, 400);
  component.AcceptsChildren = true;
  component.ID = 7;
  AddComponent(500, 400).ParentID = 7;
  Add(MakeLine(100, 200, 700)); // not selected, not copied
  Editor->Commands().SelectAll();
  Page.Elements.back()->SetSelected(false);
  const QByteArray copied = SelectedStream(Page);
  Editor->Copy();
  ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(VeltoClipboardMime));

  // Another document's page, in a canvas of its own.
  TPageData other;
  other.Elements.push_back(MakeLine(0, 50, 50));
  // A second canvas on an unrelated page reads the same system clipboard. The copy must arrive
  // with the same bytes as the selection.
  TEditor target(&other);
  target.Paste();
  ASSERT_EQ(other.Elements.size(), 5u);
  // The page's own element stays unselected, while all four pasted ones are selected.
  EXPECT_FALSE(other.Elements[0]->Selected);
  for (size_t i = 1; i < 5; ++i)
    EXPECT_TRUE(other.Elements[i]->Selected) << i;
  EXPECT_EQ(SelectedStream(other), copied);
  // The family pasted together finds itself again.
  const auto& pastedParent = static_cast<const TBauteil&>(*other.Elements[3]);
  // The pasted child's Parent points to the pasted parent, not the original, so the ID link is
  // resolved within the pasted group.
  EXPECT_EQ(static_cast<const TBauteil&>(*other.Elements[4]).Parent, &pastedParent);
  EXPECT_FALSE(static_cast<const TPixelBitmap&>(*other.Elements[2]).Picture.IsNull());
}

// With nothing selected, Copy must leave the clipboard's text in place and Duplicate must add
// nothing.
TEST_F(EditorClipboard, CopyAndDuplicateWithNothingSelectedKeepClipboardAndPage) {
  Add(MakeLine(100, 200, 100));
  QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
  Editor->Copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
  Editor->Duplicate();
  EXPECT_EQ(Page.Elements.size(), 1u);
}

TEST_F(EditorClipboard, CutCopiesAndDeletes) {
  Add(MakeLine(100, 200, 100));
  Add(MakeLine(100, 200, 200));
  Click({150, 200});
  const QByteArray copied = SelectedStream(Page);
  Editor->Cut();
  EXPECT_EQ(Page.Elements.size(), 1u);
  // The clipboard holds exactly the bytes of what was selected before the cut, and only the other
  // line remains.
  EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data(VeltoClipboardMime), copied);
}

TEST_F(EditorClipboard, DamagedElementDataIsRefusedAndThePageStays) {
  Add(MakeLine(100, 200, 100));
  Editor->Commands().SelectAll();
  Editor->Copy();
  const QByteArray good = QGuiApplication::clipboard()->mimeData()->data(VeltoClipboardMime);
  QByteArray unknownKind = good;
  unknownKind[4] = char(13);
  QByteArray hugeCount = good;
  hugeCount[0] = char(0xFF);
  hugeCount[1] = char(0xFF);
  hugeCount[2] = char(0xFF);
  hugeCount[3] = char(0x7F);
  const QByteArray cases[] = {
      good.left(good.size() - 3),                      // cut short
      unknownKind,                                     // a kind no element has
      hugeCount,                                       // more elements than bytes
      QByteArray("\x01\x00\x00\x00\x02garbage!!", 14), // two elements of nonsense
  };
  // The page is deselected and recorded once, and every refused paste must leave exactly these
  // bytes.
  Editor->DeselectAll();
  const QByteArray before = PageStream(Page);
  for (const QByteArray& block : cases) {
    Messages.clear();
    PutOnClipboard(VeltoClipboardMime, block);
    Editor->Paste();
    EXPECT_EQ(PageStream(Page), before);
    EXPECT_EQ(Messages.size(), 1);
    // Each refused block produces one message, and no undo capture is left open.
    EXPECT_FALSE(Editor->History().HasPending());
  }
  // A block too short to hold an element is ignored without a word.
  Messages.clear();
  PutOnClipboard(VeltoClipboardMime, QByteArray("\x00\x00\x00", 3));
  Editor->Paste();
  EXPECT_EQ(PageStream(Page), before);
  EXPECT_TRUE(Messages.isEmpty());
}

// AutoNumber components get the next numbers as they are pasted: the original is 1, the pastes are
// 2 and 3, and the identifier text is rebuilt as "R3". A Duplicate afterwards gets 4.
TEST_F(EditorClipboard, PastingTwiceGivesTwoCopiesAndComponentsNewNumbers) {
  TBauteil& component = AddComponent(300, 400);
  component.AutoNumber = true;
  component.Identifier = QStringLiteral("R");
  component.SetNumber(1);
  Editor->Select(component, true);
  Editor->Copy();
  Editor->Paste();
  Editor->Paste();
  ASSERT_EQ(Page.Elements.size(), 3u);
  EXPECT_NE(Page.Elements[1].get(), Page.Elements[2].get());
  EXPECT_EQ(static_cast<TBauteil&>(*Page.Elements[1]).Number, 2);
  EXPECT_EQ(static_cast<TBauteil&>(*Page.Elements[2]).Number, 3);
  EXPECT_EQ(static_cast<TBauteil&>(*Page.Elements[2]).IdentifierText.Text, QStringLiteral("R3"));
  // Only the last paste is selected.
  EXPECT_FALSE(Page.Elements[1]->Selected);
  EXPECT_TRUE(Page.Elements[2]->Selected);

  Editor->Duplicate();
  ASSERT_EQ(Page.Elements.size(), 4u);
  EXPECT_EQ(static_cast<TBauteil&>(*Page.Elements[3]).Number, 4);
}

// While edit layer 1 is active, pasted elements are marked FormSheet and selected.
TEST_F(EditorClipboard, PastedElementsJoinTheFormSheetWhileItIsEdited) {
  Add(MakeLine(100, 200, 100));
  Editor->Commands().SelectAll();
  Editor->Copy();
  Editor->SetEditLayer(1);
  Editor->Paste();
  ASSERT_EQ(Page.Elements.size(), 2u);
  EXPECT_TRUE(Page.Elements[1]->FormSheet);
  EXPECT_TRUE(Page.Elements[1]->Selected);
}

// In ReferencePointMode a pasted contact becomes Framed while the original stays unframed.
TEST_F(EditorClipboard, ContactsPastedIntoTheComponentEditorAreFramed) {
  auto contact = std::make_unique<TKontakt>();
  contact->SetText(QStringLiteral("1"));
  Add(std::move(contact));
  Editor->Commands().SelectAll();
  Editor->Copy();
  Editor->ReferencePointMode = true;
  Editor->Paste();
  ASSERT_EQ(Page.Elements.size(), 2u);
  EXPECT_FALSE(static_cast<TKontakt&>(*Page.Elements[0]).Framed);
  EXPECT_TRUE(static_cast<TKontakt&>(*Page.Elements[1]).Framed);
}

// A single line of text becomes a TText at the origin. Text with several lines becomes a
// TTextRect, whether CRLF or LF breaks the lines, and a trailing break adds no empty line.
TEST_F(EditorClipboard, PlainTextBecomesALabelOrATextRectangle) {
  QGuiApplication::clipboard()->setText(QStringLiteral("Netzteil"));
  Editor->Paste();
  ASSERT_EQ(Page.Elements.size(), 1u);
  ASSERT_EQ(Page.Elements[0]->Kind, ekText);
  const auto& label = static_cast<const TText&>(*Page.Elements[0]);
  EXPECT_EQ(label.Text, QStringLiteral("Netzteil"));
  EXPECT_EQ(label.Box.C[0], (TFloatPoint{0, 0}));
  EXPECT_TRUE(label.Selected);

  for (const char* text : {"erste Zeile\r\nzweite Zeile\r\n", "erste Zeile\nzweite Zeile"}) {
    QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
    Editor->Paste();
    ASSERT_EQ(Page.Elements.back()->Kind, ekTextRect) << text;
    const auto& rect = static_cast<const TTextRect&>(*Page.Elements.back());
    EXPECT_EQ(rect.Lines, QStringList({"erste Zeile", "zweite Zeile"}));
    EXPECT_EQ(rect.Corners[0], (TFloatPoint{0, 0}));
    // Fitted to the text: two lines high, as wide as the longer line.
    EXPECT_FLOAT_EQ(rect.Corners[2].Y, 2.0f * rect.Font.Height);
    EXPECT_NEAR(rect.Corners[2].X, rect.LineTexts[1]->Measure().Width, 1);
    EXPECT_TRUE(rect.Selected);
  }
  // The paste of text is a step of its own.
  EXPECT_TRUE(Editor->CanUndo());
}

// A 40 by 30 picture becomes a bitmap whose corner Points[2] is at (40,30), so it is placed at one
// unit per pixel from the origin.
TEST_F(EditorClipboard, APictureBecomesABitmap) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(qRgb(0, 0, 200));
  QGuiApplication::clipboard()->setImage(image);
  Editor->Paste();
  ASSERT_EQ(Page.Elements.size(), 1u);
  ASSERT_EQ(Page.Elements[0]->Kind, ekPixelBitmap);
  const auto& bitmap = static_cast<const TPixelBitmap&>(*Page.Elements[0]);
  EXPECT_EQ(bitmap.Picture.Pixels(), QSize(40, 30));
  EXPECT_EQ(bitmap.Points[2], (TFloatPoint{40, 30}));
}

} // namespace
