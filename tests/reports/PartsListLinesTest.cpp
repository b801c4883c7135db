// SPDX-License-Identifier: GPL-3.0-or-later
#include "PartsListSupport.h"

#include "PartsListLines.h"
#include "PartsListSource.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Builds the list text for every page of the document, in English unless told otherwise, with an
// empty date.
QStringList ListText(const TDocument& document, const TPartsListOptions& options,
                     int language = 1) {
  const TPartsListSource source = CollectPartsList(document, AllPages(document));
  QStringList text;
  for (const TPartsListLine& line : BuildPartsListLines(source, options, language, {}))
    text << line.Text;
  return text;
}

// The option fields in order are file data, collected values and quantity order.
TPartsListOptions Collected(bool byQuantity = false) {
  return {false, true, byQuantity};
}
TPartsListOptions Single(bool byQuantity = false) {
  return {false, false, byQuantity};
}

struct ListCase {
  const char* Name;
  std::vector<TPartRow> Parts;
  TPartsListOptions Options;
  QStringList Expected;
};

class PartsListLines : public ::testing::TestWithParam<ListCase> {};

TEST_P(PartsListLines, BuildsTheListText) {
  const ListCase& c = GetParam();
  const auto document = MakePartsDocument({c.Parts});
  EXPECT_EQ(ListText(*document, c.Options), c.Expected);
}

// A row holds identifier and value; the further fields used below mark whether the part is in the
// list and add extra text.
const TPartRow R1{"R1", "10k"}, R2{"R2", "4k7"}, R10{"R10", "10k"}, C1{"C1", "100n"},
    C2{"C2", "100n"}, T1{"T1", "BC547"};

