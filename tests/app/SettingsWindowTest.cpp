// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1TestSupport.h"

#include "../library/LibraryTestSupport.h"

#include "AutoBackup.h"
#include "Bemassung.h"
#include "BiboVerwaltenDlg.h"
#include "CommandTable.h"
#include "ComponentStatusBar.h"
#include "DimensionPage.h"
#include "ExtendedTextDlg.h"
#include "FileCommands.h"
#include "HelpLauncher.h"
#include "HelpWindow.h"
#include "HoverLabel.h"
#include "IniFile.h"
#include "LibraryFoldersPage.h"
#include "LibraryPanel.h"
#include "ModeToolBar.h"
#include "Polyline.h"
#include "RulerFrame.h"
#include "SettingsCommands.h"
#include "SettingsDlg.h"
#include "SettingsPages.h"
#include "TextTablesPage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {
// Drives the settings dialog through the running main window. Each test opens the dialog through a
// menu command, a status bar label, the grid popup, an extended-text button or the library folder
// menu. It then edits pages from a zero-delay timer while the dialog runs modally, confirms or
// cancels it, and checks what reached the page, the document, the status bar, the rulers, the
// backup timer and the settings file. WithSettings carries that timer pattern and reports the page
// the dialog showed first. SettingsLibraries adds library prompts and a way to reach the folder
// command, because library changes take hold before the dialog closes.
class SettingsWindow : public MainWindowTest {
protected:
  TSettingsCommands& Settings() { return Window->SettingsCommands(); }
  TSettingsDlg& Dialog() { return Settings().Dialog(); }

  // Runs `open`, which shows the settings; once the dialog is up `edit` changes it and it is
  // confirmed or cancelled. Returns the page it was opened at.
  int WithSettings(const std::function<void()>& open,
                   const std::function<void(TSettingsDlg&)>& edit, bool confirm = true) {
    // Stays -1 when the timer finds no visible dialog, so a test that compares it with a page
    // fails instead of passing.
    int shownAt = -1;
    // A zero-delay timer fires only when an event loop turns. Here that is the loop of the modal
    // dialog that open() starts, so the lambda acts on the dialog while it is on screen.
    QTimer::singleShot(0, [&] {
      TSettingsDlg& dialog = Dialog();
      // Nothing is edited or clicked when the dialog isn't showing; the EXPECT after open() and
      // the -1 result report that case.
      if (!dialog.isVisible()) return;
      // Read before edit runs, because edit may call SelectPage and move the current page away
      // from the one the opener chose.
      shownAt = dialog.CurrentPage();
      edit(dialog);
      // Clicking the real button runs the dialog's own OK or cancel handling, including whatever
      // it applies, instead of calling accept() or reject() directly.
      QTest::mouseClick(confirm ? dialog.B_OK : dialog.B_Abbrechen, Qt::LeftButton);
      // If the click left the dialog open, reject() ends its modal loop so open() returns and the
      // test fails instead of hanging.
      if (dialog.isVisible()) {
        ADD_FAILURE() << "the settings stayed open";
        dialog.reject();
      }
    });
    open();
    EXPECT_FALSE(Dialog().isVisible());
    return shownAt;
  }
  // The default opener triggers the GeneralSettings action, which is the same action the Optionen
  // menu lists first.
  int WithSettings(const std::function<void(TSettingsDlg&)>& edit, bool confirm = true) {
    return WithSettings(
        [this] { Window->Commands().Action(TCommandId::GeneralSettings).trigger(); }, edit,
        confirm);
  }

  // Expectations are written with '.', and this swaps in the current locale's separator so they
  // match texts the window formats. Under a German locale, "2.5" becomes "2,5".
  static QString Decimal(const char* number) {
    return QString::fromLatin1(number).replace('.', QLocale().decimalPoint());
  }
  // The path ends in '/' because folder entries and the BIBOPATH values in the settings file are
  // compared with that trailing slash.
  QString LibraryFolder(const char* name) const {
    return DataDir.filePath(QString::fromLatin1(name)) + u'/';
  }
};

