// SPDX-License-Identifier: GPL-3.0-or-later
// Editing elements through their property dialogs on a fake page: one element, or the marked
// fields passed on to every selected element of the dialog's kinds, each edit one undo step.
#include "FakePropertyPrompts.h"
#include "FakeToolPage.h"

#include "Bauteil.h"
#include "Bemassung.h"
#include "Gruppe.h"
#include "Kontakt.h"
#include "PixelBitmap.h"
#include "Polyline.h"
#include "PropertyEdit.h"
#include "Rechteck.h"
#include "TextRect.h"

#include <QImage>
#include <QTemporaryDir>

namespace {
// The prompts answer each edit function's dialogs and yes/no question from their fields and count
// what they were asked. The page counts undo pushes and changes.
class PropertyEdit : public FakePageTest {
protected:
  // The pen width is set to y, so each line can be told apart by its width, 10 or 20, and the
  // checks can see that width was not touched.
  TPolyline& AddLine(float y, bool selected) {
    auto line = std::make_unique<TPolyline>();
    line->Points = {{0, y}, {100, y}};
    line->PenWidth = int32_t(y);
    line->Selected = selected;
    // The reference points at the element the page now holds, so later checks see what the edit
    // did to it.
    return static_cast<TPolyline&>(Page.AppendElement(std::move(line)));
  }

  // The line dialog answers with the end style changed only.
  void ChangeEndStyle(uint8_t style) {
    // The answer is the dialog's starting fields with only the end style changed and only lfEndEnd
    // marked. The clicked line takes all of them, and any other line takes only the end style.
    Prompts.Line.Edit = [style](const TLineFields& start) {
      TMarkedFields<TLineFields> answer{start, lfEndEnd};
      answer.Fields.EndEnd = style;
      return std::optional(answer);
    };
  }

  TFakePropertyPrompts Prompts;
};

// With two lines selected, the function asks once whether to apply to all. The other line takes
// end style 4 only on yes, and each run is one undo step, so two runs push twice.
TEST_F(PropertyEdit, TwoLinesTakeTheChangedEndWhenTheUserAgrees) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    // Elements and prompts are reset between runs, but Page.Pushes is not, which is why the total
    // is 2.
    Page.Data.Elements.clear();
    Prompts = {};
    Prompts.ApplyToAll = yes;
    TPolyline& clicked = AddLine(10, true);
    TPolyline& other = AddLine(20, true);
    ChangeEndStyle(4);
    ASSERT_TRUE(EditLineProperties(Page, clicked, Prompts));
    // The dialog opened once, told that more than one element is being edited.
    EXPECT_EQ(Prompts.Line.MultiEdit, std::vector<bool>{true});
    EXPECT_EQ(Prompts.ApplyQuestions, 1);
    EXPECT_EQ(clicked.EndEnd, 4);
    // On no, the other line keeps the end style it was built with.
    EXPECT_EQ(other.EndEnd, yes ? 4 : 0);
    // The widths stay as they were.
    EXPECT_EQ(clicked.PenWidth, 10);
    EXPECT_EQ(other.PenWidth, 20);
  }
  EXPECT_EQ(Page.Pushes, 2);
}

// The second line is not selected, so only one element is affected. The dialog opens in single
// mode, no question is asked, and there is still one undo step and at least one change notice.
TEST_F(PropertyEdit, OneSelectedElementIsEditedWithoutAQuestion) {
  TPolyline& line = AddLine(10, true);
  AddLine(20, false);
  ChangeEndStyle(4);
  ASSERT_TRUE(EditLineProperties(Page, line, Prompts));
  EXPECT_EQ(Prompts.Line.MultiEdit, std::vector<bool>{false});
  EXPECT_EQ(Prompts.ApplyQuestions, 0);
  EXPECT_EQ(line.EndEnd, 4);
  EXPECT_EQ(Page.Pushes, 1);
  EXPECT_GT(Page.Changes, 0);
}

// All fields marked with the default values overwrite the other line's two-colour flag and style
// 5, so both lines load as exactly the defaults.
TEST_F(PropertyEdit, DefaultValuesGoToEverySelectedLine) {
  TPolyline& clicked = AddLine(10, true);
  TPolyline& other = AddLine(20, true);
  other.TwoColored = true;
  other.LineStyle = 5;
  Prompts.ApplyToAll = true;
  Prompts.Line.Answer = TMarkedFields<TLineFields>{DefaultLineFields(), lfAll};
  ASSERT_TRUE(EditLineProperties(Page, clicked, Prompts));
  for (const TPolyline* line : {&clicked, &other}) {
    EXPECT_EQ(LoadLineFields(*line), DefaultLineFields());
    EXPECT_FALSE(line->TwoColored);
  }
}

