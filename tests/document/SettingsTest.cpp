// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"
#include "DataFolder.h"
#include "IniFile.h"
#include "SafeFileWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Each test gets a fresh temporary data folder with language 0, so Path() names a settings file
// there that does not exist yet.
class Settings : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Folder = {Dir.path() + u'/', 0};
  }
  QString Path() const { return Folder.SettingsFile(); }
  void WriteFile(const QByteArray& bytes) const {
    ASSERT_TRUE(WriteFileSafely(Path(), bytes, false));
  }
  QByteArray FileBytes() const {
    QByteArray bytes;
    EXPECT_TRUE(ReadWholeFile(Path(), bytes));
    return bytes;
  }
  // Reads the file over the defaults for this folder; a missing file or a bad key falls back to
  // those defaults, as the tests below expect.
  TSettings Load() const { return LoadSettingsFile(Path(), DefaultSettings(Folder)); }

  QTemporaryDir Dir;
  TDataFolder Folder;
};

// The values a settings file with nothing in it must give; the two library entries and the default
// folders follow the data folder's path.
void ExpectDefaults(const TSettings& s, const TDataFolder& folder) {
  const TGeneralSettings& g = s.General;
  EXPECT_TRUE(g.WindowMax);
  EXPECT_EQ(g.WindowX, 10);
  EXPECT_EQ(g.WindowW, 600);
  EXPECT_EQ(g.WindowH, 400);
  EXPECT_TRUE(g.Lineale);
  EXPECT_EQ(g.Kontrast, 2);
  EXPECT_EQ(g.Markierung, 2);
  EXPECT_EQ(g.AutospeichernMin, 300000);
  EXPECT_EQ(g.WinkelFang, 450);
  EXPECT_EQ(g.DrehWinkelFang, 150);
  EXPECT_TRUE(g.BMPZLib);
  EXPECT_FALSE(g.Dateiinfo);
  EXPECT_EQ(g.Formblatt_Verz_Vorgabe, folder.FilesFolder());
  EXPECT_EQ(g.VLT_Verz, folder.FilesFolder());
  EXPECT_TRUE(g.Export_Verz.isEmpty());
  EXPECT_TRUE(s.Mru.isEmpty());
  EXPECT_EQ(s.Bibo.BiboW, 190);
  ASSERT_EQ(s.Bibo.Entries.size(), 2u);
  EXPECT_EQ(s.Bibo.Entries[0], (TBiboEintrag{"Standard", folder.Path + "BIBO/"}));
  EXPECT_EQ(s.Bibo.Entries[1], (TBiboEintrag{"User", folder.Path + "BIBO/USER/"}));
  EXPECT_EQ(s.Bibo.BiboSpalten, 2);
  EXPECT_EQ(s.LinePreset.SecondColor, 255);
  EXPECT_EQ(s.LinePreset.PenWidth, 2);
  EXPECT_EQ(s.LinePreset.EndSize, 1);
  EXPECT_EQ(s.ShapePreset.FillColor, 0xFFFFFF);
  EXPECT_TRUE(s.ShapePreset.NoFill);
  EXPECT_FALSE(s.ShapePreset.NoPen);
  // Heights of the text presets in index order.
  const int heights[] = {40, 40, 18, 24, 24};
  for (int i = 0; i < TextPresetCount; ++i) {
    EXPECT_EQ(s.TextPresets[i].Name, QStringLiteral("Arial"));
    EXPECT_EQ(s.TextPresets[i].Height, heights[i]);
  }
  EXPECT_EQ(s.Dimensions.Pfeilwinkel, 15);
  EXPECT_EQ(s.Dimensions.Pfeillaenge, 28);
  EXPECT_EQ(s.Dimensions.NK, 10);
  EXPECT_EQ(s.Dimensions.Col_Text, 8421504);
  EXPECT_EQ(s.Dimensions.Fontname, QStringLiteral("ARIAL"));
  EXPECT_EQ(s.Dimensions.Fonthoehe, 32);
}

