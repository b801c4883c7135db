// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserVariables.h"
#include "DataFiles.h"
#include "TextVariableTexts.h"
#include "UserTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using Rows = std::vector<TUserVariable>;

// MergeEntry returns true only when it adds a row. The question is asked only for a name already
// present (matched without case) whose value differs, and it names the stored spelling "a".
TEST(UserVariables, MergeAsksOnlyWhenANameComesWithAnotherValue) {
  TUserVariables table;
  QStringList asked;
  bool answer = false;
  const TAskReplaceVariable ask = [&](const QString& name, const QString& value) {
    asked << name + "=" + value;
    return answer;
  };
  // A new name fills the empty last row and leaves a new empty one behind it.
  EXPECT_TRUE(table.MergeEntry("a|2", ask));
  EXPECT_EQ(table.Rows, (Rows{{"a", "2"}, {}}));
  // An entry without a bar is refused.
  EXPECT_FALSE(table.MergeEntry("ohne Strich", ask));
  EXPECT_FALSE(table.MergeEntry("A|2", ask)); // same value: nothing to ask
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_FALSE(table.MergeEntry("A|1", ask)); // "No" keeps the old value
  answer = true;
  EXPECT_FALSE(table.MergeEntry("A|3|x", ask)); // the value is everything after the first bar
  EXPECT_EQ(asked, (QStringList{"a=1", "a=3|x"}));
  // The 300-character value is cut to 250; FinishMerge removes the trailing empty row.
  EXPECT_TRUE(table.MergeEntry("b|" + QString(300, u'v'), ask));
  table.FinishMerge();
  EXPECT_EQ(table.Rows, (Rows{{"a", "3|x"}, {"b", QString(250, u'v')}}));
}

// Each row in turn replaces its name throughout the text so far. "<ANLAGE>" becomes "<Ort>-<Nr>",
// the ort row makes "Halle 2-<Nr>", and the Nr row makes "Halle 2-7". The nameless row replaces
// nothing, so "<>" stays.
TEST(UserVariables, ReplaceInTableOrder) {
  TUserVariables table;
  table.Rows = {{"Anlage", "<Ort>-<Nr>"}, {"", "leer"}, {"ort", "Halle 2"}, {"Nr", "7"}};
  EXPECT_EQ(table.Replace("<ANLAGE> <nr> <> <Fehlt>"), "Halle 2-7 7 <> <Fehlt>");
  // A later variable's value is not looked at for earlier names.
  table.Rows = {{"Nr", "7"}, {"Anlage", "<Nr>"}};
  EXPECT_EQ(table.Replace("<Anlage>"), "<Nr>");
}

// Names are trimmed first. The callback fires once per clashing pair with the first row's name:
// rows 0/2 and 0/4 give "Ort", rows 2/4 give "ort". Blank names never clash, so the second table
// reports nothing.
TEST(UserVariables, DuplicatesAreToldPairByPair) {
  TUserVariables table;
  table.Rows = {{" Ort ", "1"}, {"", ""}, {"ort", "2"}, {"Nr", ""}, {"ORT", "3"}};
  table.TrimNames();
  EXPECT_EQ(table.Rows.front().Name, "Ort");
  QStringList told;
  EXPECT_TRUE(table.CheckDuplicates([&](const QString& name) { told << name; }));
  EXPECT_EQ(told, (QStringList{"Ort", "Ort", "ort"}));
  table.Rows = {{"a", "1"}, {"", "x"}, {"", "y"}};
  EXPECT_FALSE(table.CheckDuplicates({}));
}

// Rows with blank names are dropped even if they have a value. Names compare without case and ties
// are broken by value, so "alpha a" comes before "Alpha z". A table with no rows left keeps one
// empty row, which gives no caption.
TEST(UserVariables, SortByNameThenValueAndDropBlankRows) {
  TUserVariables table;
  table.Rows = {{"beta", "2"}, {" ", "weg"}, {"Alpha", "z"}, {"", ""}, {"alpha", "a"}, {"Al", "9"}};
  table.Sort();
  EXPECT_EQ(table.Rows, (Rows{{"Al", "9"}, {"alpha", "a"}, {"Alpha", "z"}, {"beta", "2"}}));
  EXPECT_EQ(table.Captions(), (QStringList{"<Al>", "<alpha>", "<Alpha>", "<beta>"}));
  table.Rows = {{"  ", "1"}};
  table.Sort();
  EXPECT_EQ(table.Rows, (Rows{{}}));
  EXPECT_TRUE(table.Captions().isEmpty());
}

TEST(UserVariables, MessagesNameTheVariable) {
  // Index 1 gives the English text and index 0 the German one, each with the name and value filled
  // in.
  EXPECT_EQ(UiText(txAskReplaceVariable, 1, QString("Ort"), QString("Halle")),
            "The variable \"Ort\" is already defined.\nReplace with the new content \"Halle\" ?");
  EXPECT_TRUE(
      UiText(txVariableDefinedTwice, 0, QString("Ort")).startsWith("Die Variable \"Ort\" ist "));
  EXPECT_EQ(UiText(txVariableDefinedTwice, 2, QString("x")).count('\n'), 2);
}

// SetTexts drops blank entries, sorts without regard to case and writes only when the list
// changes.
TEST(UserTexts, AreKeptSortedAndWrittenWhenTheyChange) {
  QTemporaryDir dir;
  const QString path = dir.filePath("USERTEXT.DAT");
  TUserTexts texts(path);
  texts.Load();
  EXPECT_TRUE(texts.Texts().isEmpty());
  ASSERT_TRUE(texts.SetTexts({"Schütz", " ", "anlauf"}));
  EXPECT_EQ(texts.Texts(), (QStringList{"anlauf", "Schütz"}));
  EXPECT_EQ(LoadUserTexts(path), texts.Texts());
  // The same texts again leave the file alone.
  ASSERT_TRUE(QFile::remove(path));
  EXPECT_TRUE(texts.SetTexts({"Schütz", "anlauf"}));
  EXPECT_FALSE(QFile::exists(path));

  TUserTexts read(path);
  ASSERT_TRUE(SaveUserTexts(path, {"b", "A"}));
  read.Load();
  EXPECT_EQ(read.Texts(), (QStringList{"A", "b"}));

  // A file that cannot be written keeps the texts for the run and is tried again.
  TUserTexts lost(dir.filePath("fehlt/USERTEXT.DAT"));
  QString why;
  EXPECT_FALSE(lost.SetTexts({"x"}, &why));
  EXPECT_FALSE(why.isEmpty());
  EXPECT_EQ(lost.Texts(), QStringList{"x"});
  ASSERT_TRUE(QDir(dir.path()).mkdir("fehlt"));
  EXPECT_TRUE(lost.SetTexts({"x"}));
  EXPECT_EQ(LoadUserTexts(lost.Path), QStringList{"x"});
}
} // namespace