// With neither Edit nor Answer set, the dialog gives no answer. The edit then returns false and
// pushes nothing.
TEST_F(PropertyEdit, ACancelledDialogChangesNothing) {
  TPolyline& line = AddLine(10, true);
  EXPECT_FALSE(EditLineProperties(Page, line, Prompts));
  EXPECT_EQ(line.EndEnd, 0);
  EXPECT_EQ(Page.Pushes, 0);
}

// SelectedOfKinds goes into the group and lists its rectangle, but it does not go into the
// component's body. The group and the component are not listed themselves.
TEST_F(PropertyEdit, GroupsCountButComponentsKeepTheirParts) {
  auto group = std::make_unique<TGruppe>();
  auto inner = std::make_unique<TRechteck>();
  TRechteck& grouped = *inner;
  group->Children.push_back(std::move(inner));
  group->SetSelected(true);
  Page.AppendElement(std::move(group));
  auto component = std::make_unique<TBauteil>();
  auto part = std::make_unique<TRechteck>();
  TRechteck& componentPart = *part;
  component->Body.Children.push_back(std::move(part));
  component->SetSelected(true);
  Page.AppendElement(std::move(component));
  auto single = std::make_unique<TRechteck>();
  single->Selected = true;
  TRechteck& clicked = static_cast<TRechteck&>(Page.AppendElement(std::move(single)));

  const std::vector<TElement*> together =
      SelectedOfKinds(Page.Data.Elements, IsOutlineFillGroupKind);
  // Page order: the group's child first, then the single rectangle.
  EXPECT_EQ(together, (std::vector<TElement*>{&grouped, &clicked}));

  Prompts.ApplyToAll = true;
  Prompts.OutlineFill.Edit = [](const TOutlineFillFields& start) {
    TMarkedFields<TOutlineFillFields> answer{start, ofFillColor | ofNoFill};
    answer.Fields.FillColor = clRed;
    answer.Fields.NoFill = false;
    return std::optional(answer);
  };
  ASSERT_TRUE(EditOutlineFillProperties(Page, clicked, Prompts));
  // The dialog was shown once, with the pattern controls, since a rectangle has a pattern.
  EXPECT_EQ(Prompts.WithPattern, std::vector<bool>{true});
  EXPECT_EQ(grouped.FillColor, clRed);
  EXPECT_FALSE(grouped.NoFill);
  // The component's part was never offered to the edit, so it keeps its own no-fill flag.
  EXPECT_TRUE(componentPart.NoFill);
}

// Only colour is marked. The clicked label takes the new text as well, but the contact keeps "13"
// and takes only the colour.
TEST_F(PropertyEdit, TheTextDialogGoesToTextsAndContactsAndSetsThePreset) {
  auto label = std::make_unique<TText>();
  label->Selected = true;
  TText& clicked = static_cast<TText&>(Page.AppendElement(std::move(label)));
  auto contact = std::make_unique<TKontakt>();
  contact->Selected = true;
  contact->Relayout("13", contact->Font, 0, 18);
  TKontakt& pin = static_cast<TKontakt&>(Page.AppendElement(std::move(contact)));
  Prompts.ApplyToAll = true;
  Prompts.Text.Edit = [](const TTextFields& start) {
    TMarkedFields<TTextFields> answer{start, tfColor};
    answer.Fields.Text = "Netzteil";
    answer.Fields.Color = 0x0000FF;
    return std::optional(answer);
  };
  ASSERT_TRUE(EditTextProperties(Page, clicked, Prompts));
  // One text dialog was requested, for the clicked label, in multi-edit mode and not locked.
  ASSERT_EQ(Prompts.TextRequests.size(), 1u);
  EXPECT_EQ(Prompts.TextRequests[0].Edited, &clicked);
  EXPECT_TRUE(Prompts.TextRequests[0].MultiEdit);
  EXPECT_FALSE(Prompts.TextRequests[0].TextLocked);
  EXPECT_EQ(clicked.Text, "Netzteil");
  EXPECT_EQ(pin.Text, "13");
  EXPECT_EQ(pin.Font.Color, 0x0000FF);
  // The next label takes the font, and the dialog remembers its fields.
  EXPECT_EQ(ElementSettings().TextFont.Color, 0x0000FF);
  ASSERT_TRUE(EditorSettings().LastTextFields);
  EXPECT_EQ(EditorSettings().LastTextFields->Text, "Netzteil");
}