TEST_F(Settings, AFirstRunWritesTheDefaults) {
  const TSettings settings = Load();
  ExpectDefaults(settings, Folder);
  // SaveSettingsFile gives a TFileError that is false when nothing went wrong; the file is written
  // with CRLF line ends.
  ASSERT_FALSE(SaveSettingsFile(Path(), settings));
  const QByteArray bytes = FileBytes();
  EXPECT_TRUE(bytes.startsWith("[General]\r\nWindowX=10\r\nWindowY=10\r\nWindowW=600\r\n"
                               "WindowH=400\r\nWindowMax=1\r\nLineale=1\r\n"));
  EXPECT_TRUE(bytes.contains("\r\nAutospeichernMin=300000\r\n"));
  EXPECT_TRUE(bytes.contains(QByteArray("\r\nFormblatt_Verz_Vorgabe=") + Folder.Path.toLocal8Bit() +
                             "Dateien/\r\n"));
  EXPECT_FALSE(bytes.contains("[MRU]")); // no recently used files yet
  EXPECT_TRUE(bytes.contains("\r\n\r\n[BIBO]\r\nBIBONAME0=Standard\r\n"));
  EXPECT_TRUE(bytes.contains("\r\nBIBONAME1=User\r\n"));
  EXPECT_TRUE(bytes.contains("\r\n[Default]\r\nLD_C1=0\r\nLD_C2=255\r\n"));
  EXPECT_TRUE(bytes.contains("\r\nFD_FC=16777215\r\n"));
  EXPECT_TRUE(bytes.endsWith("Fontname=ARIAL\r\nFonthoehe=32\r\nFont_Bold=0\r\nFont_Italic=0\r\n"));
  // Without remembered fonts the text presets are not written at exit.
  EXPECT_FALSE(bytes.contains("[Text-Default]"));
  // Reading the written file back must give the very same defaults.
  ExpectDefaults(Load(), Folder);
}

TEST_F(Settings, TheDefaultFoldersFollowTheLanguage) {
  const TDataFolder french{Folder.Path, 2};
  // Language 2 gives the folder name Fichiers/ and 1 gives Files/, while language 0 gives Dateien/
  // as the first-run test shows.
  EXPECT_EQ(DefaultSettings(french).General.Formblatt_Verz_Vorgabe, Folder.Path + "Fichiers/");
  const TDataFolder english{Folder.Path, 1};
  EXPECT_EQ(DefaultSettings(english).General.VLT_Verz, Folder.Path + "Files/");
}

TEST_F(Settings, EveryValueWrittenIsReadBack) {
  TSettings s = DefaultSettings(Folder);
  s.General.WindowMax = false;
  s.General.WindowX = -20;
  s.General.WindowW = 1024;
  s.General.Kontrast = 3;
  s.General.AutospeichernMin = 60000;
  s.General.Bitmap_Verz = QStringLiteral("/home/jörg/Bilder/");
  s.General.FontMerken = true;
  s.Mru = {"/a/eins.vlt7", "/b/zwei.vlt7"};
  s.Bibo.Entries = {
      {"Normen", "/bibo/normen/"}, {"Eigene", "/bibo/eigene/"}, {"Dritte", "/bibo/dritte/"}};
  s.Bibo.BIBOEINTRAGAKTIV = 2;
  s.Bibo.BIBOAKTIV = 5;
  s.Bibo.BiboHint = true;
  s.LinePreset.StartEnd = 7;
  s.LinePreset.PenColor = 0x123456;
  s.ShapePreset.Pattern = 3;
  s.ShapePreset.NoFill = false;
  s.TextPresets[tpWert] = {"Liberation Sans", 30, true, false, 0xFF};
  s.Dimensions.NK = 1000;
  s.Dimensions.Dezimalpunkt = false;
  ASSERT_FALSE(SaveSettingsFile(Path(), s));

  const TSettings r = Load();
  EXPECT_FALSE(r.General.WindowMax);
  EXPECT_EQ(r.General.WindowX, -20);
  EXPECT_EQ(r.General.WindowW, 1024);
  EXPECT_EQ(r.General.Kontrast, 3);
  EXPECT_EQ(r.General.AutospeichernMin, 60000); // one minute
  EXPECT_EQ(r.General.Bitmap_Verz, QStringLiteral("/home/jörg/Bilder/"));
  // The non-ASCII path is written with one byte per character, not as UTF-8, yet reads back as the
  // same string.
  EXPECT_TRUE(FileBytes().contains("Bitmap_Verz=/home/j\xf6rg/Bilder/\r\n"));
  EXPECT_EQ(r.Mru, s.Mru);
  EXPECT_EQ(r.Bibo.Entries, s.Bibo.Entries);
  EXPECT_EQ(r.Bibo.BIBOEINTRAGAKTIV, 2);
  EXPECT_EQ(r.Bibo.BIBOAKTIV, 5);
  EXPECT_TRUE(r.Bibo.BiboHint);
  EXPECT_EQ(r.LinePreset.StartEnd, 7);
  EXPECT_EQ(r.LinePreset.PenColor, 0x123456);
  EXPECT_EQ(r.ShapePreset.Pattern, 3);
  EXPECT_FALSE(r.ShapePreset.NoFill);
  EXPECT_EQ(r.TextPresets, s.TextPresets);
  EXPECT_EQ(r.Dimensions.NK, 1000);
  EXPECT_FALSE(r.Dimensions.Dezimalpunkt);
}

