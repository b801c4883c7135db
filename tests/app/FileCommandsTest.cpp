// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileCommandsSupport.h"

#include "FileMessages.h"
#include "FileSystemSupport.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolButton>
#include <optional>

namespace {
using FileCommands = FileCommandsTest;
using TAnswer = TPrompts::TAnswer;

// Language 1 gives English captions; separators are skipped so that only the items are compared.
TEST_F(FileCommands, TheMenuDateiHoldsTheFileCommands) {
  TForm1& window = StartWith({}, 1);
  QStringList items;
  for (QAction* action : window.Commands().Menu(TMenuId::File)->actions())
    if (!action->isSeparator()) items << action->text();
  EXPECT_EQ(items,
            QStringList({"&New", "&Open...", "&Save", "Save &as...", "Template...",
                         "Import picture...", "&Export...", "Clipboard...", "&Print...", "E&xit"}));
  EXPECT_EQ(window.Commands().Action(TCommandId::SaveDocument).shortcut(),
            QKeySequence(Qt::CTRL | Qt::Key_S));
  QStringList templateItems;
  // The template submenu holds its own three entries.
  for (QAction* action : window.Files().TemplateMenu()->actions())
    templateItems << action->text();
  EXPECT_EQ(templateItems,
            QStringList({"New from template...", "Save as template...", "Explorer..."}));

  // New, open and save lead the tool bar.
  QStringList hints;
  // Every tool button whose default action is Open is collected; exactly one is expected, with the
  // tooltip "Open".
  for (const auto* button : window.findChildren<QToolButton*>())
    if (button->defaultAction() == &window.Commands().Action(TCommandId::OpenDocument))
      hints << button->toolTip();
  EXPECT_EQ(hints, QStringList{"Open"});

  // The open dialog offers all drawings, the current and the old ones.
  Run(TCommandId::OpenDocument);
  // The filters form one string joined by ";;", the separator Qt file dialogs use.
  EXPECT_EQ(FilePrompts.FileFilters,
            QStringList{"All circuit diagrams (*.vlt*);;Only 7.0 circuit diagrams "
                        "(*.vlt7);;Only old circuit diagrams (*.vlt)"});
}

// Every command that replaces the document asks first; Cancel leaves everything as it was.
TEST_F(FileCommands, CancellingTheQuestionChangesNothing) {
  QTemporaryDir files;
  const QString plan = files.filePath("plan.vlt7");
  const QString other = files.filePath("other.vlt7");
  WriteDrawing(plan, "Netzteil");
  WriteDrawing(other, "Fremd");
  // One template in the Vorlagen folder gives the new-from-template menu an entry that the
  // matching case can trigger.
  ASSERT_TRUE(QDir().mkpath(DataDir.filePath("Vorlagen")));
  WriteDrawing(DataDir.filePath("Vorlagen/vorlage.vlt7"), "Vorlage");

  // Each case runs one command that would replace the document or close the window.
  struct TCase {
    const char* What;
    std::function<void()> Run;
  };
  const TCase cases[] = {
      {"new", [&] { Run(TCommandId::NewDocument); }},
      {"open", [&] { Run(TCommandId::OpenDocument); }},
      {"open recent", [&] { Window->Files().OpenRecent(other); }},
      {"new from template",
       [&] {
         // The templates are refreshed first so that the submenu's first action exists.
         Window->Files().RefreshTemplates();
         Window->Files().NewFromTemplateMenu()->actions().at(0)->trigger();
       }},
      {"closing", [&] { EXPECT_FALSE(Window->close()); }},
  };
  for (const TCase& c : cases) {
    // Each case starts a fresh window on plan, then renames its page and marks it modified, so
    // there is unsaved work to protect.
    TForm1& window = StartWith({plan});
    window.Settings().Mru = {plan, other};
    Doc().Pages[0]->Name = "Geändert";
    Doc().Modified = true;
    FilePrompts.Questions.clear();
    FilePrompts.Answer = TAnswer::Cancel;
    // A file name is offered in case a file dialog opens; its still being there at the end proves
    // no dialog was shown.
    FilePrompts.FileNames = {other};
    c.Run();
    // The question names the file. The checks that follow prove that Cancel kept the page, the
    // name, the modified flag, the recent list, the file on disk and the window.
    EXPECT_EQ(FilePrompts.Questions, QStringList{"Änderungen in \"plan.vlt7\" speichern?"})
        << c.What;
    EXPECT_EQ(PageNames(), QStringList{"Geändert"}) << c.What;
    EXPECT_EQ(Doc().FileName, plan) << c.What;
    EXPECT_TRUE(Doc().Modified) << c.What;
    EXPECT_EQ(window.Settings().Mru, QStringList({plan, other})) << c.What;
    EXPECT_EQ(FilePrompts.FileNames.size(), 1u) << c.What; // no file dialog either
    EXPECT_EQ(FirstPageOnDisk(plan), "Netzteil") << c.What;
    EXPECT_TRUE(window.isVisible()) << c.What;
  }
}

TEST_F(FileCommands, NoDiscardsYesSavesFirst) {
  QTemporaryDir files;
  const QString plan = files.filePath("plan.vlt7");
  WriteDrawing(plan, "Netzteil");
  // The drawing is rewritten on each pass because the Yes pass overwrites it.
  for (const TAnswer answer : {TAnswer::No, TAnswer::Yes}) {
    WriteDrawing(plan, "Netzteil");
    StartWith({plan}, 1);
    Doc().Pages[0]->Name = "Changed";
    // The user variable must be gone from the new document, whichever answer was given.
    Doc().UserVariables.Merge("Projekt", "Alt", {});
    Doc().Modified = true;
    FilePrompts.Answer = answer;
    Run(TCommandId::NewDocument);
    // A new document in language 1 is untitled, has one page named "Page 1" and is unchanged.
    EXPECT_EQ(PageNames(), QStringList{"Page 1"});
    EXPECT_TRUE(Doc().FileName.isEmpty());
    EXPECT_EQ(Window->windowTitle(), "Velto 7.0");
    EXPECT_FALSE(Doc().Modified);
    EXPECT_EQ(Doc().UserVariables.Find("Projekt"), nullptr);
    // Only Yes writes the changed page name into plan before the document is replaced.
    EXPECT_EQ(FirstPageOnDisk(plan), answer == TAnswer::Yes ? "Changed" : "Netzteil");
  }

  // An unchanged document is replaced without a question.
  FilePrompts.Questions.clear();
  // The fresh document left by the loop has no changes, so New proceeds without a question.
  Run(TCommandId::NewDocument);
  EXPECT_TRUE(FilePrompts.Questions.isEmpty());
}

// Work that can still be undone is unsaved work, whatever the modified flag says.
TEST_F(FileCommands, PendingUndoHistoryCountsAsChanged) {
  QTemporaryDir files;
  StartWith();
  TEditor& page = Page();
  // The pushed undo step sets no modified flag, yet DocumentChanged reports a change. Because the
  // document is untitled, the question names no file.
  page.PushUndo();
  ASSERT_TRUE(page.CanUndo());
  ASSERT_FALSE(Doc().Modified);
  EXPECT_TRUE(Window->Files().DocumentChanged());
  FilePrompts.Answer = TAnswer::Cancel;
  Run(TCommandId::NewDocument);
  EXPECT_EQ(FilePrompts.Questions, QStringList{"Änderungen speichern?"});

  // A save empties every page's history: the document is unchanged afterwards.
  FilePrompts.SavePath = files.filePath("plan.vlt7");
  Run(TCommandId::SaveDocument);
  EXPECT_FALSE(page.CanUndo());
  EXPECT_FALSE(Window->Files().DocumentChanged());
}

TEST_F(FileCommands, OpenReadsTheFileAndRemembersIt) {
  QTemporaryDir files;
  const QString plan = files.filePath("plan.vlt7");
  WriteDrawing(plan, "Netzteil");
  TForm1& window = StartWith();
  // The drawing folder is set to a missing folder; opening a file replaces it with that file's
  // folder, with a trailing slash.
  window.Settings().General.VLT_Verz = files.filePath("gone/");
  FilePrompts.FileNames = {plan};
  Run(TCommandId::OpenDocument);
  EXPECT_EQ(PageNames(), QStringList{"Netzteil"});
  EXPECT_EQ(Doc().FileName, plan);
  // The title shows the full path in brackets after the program name.
  EXPECT_EQ(window.windowTitle(), "Velto 7.0 - [" + plan + "]");
  EXPECT_EQ(window.Settings().Mru, QStringList{plan});
  EXPECT_EQ(window.Settings().General.VLT_Verz, files.path() + "/");
  EXPECT_EQ(window.PageTabs().count(), 1);
}

// A file that is no drawing, or breaks off, is named in a message and the drawing on the
// screen stays, with its name and its unsaved changes.
TEST_F(FileCommands, AFileThatCannotBeReadLeavesTheDocumentAsItWas) {
  QTemporaryDir files;
  const QString plan = files.filePath("plan.vlt7");
  WriteDrawing(plan, "Netzteil");
  const QString foreign = files.filePath("notes.vlt7");
  const QString truncated = files.filePath("truncated.vlt7");
  {
    // One file holds plain text and the other the first 40 bytes of a valid drawing.
    QFile file(foreign);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Einkaufszettel: Widerstände, Kondensatoren");
    QFile cut(truncated);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(FileBytes(plan).left(40));
  }
  for (const QString& bad : {foreign, truncated}) {
    TForm1& window = StartWith({plan});
    Doc().Pages[0]->Name = "Geändert";
    Doc().Modified = true;
    FilePrompts.Told.clear();
    // No discards the unsaved changes, so the open goes on to read the bad file, fails there and
    // must still leave the document untouched.
    FilePrompts.Answer = TAnswer::No;
    FilePrompts.FileNames = {bad};
    Run(TCommandId::OpenDocument);
    ASSERT_EQ(FilePrompts.Told.size(), 1);
    // Exactly one message is shown, and it names the file that could not be read.
    EXPECT_TRUE(FilePrompts.Told[0].contains(QFileInfo(bad).fileName()))
        << FilePrompts.Told[0].toStdString();
    EXPECT_EQ(PageNames(), QStringList{"Geändert"});
    EXPECT_EQ(Doc().FileName, plan);
    EXPECT_TRUE(Doc().Modified);
    EXPECT_EQ(window.Settings().Mru, QStringList{plan});
  }
}

TEST_F(FileCommands, SavingAnOldFormatFileMovesItToTheCurrentExtension) {
  QTemporaryDir files;
  const QString old = files.filePath("plan.vlt");
  const QString current = files.filePath("plan.vlt7");
  WriteDrawing(old, "Netzteil");
  TForm1& window = StartWith();
  // Opening a .vlt file keeps its old name as the document's file name.
  FilePrompts.FileNames = {old};
  Run(TCommandId::OpenDocument);
  ASSERT_EQ(Doc().FileName, old);
  Doc().Pages[0]->Name = "Neu";
  // Ctrl+S writes plan.vlt7, removes plan.vlt and puts the new name in place of the old one in the
  // title and the recent list. No question is asked, because no .vlt7 file was in the way.
  QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(QFile::exists(old));
  EXPECT_EQ(FirstPageOnDisk(current), "Neu");
  EXPECT_EQ(Doc().FileName, current);
  EXPECT_EQ(window.windowTitle(), "Velto 7.0 - [" + current + "]");
  EXPECT_EQ(window.Settings().Mru, QStringList{current});
  EXPECT_TRUE(FilePrompts.Questions.isEmpty());
}

// The move must not silently replace another drawing that has the current extension.
TEST_F(FileCommands, AnExistingCurrentFormatFileIsReplacedOnlyWhenTheUserSaysSo) {
  QTemporaryDir files;
  const QString old = files.filePath("plan.vlt");
  const QString current = files.filePath("plan.vlt7");
  for (const TAnswer answer : {TAnswer::No, TAnswer::Yes}) {
    // Both files are written anew on each pass, so each answer starts from "Alt" and "Anderer".
    WriteDrawing(old, "Alt");
    WriteDrawing(current, "Anderer");
    StartWith({old});
    Doc().Pages[0]->Name = "Neu";
    Doc().Modified = true;
    FilePrompts.Questions.clear();
    FilePrompts.Answer = answer;
    // Save returns true only after Yes. After No nothing is written, the document keeps the old
    // name and stays modified; in both cases the old file is left alone.
    EXPECT_EQ(Window->Files().Save(), answer == TAnswer::Yes);
    EXPECT_EQ(FilePrompts.Questions, QStringList{"Die Datei \"" + current +
                                                 "\" existiert bereits. Soll sie ersetzt werden?"});
    EXPECT_EQ(FirstPageOnDisk(old), "Alt");
    EXPECT_EQ(FirstPageOnDisk(current), answer == TAnswer::Yes ? "Neu" : "Anderer");
    EXPECT_EQ(Doc().FileName, answer == TAnswer::Yes ? current : old);
    EXPECT_EQ(Doc().Modified, answer == TAnswer::No);
  }
}

TEST_F(FileCommands, SaveAsProposesTheNameAndAddsTheExtension) {
  QTemporaryDir files;
  const QString plan = files.filePath("plan.vlt7");
  WriteDrawing(plan, "Netzteil");
  TForm1& window = StartWith({plan});
  // The path is given without an extension, and .vlt7 is added to it.
  FilePrompts.SavePath = files.filePath("kopie");
  Doc().Modified = true;
  EXPECT_TRUE(window.Files().SaveAs());
  ASSERT_EQ(FilePrompts.SaveQuestions.size(), 1u);
  // The dialog proposes the current file's name.
  EXPECT_EQ(FilePrompts.SaveQuestions[0].Proposed, "plan.vlt7");
  const QString copy = files.filePath("kopie.vlt7");
  EXPECT_EQ(FirstPageOnDisk(copy), "Netzteil");
  EXPECT_EQ(Doc().FileName, copy);
  EXPECT_FALSE(Doc().Modified);
  // The copy goes to the front of the recent list, ahead of plan.
  EXPECT_EQ(window.Settings().Mru, QStringList({copy, plan}));
  EXPECT_EQ(window.windowTitle(), "Velto 7.0 - [" + copy + "]");

  // Cancelling the dialog writes nothing and keeps the name.
  FilePrompts.SavePath.clear();
  EXPECT_FALSE(window.Files().SaveAs());
  EXPECT_EQ(Doc().FileName, copy);
}

// A save that cannot be written says so and harms nothing: the old file keeps every byte, the
// document keeps its name and stays changed.
// A drawing the user may write in a folder the user may not write to: a save writes the file
// in place; a new file cannot go there.
TEST_F(FileCommands, ASaveWhereOnlyTheFileMayBeWrittenWritesItInPlace) {
  QTemporaryDir files;
  const QString folder = files.filePath("schreibgeschützt");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString plan = folder + "/plan.vlt7";
  WriteDrawing(plan, "Netzteil");
  const QString other = files.filePath("other.vlt7");
  WriteDrawing(other, "Anderer");

  TForm1& window = StartWith({plan});
  window.Settings().Mru = {plan, other};
  Doc().Pages[0]->Name = "Geändert";
  Doc().Modified = true;
  // The folder becomes read-only only after the window has opened the drawing; the drawing itself
  // stays writable.
  TReadOnlyFolder readOnly(folder);
  // Where root may write every folder, the test runs as a user whom permissions stop.
  std::optional<TUnprivilegedScope> unprivileged;
  // If writing still succeeds, as it does for root when the immutable flag is not available, the
  // tree is opened to everyone and plan made writable by all, and the privileges are dropped. If
  // writing still succeeds after that, the test is skipped.
  if (!readOnly.Effective()) {
    OpenToEveryone(files);
    ::chmod(QFile::encodeName(plan).constData(), 0666);
    unprivileged.emplace();
  }
  if (!readOnly.Effective()) GTEST_SKIP() << "this file system lets every folder be written";
  // The inode is noted before saving. A file written anew and renamed over plan would get a
  // different one, and a rename is not possible in this folder.
  struct stat before {};
  ::stat(QFile::encodeName(plan).constData(), &before);

  EXPECT_TRUE(window.Files().Save());
  EXPECT_TRUE(FilePrompts.Told.isEmpty()) << FilePrompts.Told.join(u'\n').toStdString();
  EXPECT_EQ(FirstPageOnDisk(plan), "Geändert");
  struct stat after {};
  ::stat(QFile::encodeName(plan).constData(), &after);
  // The same inode shows that the save rewrote the existing file.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_FALSE(Doc().Modified);

  // Save as into the same folder: the name and the list stay what they were.
  Doc().Modified = true;
  FilePrompts.SavePath = folder + "/neu.vlt7";
  // A new file cannot be created in the folder, so SaveAs fails with a message that starts with
  // the path. The name, title, recent list and modified flag stay as they were.
  EXPECT_FALSE(window.Files().SaveAs());
  ASSERT_EQ(FilePrompts.Told.size(), 1);
  EXPECT_TRUE(FilePrompts.Told[0].startsWith("Die Datei \"" + FilePrompts.SavePath +
                                             "\" kann nicht geschrieben werden."))
      << FilePrompts.Told[0].toStdString();
  EXPECT_EQ(Doc().FileName, plan);
  EXPECT_EQ(window.windowTitle(), "Velto 7.0 - [" + plan + "]");
  EXPECT_EQ(window.Settings().Mru, QStringList({plan, other}));
  EXPECT_FALSE(QFile::exists(FilePrompts.SavePath));
  EXPECT_TRUE(Doc().Modified);
  // Listing hidden files as well shows that no temporary file was left behind in the folder.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.vlt7"});
}

TEST_F(FileCommands, RecentFilesThatAreGoneLeaveTheListWhenTheMenuOpens) {
  QTemporaryDir files;
  const QString kept = files.filePath("bleibt.vlt7");
  const QString deleted = files.filePath("geloescht.vlt7");
  WriteDrawing(kept, "Bleibt");
  {
    // The settings file lists a recent file that was never created, ahead of one that exists.
    QFile ini(SettingsFile());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[MRU]\r\nMRU0=" + deleted.toLocal8Bit() + "\r\nMRU1=" + kept.toLocal8Bit() + "\r\n");
  }
  TForm1& window = StartWith();
  // A file that is missing at start, perhaps on a drive not yet there, stays listed until
  // the menu opens.
  EXPECT_EQ(window.Settings().Mru, QStringList({deleted, kept}));

  QMenu* menu = window.Commands().Menu(TMenuId::File);
  // Opening the menu is what drops the missing entry from the list.
  menu->popup(window.mapToGlobal(QPoint(10, 10)));
  EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
  menu->hide();
  EXPECT_EQ(window.Settings().Mru, QStringList{kept});
  const QList<QAction*>& recent = window.Files().RecentFileActions();
  ASSERT_EQ(recent.size(), 1);
  // The entry's text is at most 30 characters and ends with the file name, so a longer path is
  // shortened from the front.
  EXPECT_LE(recent[0]->text().size(), 30);
  EXPECT_TRUE(recent[0]->text().endsWith("bleibt.vlt7"));
  // The entries stand between the commands and "Beenden".
  const QList<QAction*> items = menu->actions();
  // Exactly one item stands between the last recent entry and Exit.
  EXPECT_EQ(items.indexOf(recent[0]) + 2,
            items.indexOf(&window.Commands().Action(TCommandId::Exit)));

  recent[0]->trigger();
  EXPECT_EQ(PageNames(), QStringList{"Bleibt"});
  EXPECT_EQ(Doc().FileName, kept);
  // Opening from the recent list also sets the drawing folder to the file's folder.
  EXPECT_EQ(window.Settings().General.VLT_Verz, files.path() + "/");

  // An entry whose file went since the menu opened does nothing.
  window.Settings().Mru = {deleted, kept};
  FilePrompts.Questions.clear();
  // The file behind this entry is gone, so nothing is opened and no question about unsaved changes
  // is asked.
  window.Files().OpenRecent(deleted);
  EXPECT_EQ(Doc().FileName, kept);
  EXPECT_TRUE(FilePrompts.Questions.isEmpty());
}

TEST_F(FileCommands, NewFromTemplateGivesAnUntitledDocument) {
  QTemporaryDir files;
  const QString templates = DataDir.filePath("Vorlagen");
  ASSERT_TRUE(QDir().mkpath(templates));
  WriteDrawing(templates + "/Schaltschrank.vlt7", "Schrank");
  TForm1& window = StartWith();
  const QString drawings = files.path() + "/";
  window.Settings().General.VLT_Verz = drawings;

  // Opening and closing the template menu is what fills the new-from-template submenu here.
  window.Files().TemplateMenu()->popup(window.mapToGlobal(QPoint(10, 10)));
  window.Files().TemplateMenu()->hide();
  QMenu* fromTemplate = window.Files().NewFromTemplateMenu();
  ASSERT_EQ(fromTemplate->actions().size(), 1);
  EXPECT_EQ(fromTemplate->actions()[0]->text(), "Schaltschrank.vlt7");
  fromTemplate->actions()[0]->trigger();
  // The template's content is loaded, but the document is untitled, is not added to the recent
  // list and leaves the drawing folder unchanged.
  EXPECT_EQ(PageNames(), QStringList{"Schrank"});
  EXPECT_TRUE(Doc().FileName.isEmpty());
  EXPECT_EQ(window.windowTitle(), "Velto 7.0");
  EXPECT_TRUE(window.Settings().Mru.isEmpty());
  EXPECT_EQ(window.Settings().General.VLT_Verz, drawings);

  // The next save asks for a name, in the drawing folder, and leaves the template alone.
  FilePrompts.SavePath = files.filePath("schrank.vlt7");
  const QByteArray templateBytes = FileBytes(templates + "/Schaltschrank.vlt7");
  // Because the document is untitled, Save asks for a name in the drawing folder with nothing
  // proposed. The template file keeps every byte.
  EXPECT_TRUE(window.Files().Save());
  ASSERT_EQ(FilePrompts.SaveQuestions.size(), 1u);
  EXPECT_EQ(FilePrompts.SaveQuestions[0].Folder, drawings);
  EXPECT_EQ(FilePrompts.SaveQuestions[0].Proposed, "");
  EXPECT_EQ(FileBytes(templates + "/Schaltschrank.vlt7"), templateBytes);
  EXPECT_EQ(Doc().FileName, FilePrompts.SavePath);
}

TEST_F(FileCommands, SavingAsTemplateLeavesTitleListAndChangesAlone) {
  QTemporaryDir files;
  const QString plan = files.filePath("plan.vlt7");
  WriteDrawing(plan, "Netzteil");
  TForm1& window = StartWith({plan});
  const QString drawings = window.Settings().General.VLT_Verz;
  const QString title = window.windowTitle();
  Doc().Modified = true;
  const QString templates = DataDir.filePath("Vorlagen");
  // The path is given without an extension; the template is written as Netz.vlt7.
  FilePrompts.SavePath = templates + "/Netz";

  window.Files().SaveAsTemplate();
  ASSERT_EQ(FilePrompts.SaveQuestions.size(), 1u);
  // cleanPath removes a trailing slash that the folder passed to the dialog may carry.
  EXPECT_EQ(QDir::cleanPath(FilePrompts.SaveQuestions[0].Folder), templates);
  EXPECT_EQ(FilePrompts.SaveQuestions[0].Proposed, "");
  EXPECT_EQ(FirstPageOnDisk(templates + "/Netz.vlt7"), "Netzteil");
  EXPECT_EQ(window.windowTitle(), title);
  EXPECT_EQ(Doc().FileName, plan);
  EXPECT_EQ(window.Settings().Mru, QStringList{plan});
  EXPECT_EQ(window.Settings().General.VLT_Verz, drawings);
  // Saving as a template changes none of the document's state: title, name, recent list, drawing
  // folder and modified flag all stay as they were.
  EXPECT_TRUE(Doc().Modified);

  // After a refresh the saved template appears in the submenu.
  window.Files().RefreshTemplates();
  ASSERT_EQ(window.Files().NewFromTemplateMenu()->actions().size(), 1);
  EXPECT_EQ(window.Files().NewFromTemplateMenu()->actions()[0]->text(), "Netz.vlt7");

  // Exploring the templates opens the template folder itself as a local URL.
  Run(TCommandId::ExploreTemplates);
  ASSERT_EQ(FilePrompts.Opened.size(), 1u);
  EXPECT_EQ(QDir::cleanPath(FilePrompts.Opened[0].toLocalFile()), templates);
}
} // namespace
