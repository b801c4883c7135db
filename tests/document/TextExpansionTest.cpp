// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/ElementTestSupport.h"

#include "Bauteil.h"
#include "Kontakt.h"
#include "TextExpansion.h"
#include "TextRect.h"

#include <QDir>

namespace {
const QDateTime Moment(QDate(2024, 3, 5), QTime(14, 7, 9));

// Three pages, a file in a folder of its own, a clock that stands still and German formats.
class TextExpansion : public ElementTest {
protected:
  // Page 1 is "Steuerung", so a text there shows page number 2 of 3. The cleaned file name lets
  // the FILEPATH case build its expected folder the same way.
  void SetUp() override {
    ElementTest::SetUp();
    for (const char* name : {"Deckblatt", "Steuerung", "Leistung"})
      Document.AddPage(QString::fromUtf8(name));
    Document.FileName = QDir::cleanPath(QDir::tempPath() + "/Anlagen/Presse.vlt7");
    Expander.Clock = [] { return Moment; };
    Expander.Locale = QLocale(QLocale::German, QLocale::Germany);
  }

  // A text lying on the page at `page`.
  TText& TextOn(int page, const QString& text) {
    // The page's element list takes ownership; the returned reference stays valid because moving
    // the unique_ptr does not move the text itself.
    auto label = std::make_unique<TText>(ElementSettings().TextFont, text);
    TText& added = *label;
    Document.Pages[page]->Elements.push_back(std::move(label));
    return added;
  }

  // A component with the identifier and value lying on the page at `page`.
  TBauteil& ComponentOn(int page, const QString& identifier, const QString& value) {
    auto component = std::make_unique<TBauteil>();
    component->IdentifierText.SetText(identifier);
    component->ValueText.SetText(value);
    TBauteil& added = *component;
    Document.Pages[page]->Elements.push_back(std::move(component));
    return added;
  }

  // Links both ways. A child's place number comes from the parent's Children list: a component
  // that only has SetParent gets place 0, as the stray component below shows.
  static void Adopt(TBauteil& parent, TBauteil& child) {
    parent.Children.push_back(&child);
    child.SetParent(&parent);
  }

  // The default page 1 makes PAGENO expand to 2 and PAGENAME to "Steuerung".
  QString Shown(const QString& text, int page = 1) {
    return Expander.ShownTextFor(TextOn(page, text), page);
  }