TEST_F(Settings, ForeignLinesSurviveAReadWriteCycle) {
  const QByteArray foreign[] = {
      "; written by hand",
      "[Fenster]",
      "Monitor = 2",
      "[GENERAL]",
      "   kontrast   =   1   ",
      "Unbekannt=behalten",
      "# comment inside General",
      "Lineale=0",
      "[Plugin.Eins]",
      "a=b",
  };
  QByteArray bytes;
  for (const QByteArray& line : foreign)
    bytes += line + "\n";
  WriteFile(bytes);

  // "[GENERAL]" and the padded "kontrast" line are matched ignoring case and the spaces around key
  // and value, giving Kontrast 1.
  TSettings settings = Load();
  EXPECT_EQ(settings.General.Kontrast, 1);
  EXPECT_FALSE(settings.General.Lineale);
  settings.General.Lineale = true;
  ASSERT_FALSE(SaveSettingsFile(Path(), settings));

  const QByteArray written = FileBytes();
  qsizetype at = 0;
  // Each line must appear, now ending in CRLF, at or after the previous one, so their order is
  // kept; a missing line gives -1, which lies below at.
  for (const QByteArray& line : foreign) {
    if (line == "Lineale=0") continue; // the one line whose value changed
    const qsizetype found = written.indexOf(line + "\r\n", at);
    EXPECT_GE(found, at) << line.constData();
    at = found;
  }
  EXPECT_TRUE(written.contains("\r\nLineale=1\r\n"));
  EXPECT_FALSE(written.contains("\n[General]")); // the keys went to the existing section
  // Exactly one WindowX line, although the file had none and its General section was spelt in
  // another case.
  EXPECT_EQ(written.count("WindowX="), 1);
  EXPECT_EQ(Load().General.Kontrast, 1);
}