TEST_F(SettingsWindow, AGridOf25MillimetresShowsInTheStatusBarAndTheLineSnapsToIt) {
  TForm1& window = Start();
  // The menu "Optionen" is there and holds the command.
  QMenu* options = window.Commands().Menu(TMenuId::Options);
  ASSERT_TRUE(options);
  EXPECT_TRUE(window.menuBar()->actions().contains(options->menuAction()));
  EXPECT_EQ(options->actions().value(0)->text(), "Grundeinstellungen...");

  // The general command opens the dialog at the general page, so the grid page has to be selected
  // before its spin box is touched.
  const int shownAt = WithSettings([](TSettingsDlg& dialog) {
    dialog.SelectPage(spGrid);
    EXPECT_EQ(dialog.Grid->SE_Rasterweite->value(), 10);
    dialog.Grid->SE_Rasterweite->setValue(25);
  });
  EXPECT_EQ(shownAt, int(spGeneral));
  // The pitch is stored in tenths of a millimetre: 25 is shown as 2.5 mm, and the default 10 is
  // shown as 1 mm.
  EXPECT_EQ(Page().Page().GridPitch, 25);
  EXPECT_EQ(window.Status().L_Raster->text(), "Raster: " + Decimal("2.5") + " mm");

  QTest::mouseClick(window.ModeBar().Button(tmLines), Qt::LeftButton);
  TEditor& page = Page();
  // With zoom 1 and the scroll origin at 0,0, widget pixels equal page units, so the clicks below
  // land on known page coordinates.
  page.SetZoom(1); // a unit a pixel
  page.SetScrollPosition({0, 0});
  // Each click snaps to the nearest multiple of 25. x 110 goes to 100 and 237 goes to 225 (237/25
  // = 9.48), and y 60 goes to 50, which gives the points checked below.
  for (const QPoint point : {QPoint(110, 60), QPoint(237, 60)}) {
    QTest::mouseMove(&page, point);
    QTest::mouseClick(&page, Qt::LeftButton, {}, point);
  }
  // The right click ends the polyline, so exactly one element is on the page afterwards.
  QTest::mouseClick(&page, Qt::RightButton, {}, {237, 60});
  ASSERT_EQ(page.Page().Elements.size(), 1u);
  const auto* line = dynamic_cast<const TPolyline*>(page.Page().Elements[0].get());
  ASSERT_TRUE(line);
  EXPECT_EQ(line->Points, (std::vector<TFloatPoint>{{100, 50}, {225, 50}}));
}

TEST_F(SettingsWindow, CancelledNothingChanges) {
  TForm1& window = Start();
  // Edits on three different pages followed by Cancel: none of them may reach the page or the
  // document, and the document must not turn modified.
  WithSettings(
      [](TSettingsDlg& dialog) {
        dialog.Grid->SE_Rasterweite->setValue(50);
        dialog.General->CB_BlattNummern->setChecked(false);
        dialog.UserVariables->Grid->item(0, 0)->setText("Kunde");
      },
      false);
  EXPECT_EQ(Page().Page().GridPitch, 10);
  EXPECT_TRUE(window.Pages().Document().PageTabNumbers);
  EXPECT_TRUE(window.Pages().Document().UserVariables.Rows[0].Name.isEmpty());
  EXPECT_FALSE(window.Pages().Document().Modified);
}

TEST_F(SettingsWindow, TheScaleLabelsOpenTheScalePage) {
  TForm1& window = Start();
  // Both labels lead to the scale page. The loop opens the dialog once through each label and sets
  // the same values both times.
  for (THoverLabel* label : {window.Status().L_Massstab, window.Status().L_Einheit}) {
    const int shownAt = WithSettings([label] { QTest::mouseClick(label, Qt::LeftButton); },
                                     [](TSettingsDlg& dialog) {
                                       // A comma is accepted as the decimal mark in the scale
                                       // field, whatever the locale.
                                       dialog.Scale->E_Massstab->setText("2,5");
                                       dialog.Scale->CB_Einheit->setCurrentIndex(3);
                                     });
    EXPECT_EQ(shownAt, int(spScale));
  }
  EXPECT_DOUBLE_EQ(Page().Page().Scale, 2.5);
  // Unit index 3 gives kilometres, with the unit factor the test expects and "km" in the status
  // bar.
  EXPECT_EQ(Page().Page().UnitFactor, 1000000);
  EXPECT_EQ(window.Status().L_Massstab->text(), "1:" + Decimal("2.5"));
  EXPECT_EQ(window.Status().L_Einheit->text(), "km");
}

