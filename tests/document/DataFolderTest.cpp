// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolder.h"
#include "SafeFileWriter.h"
#include "Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Sets VELTO_DATA_DIR for one test and restores it afterwards.
class DataFolder : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    // The old value and whether it was set at all are both kept, so TearDown can tell an unset
    // variable from an empty one and restore exactly that state.
    Saved = qgetenv("VELTO_DATA_DIR");
    HadValue = qEnvironmentVariableIsSet("VELTO_DATA_DIR");
    // The folder named here does not exist yet; the tests below create it inside Dir, so it is
    // removed when Dir goes.
    qputenv("VELTO_DATA_DIR", QFile::encodeName(Dir.filePath("Daten")));
  }
  void TearDown() override {
    if (HadValue)
      qputenv("VELTO_DATA_DIR", Saved);
    else
      qunsetenv("VELTO_DATA_DIR");
  }
  QTemporaryDir Dir;
  QByteArray Saved;
  bool HadValue = false;
};

TEST_F(DataFolder, TheEnvironmentChoosesTheFolder) {
  const TDataFolder folder = TDataFolder::Locate(0);
  // With the variable set, Locate takes it as the path with a trailing slash, and every file and
  // folder name below is appended to that path.
  EXPECT_EQ(folder.Path, Dir.filePath("Daten") + u'/');
  EXPECT_EQ(folder.SettingsFile(), folder.Path + "VELTO70.INI");
  EXPECT_EQ(folder.UserTextFile(), folder.Path + "USERTEXT.DAT");
  EXPECT_EQ(folder.CustomColorFile(), folder.Path + "VELTO_COLORS.DAT");
  EXPECT_EQ(folder.LibraryRoot(), folder.Path + "BIBO/");
  EXPECT_EQ(folder.TemplateFolder(), folder.Path + "Vorlagen/");
  EXPECT_EQ(folder.FilesFolder(), folder.Path + "Dateien/");

  qunsetenv("VELTO_DATA_DIR");
  // Without the variable, Locate falls back to a folder whose path ends in "/Velto70/".
  EXPECT_TRUE(TDataFolder::Locate(0).Path.endsWith("/Velto70/"));
}

TEST_F(DataFolder, IsCreatedWithItsSubFolders) {
  for (int language : {0, 1, 2}) {
    const TDataFolder folder = TDataFolder::Locate(language);
    QString why;
    ASSERT_TRUE(folder.Create(&why)) << why.toStdString();
    // Create makes the folder and its sub-folders; the language changes the names of the template
    // and files folders, so after the loop all those names exist side by side.
    for (const QString& sub : {folder.Path, folder.LibraryRoot(), folder.UserLibrary(),
                               folder.TemplateFolder(), folder.FilesFolder()})
      EXPECT_TRUE(QFileInfo(sub).isDir()) << sub.toStdString();
    EXPECT_TRUE(folder.Create()); // again: nothing to do
  }
  const QString path = Dir.filePath("Daten/");
  for (const char* sub : {"BIBO/USER", "Vorlagen", "Templates", "Dateien", "Files", "Fichiers"})
    EXPECT_TRUE(QDir(path + sub).exists()) << sub;
}

TEST_F(DataFolder, AFolderThatCannotBeMadeIsNamed) {
  // A plain file where the folder should be makes Create fail, and the reason it gives starts with
  // the path that could not be made.
  ASSERT_TRUE(WriteFileSafely(Dir.filePath("Daten"), "a file in the way", false));
  QString why;
  EXPECT_FALSE(TDataFolder::Locate(0).Create(&why));
  EXPECT_TRUE(why.startsWith(Dir.filePath("Daten"))) << why.toStdString();
}

TEST(ProgramFolder, HoldsTheLanguageFile) {
  // Like the data folder paths above, the program folder ends in a slash, so names can be appended
  // to it directly.
  EXPECT_TRUE(ProgramFolder().endsWith(u'/'));
  EXPECT_TRUE(QFileInfo::exists(LanguageFile())) << LanguageFile().toStdString();
  // As shipped, the program speaks German.
  EXPECT_EQ(ReadLanguageIndex(LanguageFile()), 0);
}
} // namespace