TEST_F(Settings, BadValuesFallBackToTheirDefaultsAndTheRestApplies) {
  WriteFile("[General]\n"
            "this is garbage\n"
            "Kontrast=7\n"          // out of range
            "Markierung=zwei\n"     // not a number
            "Punktraster=0\n"       // fine
            "WindowMax=ja\n"        // not a number
            "AutospeichernMin=-5\n" // out of range
            "WinkelFang=150\n"      // fine
            "WindowW=0\n"
            "\x01\x02\xff\n"
            "[Default]\n"
            "LD_C1=-1\n" // no colour
            "LD_Stil=9\n"
            "LD_Breite=3\n" // fine
            "FD_FC=16777216\n"
            "[Bemassung]\n"
            "NK=5\n"
            "Pfeilwinkel=91\n"
            "Pfeillaenge=99\n" // fine
            "[Text-Default]\n"
            "Height=0\n"
            "Name=" +
            QByteArray(300, 'x') +
            "\n"
            "[BIBO]\n"
            "BiboSpalten=0\n"
            "BIBOAKTIV=-3\n");
  // Each bad key falls back to its own default while valid keys around it still apply: Kontrast 7
  // and AutospeichernMin -5 are out of range, Markierung and WindowMax are not numbers.
  const TSettings s = Load();
  EXPECT_EQ(s.General.Kontrast, 2);
  EXPECT_EQ(s.General.Markierung, 2);
  EXPECT_FALSE(s.General.Punktraster);
  EXPECT_TRUE(s.General.WindowMax);
  EXPECT_EQ(s.General.AutospeichernMin, 300000);
  EXPECT_EQ(s.General.WinkelFang, 150);
  // LD_C1=-1 is no colour, so the pen keeps 0; FD_FC=16777216 is one past 0xFFFFFF and leaves the
  // fill white.
  EXPECT_EQ(s.LinePreset.PenColor, 0);
  EXPECT_EQ(s.LinePreset.LineStyle, 0);
  EXPECT_EQ(s.LinePreset.PenWidth, 3);
  EXPECT_EQ(s.ShapePreset.FillColor, 0xFFFFFF);
  EXPECT_EQ(s.Dimensions.NK, 10);
  EXPECT_EQ(s.Dimensions.Pfeilwinkel, 15);
  EXPECT_EQ(s.Dimensions.Pfeillaenge, 99);
  // [Text-Default] feeds the tpText preset: height 0 gives the default 40, and the 300-character
  // name is cut to 255.
  EXPECT_EQ(s.TextPresets[tpText].Height, 40);
  EXPECT_EQ(s.TextPresets[tpText].Name, QString(255, u'x'));
  EXPECT_EQ(s.Bibo.BiboSpalten, 2);
  // BiboSpalten 0 falls back to 2, and BIBOAKTIV -3 becomes 0.
  EXPECT_EQ(s.Bibo.BIBOAKTIV, 0);
}

TEST_F(Settings, AMaximisedWindowIgnoresItsRectangle) {
  WriteFile("[General]\r\nWindowMax=1\r\nWindowX=300\r\nWindowW=900\r\n");
  // With WindowMax=1 the stored rectangle is ignored on reading and the defaults 10 and 600 apply.
  TSettings s = Load();
  EXPECT_TRUE(s.General.WindowMax);
  EXPECT_EQ(s.General.WindowX, 10);
  EXPECT_EQ(s.General.WindowW, 600);
  // The rectangle of the maximised window is still written.
  s.General.WindowX = 0;
  s.General.WindowW = 1920;
  ASSERT_FALSE(SaveSettingsFile(Path(), s));
  const TIniFile ini = TIniFile::FromBytes(FileBytes());
  EXPECT_EQ(ini.ReadInteger("General", "WindowX", -1), 0);
  EXPECT_EQ(ini.ReadInteger("General", "WindowW", -1), 1920);

  // Not maximised, the same rectangle is taken as written.
  WriteFile("[General]\r\nWindowMax=0\r\nWindowX=300\r\nWindowW=900\r\n");
  EXPECT_EQ(Load().General.WindowX, 300);
  EXPECT_EQ(Load().General.WindowW, 900);
}

TEST_F(Settings, RecentlyUsedFiles) {
  WriteFile("[MRU]\r\nMRU5=f.vlt7\r\n");
  // Without MRU0 the list stays empty, even though MRU5 is present.
  EXPECT_TRUE(Load().Mru.isEmpty());

  WriteFile("[MRU]\r\nMRU3=d\r\nMRU1=b\r\nMRU0=a\r\nMRU4=e\r\nMRU2=a\r\n");
  // Keys are taken by their number, not by their order in the file, and the repeated a appears
  // only once.
  TSettings s = Load();
  EXPECT_EQ(s.Mru, (QStringList{"a", "b", "d"}));
  // Writing rebuilds the section: no stale key stays behind.
  s.Mru = {"x"};
  ASSERT_FALSE(SaveSettingsFile(Path(), s));
  const TIniFile ini = TIniFile::FromBytes(FileBytes());
  EXPECT_EQ(ini.Value("MRU", "MRU0"), QStringLiteral("x"));
  EXPECT_FALSE(ini.ValueExists("MRU", "MRU1"));
  EXPECT_FALSE(ini.ValueExists("MRU", "MRU4"));
}