TEST_F(SettingsWindow, TheGridTextOffersThePitchesAndTheGridPage) {
  TForm1& window = Start();
  // A click on the grid label pops up a menu of pitches instead of opening the dialog.
  QTest::mouseClick(window.Status().L_Raster, Qt::LeftButton);
  QMenu& menu = Settings().GridMenu();
  ASSERT_TRUE(menu.isVisible());
  QAction* pitch = nullptr;
  for (QAction* action : menu.actions()) {
    // Menu entries are matched with a literal comma, while the status label further down is built
    // through Decimal.
    if (action->text() == "2,5 mm") pitch = action;
    // The page's pitch is checked.
    EXPECT_EQ(action->isChecked(), action->text() == "1 mm") << action->text().toStdString();
  }
  ASSERT_TRUE(pitch);
  pitch->trigger();
  // The popup is hidden by hand before the dialog is opened next.
  menu.hide();
  EXPECT_EQ(Page().Page().GridPitch, 25);
  // Picking a pitch from the menu acts on the document at once and marks it modified, unlike the
  // cancelled dialog in CancelledNothingChanges.
  EXPECT_TRUE(window.Pages().Document().Modified);
  EXPECT_EQ(window.Status().L_Raster->text(), "Raster: " + Decimal("2.5") + " mm");
  // The grid command, which the tool bar's grid button gives, opens the grid page.
  const int shownAt = WithSettings(
      [&window] { window.Commands().Action(TCommandId::GridSettings).trigger(); },
      [](TSettingsDlg& dialog) { EXPECT_EQ(dialog.Grid->SE_Rasterweite->value(), 25); });
  EXPECT_EQ(shownAt, int(spGrid));
}

TEST_F(SettingsWindow, SwitchesReachTheTabsTheRulersAndTheBackupTimer) {
  TForm1& window = Start();
  window.Pages().NewPage("Zwei", 1);
  // With sheet numbers on, the tab text is "index+1: name ", trailing space included.
  EXPECT_EQ(window.PageTabs().tabText(1), "2: Zwei ");
  WithSettings([](TSettingsDlg& dialog) {
    dialog.General->CB_BlattNummern->setChecked(false);
    dialog.General->CB_Lineale->setChecked(false);
    dialog.General->CB_RasterFang->setChecked(false);
    dialog.Backup->CB_Autospeichern->setChecked(true);
    dialog.Backup->SE_Minuten->setValue(2);
  });
  // Once sheet numbers are off, only the name and its trailing space remain.
  EXPECT_EQ(window.PageTabs().tabText(0), "Neues Blatt ");
  EXPECT_EQ(window.PageTabs().tabText(1), "Zwei ");
  EXPECT_FALSE(window.Rulers().RulersShown());
  EXPECT_FALSE(EditorSettings().GridSnap);
  EXPECT_TRUE(window.Files().Backups().Running());
  // The interval is in milliseconds: 2 minutes × 60000 = 120000.
  EXPECT_EQ(window.Files().Backups().Interval(), 120000);
}

TEST_F(SettingsWindow, ChangingAllDimensionsActsAtOnceAndCanBeUndone) {
  TForm1& window = Start();
  auto dimension = std::make_unique<TBemassung>();
  dimension->P1 = {100, 100};
  dimension->P2 = {600, 100};
  // Kept as a reference to check the live element later; the page owns the element after the move
  // below.
  const TBemassung& placed = *dimension;
  Page().Page().Elements.push_back(std::move(dimension));
  WithSettings(
      [](TSettingsDlg& dialog) {
        dialog.SelectPage(spDimensions);
        dialog.Dimensions->SE_Pfeilwinkel->setValue(40);
        // "Alle ändern" applies the arrow angle to every placed dimension at once, so it holds
        // even though the dialog is cancelled afterwards.
        QTest::mouseClick(dialog.Dimensions->B_AlleAendern, Qt::LeftButton);
      },
      false);
  EXPECT_EQ(placed.ArrowAngle, 40);
  EXPECT_EQ(window.Settings().Dimensions.Pfeilwinkel, 40);
  // A newly built dimension takes the changed angle too, so the setting also became the default.
  EXPECT_EQ(TBemassung().ArrowAngle, 40);
  ASSERT_TRUE(Page().CanUndo());
  Page().Undo();
  // Read through the page instead of `placed`, since undo may rebuild the elements. The original
  // angle of 15 comes back.
  EXPECT_EQ(static_cast<const TBemassung&>(*Page().Page().Elements[0]).ArrowAngle, 15);
}

