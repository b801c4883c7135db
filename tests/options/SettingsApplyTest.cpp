// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/ElementTestSupport.h"

#include "Bauteil.h"
#include "Bemassung.h"
#include "DataFolder.h"
#include "DimensionPresets.h"
#include "DocumentModel.h"
#include "EditorSettings.h"
#include "GridChoice.h"
#include "Gruppe.h"
#include "PixelBitmap.h"
#include "SafeFileWriter.h"
#include "SettingsBridge.h"
#include "SettingsDialogData.h"
#include "TextRect.h"
#include "UserTexts.h"

#include <QDir>
#include <QTemporaryDir>

namespace {
// A document of two pages, the settings of a first run in a data folder of its own, the
// second page current.
class SettingsApply : public ElementTest {
protected:
  // EditorSettings() and BitmapOptions() are global, so their state is saved here and restored in
  // TearDown, which keeps one test's changes from reaching the next. The settings start from the
  // defaults of a data folder inside a temporary directory.
  void SetUp() override {
    ElementTest::SetUp();
    SavedEditor = EditorSettings();
    SavedBitmaps = BitmapOptions();
    ASSERT_TRUE(Dir.isValid());
    // The folder path ends in a slash, so file names can be appended to it directly.
    Folder = {Dir.path() + u'/', 0};
    Settings = DefaultSettings(Folder);
    Texts.Path = Folder.UserTextFile();
    Document.AddPage("Eins");
    Document.AddPage("Zwei");
    // Page index 1 ("Zwei") is current, and it is the page Target hands to the dialog.
    Document.CurrentPage = 1;
    // Every refresh the model reports raises Refreshes, which lets tests count them.
    Model.OnTextsRefreshed = [this] { ++Refreshes; };
  }
  void TearDown() override {
    EditorSettings() = SavedEditor;
    BitmapOptions() = SavedBitmaps;
    ElementTest::TearDown();
  }

  // Binds the settings, the model, the current page, the user texts and the settings file path
  // that an applied dialog works on.
  TSettingsTarget Target() {
    return {Settings, Model, Document.Pages[1].get(), Texts, 0, Folder.SettingsFile()};
  }
  // Mirrors a confirmed dialog: the data is filled from the current state, the test edits it, and
  // the edit is applied in the chosen scope.
  TSettingsChanges Apply(const std::function<void(TSettingsDialogData&)>& edit,
                         TApplyScope scope = TApplyScope::All) {
    TSettingsTarget target = Target();
    TSettingsDialogData data = SettingsDialogDataOf(target);
    edit(data);
    return ApplySettingsDialog(data, target, scope);
  }
  // Adds a component to the given page whose only content is its identifier text, marked as an
  // identifier.
  TBauteil& ComponentOn(int page, const QString& identifier) {
    auto component = std::make_unique<TBauteil>();
    component->IdentifierText.SetText(identifier);
    component->IdentifierText.IsIdentifier = true;
    TBauteil& added = *component;
    Document.Pages[page]->Elements.push_back(std::move(component));
    return added;
  }
  // A failed read is reported through EXPECT_TRUE, and the bytes then come back empty.
  QByteArray SettingsBytes() const {
    QByteArray bytes;
    EXPECT_TRUE(ReadWholeFile(Folder.SettingsFile(), bytes));
    return bytes;
  }