TEST_F(Settings, LibraryFolders) {
  WriteFile("[BIBO]\r\n"
            "BIBONAME0=Eins\r\nBIBOPATH0=/eins/\r\n"
            "BIBONAME1=Ein Name, der viel zu lang ist f\xfcr die Liste\r\nBIBOPATH1=/zwei/\r\n"
            "BIBONAME2=Drei\r\n" // without its path: the list ends before it
            "BIBONAME3=Vier\r\nBIBOPATH3=/vier/\r\n"
            "BIBOEINTRAGAKTIV=7\r\n");
  // BIBONAME2 has no path, so the list stops there and BIBONAME3 is never read; the long name is
  // cut to BiboNameMax characters, and BIBOEINTRAGAKTIV 7 lies beyond the list and becomes 0.
  const TSettings s = Load();
  ASSERT_EQ(s.Bibo.Entries.size(), 2u);
  EXPECT_EQ(s.Bibo.Entries[0], (TBiboEintrag{"Eins", "/eins/"}));
  EXPECT_EQ(s.Bibo.Entries[1].Name, QStringLiteral("Ein Name, der viel zu lang ist"));
  EXPECT_EQ(s.Bibo.Entries[1].Name.size(), BiboNameMax);
  EXPECT_EQ(s.Bibo.BIBOEINTRAGAKTIV, 0);

  WriteFile("[BIBO]\r\nBIBONAME0=a\r\nBIBOPATH0=/a/\r\nBIBONAME1=b\r\nBIBOPATH1=/b/\r\n"
            "BIBONAME2=c\r\nBIBOPATH2=/c/\r\nBIBOEINTRAGAKTIV=7\r\n");
  EXPECT_EQ(Load().Bibo.Entries.size(), 3u);
  // Even with three complete entries an index of 7 is out of range.
  EXPECT_EQ(Load().Bibo.BIBOEINTRAGAKTIV, 0);

  // Without even the first pair the two standard folders stay.
  WriteFile("[BIBO]\r\nBIBOPATH0=/a/\r\nBiboW=250\r\n");
  // Without BIBONAME0 the two standard entries stay, yet BiboW from the same section is still
  // read.
  const TSettings standard = Load();
  ASSERT_EQ(standard.Bibo.Entries.size(), 2u);
  EXPECT_EQ(standard.Bibo.Entries[0].Name, QStringLiteral("Standard"));
  EXPECT_EQ(standard.Bibo.BiboW, 250);
}

TEST_F(Settings, TextPresetsAreWrittenAtExitOnlyWhenTheyFollowTheLastFonts) {
  TSettings s = DefaultSettings(Folder);
  s.TextPresets[tpKontakt].Height = 20;
  s.General.FontMerken = false;
  // With FontMerken off the preset change is not written, so reloading gives the default 18; with
  // it on, height 20 is written under [TextKontakt-Default].
  ASSERT_FALSE(SaveSettingsFile(Path(), s));
  EXPECT_EQ(Load().TextPresets[tpKontakt].Height, 18);
  s.General.FontMerken = true;
  ASSERT_FALSE(SaveSettingsFile(Path(), s));
  EXPECT_EQ(Load().TextPresets[tpKontakt].Height, 20);
  EXPECT_TRUE(FileBytes().contains("[TextKontakt-Default]\r\nName=Arial\r\nHeight=20\r\n"));

  // Fixed presets are written when the settings dialog is confirmed.
  TTextPresets presets = DefaultTextPresets();
  presets[tpBez].Bold = true;
  presets[tpBez].Height = 40; // 4 mm
  // SaveTextPresetsFile reports success as true, unlike SaveSettingsFile, and keeps the rest of
  // the file; a missing folder gives false.
  ASSERT_TRUE(SaveTextPresetsFile(Path(), presets));
  const TSettings r = Load();
  EXPECT_TRUE(r.TextPresets[tpBez].Bold);
  EXPECT_EQ(r.TextPresets[tpBez].Height, 40);
  EXPECT_EQ(r.General.FontMerken, true); // the rest of the file stays
  EXPECT_FALSE(SaveTextPresetsFile(Dir.filePath("fehlt/VELTO70.INI"), presets));
}

