// SPDX-License-Identifier: GPL-3.0-or-later
// A library page that could not be read whole is never written; its readable components can
// go into a new page, and a library folder that cannot be read is named.
#include "LibraryTestSupport.h"

#include "../app/Form1TestSupport.h"
#include "FileSystemSupport.h"

#include "Bibo.h"
#include "LibraryEntries.h"
#include "LibraryPanel.h"
#include "LibraryTexts.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>

namespace {
// Fixture that starts the main window over a data folder whose BIBO subfolder holds pages written
// by each test. Library messages and questions go through LibraryPrompts, so a test sets Answer
// and Names beforehand and reads Told and Questions afterwards.
class LibraryDamage : public MainWindowTest {
protected:
  // The path ends in a slash so that file names can be joined to it with a plain +.
  QString Folder() const { return DataDir.filePath(QStringLiteral("BIBO")) + u'/'; }
  TLibraryPanel& Panel() { return Window->Library(); }
  // Searches by page name in the panel's order and returns -1 when no page has that name, which
  // the tests assert against before using the index.
  int PageNamed(const QString& name) {
    for (size_t i = 0; i < Panel().Pages().size(); ++i)
      if (Panel().Pages()[i].Name == name) return int(i);
    return -1;
  }
  // A right click at a fixed point of the view opens the context menu. This collects the object
  // names of the enabled actions in menu order, leaving out separators. The menu is hidden again
  // so that a later call finds it closed.
  QStringList EnabledCommands() {
    QTest::mouseClick(&Panel().View(), Qt::RightButton, {}, QPoint(20, 20));
    QStringList enabled;
    for (QAction* action : Panel().ContextMenu().actions())
      if (!action->isSeparator() && action->isEnabled()) enabled << action->objectName();
    Panel().ContextMenu().hide();
    return enabled;
  }
  // isHidden reads the label's own hidden flag, so the result does not depend on whether the
  // window itself is shown.
  bool LockShown() { return !Panel().findChild<QLabel*>(QStringLiteral("L_Locked"))->isHidden(); }