// The text rectangle dialog is shown with a live preview. On cancel the rectangle loads as before
// and nothing is recorded; on OK the lines and the height are written in one undo step.
TEST_F(PropertyEdit, ATextRectangleShowsTheDialogLiveAndCancelPutsItBack) {
  auto made = std::make_unique<TTextRect>();
  made->SetRect(0, 0, 500, 200);
  made->Selected = true;
  TTextRect& rect = static_cast<TTextRect&>(Page.AppendElement(std::move(made)));
  const TTextRectFields before = LoadTextRectFields(rect);

  EXPECT_FALSE(EditTextRectProperties(Page, rect, Prompts));
  // The first call had a preview shown once, though the dialog was then cancelled.
  ASSERT_EQ(Prompts.TextRectPreviews.size(), 1u);
  // The preview's changes are undone after the cancel.
  EXPECT_EQ(LoadTextRectFields(rect), before);
  EXPECT_EQ(Page.Pushes, 0);

  Prompts.TextRect.Edit = [](const TTextRectFields& start) {
    TMarkedFields<TTextRectFields> answer{start, rfLines | rfHeight};
    answer.Fields.Lines = QStringList{"Klemme X1", "Klemme X2"};
    answer.Fields.Height = 30;
    return std::optional(answer);
  };
  ASSERT_TRUE(EditTextRectProperties(Page, rect, Prompts));
  EXPECT_EQ(rect.Lines, (QStringList{"Klemme X1", "Klemme X2"}));
  EXPECT_EQ(rect.LineTexts.size(), 2u);
  EXPECT_EQ(Page.Pushes, 1);
  // The height of 30 also becomes the text-rectangle preset and the remembered last height.
  EXPECT_EQ(ElementSettings().TextRectFont.Height, 30);
  EXPECT_EQ(EditorSettings().LastTextRectHeight, 30);
}

// Pressing the font button opens a text dialog in locked mode, which here sets height 25. The
// contact answer then sets name and text. The font edit and the contact edit are each one undo
// step.
TEST_F(PropertyEdit, TheContactDialogSetsNameAndTextAndItsFontButtonTheFont) {
  auto made = std::make_unique<TKontakt>();
  made->Relayout("1", made->Font, 0, 18);
  TKontakt& contact = static_cast<TKontakt&>(Page.AppendElement(std::move(made)));
  Prompts.PressContactFont = true;
  Prompts.Text.Edit = [](const TTextFields& start) {
    TMarkedFields<TTextFields> answer{start, 0};
    answer.Fields.Height = 25;
    return std::optional(answer);
  };
  Prompts.ContactAnswer = TContactFields{"A1", "Spule"};
  ASSERT_TRUE(EditContactProperties(Page, contact, Prompts));
  ASSERT_EQ(Prompts.TextRequests.size(), 1u);
  // The font button edits the font only, and the contact is locked no longer afterwards.
  EXPECT_TRUE(Prompts.TextRequests[0].TextLocked);
  EXPECT_FALSE(contact.TextLocked);
  EXPECT_EQ(ElementSettings().ContactFont.Height, 25);
  EXPECT_EQ(contact.ContactName, "A1");
  EXPECT_EQ(contact.Text, "Spule");
  // The contact is laid out at the new height, not just given it in the font.
  EXPECT_NEAR(contact.TextHeight(), 25, 0.01);
  // The font and the contact dialog are a step each.
  EXPECT_EQ(Page.Pushes, 2);
}

TEST_F(PropertyEdit, ABitmapTakesAnotherPictureAtItsCornerOrStaysAsItWas) {
  QTemporaryDir dir;
  // A 30 x 20 red picture is saved as BMP, alongside a file holding text that cannot be read as a
  // picture.
  const QString good = dir.filePath("neu.bmp");
  QImage picture(30, 20, QImage::Format_RGB32);
  picture.fill(Qt::red);
  picture.setDotsPerMeterX(3937); // 100 dpi
  picture.setDotsPerMeterY(3937);
  ASSERT_TRUE(picture.save(good, "BMP"));
  const QString junk = dir.filePath("kaputt.bmp");
  QFile file(junk);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("no picture");
  file.close();

  auto made = std::make_unique<TPixelBitmap>();
  QImage old(10, 10, QImage::Format_RGB32);
  old.fill(Qt::blue);
  ASSERT_TRUE(made->LoadFromImage(old));
  made->MoveBy({50, 60});
  TPixelBitmap& bitmap = static_cast<TPixelBitmap&>(Page.AppendElement(std::move(made)));
  // The stored picture is copied so that SameAs can show a failed load changed nothing.
  const TStoredPicture before = bitmap.Picture;

  // The file prompt hands the files out in this order: the broken one on the first call, the good
  // one on the second.
  Prompts.PictureFiles = {junk, good};
  EXPECT_FALSE(ReplacePicture(Page, bitmap, Prompts));
  EXPECT_EQ(Prompts.PictureFailures, 1);
  EXPECT_TRUE(bitmap.Picture.SameAs(before));
  EXPECT_EQ(Page.Pushes, 0);

  ASSERT_TRUE(ReplacePicture(Page, bitmap, Prompts));
  EXPECT_EQ(bitmap.PictureSize(), QSize(30, 20));
  EXPECT_EQ(bitmap.Points.front(), (TFloatPoint{50, 60}));
  // At 100 dpi, 30 pixels are 0.3 inch, which is 7.62 mm. That gives 76.2 page units, ten to the
  // millimetre, while the first corner stays at 50,60.
  EXPECT_NEAR(bitmap.Points[2].X - bitmap.Points[0].X, 76.2, 0.01);
  EXPECT_EQ(Page.Pushes, 1);
}