TEST_F(Settings, AFileThatCannotBeWrittenIsReported) {
  const QString path = Dir.filePath("fehlt/VELTO70.INI");
  // A folder that does not exist makes the save fail with CannotWrite and the path it tried; the
  // German text may be followed by a detail.
  const TFileError error = SaveSettingsFile(path, DefaultSettings(Folder));
  EXPECT_EQ(error.Kind, TFileError::CannotWrite);
  EXPECT_EQ(error.Path, path);
  EXPECT_TRUE(FileErrorText(error, 0).startsWith(
      QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(path)));
}
} // namespace

namespace {
// Two editors on one data folder: each writes back what it changed, over what the other wrote.
TEST_F(Settings, TwoEditorsOnOneDataFolderKeepEachOthersChanges) {
  // This first save only gives both editors two MRU entries to start from; both snapshots are then
  // loaded from the same file.
  TSettings first = Load();
  first.Mru = {"/a.vlt7", "/b.vlt7"};
  ASSERT_FALSE(SaveSettingsFile(Path(), first));
  const TSettings firstAtStart = Load(), secondAtStart = Load();
  TSettings firstNow = firstAtStart, secondNow = secondAtStart;

  secondNow.General.Kontrast = 3;
  secondNow.Mru.prepend("/zweiter.vlt7");
  secondNow.Bibo.Entries.push_back({"Eigene", "/eigene/"});
  // Each save is given the settings as its editor loaded them; the expectations show that a field
  // its editor left unchanged keeps what the file holds by then, so the second editor's Kontrast,
  // MRU entry and library entry outlive the first editor's save.
  ASSERT_FALSE(SaveSettingsFile(Path(), secondNow, &secondAtStart));

  firstNow.General.WinkelFang = 150;
  firstNow.Mru.prepend("/erster.vlt7");
  firstNow.Bibo.BiboSpalten = 5;
  ASSERT_FALSE(SaveSettingsFile(Path(), firstNow, &firstAtStart));

  const TSettings both = Load();
  EXPECT_EQ(both.General.Kontrast, 3);
  EXPECT_EQ(both.General.WinkelFang, 150);
  // Both newly opened files stand on top, the later save's first.
  EXPECT_EQ(both.Mru, QStringList({"/erster.vlt7", "/zweiter.vlt7", "/a.vlt7", "/b.vlt7"}));
  ASSERT_EQ(both.Bibo.Entries.size(), 3u);
  EXPECT_EQ(both.Bibo.Entries[2].Name, "Eigene");
  EXPECT_EQ(both.Bibo.BiboSpalten, 5);
}

TEST_F(Settings, TheRecentFilesOfARunGoOnTopOfTheFilesList) {
  struct TCase {
    const char* What;
    QStringList File, Start, Now, Merged;
  };
  // Now's changes against Start are laid over File: in "one opened" c is new and goes on top,
  // giving c, x, a, b.
  const TCase cases[] = {
      {"nothing opened", {"x", "a"}, {"a"}, {"a"}, {"x", "a"}},
      {"one opened", {"x", "a", "b"}, {"a", "b"}, {"c", "a", "b"}, {"c", "x", "a", "b"}},
      {"one opened again", {"x", "a", "b"}, {"a", "b"}, {"b", "a"}, {"b", "x", "a"}},
      {"two opened", {"x"}, {}, {"d", "c"}, {"d", "c", "x"}},
      {"the oldest pushed out",
       {"x", "a", "b", "c"},
       {"a", "b", "c", "e"},
       {"f", "a", "b", "c"},
       {"f", "x", "a", "b"}},
      {"one gone", {"x", "/nicht/da.vlt7"}, {"/nicht/da.vlt7"}, {}, {"x"}},
  };
  // "one opened again" moves b up and drops its old place; "the oldest pushed out" adds f and
  // keeps four entries, losing c; "one gone" removes what Start held and Now no longer does.
  for (const TCase& c : cases)
    EXPECT_EQ(MergeRecentFiles(c.File, c.Start, c.Now), c.Merged) << c.What;
}
} // namespace
