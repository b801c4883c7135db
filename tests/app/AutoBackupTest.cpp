// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileCommandsSupport.h"

#include "AutoBackup.h"
#include "ComponentStatusBar.h"

namespace {
using AutoBackup = FileCommandsTest;

TEST(BackupPath, ReplacesTheExtensionAndNeverNamesABackup) {
  const struct {
    QString FileName, Backup;
  } cases[] = {
      {"/p/plan.vlt7", "/p/plan.bak"},
      {"/p/plan.vlt", "/p/plan.bak"},
      {"/p/plan.v2.vlt7", "/p/plan.v2.bak"},
      {"/p/plan", "/p/plan.bak"},
      {"/p.d/plan", "/p.d/plan.bak"},
      {"/p/plan.bak", ""},
      {"/p/PLAN.BAK", ""},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BackupPathFor(c.FileName), c.Backup) << c.FileName.toStdString();
}

TEST_F(AutoBackup, TheTimerFollowsTheSettings) {
  {
    QFile ini(SettingsFile());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[General]\r\nAutospeichern=1\r\nAutospeichernMin=60000\r\n");
  }
  TForm1& window = StartWith();
  EXPECT_TRUE(window.Files().Backups().Running());
  EXPECT_EQ(window.Files().Backups().Interval(), 60000);
  window.Settings().General.Autospeichern = false;
  window.Files().ConfigureBackup();
  EXPECT_FALSE(window.Files().Backups().Running());
}

// The backup is a whole document beside the drawing; it is no save: the drawing keeps its
// name, stays changed and keeps what can be undone.
TEST_F(AutoBackup, WritesTheDocumentBesideItsFileAndLeavesItChanged) {
  QTemporaryDir files;
  const QString plan = files.filePath("plan.vlt7");
  WriteDrawing(plan, "Netzteil");
  TForm1& window = StartWith({plan});
  window.Settings().General.VLT_Verz.clear();
  Doc().Pages[0]->Name = "Geändert";
  Doc().Modified = true;
  Page().PushUndo();
  const bool couldUndo = Page().CanUndo();
  window.Files().Backup();
  EXPECT_EQ(FirstPageOnDisk(files.filePath("plan.bak")), "Geändert");
  EXPECT_EQ(FirstPageOnDisk(plan), "Netzteil");
  EXPECT_EQ(Doc().FileName, plan);
  EXPECT_TRUE(Doc().Modified);
  EXPECT_EQ(Page().CanUndo(), couldUndo);
  EXPECT_EQ(window.Settings().General.VLT_Verz, files.path() + "/");
  EXPECT_EQ(window.Settings().Mru, QStringList{plan});
}

TEST_F(AutoBackup, ADocumentOpenedFromABackupIsNeverBackedUpOntoItself) {
  QTemporaryDir files;
  const QString backup = files.filePath("plan.bak");
  WriteDrawing(backup, "Gesichert");
  const QByteArray before = FileBytes(backup);
  StartWith({backup});
  ASSERT_EQ(Doc().FileName, backup);
  Doc().Pages[0]->Name = "Geändert";
  Doc().Modified = true;
  Window->Files().Backup();
  EXPECT_EQ(FileBytes(backup), before);
  EXPECT_EQ(QDir(files.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.bak"});

  // An untitled document has nowhere to go.
  Run(TCommandId::NewDocument);
  Window->Files().Backup();
  EXPECT_EQ(QDir(files.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.bak"});
}

// A backup that fails is said once, in the status bar: a box every few minutes would stop
// the user's work for something the user did not ask for.
TEST_F(AutoBackup, AFailingBackupIsReportedOnceInTheStatusBar) {
  QTemporaryDir files;
  const QString folder = files.filePath("verschwunden");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString plan = folder + "/plan.vlt7";
  WriteDrawing(plan, "Netzteil");
  TForm1& window = StartWith({plan});
  ASSERT_TRUE(QDir(folder).removeRecursively());

  window.Files().Backup();
  EXPECT_TRUE(FilePrompts.Told.isEmpty());
  EXPECT_EQ(window.Status().currentMessage(), "Die automatische Sicherung \"" + folder +
                                                  "/plan.bak\" kann nicht geschrieben werden.");
  window.Status().clearMessage();
  window.Files().Backup();
  EXPECT_TRUE(window.Status().currentMessage().isEmpty());
  EXPECT_TRUE(FilePrompts.Told.isEmpty());

  // Once a backup worked again, the next failure is news again.
  ASSERT_TRUE(QDir().mkpath(folder));
  window.Files().Backup();
  EXPECT_TRUE(QFile::exists(folder + "/plan.bak"));
  ASSERT_TRUE(QDir(folder).removeRecursively());
  window.Files().Backup();
  EXPECT_FALSE(window.Status().currentMessage().isEmpty());
}
} // namespace
