// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryTestSupport.h"

#include "../elements/ElementTestSupport.h"

#include "BiboVerwaltenDlg.h"
#include "LibraryFileTransfer.h"
#include "LibraryFolderList.h"
#include "LibraryFoldersPage.h"
#include "SafeFileWriter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <unistd.h>

namespace {
// Folder permissions bind everyone but the superuser. A test run by the superuser acts as the
// user "nobody" while this lives (real and effective user, for the checks that ask either),
// and changes permissions as the owner of the folders. The superuser's groups stay, so the
// permissions given to others are given to the group too.
class TOrdinaryUser {
public:
  // This only happens when the test runs with effective user 0. The saved user stays 0, so the
  // user can be switched back later. Switched records whether the switch succeeded.
  TOrdinaryUser() {
    if (geteuid() == 0) Switched = setresuid(Nobody, Nobody, 0) == 0;
  }
  // All three user ids go back to 0, and only if the constructor switched them.
  ~TOrdinaryUser() {
    if (Switched) {
      EXPECT_EQ(setresuid(0, 0, 0), 0);
    }
  }
  // Copying is not allowed, so the switch back runs exactly once.
  TOrdinaryUser(const TOrdinaryUser&) = delete;
  TOrdinaryUser& operator=(const TOrdinaryUser&) = delete;

  // The user goes back to 0 for the change, because the folders belong to the superuser, then
  // becomes nobody again.
  void Permit(const QString& path, QFile::Permissions permissions) const {
    if (Switched) {
      EXPECT_EQ(setresuid(0, 0, 0), 0);
    }
    QFile::Permissions granted = permissions;
    // Worked example: ReadOther | ExeOther becomes ReadOther | ExeOther | ReadGroup | ExeGroup,
    // and the owner bits stay as they were.
    if (permissions & QFile::ReadOther) granted |= QFile::ReadGroup;
    if (permissions & QFile::WriteOther) granted |= QFile::WriteGroup;
    if (permissions & QFile::ExeOther) granted |= QFile::ExeGroup;
    EXPECT_TRUE(QFile::setPermissions(path, granted)) << path.toStdString();
    if (Switched) {
      EXPECT_EQ(setresuid(Nobody, Nobody, 0), 0);
    }
  }

private:
  static constexpr uid_t Nobody = 65534;
  bool Switched = false;
};

// Two library folders side by side in a folder of their own.
class LibraryManagement : public ElementTest {
protected:
  // Each test starts with two empty library folders, eins and zwei.
  void SetUp() override {
    ElementTest::SetUp();
    ASSERT_TRUE(Dir.isValid());
    ASSERT_TRUE(QDir(Dir.path()).mkpath("eins"));
    ASSERT_TRUE(QDir(Dir.path()).mkpath("zwei"));
  }
  // The trailing slash matches the form in which the library code returns folder paths.
  QString Folder(const char* name) const { return Dir.filePath(QString::fromLatin1(name)) + u'/'; }
  // Writes a page with no components and returns its path.
  QString Write(const char* folder, const char* file, const char* page) {
    const QString path = Folder(folder) + QString::fromLatin1(file);
    WriteLibraryPage(path, QString::fromLatin1(page), {});
    return path;
  }
  // A failed read counts as a test failure and gives back empty bytes.
  static QByteArray Bytes(const QString& path) {
    QByteArray bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes)) << path.toStdString();
    return bytes;
  }
  // These two records are the folders as the dialog and the folder list receive them.
  std::vector<TBiboEintrag> Records() const {
    return {{"Eins", Folder("eins")}, {"Zwei", Folder("zwei")}};
  }

  QTemporaryDir Dir;
};