  // A page of ten components cut off in the middle of the sixth: five are read whole.
  QByteArray WriteHalfPage() {
    TPageData page;
    page.Name = QStringLiteral("Halbe Seite");
    for (int i = 0; i < 10; ++i)
      page.Elements.push_back(LineComponent("R", qPrintable(QStringLiteral("Teil %1").arg(i))));
    // The whole ten-component page is written first. The five-component page below is written only
    // to learn its length, and its bytes are thrown away.
    const QByteArray whole = WriteLibraryPageBytes(page);
    TPageData five;
    five.Name = page.Name;
    for (int i = 0; i < 5; ++i)
      five.Elements.push_back(std::move(page.Elements[size_t(i)]));
    // Worked example: if the five-component page is N bytes long, the file keeps the first N + 30
    // bytes of the ten-component page.
    const QByteArray half = whole.left(WriteLibraryPageBytes(five).size() + 30);
    QFile file(Folder() + "LIB2.LIB");
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(half);
    // The bytes are returned so that a test can compare the file with them byte for byte after
    // everything it tries.
    return half;
  }
  void WriteGoodPage() {
    std::vector<std::unique_ptr<TBauteil>> components;
    components.push_back(LineComponent("C", "Kondensator"));
    WriteLibraryPage(Folder() + "LIB1.LIB", QStringLiteral("Ganze Seite"), std::move(components));
  }
  // The prompts object must outlive the window that points to it. The fixture member
  // LibraryPrompts does.
  TForm1& StartWith(TLibraryPrompts& prompts) {
    TStartOptions options = Options();
    options.LibraryPrompts = &prompts;
    return Start(std::move(options));
  }
  TTestLibraryPrompts LibraryPrompts;
};

TEST_F(LibraryDamage, ADamagedPageStaysByteForByteWhateverIsTriedOnIt) {
  QDir().mkpath(Folder());
  WriteGoodPage();
  const QByteArray half = WriteHalfPage();
  const QString path = Folder() + "LIB2.LIB";
  LibraryPrompts.Answer = false; // the offer to take the readable components is declined
  StartWith(LibraryPrompts);
  // The page list is built when the window starts, so the damaged file is already listed under the
  // name in its header.
  const int damaged = PageNamed(QStringLiteral("Halbe Seite"));
  ASSERT_GE(damaged, 0);
  // Messages from start-up are dropped, so that Told[0] is the message from loading the damaged
  // page.
  LibraryPrompts.Told.clear();
  Panel().LoadPage(damaged);
  ASSERT_FALSE(LibraryPrompts.Told.isEmpty());
  EXPECT_TRUE(LibraryPrompts.Told[0].contains(path)) << LibraryPrompts.Told[0].toStdString();
  ASSERT_FALSE(LibraryPrompts.Questions.isEmpty());
  // The question opens with the count of readable components. The cut in WriteHalfPage leaves 5 of
  // them.
  EXPECT_TRUE(LibraryPrompts.Questions.last().startsWith(QStringLiteral("5 Bauteile")));
  EXPECT_TRUE(Panel().PageLocked());
  EXPECT_TRUE(LockShown());
  // Only commands that leave the page file alone stay enabled, listed in menu order.
  EXPECT_EQ(EnabledCommands(), (QStringList{"NewPage", "PageInfo", "TakeReadable", "Explorer"}));

  // Every command of the library, and every way the window changes a page.
  LibraryPrompts.Answer = true;
  // Names are ready for any name prompt, so that a command that got past the lock would find its
  // answer and write.
  LibraryPrompts.Names = {QStringLiteral("Anders"), QStringLiteral("Kopie")};
  Panel().EditEntry();
  Panel().NewComponent();
  Panel().CopyComponent();
  Panel().DeleteComponent();
  Panel().CopyPage();
  Panel().RenamePage();
  Panel().DeletePage();
  Panel().ShowPageInfo();
  // SavePage reports failure on a locked page.
  EXPECT_FALSE(Panel().SavePage());
  // OnChanged is the view's report of an edit, the path that otherwise leads to writing the page.
  Panel().View().OnChanged();
  TPageData drawing;
  auto selected = LineComponent("K", "Aus der Zeichnung");
  selected->SetSelected(true);
  drawing.Elements.push_back(std::move(selected));
  // The component is selected, so the drawing offers something to add, and the call still returns
  // false.
  EXPECT_FALSE(Panel().AddFromDrawing(drawing));
  // Every context-menu action is triggered in turn, after the direct calls above.
  for (QAction* action : Panel().ContextMenu().actions())
    action->trigger();
  EXPECT_EQ(ReadBytes(path), half);
  // The lock was reported to the user at least once along the way.
  EXPECT_TRUE(LibraryPrompts.Told.contains(UiText(txLibPageLocked, 0)));

  // What could be read goes into a new page; the damaged file stays as it is.
  LibraryPrompts.Answer = false;
  // Loading the page again sets the lock once more. With Answer false the offer is declined, and
  // TakeReadable is then called by hand.
  Panel().LoadPage(PageNamed(QStringLiteral("Halbe Seite")));
  LibraryPrompts.Names = {QStringLiteral("Gerettet")};
  // TakeReadable asks for a name, and "Gerettet" is used for the new page.
  Panel().TakeReadable();
  EXPECT_FALSE(Panel().PageLocked());
  EXPECT_FALSE(LockShown());
  EXPECT_EQ(Panel().PageSelector().currentText(), QStringLiteral("Gerettet"));
  EXPECT_EQ(Panel().View().Entries().size(), 5u);
  TPageData saved;
  // LoadLibraryPage returns an error value that tests false when reading succeeded.
  ASSERT_FALSE(LoadLibraryPage(Panel().Pages()[Panel().CurrentPageIndex()].Path, saved));
  EXPECT_EQ(RebuildEntries(saved.Elements).size(), 5u);
  EXPECT_EQ(ReadBytes(path), half);
}

TEST_F(LibraryDamage, TheOfferToTakeTheReadableComponentsCanBeTakenAtOnce) {
  QDir().mkpath(Folder());
  WriteGoodPage();
  const QByteArray half = WriteHalfPage();
  StartWith(LibraryPrompts);
  LibraryPrompts.Answer = true;
  LibraryPrompts.Names = {QStringLiteral("Rest")};
  Panel().LoadPage(PageNamed(QStringLiteral("Halbe Seite")));
  // The last question is the name prompt for the new page, which starts from the damaged page's
  // name.
  EXPECT_EQ(LibraryPrompts.Questions.last(), QStringLiteral("Halbe Seite"));
  // Accepting the offer at once ends on the new page, named from LibraryPrompts.Names.
  EXPECT_EQ(Panel().PageSelector().currentText(), QStringLiteral("Rest"));
  EXPECT_EQ(Panel().View().Entries().size(), 5u);
  EXPECT_EQ(ReadBytes(Folder() + "LIB2.LIB"), half);
}

TEST_F(LibraryDamage, AFolderThatCannotBeReadIsNamedWithTheReason) {
  const QString folder = DataDir.filePath(QStringLiteral("BIBO/USER"));
  QDir().mkpath(folder);
  OpenToEveryone(DataDir);
  ::chmod(QFile::encodeName(DataDir.filePath(QStringLiteral("BIBO"))).constData(), 0755);
  ::chmod(QFile::encodeName(folder).constData(), 0);
  StartWith(LibraryPrompts);
  LibraryPrompts.Told.clear();
  {
    const TUnprivilegedScope unprivileged;
    // The folder is switched while the scope object lives.
    Panel().SwitchFolder(1); // "User"
  }
  ::chmod(QFile::encodeName(folder).constData(), 0755);
  ASSERT_EQ(LibraryPrompts.Told.size(), 1);
  EXPECT_TRUE(LibraryPrompts.Told[0].startsWith(
      QStringLiteral("Das Bibliotheks-Verzeichnis \"%1/\" kann nicht gelesen werden: ")
          .arg(folder)))
      << LibraryPrompts.Told[0].toStdString();
  // An unreadable folder lists no pages.
  EXPECT_TRUE(Panel().Pages().empty());
}

TEST_F(LibraryDamage, PageNamesAreAskedThroughTheWindowsPrompts) {
  // Start without LibraryPrompts, so the library uses the prompts of the window.
  Start(); // the library speaks through the window's prompts
  // These names are used in order, one each by NewPage, CopyPage and RenamePage.
  Prompts.PageNames = {QStringLiteral("Neue"), QStringLiteral("Kopiert"),
                       QStringLiteral("Umbenannt")};
  const size_t pages = Panel().Pages().size();
  Panel().NewPage();
  ASSERT_EQ(Panel().Pages().size(), pages + 1);
  EXPECT_EQ(Panel().PageSelector().currentText(), QStringLiteral("Neue"));
  Panel().CopyPage();
  ASSERT_EQ(Panel().Pages().size(), pages + 2);
  EXPECT_EQ(Panel().PageSelector().currentText(), QStringLiteral("Kopiert"));
  const QString path = Panel().Pages()[Panel().CurrentPageIndex()].Path;
  Panel().RenamePage();
  EXPECT_EQ(ReadLibraryPageName(path), QStringLiteral("Umbenannt"));
  // PageNameStarts records the text each name prompt starts with: the default for a new page, then
  // the current page's name for the copy and for the rename.
  EXPECT_EQ(Prompts.PageNameStarts,
            (QStringList{QStringLiteral("Neue Seite"), QStringLiteral("Neue"),
                         QStringLiteral("Kopiert")}));
  Panel().OpenFolder();
  ASSERT_FALSE(Prompts.Opened.empty());
  // OpenFolder hands the folder to the prompts as a local-file URL.
  EXPECT_EQ(Prompts.Opened.back(), QUrl::fromLocalFile(Panel().FolderPath()));
}
} // namespace