TEST_F(SettingsWindow, DefineButtonsOfTheExtendedTextEntryOpenTheTables) {
  TForm1& window = Start();
  TDocument& document = window.Pages().Document();
  // The rows are stored unsorted on purpose, to show that the dialog sorts them before it shows.
  document.UserVariables.Rows = {{"b", "2"}, {"a", "1"}};
  TExtendedTextDlg entry(0, "Text", document.UserVariables, Settings().TextConstants());
  // Wires the entry dialog's define buttons to the settings commands, so they open the settings at
  // the matching table page.
  Settings().ConnectDefineButtons(entry);
  const int shownAt =
      WithSettings([&] { QTest::mouseClick(entry.B_DefineVariables, Qt::LeftButton); },
                   [](TSettingsDlg& dialog) {
                     QTableWidget& grid = *dialog.UserVariables->Grid;
                     // Sorted before it showed.
                     EXPECT_EQ(grid.item(0, 0)->text(), "a");
                     grid.item(1, 1)->setText("zwei");
                     dialog.Grid->SE_Rasterweite->setValue(50);
                   });
  EXPECT_EQ(shownAt, int(spUserVariables));
  // The confirmed table edit is written back in sorted order with its changed value.
  EXPECT_EQ(document.UserVariables.Rows, (std::vector<TUserVariable>{{"a", "1"}, {"b", "zwei"}}));
  EXPECT_EQ(Page().Page().GridPitch, 10); // only the tables are taken

  WithSettings([&] { QTest::mouseClick(entry.B_DefineTextConstants, Qt::LeftButton); },
               [](TSettingsDlg& dialog) {
                 // Checked inside the edit step because this call's result is not kept.
                 EXPECT_EQ(dialog.CurrentPage(), int(spTextConstants));
                 QTest::mouseClick(dialog.TextConstants->B_NeueZeile, Qt::LeftButton);
                 dialog.TextConstants->Grid->item(0, 0)->setText("Schaltschrank");
               });
  EXPECT_EQ(Settings().TextConstants().Texts(), QStringList{"Schaltschrank"});
  // Confirming a text-constant change writes USERTEXT.DAT in the data directory.
  EXPECT_TRUE(QFile::exists(DataDir.filePath("USERTEXT.DAT")));
}

TEST_F(SettingsWindow, HelpOpensAtThePageShown) {
  Start();
  WithSettings(
      [](TSettingsDlg& dialog) {
        dialog.SelectPage(spDimensions);
        // Help is asked for while the dimensions page is selected, and the check that follows
        // expects the topic for that page.
        QTest::mouseClick(dialog.B_Hilfe, Qt::LeftButton);
        // The viewer belongs to the dialog, which would block it otherwise.
        THelpWindow* help = THelpWindow::Find(&dialog);
        ASSERT_TRUE(help);
        EXPECT_EQ(help->Browser().source(), HelpTopic(0, 7650));
        help->close();
      },
      false);
  // Opening help reported nothing to the user.
  EXPECT_TRUE(Prompts.Told.isEmpty());
}

// Adds the library prompt double to the window options, so library messages are recorded instead
// of shown.
class SettingsLibraries : public SettingsWindow {
protected:
  TForm1& StartWithLibrary() {
    TStartOptions options = Options();
    // The pointer refers to the fixture member below, which lives as long as the test and so
    // outlasts the window.
    options.LibraryPrompts = &LibraryPrompts;
    return Start(std::move(options));
  }
  // "Bibliotheken..." in the menu of the panel's folder button.
  QAction* LibrariesCommand() {
    // The panel's folder button is found by its object name.
    auto* button = Window->Library().findChild<QToolButton*>("SB_Bibo");
    if (!button || !button->menu()) return nullptr;
    // Emitting aboutToShow lets the menu build its entries as it would before it pops up. The
    // libraries command is then the last action.
    emit button->menu()->aboutToShow();
    const QList<QAction*> actions = button->menu()->actions();
    return actions.isEmpty() ? nullptr : actions.back();
  }
  TTestLibraryPrompts LibraryPrompts;
};