TEST_F(LibraryManagement, ACopyNeverOverwritesAndTakesTheFirstFreeName) {
  const QString source = Write("eins", "LIB3.LIB", "Relais");
  const QString existing = Write("zwei", "LIB3.LIB", "Schalter");
  const QByteArray sourceBytes = Bytes(source);
  const QByteArray existingBytes = Bytes(existing);

  // LIB3.LIB already exists in zwei. The copy does not take LIB3 + 1 but the first free number
  // from 1, which is LIB1.LIB.
  const TTransferOutcome outcome = TransferLibraryFile(source, Folder("zwei"), TTransferKind::Copy);
  EXPECT_FALSE(outcome.Failed());
  EXPECT_EQ(outcome.Target, Folder("zwei") + "LIB1.LIB");
  EXPECT_FALSE(outcome.SourceRemoved);
  // The bytes are the same, so the page name inside the file stays as it was.
  EXPECT_EQ(Bytes(outcome.Target), sourceBytes); // the page keeps its name
  EXPECT_EQ(Bytes(source), sourceBytes);
  EXPECT_EQ(Bytes(existing), existingBytes);

  // A name that is free is kept.
  const QString other = Write("eins", "Motoren.lib", "Motoren");
  // A name that is not of the LIB number form and is still free is kept unchanged.
  EXPECT_EQ(TransferLibraryFile(other, Folder("zwei"), TTransferKind::Copy).Target,
            Folder("zwei") + "Motoren.lib");
}

TEST_F(LibraryManagement, AMoveLeavesTheFileInTheTargetOnly) {
  const QString source = Write("eins", "LIB1.LIB", "Relais");
  const QByteArray bytes = Bytes(source);
  const TTransferOutcome outcome = TransferLibraryFile(source, Folder("zwei"), TTransferKind::Move);
  EXPECT_FALSE(outcome.Failed());
  EXPECT_TRUE(outcome.SourceRemoved);
  EXPECT_FALSE(QFile::exists(source));
  EXPECT_EQ(Bytes(Folder("zwei") + "LIB1.LIB"), bytes);
  // Moved into its own folder, a file stays as it is.
  const TTransferOutcome back =
      TransferLibraryFile(outcome.Target, Folder("zwei"), TTransferKind::Move);
  EXPECT_FALSE(back.Failed());
  EXPECT_TRUE(back.Target.isEmpty());
  EXPECT_EQ(QDir(Folder("zwei")).entryList(QDir::Files), QStringList{"LIB1.LIB"});
}

TEST_F(LibraryManagement, AMoveThatFailsHalfWayLeavesTheFileInOneOfTheFolders) {
  const QString source = Write("eins", "LIB1.LIB", "Relais");
  // The target folder went away: nothing is copied and the source stays.
  TTransferOutcome outcome = TransferLibraryFile(source, Folder("weg"), TTransferKind::Move);
  EXPECT_TRUE(outcome.Failed());
  EXPECT_TRUE(outcome.Target.isEmpty());
  EXPECT_TRUE(QFile::exists(source));
  EXPECT_FALSE(QDir(Folder("weg")).exists());
  const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                 QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  const QFile::Permissions readOnly =
      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
  const TOrdinaryUser user;
  // The parent folder keeps owner write for cleanup, while others, and through Permit the group,
  // may only read and enter.
  user.Permit(Dir.path(), readOnly | QFile::WriteOwner);
  // A folder the file cannot be written into: the source stays.
  user.Permit(Folder("zwei"), readOnly);
  outcome = TransferLibraryFile(source, Folder("zwei"), TTransferKind::Move);
  EXPECT_TRUE(outcome.Failed());
  EXPECT_TRUE(QFile::exists(source));
  // The failed move leaves no partial file behind in the target.
  EXPECT_TRUE(QDir(Folder("zwei")).isEmpty());
  // A source that cannot be removed stays beside its copy.
  user.Permit(Folder("zwei"), all);
  user.Permit(Folder("eins"), readOnly);
  outcome = TransferLibraryFile(source, Folder("zwei"), TTransferKind::Move);
  EXPECT_TRUE(outcome.Failed());
  EXPECT_FALSE(outcome.SourceRemoved);
  EXPECT_TRUE(QFile::exists(source));
  // Target names the copy even though the outcome failed, so both files exist.
  EXPECT_TRUE(QFile::exists(outcome.Target));
  // Write access is given back so that the temporary directory can be removed.
  user.Permit(Folder("eins"), all);
}