  QTemporaryDir Dir;
  TDataFolder Folder;
  TSettings Settings;
  TUserTexts Texts;
  TDocumentModel Model;
  // Members are built in declaration order, so Model already exists when this reference binds to
  // its document.
  TDocument& Document = Model.Document();
  int Refreshes = 0; // the pages were told to repaint their texts

private:
  TEditorSettings SavedEditor;
  TBitmapOptions SavedBitmaps;
};

TEST_F(SettingsApply, ComponentPageNumbersRenumberIdentifiersOnEveryPage) {
  TBauteil& first = ComponentOn(0, "R1");
  TBauteil& second = ComponentOn(1, "R1");
  TBauteil& child = ComponentOn(1, "<PARENT_ID>a");
  // The link is set both ways, from parent to child and from child to parent.
  second.Children.push_back(&child);
  child.SetParent(&second);

  TSettingsChanges changes = Apply([](TSettingsDialogData& d) {
    EXPECT_FALSE(d.General.ComponentPageNumbers);
    d.General.ComponentPageNumbers = true;
  });
  EXPECT_TRUE(changes.PageNumbers);
  EXPECT_TRUE(changes.Repaint());
  // Applying the dialog refreshes texts exactly once.
  EXPECT_EQ(Refreshes, 1);
  EXPECT_TRUE(Document.ComponentPageNumbers);
  EXPECT_TRUE(Document.Modified);
  EXPECT_EQ(first.IdentifierText.ShownText, "1R1");
  // The page number prefixed is the page's position from one, so page index 1 shows "2".
  EXPECT_EQ(second.IdentifierText.ShownText, "2R1");
  // A child shows its parent's identifier, page number included, but no number of its own.
  EXPECT_EQ(child.IdentifierText.ShownText, "2R1a");

  changes = Apply([](TSettingsDialogData& d) { d.General.ComponentPageNumbers = false; });
  EXPECT_TRUE(changes.PageNumbers);
  EXPECT_EQ(first.IdentifierText.ShownText, "R1");
  EXPECT_EQ(second.IdentifierText.ShownText, "R1");
  // The current page's undo turns the switch back, and every page shows it.
  ASSERT_TRUE(Model.Undo(*Document.Pages[1], {}));
  EXPECT_TRUE(Document.ComponentPageNumbers);
  EXPECT_EQ(first.IdentifierText.ShownText, "1R1");

  // Unchanged, nothing is refreshed and nothing marked.
  Document.Modified = false;
  Refreshes = 0;
  // An apply that changes nothing must neither refresh texts nor mark the document modified.
  changes = Apply([](TSettingsDialogData&) {});
  EXPECT_EQ(Refreshes, 0);
  EXPECT_FALSE(changes.PageNumbers);
  EXPECT_FALSE(changes.TabCaptions);
  EXPECT_FALSE(Document.Modified);
}

TEST_F(SettingsApply, TheGridReachesTheCurrentPageAndTheLookAllPages) {
  const TSettingsChanges changes = Apply([](TSettingsDialogData& d) {
    EXPECT_EQ(d.Grid.Pitch, 10);
    // The following checks show these four fields as pitch 25, contrast 3, marks 0 and no dot
    // grid.
    d.Grid = {25, 3, 0, false};
  });
  EXPECT_TRUE(changes.Grid);
  // The pitch reaches only the current page, while contrast and marks go to the settings and the
  // global editor settings.
  EXPECT_EQ(Document.Pages[1]->GridPitch, 25);
  EXPECT_EQ(Document.Pages[0]->GridPitch, 10);
  EXPECT_TRUE(Document.Modified);
  EXPECT_EQ(Settings.General.Kontrast, 3);
  EXPECT_EQ(EditorSettings().GridContrast, 3);
  EXPECT_EQ(EditorSettings().GridMarks, 0);
  EXPECT_FALSE(EditorSettings().DotGrid);
  // A pitch below one unit could never be drawn.
  Apply([](TSettingsDialogData& d) { d.Grid.Pitch = 0; });
  // A pitch of 0 is raised to 1.
  EXPECT_EQ(Document.Pages[1]->GridPitch, 1);
}

TEST_F(SettingsApply, AGridChosenFromTheListReachesThePageThroughTheModel) {
  TPageData& page = *Document.Pages[1];
  // Nothing chosen anew, nothing changes.
  EXPECT_FALSE(ChooseGridPitch(Model, page, 10));
  EXPECT_FALSE(Document.Modified);
  EXPECT_TRUE(ChooseGridPitch(Model, page, 25));
  EXPECT_EQ(page.GridPitch, 25);
  EXPECT_EQ(Document.Pages[0]->GridPitch, 10);
  EXPECT_TRUE(Document.Modified);
  EXPECT_TRUE(ChooseGridPitch(Model, page, 0));
  EXPECT_EQ(page.GridPitch, 1);

  const struct {
    int Units, Language;
    const char* Caption;
  } captions[] = {{25, 0, "2,5 mm"}, {25, 1, "2.5 mm"}, {5, 2, "0,5 mm"}, {100, 1, "10 mm"}};
  for (const auto& c : captions)
    EXPECT_EQ(GridPitchCaption(c.Units, c.Language), c.Caption) << c.Units << " " << c.Language;
}

TEST_F(SettingsApply, NewDimensionsAndTextRectanglesTakeTheirLookFromTheSettingsFile) {
  // The sections use CR LF line ends. Colours are plain integers and pass through unchanged.
  ASSERT_TRUE(WriteFileSafely(Folder.SettingsFile(),
                              "[Bemassung]\r\nPfeilwinkel=40\r\nPfeillaenge=55\r\nNK=1000\r\n"
                              "Dezimalpunkt=0\r\nCol_Hilfslinie=255\r\nCol_Masslinie=65280\r\n"
                              "Col_Text=16711680\r\nFontname=Courier New\r\nFonthoehe=70\r\n"
                              "Font_Bold=1\r\nFont_Italic=1\r\n"
                              "[TextRect-Default]\r\nName=Liberation Serif\r\nHeight=55\r\n"
                              "Bold=1\r\nItalic=0\r\nColor=128\r\n",
                              false));
  // The file is read on top of the current settings, and ApplySettings then sets the defaults of
  // elements built afterwards.
  ApplySettings(LoadSettingsFile(Folder.SettingsFile(), Settings), 0);

  const TBemassung dimension;
  EXPECT_EQ(dimension.ArrowAngle, 40);
  EXPECT_EQ(dimension.ArrowLength, 55);
  EXPECT_EQ(dimension.Factor, 1000);
  EXPECT_FALSE(dimension.DecimalPoint);
  EXPECT_EQ(dimension.ExtensionColor, 255);
  EXPECT_EQ(dimension.LineColor, 65280);
  EXPECT_EQ(dimension.ValueText.Font.Color, 16711680);
  EXPECT_EQ(dimension.ValueText.Font.Name, "Courier New");
  EXPECT_EQ(dimension.ValueText.Font.Height, 70);
  EXPECT_EQ(dimension.ValueText.Font.Style, fsBold | fsItalic);
  // Tolerance texts take half the value height: 70 gives 35.
  EXPECT_EQ(dimension.UpperTolText.Font.Height, 35); // tolerances at half the height

  const TTextRect rectangle;
  EXPECT_EQ(rectangle.Font.Name, "Liberation Serif");
  EXPECT_EQ(rectangle.Font.Height, 55);
  // Italic=0, so only bold is set.
  EXPECT_EQ(rectangle.Font.Style, fsBold);
  EXPECT_EQ(rectangle.Font.Color, 128);
}

TEST_F(SettingsApply, TheDialogsDimensionsAndFontsReachNewElements) {
  Apply([](TSettingsDialogData& d) {
    d.Dimensions.Pfeilwinkel = 30;
    // DecimalFactorOf(0) is 1, which gives new dimensions the factor 1.
    d.Dimensions.NK = DecimalFactorOf(0);
    // Turning FollowLastUsed off makes the presets fixed, and fixed presets are written to the
    // settings file at once.
    d.Fonts.FollowLastUsed = false;
    d.Fonts.Presets[tpTextRect].Height = 77;
    d.General.CompressBitmaps = false;
  });
  EXPECT_EQ(TBemassung().ArrowAngle, 30);
  EXPECT_EQ(TBemassung().Factor, 1);
  EXPECT_EQ(TTextRect().Font.Height, 77);
  EXPECT_FALSE(BitmapOptions().Compress);
  // Fixed presets are written at once, so that the next start begins with them.
  EXPECT_TRUE(SettingsBytes().contains("[TextRect-Default]\r\nName=Arial\r\nHeight=77\r\n"));
}

// RestyleDimensions reaches dimensions inside groups as well, and returns how many it restyled:
// here one at the top level and one in the group.
TEST_F(SettingsApply, AllDimensionsOfAPageTakeTheStyleInGroupsToo) {
  TElementList& elements = Document.Pages[1]->Elements;
  elements.push_back(std::make_unique<TBemassung>());
  auto group = std::make_unique<TGruppe>();
  group->Children.push_back(std::make_unique<TBemassung>());
  elements.push_back(std::move(group));
  TDimensionPresets presets;
  presets.Pfeillaenge = 60;
  presets.Col_Masslinie = 0xFF;
  EXPECT_EQ(RestyleDimensions(elements, DimensionStyleOf(presets)), 2);
  const auto& inner =
      static_cast<TBemassung&>(*static_cast<TGruppe&>(*elements[1]).Children.front());
  EXPECT_EQ(inner.ArrowLength, 60);
  EXPECT_EQ(inner.LineColor, 0xFF);
}

// The factor is ten to the power of the places, and DecimalPlacesOf turns it back. NK holds the
// factor, and 100 survives the round trip through a style.
TEST_F(SettingsApply, DecimalPlacesAreKeptAsPowersOfTen) {
  const std::pair<int, int> cases[] = {{0, 1}, {1, 10}, {2, 100}, {3, 1000}};
  for (const auto& [places, factor] : cases) {
    EXPECT_EQ(DecimalFactorOf(places), factor);
    EXPECT_EQ(DecimalPlacesOf(factor), places);
  }
  TDimensionPresets presets;
  presets.NK = 100;
  EXPECT_EQ(DimensionPresetsOf(DimensionStyleOf(presets)).NK, 100);
}

// Both comma and point are accepted as separator, surrounding spaces are ignored, and values are
// kept between 0.1 and 999: 0.05 becomes 0.1 and 1000 becomes 999. Letters, an empty text or more
// than one separator give no value at all.
TEST_F(SettingsApply, TheScaleTakesBothSeparatorsAndStaysInItsRange) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"2,5", 2.5},  {"2.5", 2.5},          {" 10 ", 10},       {"0.05", 0.1},
      {"1000", 999}, {"abc", std::nullopt}, {"", std::nullopt}, {"1,2,3", std::nullopt}};
  for (const auto& [text, value] : cases)
    EXPECT_EQ(ParseScale(text), value) << text;

  Apply([](TSettingsDialogData& d) { d.Scale = {"2,5", 1000}; });
  EXPECT_DOUBLE_EQ(Document.Pages[1]->Scale, 2.5);
  EXPECT_EQ(Document.Pages[1]->UnitFactor, 1000);
  // What is no number leaves the scale alone.
  Apply([](TSettingsDialogData& d) { d.Scale = {"x", 10}; });
  EXPECT_DOUBLE_EQ(Document.Pages[1]->Scale, 2.5);
  EXPECT_EQ(Document.Pages[1]->UnitFactor, 1000);
}