TEST_F(SettingsLibraries, FoldersAddedAndRemovedHoldAtOnceAndAreWrittenAtExit) {
  TForm1& window = StartWithLibrary();
  ASSERT_TRUE(QDir().mkpath(LibraryFolder("Eigene")));
  // An empty library page named "Meine Teile" in a folder of its own, so the panel has exactly one
  // page to show once that folder is chosen.
  WriteLibraryPage(LibraryFolder("Eigene") + "LIB1.LIB", "Meine Teile",
                   {}); // an empty page of its own
  QAction* libraries = LibrariesCommand();
  ASSERT_TRUE(libraries);
  EXPECT_EQ(libraries->text(), "Bibliotheken...");
  ASSERT_TRUE(libraries->isEnabled());

  // Answers the remove question with Yes.
  Prompts.Answer = TPrompts::TAnswer::Yes;
  const int shownAt =
      WithSettings([libraries] { libraries->trigger(); },
                   [this](TSettingsDlg&) {
                     TLibraryFoldersPage& page = Settings().LibraryPage();
                     // Two folders to start with: Standard and User, the entry named in the remove
                     // question.
                     EXPECT_EQ(page.LB_Bibos->count(), 2);
                     // Replaces the folder picker, so "Neu" adds the Eigene folder without any
                     // dialog.
                     page.BrowseFolder = [this](const QString&, const QString&) {
                       return DataDir.filePath("Eigene");
                     };
                     QTest::mouseClick(page.B_Neu, Qt::LeftButton);
                     // Chosen, the new folder is shown at once.
                     EXPECT_EQ(Window->Library().FolderPath(), LibraryFolder("Eigene"));
                     ASSERT_EQ(Window->Library().Pages().size(), 1u);
                     EXPECT_EQ(Window->Library().Pages()[0].Name, "Meine Teile");
                     // Row 1 is User at this point. Removing it leaves Standard and the new entry,
                     // which becomes index 1.
                     page.SelectRow(1);
                     QTest::mouseClick(page.B_Loeschen, Qt::LeftButton);
                   },
                   false);
  EXPECT_EQ(shownAt, int(spLibraries));
  ASSERT_FALSE(Prompts.Questions.isEmpty());
  EXPECT_EQ(Prompts.Questions.back(), "Eintrag \"User\" wirklich entfernen?");
  // Cancelling the settings keeps what the library page did.
  const std::vector<TBiboEintrag> expected = {{"Standard", DataDir.filePath("BIBO") + u'/'},
                                              {"Neu", LibraryFolder("Eigene")}};
  EXPECT_EQ(window.Library().Folders(), expected);
  EXPECT_EQ(window.Library().ActiveFolder(), 1);

  // Closing the window writes the folder list to the settings file.
  window.close();
  TIniFile ini;
  ASSERT_TRUE(ini.Load(SettingsFile()));
  EXPECT_EQ(ini.ReadString("BIBO", "BIBONAME1", {}), "Neu");
  EXPECT_EQ(ini.ReadString("BIBO", "BIBOPATH1", {}), LibraryFolder("Eigene"));
  // After the removal only indexes 0 and 1 are left, so no third name entry may remain.
  EXPECT_FALSE(ini.Value("BIBO", "BIBONAME2"));
  EXPECT_EQ(ini.ReadString("BIBO", "BIBOEINTRAGAKTIV", {}), "1");
}