// Identifiers sort naturally, so R2 comes before R10, and each letter group follows a " " line.
// Quantity order puts bigger groups first and equal ones in order of first appearance, and it
// leaves out identifiers made only of digits. Parts out of the list neither count nor show, and
// empty extra text adds no brackets. An identifier written with "#" is listed without it,
// collected values compare case-sensitively, and a long identifier list breaks after a comma only
// when one is in reach.
INSTANTIATE_TEST_SUITE_P(
    Table, PartsListLines,
    ::testing::Values(
        ListCase{"NaturalOrderAndAlphabeticalGroups",
                 {T1, R10, C1, R2, R1},
                 Single(),
                 {"Component list", " ", "C1\t= 100n", " ", "R1\t= 10k", "R2\t= 4k7", "R10\t= 10k",
                  " ", "T1\t= BC547"}},
        ListCase{"OutOfTheListNeitherCountedNorListed",
                 {R1, {"R2", "1k", false}, {"X1", "off", false}},
                 Single(true),
                 {"Component list", " ", "R1\t= 10k"}},
        ListCase{"QuantityOrderThenFirstOccurrence",
                 {T1, C1, R1, C2, R2, R10, {"D1", "1N4148"}},
                 Single(true),
                 {"Component list", " ", "R1\t= 10k", "R2\t= 4k7", "R10\t= 10k", " ", "C1\t= 100n",
                  "C2\t= 100n", " ", "T1\t= BC547", " ", "D1\t= 1N4148"}},
        ListCase{"DigitsOnlyListedAlphabeticallyOnly",
                 {{"12", "x"}, R1},
                 Single(),
                 {"Component list", " ", "12\t= x", " ", "R1\t= 10k"}},
        ListCase{"DigitsOnlyLeftOutByQuantity",
                 {{"12", "x"}, R1},
                 Single(true),
                 {"Component list", " ", "R1\t= 10k"}},
        ListCase{"ExtraTextInParentheses",
                 {{"R1", "10k", true, "1 %"}, {"R2", "1k", true, ""}},
                 Single(),
                 {"Component list", " ", "R1\t= 10k (1 %)", "R2\t= 1k"}},
        ListCase{"AutomaticNumbersGroupByTheirPrefix",
                 {{"R#3", "1k"}, {"R#1", "1k"}, {"R7", "2k"}},
                 Single(),
                 {"Component list", " ", "R1\t= 1k", "R3\t= 1k", "R7\t= 2k"}},
        ListCase{"CollectedValues",
                 {R10, C1, R2, R1, C2, {"R5", "10k"}},
                 Collected(),
                 {"Component list", " ", "C1,C2\t= 2 x 100n", " ", "R2\t= 1 x 4k7",
                  "R1,R5,R10\t= 3 x 10k"}},
        ListCase{"CollectedValuesAreCaseSensitive",
                 {{"C1", "100n"}, {"C2", "100N"}},
                 Collected(),
                 {"Component list", " ", "C1\t= 1 x 100n", "C2\t= 1 x 100N"}},
        ListCase{"LongIdentifierListBrokenAfterAComma",
                 {{"R1", "10k"},
                  {"R2", "10k"},
                  {"R3", "10k"},
                  {"R4", "10k"},
                  {"R5", "10k"},
                  {"R6", "10k"},
                  {"R7", "10k"},
                  {"R8", "10k"}},
                 Collected(),
                 {"Component list", " ", "R1,R2,R3,R4,R5,", "R6,R7,R8\t= 8 x 10k"}},
        ListCase{"ListWithoutCommaInReachStaysWhole",
                 {{"RVERYLONGNAME01", "1"}, {"RVERYLONGNAME02", "1"}},
                 Collected(),
                 {"Component list", " ", "RVERYLONGNAME01,RVERYLONGNAME02\t= 2 x 1"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// R2 inside a group is listed, but R99 inside T1's body is not.
TEST(PartsListLines, ComponentsInGroupsCountButNotThoseInsideComponents) {
  auto document = MakePartsDocument({{R1}});
  auto group = std::make_unique<TGruppe>();
  group->Children.push_back(MakePart(R2));
  auto outer = MakePart(T1);
  outer->Body.Children.push_back(MakePart({"R99", "hidden"}));
  document->Pages[0]->Elements.push_back(std::move(group));
  document->Pages[0]->Elements.push_back(std::move(outer));
  EXPECT_EQ(ListText(*document, Single()),
            (QStringList{"Component list", " ", "R1\t= 10k", "R2\t= 4k7", " ", "T1\t= BC547"}));
}

TEST(PartsListLines, FileDataNamesTheFileAndTheChosenPagesInEachLanguage) {
  auto document = MakePartsDocument({{R1}, {C1}, {T1}});
  document->FileName = "/tmp/plan.vlt7";
  // Page indices {2, 0} give pages 3 and 1 in page order, and page 2 is left out. Heading words
  // follow the language, while page captions and the file name stay as they are.
  const TPartsListSource source = CollectPartsList(*document, {2, 0});
  EXPECT_EQ(source.PageCaptions, (QStringList{"Blatt 1", "Blatt 3"}));
  const QDateTime now(QDate(2026, 3, 4), QTime(5, 6, 7));
  // The date line uses the system locale, with the short date format and the long time format.
  const QString date = QLocale::system().toString(now.date(), QLocale::ShortFormat);
  const QString time = QLocale::system().toString(now.time(), QLocale::LongFormat);
  const struct {
    int Language;
    QStringList Head;
  } cases[] = {
      {0,
       {"Stückliste", "", "Vom:\t" + date + " um " + time + " Uhr", "Datei:\t/tmp/plan.vlt7",
        "Blatt:\t\"Blatt 1\"", "Blatt:\t\"Blatt 3\""}},
      {1,
       {"Component list", "", "Date:\t" + date + " Time: " + time, "File:\t/tmp/plan.vlt7",
        "Page:\t\"Blatt 1\"", "Page:\t\"Blatt 3\""}},
      {2,
       {"Liste composants", "", "Date:\t" + date + " Heure: " + time, "File:\t/tmp/plan.vlt7",
        "Page:\t\"Blatt 1\"", "Page:\t\"Blatt 3\""}},
  };
  for (const auto& c : cases) {
    QStringList text;
    for (const TPartsListLine& line :
         BuildPartsListLines(source, {true, false, false}, c.Language, now))
      text << line.Text;
    // The head is followed by the body, whose first line is " ".
    EXPECT_EQ(text, c.Head + QStringList({" ", "R1\t= 10k", " ", "T1\t= BC547"})) << c.Language;
  }
}

TEST(PartsListLines, AnEmptySelectionGivesTheTitleAlone) {
  const auto document = MakePartsDocument({{R1}});
  const TPartsListSource source = CollectPartsList(*document, {});
  // With no pages chosen, only the title line is left.
  const auto lines = BuildPartsListLines(source, {}, 0, {});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Kind, TPartsLineKind::Title);
}

TEST(PartsListLines, TheExtraTextLeavesTheIdentifierLabelAsItWas) {
  auto document = MakePartsDocument({{{"R1", "10k", true, "Metallfilm"}}});
  TBauteil& part = static_cast<TBauteil&>(*document->Pages[0]->Elements[0]);
  // Building the list, even with extra text, leaves both the part's identifier text and its shown
  // text unchanged.
  ListText(*document, Single());
  EXPECT_EQ(part.IdentifierText.Text, "R1");
  EXPECT_EQ(part.IdentifierText.ShownText, "R1");
}
} // namespace