TEST_F(SettingsApply, TheBackupIntervalIsShownInMinutesAndKeptInMilliseconds) {
  Apply([](TSettingsDialogData& d) {
    // The stored 300000 ms is 5 minutes.
    EXPECT_EQ(d.Backup.Minutes, 5); // 300000 ms
    EXPECT_FALSE(d.Backup.Enabled);
    d.Backup = {true, 2};
  });
  EXPECT_TRUE(Settings.General.Autospeichern);
  // Two minutes are kept as 2 × 60000 = 120000 ms.
  EXPECT_EQ(Settings.General.AutospeichernMin, 120000);
}

// An existing default folder also becomes the last-used folder. A missing one is stored as the
// default, but the last-used folder stays as it was.
TEST_F(SettingsApply, DefaultFoldersThatExistReplaceTheFoldersLastUsed) {
  const QString existing = Dir.filePath("Zeichnungen") + u'/';
  ASSERT_TRUE(QDir().mkpath(existing));
  const QString lastExport = Settings.General.Export_Verz;
  Apply([&](TSettingsDialogData& d) {
    d.Folders.Drawings = existing;
    d.Folders.Exports = Dir.filePath("fehlt/");
  });
  EXPECT_EQ(Settings.General.VLT_Verz_Vorgabe, existing);
  EXPECT_EQ(Settings.General.VLT_Verz, existing);
  EXPECT_EQ(Settings.General.Export_Verz_Vorgabe, Dir.filePath("fehlt/"));
  EXPECT_EQ(Settings.General.Export_Verz, lastExport);
}