// A preset edit takes the answered fields even though none is marked, and it opens the dialog in
// single mode. New elements then start from the preset.
TEST_F(PropertyEdit, PresetsAreTakenByNewElements) {
  Prompts.Line.Edit = [](const TLineFields& start) {
    TMarkedFields<TLineFields> answer{start, 0};
    answer.Fields.PenWidth = 8;
    answer.Fields.EndEnd = 2;
    return std::optional(answer);
  };
  ASSERT_TRUE(EditLinePreset(Prompts));
  EXPECT_EQ(Prompts.Line.MultiEdit, std::vector<bool>{false});
  TPolyline line;
  EXPECT_EQ(line.PenWidth, 8);
  EXPECT_EQ(line.EndEnd, 2);

  Prompts.OutlineFill.Edit = [](const TOutlineFillFields& start) {
    TMarkedFields<TOutlineFillFields> answer{start, 0};
    answer.Fields.FillColor = clRed;
    answer.Fields.NoFill = false;
    answer.Fields.Pattern = 2;
    return std::optional(answer);
  };
  ASSERT_TRUE(EditFillPreset(Prompts));
  TRechteck rectangle;
  // The rectangle takes the fill preset only through ApplyDefaultStyle, while the polyline above
  // takes the line preset at construction.
  rectangle.ApplyDefaultStyle();
  EXPECT_EQ(rectangle.FillColor, clRed);
  EXPECT_FALSE(rectangle.NoFill);
  EXPECT_EQ(rectangle.Pattern, 2);

  // Cancelled, the presets stay.
  Prompts.Line.Edit = nullptr;
  // With Edit cleared, the preset dialog gives no answer. The call returns false, and the width of
  // 8 set before stays.
  EXPECT_FALSE(EditLinePreset(Prompts));
  EXPECT_EQ(CurrentLineStyle().PenWidth, 8);
}
} // namespace

namespace {
// Two selected dimensions are built, one automatic and one not, and the second is clicked. The
// answer marks only the suffix but also changes the prefix, to show which of them gets unmarked
// fields.
TEST_F(PropertyEdit, DimensionsPassOnTheMarkedFields) {
  std::vector<TBemassung*> dimensions;
  for (const bool automatic : {true, false}) {
    auto dimension = std::make_unique<TBemassung>();
    dimension->P2 = {100, 0};
    dimension->Automatic = automatic;
    dimension->FixedValue = "fest";
    dimension->Selected = true;
    // The pointer is taken from the page's own element, so the checks read the edited objects.
    dimensions.push_back(static_cast<TBemassung*>(&Page.AppendElement(std::move(dimension))));
  }
  Prompts.ApplyToAll = true;
  Prompts.Dimension.Edit = [](const TDimensionFields& start) {
    TMarkedFields<TDimensionFields> answer{start, ddSuffix};
    answer.Fields.Suffix = "mm";
    answer.Fields.Prefix = "nicht markiert";
    return std::optional(answer);
  };
  ASSERT_TRUE(EditDimensionProperties(Page, *dimensions[1], Prompts));
  // The dialog was given "AUTO" as its automatic value, once.
  EXPECT_EQ(Prompts.DimensionAutoValues, QStringList{"AUTO"});
  EXPECT_EQ(Prompts.Dimension.MultiEdit, std::vector<bool>{true});
  // The clicked one takes everything, the other the suffix only.
  EXPECT_EQ(dimensions[1]->Prefix, "nicht markiert");
  EXPECT_EQ(dimensions[0]->Prefix, "");
  EXPECT_EQ(dimensions[0]->Suffix, "mm");
  EXPECT_EQ(dimensions[1]->Suffix, "mm");
  // The first dimension keeps Automatic, since that field was not marked.
  EXPECT_TRUE(dimensions[0]->Automatic);
  // The whole multi-element edit is a single undo step.
  EXPECT_EQ(Page.Pushes, 1);
}
} // namespace
