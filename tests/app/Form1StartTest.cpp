// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1TestSupport.h"

#include "ComponentStatusBar.h"
#include "DocumentFileIO.h"
#include "FileMessages.h"
#include "ModeToolBar.h"
#include "Rechteck.h"
#include "RulerFrame.h"
#include "ScrollBoxEx.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolButton>

namespace {
using MainWindowStart = MainWindowTest;

// A document with two named pages, the second with a rectangle, written as the program
// writes it.
void WriteDocument(const QString& path) {
  TDocument document;
  document.AddPage(QStringLiteral("Netzteil"));
  TPageData& second = document.AddPage(QStringLiteral("Verstärker"));
  auto rectangle = std::make_unique<TRechteck>();
  rectangle->SetFromRect({100, 100, 400, 300});
  second.Elements.push_back(std::move(rectangle));
  ASSERT_FALSE(SaveDocumentFile(path, document, TFileVariant::Document, false));
}

// Page names in document order, taken from the document behind the window rather than from the
// tabs.
QStringList PageNames(TForm1& window) {
  QStringList names;
  for (const auto& page : window.Pages().Document().Pages)
    names << page->Name;
  return names;
}

// Menu bar titles as they stand, with their & accelerator marks; only menus the bar actually holds
// appear.
QStringList MenuTitles(TForm1& window) {
  QStringList titles;
  for (QAction* action : window.menuBar()->actions())
    titles << action->text();
  return titles;
}

// A null menu gives an empty list. Actions without text appear as "", as in the expected File
// menus below.
QStringList MenuItems(QMenu* menu) {
  QStringList items;
  if (menu)
    for (QAction* action : menu->actions())
      items << action->text();
  return items;
}

// Each language index starts its own window. The test then checks the menu titles, the File and
// help menus, the name of the single starting page, its tab text, a tool tip and the window title.
TEST_F(MainWindowStart, MenusButtonsAndTheFirstPageSpeakTheLanguage) {
  struct TCase {
    int Language;
    QStringList Titles;
    QStringList FileItems;
    QStringList HelpItems;
    QString FirstPage;
    QString RectangleHint;
  };
  // Case 0 is German, 1 English and 2 French. Titles lists every menu that may appear, in bar
  // order, and FileItems and HelpItems list the entries of the first and last menus exactly.
  const TCase cases[] = {
      {0,
       {"&Datei", "&Bearbeiten", "B&latt", "&Formblatt", "&Funktionen", "&Optionen", "B&auteil",
        "&?"},
       {"&Neu", "&Öffnen...", "&Speichern", "Speichern &unter...", "Vorlage", "Bild einfügen...",
        "&Exportieren...", "Zwischenablage...", "&Drucken...", "", "&Beenden"},
       {"&Hilfethemen...", "Inf&o..."},
       "Neues Blatt",
       "Rechteck"},
      {1,
       {"&File", "&Edit", "&Page", "Fo&rms", "&Functions", "Options", "&Components", "&?"},
       {"&New", "&Open...", "&Save", "Save &as...", "Template...", "Import picture...",
        "&Export...", "Clipboard...", "&Print...", "", "E&xit"},
       {"&Contents...", "&About..."},
       "New page",
       "Rectangle"},
      {2,
       {"&Fichier", "&Editer", "&Page", "Fo&rmulaires", "&Fonctions", "Options", "&Composants",
        "&?"},
       {"&Nouveau", "&Ouvrir...", "&Enregistrer", "Enregistrer &sous...", "Modèle...",
        "Importer une image...", "&Exporter...", "Presse-papiers...", "&Imprimer...", "",
        "&Quitter"},
       {"&Sommaire...", "&A propos..."},
       "Nouvelle page",
       "Rectangle"},
  };
  for (const TCase& c : cases) {
    TForm1& window = Start({}, c.Language);
    // A menu shows once it holds a command; those shown keep the order of the menu bar.
    const QStringList titles = MenuTitles(window);
    // indexOf searches from next, so each shown title must appear after the one before it in
    // c.Titles. For example, "&Datei" then "&Optionen" are found at 0 and 5. A title that is
    // missing or out of order gives -1 and fails.
    qsizetype next = 0;
    for (const QString& title : titles) {
      const qsizetype at = c.Titles.indexOf(title, next);
      EXPECT_GE(at, 0) << title.toStdString() << " " << c.Language;
      next = at + 1;
    }
    const QList<QAction*> menus = window.menuBar()->actions();
    // At least four menus, so the first (File) and the last (help) are different menus.
    ASSERT_GE(menus.size(), 4);
    EXPECT_EQ(titles.front(), c.Titles.front());
    EXPECT_EQ(MenuItems(menus.front()->menu()), c.FileItems);
    EXPECT_EQ(MenuItems(menus.back()->menu()), c.HelpItems);
    EXPECT_EQ(PageNames(window), QStringList{c.FirstPage});
    // Tabs read as the page number, a colon, the name and a trailing blank, for example "1: Neues
    // Blatt ".
    EXPECT_EQ(window.PageTabs().tabText(0), "1: " + c.FirstPage + " ");
    EXPECT_EQ(window.ModeBar().Button(tmRectangle)->toolTip(), c.RectangleHint);
    EXPECT_EQ(window.windowTitle(), "Velto 7.0");
  }
}

// The command line chooses what the window opens. A missing file silently gives a new page. A path
// split at its blanks is opened whole. A file in another format is reported in the window's
// language and leaves an unnamed document with one page.
TEST_F(MainWindowStart, TheCommandLineNamesTheDocumentToOpen) {
  QTemporaryDir files;
  const QString spaced = files.filePath("Meine Pläne/Netz teil  A.vlt7");
  // Creates the folder whose name has a blank, so that both a folder name and a file name hold
  // blanks.
  QDir().mkpath(QFileInfo(spaced).path());
  WriteDocument(spaced);
  const QString foreign = files.filePath("notes.vlt7");
  {
    QFile file(foreign);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Dies ist kein Schaltplan, sondern ein Einkaufszettel.");
  }
  const QString truncated = files.filePath("truncated.vlt7");
  {
    QFile whole(spaced);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile file(truncated);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Keeps only the first 60 bytes of a document written by the program, so the file begins like
    // a real document and then breaks off.
    file.write(whole.readAll().left(60));
  }

  struct TCase {
    const char* What;
    QStringList Arguments;
    int Language;
    QStringList Pages;
    QString FileName;
    QStringList Told;
  };
  // spaced.split(' ') gives, for example, ".../Meine", "Pläne/Netz", "teil", "", "A.vlt7". The
  // empty argument comes from the double blank, and the window must still find the file. The
  // foreign cases expect "Blatt 1" or "Page 1" rather than the new-page name.
  const TCase cases[] = {
      {"no argument", {}, 0, {"Neues Blatt"}, {}, {}},
      {"a missing file", {files.filePath("missing.vlt7")}, 0, {"Neues Blatt"}, {}, {}},
      {"a missing file, English", {files.filePath("missing.vlt7")}, 1, {"New page"}, {}, {}},
      // A path with blanks, as a shell that is not told otherwise splits it; two blanks in a
      // row give an empty argument between them.
      {"blanks in the path", spaced.split(' '), 0, {"Netzteil", "Verstärker"}, spaced, {}},
      {"a foreign file",
       {foreign},
       0,
       {"Blatt 1"},
       {},
       {FileErrorText({TFileError::ForeignFile, foreign, {}}, 0)}},
      {"a foreign file, French",
       {foreign},
       2,
       {"Page 1"},
       {},
       {"notes.vlt7 n´est pas un fichier au format Velto."}},
  };
  for (const TCase& c : cases) {
    // Prompts outlives each Start, so earlier messages are cleared before this case's messages are
    // compared.
    Prompts.Told.clear();
    TForm1& window = Start(c.Arguments, c.Language);
    EXPECT_EQ(PageNames(window), c.Pages) << c.What;
    EXPECT_EQ(window.Pages().Document().FileName, c.FileName) << c.What;
    EXPECT_EQ(Prompts.Told, c.Told) << c.What;
    // With a file open, the title adds the full path in brackets; otherwise it is the bare program
    // name.
    EXPECT_EQ(window.windowTitle(),
              c.FileName.isEmpty() ? QString("Velto 7.0") : "Velto 7.0 - [" + c.FileName + "]")
        << c.What;
    EXPECT_EQ(window.PageTabs().count(), c.Pages.size()) << c.What;
    // Only a file that actually opened enters the recently used list.
    EXPECT_EQ(window.Settings().Mru, c.FileName.isEmpty() ? QStringList() : QStringList{c.FileName})
        << c.What;
  }

  // A file that breaks off, or a folder in place of a file, is named in the message and
  // leaves no file name behind, so that saving cannot overwrite it with what was read of it.
  for (const QString& unreadable : {truncated, files.path()}) {
    Prompts.Told.clear();
    TForm1& window = Start({unreadable});
    ASSERT_EQ(Prompts.Told.size(), 1);
    EXPECT_TRUE(Prompts.Told[0].contains(unreadable)) << Prompts.Told[0].toStdString();
    EXPECT_TRUE(window.Pages().Document().FileName.isEmpty());
    // Even after the failure, the window still shows at least one page.
    EXPECT_GE(window.Pages().Count(), 1);
    EXPECT_EQ(window.windowTitle(), "Velto 7.0");
  }
}

TEST_F(MainWindowStart, TheDocumentsPagesAreShownOneAtATime) {
  QTemporaryDir files;
  const QString path = files.filePath("plan.vlt7");
  WriteDocument(path);
  TForm1& window = Start({path});
  ASSERT_EQ(window.Pages().Count(), 2);
  // Before any click, the page area shows the editor of the first page.
  EXPECT_EQ(window.PageArea().Page(), &window.Pages().Editor(0));
  EXPECT_EQ(window.PageTabs().tabText(1), "2: Verstärker ");
  // A click on a tab shows its page and nothing else.
  const QRect tab = window.PageTabs().tabRect(1);
  // Clicks the centre of the second tab's rectangle, so the click lands on that tab and not on
  // another widget.
  QTest::mouseClick(&window.PageTabs(), Qt::LeftButton, {}, tab.center());
  EXPECT_EQ(window.Pages().CurrentIndex(), 1);
  EXPECT_EQ(window.PageArea().Page(), &window.Pages().Editor(1));
  EXPECT_TRUE(window.Pages().Editor(1).isVisible());
  // Only the current page's editor is visible; the first page's editor is hidden.
  EXPECT_FALSE(window.Pages().Editor(0).isVisible());
  EXPECT_EQ(window.Pages().Editor(1).Page().Elements.size(), 1u);
}

// The settings file is written with CRLF line ends and a section the program does not read. At
// start, its values set snap, contrast, rulers and window geometry. At exit, the file must take
// the changed grid snap, keep the unknown lines, and be written only once.
TEST_F(MainWindowStart, SettingsAreReadAtStartAndWrittenOnceAtExit) {
  {
    QFile ini(SettingsFile());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // WindowMax=0 gives an unmaximized window at 700 by 500, and Lineale=0 hides the rulers.
    ini.write("[General]\r\nRasterFang=0\r\nWinkelFang=125\r\nLineale=0\r\nKontrast=3\r\n"
              "WindowMax=0\r\nWindowX=20\r\nWindowY=30\r\nWindowW=700\r\nWindowH=500\r\n"
              "[Fremd]\r\nBehalten=ja\r\n");
  }
  TForm1& window = Start();
  EXPECT_FALSE(EditorSettings().GridSnap);
  EXPECT_EQ(EditorSettings().AngleSnap, 125);
  EXPECT_EQ(EditorSettings().GridContrast, 3);
  EXPECT_FALSE(window.Rulers().RulersShown());
  EXPECT_FALSE(window.isMaximized());
  EXPECT_EQ(window.size(), QSize(700, 500));
  // Sound settings produce no message.
  EXPECT_TRUE(Prompts.Told.isEmpty());

  // The grid snap button turns it on again; the file takes that at exit, keeping the lines
  // the program does not know.
  QTest::mouseClick(window.Status().SB_RasterFang, Qt::LeftButton);
  EXPECT_TRUE(EditorSettings().GridSnap);
  EXPECT_TRUE(window.close());
  QFile ini(SettingsFile());
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  const QByteArray written = ini.readAll();
  // RasterFang went from 0 to 1 through the button. The other values come back unchanged, and the
  // [Fremd] line survives.
  EXPECT_TRUE(written.contains("RasterFang=1\r\n")) << written.toStdString();
  EXPECT_TRUE(written.contains("WinkelFang=125\r\n"));
  EXPECT_TRUE(written.contains("Lineale=0\r\n"));
  EXPECT_TRUE(written.contains("WindowMax=0\r\n"));
  EXPECT_TRUE(written.contains("WindowW=700\r\n"));
  EXPECT_TRUE(written.contains("Behalten=ja"));
  ini.close();

  // Once: a second close does not write again.
  ASSERT_TRUE(QFile::remove(SettingsFile()));
  // The file was removed, so its absence after this close shows that the second close wrote
  // nothing.
  window.close();
  EXPECT_FALSE(QFile::exists(SettingsFile()));
}

// Cancel keeps the window open and leaves the settings unwritten. No closes without saving. Yes
// saves the renamed first page before closing.
TEST_F(MainWindowStart, ClosingAChangedDocumentAsksFirst) {
  QTemporaryDir files;
  const QString path = files.filePath("plan.vlt7");
  WriteDocument(path);

  struct TCase {
    TPrompts::TAnswer Answer;
    bool Closes;
    QString PageOnDisk; // the first page's name in the file afterwards
  };
  const TCase cases[] = {
      {TPrompts::TAnswer::Cancel, false, "Netzteil"},
      {TPrompts::TAnswer::No, true, "Netzteil"},
      {TPrompts::TAnswer::Yes, true, "Umbenannt"},
  };
  for (const TCase& c : cases) {
    // Each case starts from the original file, because Yes has renamed it. The settings file is
    // removed so that its existence afterwards shows whether this close wrote it.
    WriteDocument(path);
    QFile::remove(SettingsFile());
    Prompts.Questions.clear();
    Prompts.Answer = c.Answer;
    TForm1& window = Start({path});
    window.Pages().Document().Pages[0]->Name = "Umbenannt";
    window.Pages().Document().Modified = true;
    EXPECT_EQ(window.close(), c.Closes);
    // The question names the file by its name alone, not by its full path.
    EXPECT_EQ(Prompts.Questions, QStringList{"Änderungen in \"plan.vlt7\" speichern?"});
    EXPECT_EQ(window.isVisible(), !c.Closes);
    EXPECT_EQ(QFile::exists(SettingsFile()), c.Closes);
    TDocument read;
    // As with SaveDocumentFile, a false result means the load succeeded.
    ASSERT_FALSE(LoadDocumentFile(path, read));
    EXPECT_EQ(read.Pages[0]->Name, c.PageOnDisk);
  }

  // An unchanged document closes without a question.
  Prompts.Questions.clear();
  // A fresh document with no changes is closed.
  TForm1& window = Start();
  EXPECT_TRUE(window.close());
  EXPECT_TRUE(Prompts.Questions.isEmpty());
}

// A save to an impossible path reports the path, keeps the window open and leaves the settings
// unwritten. A cancelled file dialog does the same. A good path lets the window close with the
// file on disk and in the recently used list.
TEST_F(MainWindowStart, AFailedSaveKeepsTheWindowOpen) {
  QTemporaryDir files;
  // A folder that cannot exist: its parent is a file.
  const QString blocker = files.filePath("blocker");
  {
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  TForm1& window = Start();
  window.Pages().Document().Modified = true;
  Prompts.Answer = TPrompts::TAnswer::Yes;
  // The parent of this path is a regular file, so the folder cannot be created and the save must
  // fail.
  Prompts.SavePath = blocker + "/plan.vlt7";
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  ASSERT_EQ(Prompts.Told.size(), 1);
  EXPECT_TRUE(Prompts.Told[0].contains(Prompts.SavePath));
  // An unnamed document is asked about without a file name.
  EXPECT_EQ(Prompts.Questions, QStringList{"Änderungen speichern?"});
  EXPECT_FALSE(QFile::exists(SettingsFile()));

  // Cancelling the file dialog keeps it open as well.
  Prompts.SavePath.clear();
  EXPECT_FALSE(window.close());

  // Saved under a good name, the document closes and is on disk.
  Prompts.SavePath = files.filePath("plan.vlt7");
  EXPECT_TRUE(window.close());
  EXPECT_TRUE(QFile::exists(Prompts.SavePath));
  // After the successful save, the recently used list holds the new file.
  EXPECT_EQ(window.Settings().Mru, QStringList{Prompts.SavePath});
}

// In the component editor form, the page tabs are hidden. A changed document closes without any
// question, and no settings file is written.
TEST_F(MainWindowStart, TheComponentEditorFormLeavesTheSettingsAlone) {
  TStartOptions options = Options();
  options.ComponentEditor = true;
  TForm1& window = Start(std::move(options));
  EXPECT_FALSE(window.PageTabs().isVisible());
  EXPECT_FALSE(window.StartupDone()); // nothing is opened or fitted for it
  window.Pages().Document().Modified = true;
  EXPECT_TRUE(window.close());
  EXPECT_TRUE(Prompts.Questions.isEmpty());
  EXPECT_FALSE(QFile::exists(SettingsFile()));
}
} // namespace