TEST_F(SettingsApply, TextConstantsAreSavedAndUserVariablesCleanedAndShown) {
  auto label = std::make_unique<TText>(ElementSettings().TextFont, "Kunde: <kunde>");
  TText& text = *label;
  Document.Pages[0]->Elements.push_back(std::move(label));
  const TSettingsChanges changes = Apply([](TSettingsDialogData& d) {
    // Blank constants are dropped, and the rest are saved sorted.
    d.TextConstants = {"zwei", "  ", "Eins"};
    // Names are trimmed, empty rows dropped and the rows sorted by name. The text's lower-case
    // "<kunde>" still finds "Kunde".
    d.Variables.Rows = {{" Kunde ", "Müller"}, {"Anlage", "Presse"}, {"", ""}};
  });
  EXPECT_TRUE(changes.Variables);
  EXPECT_FALSE(changes.TextConstantsError);
  EXPECT_EQ(Texts.Texts(), (QStringList{"Eins", "zwei"}));
  // A fresh TUserTexts loaded from the file reads back the same list, so the constants were
  // written to disk.
  TUserTexts stored(Folder.UserTextFile());
  stored.Load();
  EXPECT_EQ(stored.Texts(), (QStringList{"Eins", "zwei"}));
  EXPECT_EQ(Document.UserVariables.Rows,
            (std::vector<TUserVariable>{{"Anlage", "Presse"}, {"Kunde", "Müller"}}));
  EXPECT_TRUE(Document.Modified);
  // Texts that show a variable show its new value.
  EXPECT_EQ(text.ShownText, "Kunde: Müller");
}