TEST_F(LibraryManagement, DeletingRemovesTheFile) {
  const QString path = Write("eins", "LIB1.LIB", "Relais");
  EXPECT_TRUE(DeleteLibraryFile(path));
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(LibraryManagement, AFolderThatVanishedListsNothingAndSaysSo) {
  Write("eins", "b.LIB", "Zweite");
  Write("eins", "a.lib", "Erste");
  QFile text(Folder("eins") + "kaputt.LIB");
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("no library page");
  text.close();
  // The listing includes files that are no page, and so it holds three entries.
  TLibraryFileListing listing = ListLibraryFiles(Folder("eins"));
  EXPECT_EQ(listing.State, TFolderState::Present);
  ASSERT_EQ(listing.Files.size(), 3u);
  // A file that is no page is listed without a page name, so it can still be deleted.
  EXPECT_EQ(listing.Files[0].FileName, "kaputt.LIB");
  // The file with no page name comes first. After it the pages are sorted by page name, so Erste
  // from a.lib comes before Zweite from b.LIB.
  EXPECT_EQ(listing.Files[1].PageName, "Erste");

  ASSERT_TRUE(QDir(Folder("eins")).removeRecursively());
  listing = ListLibraryFiles(Folder("eins"));
  EXPECT_EQ(listing.State, TFolderState::Missing);
  EXPECT_TRUE(listing.Files.empty());
  // An empty path counts as a missing folder.
  EXPECT_EQ(ListLibraryFiles(QString()).State, TFolderState::Missing);
  const TOrdinaryUser user;
  user.Permit(Dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                              QFile::ReadOther | QFile::ExeOther);
  // Without read or search bits for others, nobody may not list zwei, and the listing reports
  // Unreadable instead of Missing.
  user.Permit(Folder("zwei"), QFile::WriteOwner);
  EXPECT_EQ(ListLibraryFiles(Folder("zwei")).State, TFolderState::Unreadable);
  // Owner access is restored so that cleanup can remove the folder.
  user.Permit(Folder("zwei"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(LibraryManagement, TheActiveRecordFollowsItsRecord) {
  struct TCase {
    const char* What;
    std::function<void(TLibraryFolderList&)> Change;
    int Active;
    int Count;
  };
  // All cases start from A, B, C, D with C (index 2) active. Removing A gives 1, and removing D
  // keeps 2. Moving A to the end gives B, C, D, A with C at 1. Moving D to index 1 gives A, D, B,
  // C with C at 3. Adding keeps 2, so the active record always stays C.
  const TCase cases[] = {
      {"remove one before", [](TLibraryFolderList& l) { l.Remove(0); }, 1, 3},
      {"remove one after", [](TLibraryFolderList& l) { l.Remove(3); }, 2, 3},
      {"remove the active one", [](TLibraryFolderList& l) { l.Remove(2); }, 0, 3},
      {"move it up", [](TLibraryFolderList& l) { l.Move(2, 0); }, 0, 4},
      {"move another past it", [](TLibraryFolderList& l) { l.Move(0, 3); }, 1, 4},
      {"move another before it", [](TLibraryFolderList& l) { l.Move(3, 1); }, 3, 4},
      {"add one", [](TLibraryFolderList& l) { l.Add("Neu"); }, 2, 5},
  };
  for (const TCase& c : cases) {
    TLibraryFolderList list({{"A", "/a/"}, {"B", "/b/"}, {"C", "/c/"}, {"D", "/d/"}}, 2);
    c.Change(list);
    EXPECT_EQ(list.Active(), c.Active) << c.What;
    EXPECT_EQ(list.Count(), c.Count) << c.What;
  }
  // An active index beyond the list is clamped to 0.
  TLibraryFolderList list({{"A", "/a"}}, 7);
  EXPECT_EQ(list.Active(), 0);
  // Names are cut to 30 characters.
  list.Rename(0, QString(40, u'x'));
  EXPECT_EQ(list.Entries()[0].Name, QString(30, u'x'));
  list.Add("Neu");
  // CompleteFolders adds the missing slash to "/a" and leaves the empty folder of "Neu" empty.
  list.CompleteFolders();
  EXPECT_EQ(list.Entries()[0].Folder, "/a/");
  EXPECT_EQ(list.Entries()[1].Folder, ""); // a folder never chosen stays unchosen
  list.Remove(0);
  list.Remove(0);
  // Once the list is empty there is no active record, shown as -1.
  EXPECT_EQ(list.Active(), -1);
}

TEST_F(LibraryManagement, TheDialogCopiesMovesAndDeletesBetweenItsPanes) {
  const QString relais = Write("eins", "LIB1.LIB", "Relais");
  Write("eins", "LIB2.LIB", "Motoren");
  Write("zwei", "LIB1.LIB", "Eigene");
  QStringList asked;
  int changes = 0;
  TBiboVerwaltenDlg dialog(0, Records());
  // Every question is confirmed and recorded, so deleting goes ahead without a real dialog.
  dialog.AskYesNo = [&](const QString& text) {
    asked << text;
    return true;
  };
  // Each copy, move or delete is expected to report one change.
  dialog.OnFilesChanged = [&] { ++changes; };
  QTreeWidget& left = *dialog.Panes[0].LV_Dateien;
  QTreeWidget& right = *dialog.Panes[1].LV_Dateien;
  ASSERT_EQ(left.topLevelItemCount(), 2);
  // Column 0 shows the page name and column 1 the file name. Motoren sorts before Relais.
  EXPECT_EQ(left.topLevelItem(0)->text(0), "Motoren"); // sorted by page name
  EXPECT_EQ(left.topLevelItem(1)->text(1), "LIB1.LIB");
  // The tooltip shows the full folder path with native separators.
  EXPECT_EQ(dialog.Panes[1].L_Ordner->toolTip(), QDir::toNativeSeparators(Folder("zwei")));
  // Nothing chosen, nothing to do.
  EXPECT_FALSE(dialog.B_Kopieren[0]->isEnabled());
  EXPECT_FALSE(dialog.Panes[0].B_Loeschen->isEnabled());

  left.topLevelItem(1)->setSelected(true);
  EXPECT_TRUE(dialog.B_Kopieren[0]->isEnabled());
  EXPECT_TRUE(dialog.B_Verschieben[0]->isEnabled());
  EXPECT_FALSE(dialog.B_Kopieren[1]->isEnabled());
  // LIB1.LIB is already taken in zwei, so the copy becomes LIB2.LIB. The source stays.
  QTest::mouseClick(dialog.B_Kopieren[0], Qt::LeftButton);
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(right.topLevelItemCount(), 2);
  EXPECT_TRUE(QFile::exists(Folder("zwei") + "LIB2.LIB"));
  EXPECT_TRUE(QFile::exists(relais));

  // The copy rebuilt the lists, so Relais, still at row 1, is selected again.
  left.topLevelItem(1)->setSelected(true);
  // LIB1 and LIB2 are taken now, so the moved file becomes LIB3.LIB.
  QTest::mouseClick(dialog.B_Verschieben[0], Qt::LeftButton);
  EXPECT_FALSE(QFile::exists(relais));
  EXPECT_TRUE(QFile::exists(Folder("zwei") + "LIB3.LIB"));
  EXPECT_EQ(left.topLevelItemCount(), 1);
  EXPECT_EQ(right.topLevelItemCount(), 3);

  // Only the page "Eigene" is selected, the one in zwei's LIB1.LIB.
  for (int i = 0; i < right.topLevelItemCount(); ++i)
    right.topLevelItem(i)->setSelected(right.topLevelItem(i)->text(0) == "Eigene");
  QTest::mouseClick(dialog.Panes[1].B_Loeschen, Qt::LeftButton);
  ASSERT_EQ(asked.size(), 1);
  // The question names the full native path of the file to delete.
  EXPECT_EQ(asked[0], "Datei \"" + QDir::toNativeSeparators(Folder("zwei") + "LIB1.LIB") +
                          "\" wirklich löschen?");
  EXPECT_FALSE(QFile::exists(Folder("zwei") + "LIB1.LIB"));
  EXPECT_EQ(right.topLevelItemCount(), 2);

  // With both panes on one folder nothing goes across; deleting still works.
  dialog.ChooseFolder(1, 0);
  left.topLevelItem(0)->setSelected(true);
  EXPECT_FALSE(dialog.B_Kopieren[0]->isEnabled());
  EXPECT_FALSE(dialog.B_Verschieben[0]->isEnabled());
  EXPECT_TRUE(dialog.Panes[0].B_Loeschen->isEnabled());
}

TEST_F(LibraryManagement, AFolderThatVanishedIsShownAsMissingAndSkipped) {
  Write("zwei", "LIB1.LIB", "Eigene");
  ASSERT_TRUE(QDir(Folder("eins")).removeRecursively());
  QStringList told;
  TBiboVerwaltenDlg dialog(0, Records());
  dialog.OnTell = [&](const QString& text) { told << text; };
  EXPECT_EQ(dialog.Panes[0].LV_Dateien->topLevelItemCount(), 0);
  // With no files to list, the tooltip gives the reason and the path in place of the folder.
  EXPECT_TRUE(dialog.Panes[0].L_Ordner->toolTip().startsWith("Ordner fehlt: "));
  // A file moved into the missing folder stays where it is, and the user hears why.
  dialog.Panes[1].LV_Dateien->topLevelItem(0)->setSelected(true);
  // The move goes from pane 1 into pane 0's folder, which is missing.
  dialog.Transfer(1, TTransferKind::Move);
  EXPECT_TRUE(QFile::exists(Folder("zwei") + "LIB1.LIB"));
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].startsWith("Die Datei \"")) << told[0].toStdString();

  // The settings' folder list marks it.
  TLibraryFoldersPage page(0);
  // The list is filled with record 1 active.
  page.Fill(TLibraryFolderList(Records(), 1));
  // A missing folder is marked in its list entry by a suffix.
  EXPECT_EQ(page.LB_Bibos->item(0)->text(), "Eins (fehlt)");
  EXPECT_EQ(page.LB_Bibos->item(1)->text(), "Zwei");
  EXPECT_TRUE(page.LB_Bibos->item(1)->font().bold()); // the active one
}

TEST_F(LibraryManagement, TheFoldersPageHandsOnEveryChangeAtOnce) {
  std::vector<std::pair<TLibraryFolderList, bool>> changes;
  TLibraryFoldersPage page(1);
  // OnChanged receives the whole list after each change, with a flag that tells whether the panel
  // should switch to the active library.
  page.OnChanged = [&](const TLibraryFolderList& list, bool show) {
    changes.emplace_back(list, show);
  };
  QStringList asked;
  page.AskYesNo = [&](const QString& text) {
    asked << text;
    return true;
  };
  // The folder is returned without a trailing slash. The record below has one, so the page adds
  // it.
  page.BrowseFolder = [this](const QString& title, const QString&) {
    EXPECT_EQ(title, "Select a directory with library files (*.lib):");
    return Dir.filePath("zwei");
  };
  page.Fill(TLibraryFolderList({{"Eins", Folder("eins")}}, 0));
  EXPECT_EQ(page.Selected(), 0);
  EXPECT_EQ(page.E_Ordner->text(), QDir::toNativeSeparators(Folder("eins")));

  // "New" names the record in the language and asks for its folder, which becomes active.
  QTest::mouseClick(page.B_Neu, Qt::LeftButton);
  const TLibraryFolderList& list = page.Folders();
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Entries()[1], (TBiboEintrag{"New", Folder("zwei")}));
  EXPECT_EQ(list.Active(), 1);
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back().first, list);

  // Each typed character changes the record's name at once.
  QTest::keyClicks(page.E_Name, "X");
  EXPECT_EQ(list.Entries()[1].Name, "NewX");
  EXPECT_EQ(page.LB_Bibos->item(1)->text(), "NewX");
  EXPECT_FALSE(changes.back().second); // typing does not switch the library

  // The selected record NewX moves to index 0, and the active index moves with it.
  QTest::mouseClick(page.B_Hoch, Qt::LeftButton);
  EXPECT_EQ(list.Entries()[0].Name, "NewX");
  EXPECT_EQ(list.Active(), 0);

  // Row 1 is now Eins, the record to delete.
  page.SelectRow(1);
  QTest::mouseClick(page.B_Loeschen, Qt::LeftButton);
  EXPECT_EQ(asked, QStringList{"Delete entry \"Eins\" ?"});
  ASSERT_EQ(list.Count(), 1);
  // Deleting the last row selects the row that is now last.
  EXPECT_EQ(page.Selected(), 0); // the new last one
  // Deleting the active record's neighbour hands the list on with the flag set, so the panel
  // switches library.
  EXPECT_TRUE(changes.back().second);
  EXPECT_EQ(changes.back().first.Entries()[0].Name, "NewX");
}
} // namespace