  TDocument Document;
  // Declared after Document, so the expander is built on a document that is already constructed.
  TTextExpander Expander{Document};
};

// Shown is a QString because some expected values, the date and the folder, are computed at run
// time.
struct ExpansionCase {
  const char* Text;
  QString Shown;
};

// The order of the passes shows in the cases. "<Nr>" first becomes "<PAGENO>-<Kunde>", then
// "<PAGENO>-Müller" by the later Kunde row, and finally "2-Müller" in the page pass. "<Stand>"
// keeps its "<TIME>" because the time pass has already run.
TEST_F(TextExpansion, ReplacesTheVariablesWithoutRegardToCaseAndInOrder) {
  Document.UserVariables.Merge("Nr", "<PAGENO>-<Kunde>", {});
  Document.UserVariables.Merge("Kunde", "Müller", {});
  Document.UserVariables.Merge("Stand", "<TIME>", {});
  Document.UserVariables.Merge("date", "nie", {});
  // Formatted with the expander's own locale, so the test does not hard-code the German short
  // date.
  const QString date = Expander.Locale.toString(Moment.date(), QLocale::ShortFormat);
  // cleanPath drops the trailing slash, so the expected value adds the native separator back.
  const QString folder = QDir::toNativeSeparators(QDir::cleanPath(QDir::tempPath() + "/Anlagen/"));
  const ExpansionCase cases[] = {
      {"<TIME>", "14:07:09"},
      {"<DATE>", date}, // the variable named DATE comes too late to take effect
      {"<FILENAME>", "Presse.vlt7"},
      {"<FILEPATH>", folder + QDir::separator()},
      {"<VERSION>", "Velto 7.0"},
      {"Blatt <PAGENO> von <PAGECOUNT>", "Blatt 2 von 3"},
      {"<PAGENAME>", "Steuerung"},
      {"<pageno>/<PageCount> <Version>", "2/3 Velto 7.0"},
      {"<KUNDE>, <kunde>", "Müller, Müller"},
      // Page variables come after the user variables and apply to their values, the time
      // comes before them and does not.
      {"<Nr>", "2-Müller"},
      {"<Stand>", "<TIME>"},
      {"Uhr <TIME", "Uhr <TIME"},
      {"<UNBEKANNT> <PARENT_ID> <CHILDNO>", "<UNBEKANNT> <PARENT_ID> <CHILDNO>"},
      {"a > b < c", "a > b < c"},
  };
  // The case text is streamed into the failure message so a failing row can be identified.
  for (const ExpansionCase& c : cases)
    EXPECT_EQ(Shown(c.Text), c.Shown) << c.Text;
}

// "Velto 7.0" (9 characters) plus 250 x gives 259 characters, cut to 255, which leaves 246 x.
// Below, each variable value is already capped at 250, and two of them make 500, cut to 255.
TEST_F(TextExpansion, CutsTheShownTextTo255Characters) {
  const QString shown = Shown("<VERSION>" + QString(250, u'x'));
  EXPECT_EQ(shown, "Velto 7.0" + QString(246, u'x'));
  Document.UserVariables.Merge("lang", QString(250, u'y'), {});
  TText& text = TextOn(0, "<lang><lang>");
  // Expand stores its result in ShownText, while ShownTextFor only returns it.
  Expander.Expand(text, 0);
  EXPECT_EQ(text.ShownText, QString(255, u'y'));
}

// Page -1 stands for a text on no page. By default its page variables stay raw; AsCurrentPage
// takes Document.CurrentPage (index 2 shows 3) and the expander's PageName; Off leaves even a text
// on page 1 raw.
TEST_F(TextExpansion, TextsOnNoPageFollowTheMode) {
  const TText loose(ElementSettings().TextFont, "Blatt <PAGENO>");
  Document.CurrentPage = 2;
  EXPECT_EQ(Expander.ShownTextFor(loose, -1), "Blatt <PAGENO>");
  {
    const TExpansionModeScope mode(Expander, TExpansionMode::AsCurrentPage);
    EXPECT_EQ(Expander.ShownTextFor(loose, -1), "Blatt 3");
    Expander.PageName = "Symbol";
    EXPECT_EQ(Expander.ShownTextFor(TText(ElementSettings().TextFont, "<PAGENAME>"), -1), "Symbol");
  }
  const TExpansionModeScope off(Expander, TExpansionMode::Off);
  EXPECT_EQ(Expander.ShownTextFor(loose, 1), "Blatt <PAGENO>");
}

// 53 children reach past the first two letter runs of CHILDCHAR. PARENT_ID and parent_value are
// read from the parent's shown texts, matched without regard to case.
TEST_F(TextExpansion, ChildrenShowTheirParentAndTheirPlaceAmongItsChildren) {
  TBauteil& parent = ComponentOn(0, "K1", "Relais 24V");
  std::vector<TBauteil*> children;
  for (int i = 0; i < 53; ++i) {
    TBauteil& child = ComponentOn(1, "<PARENT_ID>.<CHILDNO>", "<CHILDCHAR> <parent_value>");
    Adopt(parent, child);
    children.push_back(&child);
  }
  // Only ShownText is changed, which shows that PARENT_ID takes the parent's shown identifier
  // rather than its Text.
  parent.IdentifierText.ShownText = "1K1"; // as if expanded with page numbers
  // 27 = 1×26 + 1 gives "A" then "a"; 53 = 2×26 + 1 gives "B" then "a".
  const std::pair<int, QString> places[] = {{1, "a"}, {26, "z"}, {27, "Aa"}, {53, "Ba"}};
  for (const auto& [place, letters] : places) {
    TBauteil& child = *children[place - 1];
    EXPECT_EQ(Expander.ShownTextFor(child.IdentifierText, 1), "1K1." + QString::number(place));
    EXPECT_EQ(Expander.ShownTextFor(child.ValueText, 1), letters + " Relais 24V");
  }
  // A contact in the symbol of a child speaks of the child too.
  auto contact = std::make_unique<TKontakt>();
  contact->SetText("<PARENT_ID>:<CHILDCHAR>");
  TKontakt& pin = *contact;
  // The contact lies in the second child's body, so it resolves through that child: place 2 gives
  // "b".
  children[1]->Body.Children.push_back(std::move(contact));
  children[1]->SetParent(&parent);
  EXPECT_EQ(Expander.ShownTextFor(pin, 1), "1K1:b");
  // A component its parent does not list has no place.
  TBauteil& stray = ComponentOn(1, "<CHILDNO>", "[<CHILDCHAR>]");
  stray.SetParent(&parent);
  EXPECT_EQ(Expander.ShownTextFor(stray.IdentifierText, 1), "0");
  EXPECT_EQ(Expander.ShownTextFor(stray.ValueText, 1), "[]");
}

// Counts in bijective base 26, with upper-case leading letters and a lower-case last letter. 28 =
// 26 + 2 gives "Ab"; 702 = 26×26 + 26 gives "Zz"; 703 = 676 + 26 + 1 gives "AAa".
TEST(ChildChars, CountLikeColumnsBeyondTheAlphabet) {
  EXPECT_EQ(ChildChar(0), "");
  EXPECT_EQ(ChildChar(2), "b");
  EXPECT_EQ(ChildChar(28), "Ab");
  EXPECT_EQ(ChildChar(702), "Zz");
  EXPECT_EQ(ChildChar(703), "AAa");
}

// With ComponentPageNumbers set, only the top-level component's identifier gets its one-based page
// number (index 1 gives "2"). Its value, its child's identifier and a plain text with the same
// wording do not.
TEST_F(TextExpansion, TopLevelIdentifiersCarryThePageNumberWhenAsked) {
  TBauteil& parent = ComponentOn(1, "R1", "10k");
  TBauteil& child = ComponentOn(1, "R1.1", "<PARENT_ID>");
  Adopt(parent, child);
  TText& label = TextOn(1, "R1");
  EXPECT_EQ(Expander.ShownTextFor(parent.IdentifierText, 1), "R1");
  Document.ComponentPageNumbers = true;
  EXPECT_EQ(Expander.ShownTextFor(parent.IdentifierText, 1), "2R1");
  EXPECT_EQ(Expander.ShownTextFor(parent.ValueText, 1), "10k");
  EXPECT_EQ(Expander.ShownTextFor(child.IdentifierText, 1), "R1.1");
  EXPECT_EQ(Expander.ShownTextFor(label, 1), "R1");
  // Reaching the page through the element: searched, or given by the page's handler.
  Expander.Expand(parent.IdentifierText);
  EXPECT_EQ(parent.IdentifierText.ShownText, "2R1");
  // The handler is bound to the page object, not its index. After the swap that object sits at
  // index 2, so the new text shows "3R7", and FindPageOf follows the child's text to index 2 as
  // well.
  parent.IdentifierText.OnTextChanged = Expander.HandlerFor(*Document.Pages[1]);
  std::swap(Document.Pages[1], Document.Pages[2]);
  parent.IdentifierText.SetText("R7");
  EXPECT_EQ(parent.IdentifierText.ShownText, "3R7");
  EXPECT_EQ(Expander.FindPageOf(child.ValueText), 2);
  EXPECT_EQ(Expander.FindPageOf(TText()), -1);
}

// The child lies on page 0 and the parent on page 2. "3K3a" is only reachable if the parent
// ("K<PAGECOUNT>", then "3K3") is expanded before the child reads it. "Blatt 2" is shorter than
// the raw text, so its refitted box gets narrower.
TEST_F(TextExpansion, RefreshExpandsParentsFirstAndFitsTheBoxes) {
  // The child lies on a page before its parent's.
  TBauteil& child = ComponentOn(0, "<PARENT_ID>a", "");
  TBauteil& parent = ComponentOn(2, "K<PAGECOUNT>", "");
  Adopt(parent, child);
  TText& number = TextOn(1, "Blatt <PAGENO>");
  auto rect = std::make_unique<TTextRect>();
  rect->Lines = {"Erste Zeile", "Blatt <PAGENO> von <PAGECOUNT>"};
  rect->RebuildLines();
  rect->LayoutLines();
  TTextRect& lines = *rect;
  Document.Pages[1]->Elements.push_back(std::move(rect));
  Document.ComponentPageNumbers = true;
  // The width is taken from the box's first two corners before the refresh.
  const float before = number.Box.C[1].X - number.Box.C[0].X;

  Expander.RefreshTexts();
  EXPECT_EQ(parent.IdentifierText.ShownText, "3K3");
  EXPECT_EQ(child.IdentifierText.ShownText, "3K3a");
  EXPECT_EQ(number.ShownText, "Blatt 2");
  EXPECT_LT(number.Box.C[1].X - number.Box.C[0].X, before);
  EXPECT_EQ(lines.LineTexts[1]->ShownText, "Blatt 2 von 3");
  // The second line stays below the first after its width changed.
  EXPECT_GT(lines.LineTexts[1]->Box.C[0].Y, lines.LineTexts[0]->Box.C[0].Y);

  // Moving the parent's page to the front renumbers everything.
  std::rotate(Document.Pages.begin(), Document.Pages.begin() + 2, Document.Pages.end());
  Expander.RefreshTexts();
  EXPECT_EQ(child.IdentifierText.ShownText, "1K3a");
  EXPECT_EQ(number.ShownText, "Blatt 3");
  // Without page numbers identifiers show their text again.
  Document.ComponentPageNumbers = false;
  Expander.RefreshTexts();
  EXPECT_EQ(parent.IdentifierText.ShownText, "K3");
}

// Each component is the other's parent. The refresh has to end, and PARENT_ID stays unexpanded.
TEST_F(TextExpansion, ParentLoopsOfDamagedFilesDoNotHang) {
  TBauteil& a = ComponentOn(0, "<PARENT_ID>", "");
  TBauteil& b = ComponentOn(0, "<PARENT_ID>", "");
  Adopt(a, b);
  Adopt(b, a);
  Expander.RefreshTexts();
  EXPECT_EQ(a.IdentifierText.ShownText, "<PARENT_ID>");
  // The loop is undone before the components go with the document.
  b.Children.clear();
  a.Children.clear();
  a.SetParent(nullptr);
  b.SetParent(nullptr);
}

// While the expansion object lives, SetText expands the new text at once (the label on page index
// 2 shows "Blatt 3"). Once it is gone, the handlers are empty and a new text shows as written.
TEST_F(TextExpansion, HandlersReachEveryTextAndGoAgain) {
  TBauteil& component = ComponentOn(1, "R1", "<PAGENAME>");
  TText& label = TextOn(2, "<PAGENO>");
  {
    const TDocumentTextExpansion expansion(Document);
    label.SetText("Blatt <PAGENO>");
    component.ValueText.SetText("auf <PAGENAME>");
    EXPECT_EQ(label.ShownText, "Blatt 3");
    EXPECT_EQ(component.ValueText.ShownText, "auf Steuerung");
  }
  EXPECT_FALSE(label.OnTextChanged);
  EXPECT_FALSE(component.ValueText.OnTextChanged);
  label.SetText("Blatt <PAGENO>");
  EXPECT_EQ(label.ShownText, "Blatt <PAGENO>");
}

// Each locale's long time format must contain minutes and seconds, end without a space and fit in
// 11 characters.
TEST(TimeFormats, LeaveTheTimeZoneOut) {
  const QTime time(9, 5, 3);
  for (const QLocale& locale :
       {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::English, QLocale::UnitedStates)}) {
    const QString shown = locale.toString(time, LongTimeFormat(locale));
    EXPECT_TRUE(shown.contains("05:03") || shown.contains("5:03")) << shown.toStdString();
    EXPECT_FALSE(shown.endsWith(' ')) << shown.toStdString();
    EXPECT_LE(shown.size(), 11) << shown.toStdString();
  }
}
} // namespace