TEST_F(SettingsApply, ATableLeftAsItWasIsNotSorted) {
  Document.UserVariables.Rows = {{"b", "2"}, {"a", "1"}};
  // Only a changed table is sorted and marks the document, so an untouched one keeps its order.
  EXPECT_FALSE(Apply([](TSettingsDialogData&) {}).Variables);
  EXPECT_EQ(Document.UserVariables.Rows, (std::vector<TUserVariable>{{"b", "2"}, {"a", "1"}}));
  EXPECT_FALSE(Document.Modified);
}

// The TextTables scope applies only the variables and ignores the grid and the page-number switch.
TEST_F(SettingsApply, DefiningVariablesTakesOnlyTheTables) {
  Apply(
      [](TSettingsDialogData& d) {
        d.Variables.Rows = {{"Ort", "Halle 3"}};
        d.Grid.Pitch = 50;
        d.General.ComponentPageNumbers = true;
      },
      TApplyScope::TextTables);
  EXPECT_EQ(Document.UserVariables.Rows, (std::vector<TUserVariable>{{"Ort", "Halle 3"}}));
  EXPECT_EQ(Document.Pages[1]->GridPitch, 10);
  EXPECT_FALSE(Document.ComponentPageNumbers);
}

// Lines of a file with CR LF line ends.
QList<QByteArray> Lines(const QByteArray& bytes) {
  // Splitting at '\n' leaves each line's '\r' in place, which is why the expected lines end in
  // "\r".
  return bytes.split('\n');
}

TEST_F(SettingsApply, ASettingsFileReadAndWrittenAgainChangesOnlyTheKeysSet) {
  // The save is expected to return false, and the file it writes is then read back.
  ASSERT_FALSE(SaveSettingsFile(Folder.SettingsFile(), Settings));
  // A line of another program and a key the program does not know stay where they are.
  QByteArray bytes = SettingsBytes();
  // A comment line and a key the program does not use are put right after the [Default] header.
  bytes.replace("[Default]\r\n", "[Default]\r\n; von Hand\r\nFremd=1\r\n");
  ASSERT_TRUE(WriteFileSafely(Folder.SettingsFile(), bytes, false));
  // Read, confirmed unchanged (which writes the fixed font presets) and written at exit;
  // then the same once more.
  const auto cycle = [this](const std::function<void(TSettingsDialogData&)>& edit) {
    Settings = LoadSettingsFile(Folder.SettingsFile(), DefaultSettings(Folder));
    ApplySettings(Settings, 0);
    Apply(edit);
    EXPECT_FALSE(SaveSettingsFile(Folder.SettingsFile(), Settings));
    return SettingsBytes();
  };
  const QByteArray first = cycle([](TSettingsDialogData&) {});
  EXPECT_TRUE(first.contains("; von Hand\r\nFremd=1\r\n"));
  // A second unchanged cycle must write byte for byte the same file.
  EXPECT_EQ(cycle([](TSettingsDialogData&) {}), first);

  const QByteArray second = cycle([](TSettingsDialogData& d) {
    d.Grid.Contrast = 1;
    d.Dimensions.Pfeilwinkel = 45;
  });
  const QList<QByteArray> before = Lines(first);
  const QList<QByteArray> after = Lines(second);
  // With equal line counts, a line-by-line comparison finds exactly the keys that changed.
  ASSERT_EQ(before.size(), after.size());
  QList<QByteArray> changed;
  for (int i = 0; i < before.size(); ++i)
    if (before[i] != after[i]) changed << after[i];
  EXPECT_EQ(changed, (QList<QByteArray>{"Kontrast=1\r", "Pfeilwinkel=45\r"}));
}
} // namespace