TEST_F(SettingsLibraries, AFolderThatVanishedIsMarkedAndShowsNothing) {
  ASSERT_TRUE(QDir().mkpath(LibraryFolder("Weg")));
  WriteLibraryPage(LibraryFolder("Weg") + "LIB1.LIB", "Bald weg", {});
  {
    // The settings file is written before start, so the window starts with the Weg folder active
    // and loads its one page.
    TIniFile ini;
    ini.WriteString("BIBO", "BIBONAME0", "Standard");
    ini.WriteString("BIBO", "BIBOPATH0", DataDir.filePath("BIBO") + u'/');
    ini.WriteString("BIBO", "BIBONAME1", "Weg");
    ini.WriteString("BIBO", "BIBOPATH1", LibraryFolder("Weg"));
    ini.WriteString("BIBO", "BIBOEINTRAGAKTIV", "1");
    ASSERT_TRUE(ini.Save(SettingsFile()));
  }
  TForm1& window = StartWithLibrary();
  ASSERT_EQ(window.Library().Pages().size(), 1u);
  // The folder is deleted only after start, so the panel still lists a page whose folder is gone.
  ASSERT_TRUE(QDir(LibraryFolder("Weg")).removeRecursively());
  // Drops the messages from start, so the check below sees only what selecting the folder reports.
  LibraryPrompts.Told.clear();

  WithSettings([this] { LibrariesCommand()->trigger(); },
               [this](TSettingsDlg&) {
                 TLibraryFoldersPage& page = Settings().LibraryPage();
                 // A folder that no longer exists is listed with "(fehlt)" after its name.
                 EXPECT_EQ(page.LB_Bibos->item(1)->text(), "Weg (fehlt)");
                 page.SelectRow(1);
                 // Selecting the missing folder empties the view and the page selector, and tells
                 // the user that the folder is not there.
                 QTest::mouseClick(page.B_Auswaehlen, Qt::LeftButton);
               },
               true);
  EXPECT_TRUE(window.Library().Pages().empty());
  EXPECT_EQ(window.Library().PageSelector().count(), 0);
  ASSERT_FALSE(LibraryPrompts.Told.isEmpty());
  EXPECT_TRUE(LibraryPrompts.Told[0].contains("ist nicht vorhanden"));
}

TEST_F(SettingsLibraries, PagesMovedAwayLeaveTheLibraryView) {
  TForm1& window = StartWithLibrary();
  ASSERT_TRUE(QDir().mkpath(LibraryFolder("Eigene")));
  const std::vector<TLibraryPageRef> before = window.Library().Pages();
  // At least two pages are needed so the second can be moved away while others remain.
  ASSERT_GE(before.size(), 2u);
  // Shows the page that is about to be moved, so the test can see the view drop it.
  window.Library().LoadPage(1);
  const QString moved = before[1].Path;

  // The hook gets the manage dialog before it runs. The timer posts the moves into that dialog's
  // event loop, and the loop ends with accept().
  Settings().LibraryPage().OnManageDialog = [&](TBiboVerwaltenDlg& dialog) {
    QTimer::singleShot(0, &dialog, [&dialog, moved] {
      dialog.ChooseFolder(1, 2);
      QTreeWidget& files = *dialog.Panes[0].LV_Dateien;
      for (int i = 0; i < files.topLevelItemCount(); ++i)
        files.topLevelItem(i)->setSelected(files.topLevelItem(i)->data(0, Qt::UserRole) == moved);
      QTest::mouseClick(dialog.B_Verschieben[0], Qt::LeftButton);
      dialog.accept();
    });
  };
  WithSettings([this] { LibrariesCommand()->trigger(); },
               [this](TSettingsDlg&) {
                 TLibraryFoldersPage& page = Settings().LibraryPage();
                 page.BrowseFolder = [this](const QString&, const QString&) {
                   return DataDir.filePath("Eigene");
                 };
                 // Adds Eigene as a folder and selects Standard (row 0) before the manage dialog
                 // is opened.
                 QTest::mouseClick(page.B_Neu, Qt::LeftButton);
                 page.SelectRow(0);
                 QTest::mouseClick(page.B_Auswaehlen, Qt::LeftButton);
                 QTest::mouseClick(page.B_Verwalten, Qt::LeftButton);
               });
  EXPECT_FALSE(QFile::exists(moved));
  // Eigene was created empty, so the moved file is the only one in it.
  EXPECT_EQ(QDir(LibraryFolder("Eigene")).entryList(QDir::Files).size(), 1);
  // The library lists what is left; the page shown went with its file.
  EXPECT_EQ(window.Library().Pages().size(), before.size() - 1);
  for (const TLibraryPageRef& page : window.Library().Pages())
    EXPECT_NE(page.Path, moved);
}
} // namespace
