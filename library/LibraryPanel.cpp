// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryPanel.h"

#include "Bauteil.h"
#include "Bibo.h"
#include "FileMessages.h"
#include "LibraryEntries.h"
#include "LibraryPageFile.h"
#include "LibraryPrompts.h"
#include "LibrarySearchBox.h"
#include "LibraryTexts.h"
#include "NativeNames.h"
#include "PageData.h"
#include "PropertyDialogs.h"
#include "TextExpansion.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <unistd.h>

namespace {
constexpr int ScrollLine = 32;

QToolButton* Button(QWidget* parent, const char* name, const QString& text, const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(text);
  button->setToolTip(hint);
  button->setAutoRaise(true);
  return button;
}
} // namespace

// Builds the panel top to bottom: folder button and page selector, the locked notice, the scroll
// box with the view, then the button row. The view's callbacks and the search box are wired last,
// once every widget they touch exists.
TLibraryPanel::TLibraryPanel(int language, TLibraryPrompts& prompts, QWidget* parent)
    : QWidget(parent), Lang(language), Prompt(prompts) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);

  auto* top = new QHBoxLayout;
  SB_Bibo = Button(this, "SB_Bibo", QStringLiteral("\u2630"), UiText(txLibFolders, Lang));
  SB_Bibo->setPopupMode(QToolButton::InstantPopup);
  Popup_BiboChange = new QMenu(this);
  SB_Bibo->setMenu(Popup_BiboChange);
  // The folder menu is rebuilt each time it opens, so it always shows the current folder list and
  // the active folder.
  connect(Popup_BiboChange, &QMenu::aboutToShow, this, [this] { BuildFolderMenu(); });
  CB_Bibo = new QComboBox(this);
  CB_Bibo->setObjectName(QStringLiteral("CB_Bibo"));
  CB_Bibo->setMaxVisibleItems(30);
  CB_Bibo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  CB_Bibo->setMinimumContentsLength(4);
  // `activated` fires only on a choice by the user, never on the programmatic index changes made
  // in `LoadPage` and `FillPageSelector`.
  connect(CB_Bibo, &QComboBox::activated, this, [this](int index) {
    LoadPage(index);
    // Keys pressed later must not step through the pages.
    CB_Bibo->clearFocus();
  });
  top->addWidget(SB_Bibo);
  top->addWidget(CB_Bibo, 1);
  column->addLayout(top);

  // Says why the commands are disabled while a page that could not be read whole is chosen.
  L_Locked = new QLabel(UiText(txLibPageLocked, Lang), this);
  L_Locked->setObjectName(QStringLiteral("L_Locked"));
  L_Locked->setWordWrap(true);
  L_Locked->setFrameShape(QFrame::StyledPanel);
  L_Locked->hide();
  column->addWidget(L_Locked);

  ScrollBox_Bibo = new QScrollArea(this);
  ScrollBox_Bibo->setObjectName(QStringLiteral("ScrollBox_Bibo"));
  ScrollBox_Bibo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox_Bibo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ScrollBox_Bibo->verticalScrollBar()->setSingleStep(ScrollLine);
  // The view is not resized by the scroll area; `ViewportResized` gives it the viewport's width
  // and leaves its height to the view.
  ScrollBox_Bibo->setWidgetResizable(false);
  Bibo = new TBibo;
  Bibo->setObjectName(QStringLiteral("Bibo"));
  ScrollBox_Bibo->setWidget(Bibo);
  // The filter lets the panel see the viewport's resize events, which `eventFilter` passes on to
  // `ViewportResized`.
  ScrollBox_Bibo->viewport()->installEventFilter(this);
  column->addWidget(ScrollBox_Bibo, 1);

  auto* bottom = new QHBoxLayout;
  SB_SpalteMinus =
      Button(this, "SB_SpalteMinus", QStringLiteral("\u2212"), UiText(txLibColumnMinus, Lang));
  SB_SpaltePlus = Button(this, "SB_SpaltePlus", QStringLiteral("+"), UiText(txLibColumnPlus, Lang));
  SB_Hint = Button(this, "SB_Hint", QStringLiteral("Aa"), UiText(txLibCaptions, Lang));
  SB_Hint->setCheckable(true);
  SB_Prev = Button(this, "SB_Prev", QStringLiteral("\u25C0"), UiText(txLibPrevious, Lang));
  SB_Next = Button(this, "SB_Next", QStringLiteral("\u25B6"), UiText(txLibNext, Lang));
  for (QToolButton* button : {SB_SpalteMinus, SB_SpaltePlus, SB_Hint, SB_Prev, SB_Next})
    bottom->addWidget(button);
  bottom->addStretch(1);
  column->addLayout(bottom);
  connect(SB_SpalteMinus, &QToolButton::clicked, this,
          [this] { Bibo->SetColumns(Bibo->Columns() - 1); });
  connect(SB_SpaltePlus, &QToolButton::clicked, this,
          [this] { Bibo->SetColumns(Bibo->Columns() + 1); });
  // The button shows the captions under the pictures when it is down.
  connect(SB_Hint, &QToolButton::toggled, this,
          [this](bool captions) { Bibo->SetHintMode(!captions); });
  connect(SB_Prev, &QToolButton::clicked, this, [this] { PreviousPage(); });
  connect(SB_Next, &QToolButton::clicked, this, [this] { NextPage(); });

  Popup_Bibo = new QMenu(this);
  BuildContextMenu();
  Bibo->OnChanged = [this] { SavePage(); };
  Bibo->OnEditEntry = [this] { EditEntry(); };
  // A negative step goes back one page; zero or positive goes forward.
  Bibo->OnPageStep = [this](int step) { step < 0 ? PreviousPage() : NextPage(); };
  Bibo->OnContextMenu = [this](QPoint global) {
    RefreshContextMenu();
    Popup_Bibo->popup(global);
  };

  // The search field under the page selector; while it holds text, its results take the
  // place of the page's cells, in the same columns.
  Search = new TLibrarySearchBox(Lang, this);
  // Index 1 places the search box between the top row and the locked notice.
  column->insertWidget(1, Search);
  Search->Folders = [this] { return FolderList; };
  Search->CellLayout = [this] { return std::pair{Bibo->Columns(), Bibo->HintMode()}; };
  // While searching, the scroll box is hidden and the search box takes the stretch the scroll box
  // had. When searching stops, the stretch goes back to the scroll box.
  Search->OnSearching = [this, column](bool searching) {
    ScrollBox_Bibo->setVisible(!searching);
    column->setStretchFactor(Search, searching ? 1 : 0);
  };
  // Search results use the view's columns and caption mode, so changing either re-lays out visible
  // results too.
  for (QToolButton* button : {SB_SpalteMinus, SB_SpaltePlus, SB_Hint})
    connect(button, &QToolButton::clicked, Search, [this] {
      if (Search->Searching()) Search->Relayout();
    });
}

TLibraryPanel::~TLibraryPanel() = default;

bool TLibraryPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ScrollBox_Bibo->viewport() && event->type() == QEvent::Resize) ViewportResized();
  return QWidget::eventFilter(watched, event);
}

void TLibraryPanel::ViewportResized() {
  // Only the width follows the viewport; the view then lays its cells out for that width.
  Bibo->resize(ScrollBox_Bibo->viewport()->width(), Bibo->height());
  Bibo->Layout();
  Bibo->update();
}

void TLibraryPanel::ApplySettings(const TBiboSettings& settings) {
  FolderList = settings.Entries;
  Bibo->SetColumns(settings.BiboSpalten);
  // Setting the button emits `toggled`, which already sets the opposite of its checked state, i.e.
  // `BiboHint`. The direct call below also covers the case where the state did not change and no
  // signal fired.
  SB_Hint->setChecked(!settings.BiboHint);
  Bibo->SetHintMode(settings.BiboHint);
  // A stored folder index outside the list falls back to the first folder. With no folders at all,
  // `SwitchFolder(0)` does nothing.
  const int active =
      settings.BIBOEINTRAGAKTIV >= 0 && settings.BIBOEINTRAGAKTIV < int(FolderList.size())
          ? settings.BIBOEINTRAGAKTIV
          : 0;
  SwitchFolder(active);
  if (PageList.empty()) return;
  // Same fallback for the page: with 3 pages a stored 5 loads page 0.
  const int page =
      settings.BIBOAKTIV >= 0 && settings.BIBOAKTIV < int(PageList.size()) ? settings.BIBOAKTIV : 0;
  LoadPage(page);
}

void TLibraryPanel::CollectSettings(TBiboSettings& settings) const {
  settings.Entries = FolderList;
  settings.BIBOEINTRAGAKTIV = Active;
  // With no page selected the selector reports -1, which is stored as 0.
  settings.BIBOAKTIV = std::max(0, CB_Bibo->currentIndex());
  settings.BiboSpalten = Bibo->Columns();
  settings.BiboHint = Bibo->HintMode();
}

int TLibraryPanel::CurrentPageIndex() const {
  return CB_Bibo->currentIndex();
}

bool TLibraryPanel::FolderExists() const {
  return !CurrentFolder.isEmpty() && QDir(CurrentFolder).exists();
}

void TLibraryPanel::SwitchFolder(int index) {
  // Rejecting bad indices here keeps `Active` always inside `FolderList` whenever the list is not
  // empty.
  if (index < 0 || index >= int(FolderList.size())) return;
  Active = index;
  CurrentFolder = LibraryFolderPath(FolderList[index]);
  ScanFolder();
  // The page list is still rebuilt (empty) before the message, so a missing folder leaves no stale
  // pages behind.
  if (!FolderExists())
    Prompt.Tell(this, UiText(txLibFolderMissing, Lang, FolderList[index].Folder));
}

void TLibraryPanel::SetFolders(std::vector<TBiboEintrag> folders, int active, bool showActive) {
  FolderList = std::move(folders);
  // Without folders, every piece of folder state is reset, so nothing of the previous folder stays
  // listed.
  if (FolderList.empty()) {
    Active = 0;
    CurrentFolder.clear();
    Bibo->Clear();
    PageList.clear();
    FillPageSelector();
    return;
  }
  // With two folders, an `active` of 7 becomes 1 and -1 becomes 0.
  active = std::clamp(active, 0, int(FolderList.size()) - 1);
  // When nothing needs showing, or the chosen folder is already shown, only the active index
  // changes and the loaded page stays.
  if (!showActive || LibraryFolderPath(FolderList[active]) == CurrentFolder) {
    Active = active;
    return;
  }
  SwitchFolder(active);
  if (!PageList.empty()) LoadPage(0);
}

void TLibraryPanel::Rescan() {
  // The path is remembered rather than the index, because a rescan can change the order and count
  // of the pages.
  const int index = CurrentPageIndex();
  const QString shown =
      index >= 0 && index < int(PageList.size()) ? PageList[index].Path : QString();
  ScanFolder();
  if (PageList.empty()) return;
  const auto found = std::find_if(PageList.begin(), PageList.end(),
                                  [&](const TLibraryPageRef& page) { return page.Path == shown; });
  // If the shown file has gone, the first page is loaded instead.
  LoadPage(found != PageList.end() ? int(found - PageList.begin()) : 0);
}

void TLibraryPanel::ScanFolder() {
  // The view is emptied and unlocked before listing, so no page of the old list stays shown or
  // locked.
  Bibo->Clear();
  SetLocked(false);
  QStringList skipped;
  QString unreadable;
  PageList = ScanLibraryFolder(CurrentFolder, &skipped, &unreadable);
  // The view stays enabled without pages: its context menu is how a first page is made.
  FillPageSelector();
  // Problems are reported only after the selector is filled, so the panel already shows the new
  // list behind the message.
  if (!unreadable.isEmpty())
    Prompt.Tell(this, UiText(txLibFolderUnreadable, Lang, DisplayName(CurrentFolder), unreadable));
  if (!skipped.isEmpty()) Prompt.Tell(this, UiText(txLibSkippedFiles, Lang, skipped.join(u'\n')));
}

void TLibraryPanel::SetLocked(bool locked) {
  Locked = locked;
  L_Locked->setVisible(locked);
  // Unlocking drops the components kept from the damaged page; they are only needed while that
  // page is chosen.
  if (!locked) Readable.Elements.clear();
}

bool TLibraryPanel::MayChangePage() {
  if (!Locked) return true;
  Prompt.Tell(this, UiText(txLibPageLocked, Lang));
  return false;
}

void TLibraryPanel::FillPageSelector() {
  // Blocking keeps the clear and refill from reporting index changes to any listener.
  const QSignalBlocker block(CB_Bibo);
  CB_Bibo->clear();
  for (const TLibraryPageRef& page : PageList)
    CB_Bibo->addItem(page.Name);
  // No page appears chosen until `LoadPage` selects one.
  CB_Bibo->setCurrentIndex(-1);
}

// Used after a rescan to find a file again by its path; if the path is not listed, nothing is
// loaded.
void TLibraryPanel::SelectPath(const QString& path) {
  for (size_t i = 0; i < PageList.size(); ++i)
    if (PageList[i].Path == path) {
      LoadPage(int(i));
      return;
    }
}

void TLibraryPanel::LoadPage(int index) {
  // Clearing and unlocking come first, so even an invalid index leaves an empty, unlocked view.
  Bibo->Clear();
  SetLocked(false);
  if (index < 0 || index >= int(PageList.size())) return;
  {
    const QSignalBlocker block(CB_Bibo);
    CB_Bibo->setCurrentIndex(index);
  }
  const QString path = PageList[index].Path;
  if (!IsExistingFile(path)) {
    Prompt.Tell(this, UiText(txLibFileMissing, Lang));
    // The list is read again so the missing file disappears from it. The first remaining page is
    // only marked in the selector, not loaded.
    ScanFolder();
    if (!PageList.empty()) {
      const QSignalBlocker block(CB_Bibo);
      CB_Bibo->setCurrentIndex(0);
    }
    return;
  }
  // `ReadLibraryPage` fills the view's page with what it can read and reports errors and left-out
  // elements.
  TLibraryPageRead read = ReadLibraryPage(path, Bibo->Page());
  // A page that is not what its file holds must never be written back: what could not be
  // read would be lost with it.
  if (read.Error || read.Notes.ElementsLeftOut > 0) {
    // On a read error, what was read whole comes from the result. When only unshowable elements
    // were left out, the view's own elements are the readable part and move into `Readable`.
    // Either way the view is emptied, so the locked page shows nothing that could be edited.
    SetLocked(true);
    Readable = std::move(read.Readable);
    if (!read.Error) {
      // Everything readable was read; only what cannot be shown is missing.
      Readable.Name = Bibo->Page().Name;
      Readable.Elements = std::move(Bibo->Page().Elements);
    }
    Bibo->Page().Elements.clear();
  }
  if (read.Error) Prompt.Tell(this, FileErrorText(read.Error, Lang));
  if (const QString notes = ReadNotesText(DisplayName(path), read.Notes, Lang); !notes.isEmpty())
    Prompt.Tell(this, notes);
  // `count` counts components at the top level only. Exactly one gets the singular question, two
  // or more get the count in the text. A yes saves them as a new page, and loading that page
  // replaces this view.
  if (Locked && !Readable.Elements.empty()) {
    const int count = int(TopLevelComponents(Readable.Elements).size());
    if (count > 0 && Prompt.AskYesNo(this, count == 1 ? UiText(txLibAskTakeReadableOne, Lang)
                                                      : UiText(txLibAskTakeReadable, Lang,
                                                               QString::number(count)))) {
      TakeReadable();
      return;
    }
  }
  Bibo->RebuildEntries();
  Bibo->Layout();
  Bibo->update();
  // A newly loaded page always starts scrolled to the top.
  ScrollBox_Bibo->verticalScrollBar()->setValue(0);
}

bool TLibraryPanel::SavePage() {
  const int index = CurrentPageIndex();
  // A locked page is never written, so its file keeps what could not be read.
  if (index < 0 || index >= int(PageList.size()) || Locked) return false;
  // When `KeepFileInfo` is unset, saving does not keep the file's information.
  const bool keep = KeepFileInfo && KeepFileInfo();
  if (const TFileError error = SaveLibraryPage(PageList[index].Path, Bibo->Page(), keep)) {
    Prompt.Tell(this, FileErrorText(error, Lang));
    return false;
  }
  return true;
}

void TLibraryPanel::PreviousPage() {
  const int index = CurrentPageIndex();
  // At the first page, or with no page selected (-1), nothing happens.
  if (index > 0) LoadPage(index - 1);
}

void TLibraryPanel::NextPage() {
  const int index = CurrentPageIndex();
  // With no page selected, index -1 gives 0, so the first page is loaded; at the last page nothing
  // happens.
  if (index + 1 < int(PageList.size())) LoadPage(index + 1);
}

void TLibraryPanel::AfterEntriesChanged(bool scrollToBottom) {
  ShowEntries(scrollToBottom);
  SavePage();
}

void TLibraryPanel::ShowEntries(bool scrollToBottom) {
  Bibo->RebuildEntries();
  Bibo->Layout();
  Bibo->update();
  if (scrollToBottom) Bibo->ScrollToBottom();
}

void TLibraryPanel::EditEntry() {
  TBauteil* entry = Bibo->SelectedEntry();
  if (!entry || !MayChangePage()) return;
  // Without a properties dialog the entry is not edited, but the view is still rebuilt and the
  // page written.
  if (Properties && (*Properties)[TPropertyDialog::Component])
    (*Properties)[TPropertyDialog::Component](*Bibo, *entry);
  AfterEntriesChanged(false);
}

void TLibraryPanel::NewComponent() {
  if (CurrentPageIndex() < 0 || !MayChangePage()) return;
  // The new component is shown and edited first; the scroll to the bottom then brings it into
  // view.
  TBauteil& added = Bibo->AddNewComponent();
  if (Properties && (*Properties)[TPropertyDialog::Component])
    (*Properties)[TPropertyDialog::Component](*Bibo, added);
  AfterEntriesChanged(true);
}

void TLibraryPanel::CopyComponent() {
  if (!MayChangePage()) return;
  if (Bibo->CopyMarked()) Bibo->ScrollToBottom();
}

void TLibraryPanel::DeleteComponent() {
  if (!Bibo->SelectedEntry() || !MayChangePage()) return;
  if (!Prompt.AskOkCancel(this, UiText(txLibAskDeleteComponent, Lang))) return;
  // The view changes the page itself; whether and how it is written follows from the view's
  // `OnChanged` callback.
  Bibo->DeleteMarked();
}

void TLibraryPanel::NewPage() {
  if (!FolderExists()) return;
  const std::optional<QString> name = Prompt.AskPageName(this, UiText(txLibNewPageName, Lang));
  if (!name) return;
  // The new file gets the next free library file name in the folder; the page name typed by the
  // user goes only into the page data.
  const QString path = NextLibraryFileName(CurrentFolder);
  TPageData empty;
  empty.Name = name->left(LibraryPageNameMax);
  if (const TFileError error = SaveLibraryPage(path, empty)) {
    Prompt.Tell(this, FileErrorText(error, Lang));
    return;
  }
  // Rescanning lists the new file; selecting it by path loads it, wherever it sorts.
  ScanFolder();
  SelectPath(path);
}

void TLibraryPanel::CopyPage() {
  if (!FolderExists() || CurrentPageIndex() < 0 || !MayChangePage()) return;
  const std::optional<QString> name = Prompt.AskPageName(this, Bibo->Page().Name);
  if (!name) return;
  const QString path = NextLibraryFileName(CurrentFolder);
  const QString before = Bibo->Page().Name;
  // The view's page is renamed only for the write. The old name is put back whether or not the
  // write failed, so the shown page keeps its own name.
  Bibo->Page().Name = name->left(LibraryPageNameMax);
  const TFileError error = SaveLibraryPage(path, Bibo->Page());
  Bibo->Page().Name = before;
  if (error) {
    Prompt.Tell(this, FileErrorText(error, Lang));
    return;
  }
  ScanFolder();
  SelectPath(path);
}

void TLibraryPanel::RenamePage() {
  const int index = CurrentPageIndex();
  if (!FolderExists() || index < 0 || !MayChangePage()) return;
  const std::optional<QString> name = Prompt.AskPageName(this, Bibo->Page().Name);
  if (!name) return;
  const QString path = PageList[index].Path;
  const QString before = Bibo->Page().Name;
  // Renaming writes the page under its own file with the new name. If the write fails, the old
  // name is restored so view and file agree.
  Bibo->Page().Name = name->left(LibraryPageNameMax);
  if (!SavePage()) {
    Bibo->Page().Name = before;
    return;
  }
  // The list is rebuilt because the page's entry changed, and the page is found again by its
  // unchanged path.
  ScanFolder();
  SelectPath(path);
}

void TLibraryPanel::DeletePage() {
  const int index = CurrentPageIndex();
  if (index < 0 || !MayChangePage()) return;
  // A folder keeps at least one page; the last page cannot be deleted.
  if (PageList.size() <= 1) {
    Prompt.Tell(this, UiText(txLibLastPage, Lang));
    return;
  }
  if (!Prompt.AskYesNo(this, UiText(txLibAskDeletePage, Lang, PageList[index].Name))) return;
  // The file is removed through its native path name. If that fails, the list stays as it was.
  if (::unlink(NativeName(PageList[index].Path).constData()) != 0) {
    Prompt.Tell(this,
                UiText(txLibCannotDelete, Lang, QDir::toNativeSeparators(PageList[index].Path)));
    return;
  }
  // Only the deleted entry is dropped from the list, with no rescan. The page before it is loaded;
  // deleting page 0 loads the new page 0.
  PageList.erase(PageList.begin() + index);
  FillPageSelector();
  LoadPage(std::max(0, index - 1));
}

void TLibraryPanel::TakeReadable() {
  // Offered only while the chosen page is locked, something was read whole, and the folder exists
  // to take the new file.
  if (!Locked || Readable.Elements.empty() || !FolderExists()) return;
  const std::optional<QString> name = Prompt.AskPageName(
      this, Readable.Name.isEmpty() ? UiText(txLibNewPageName, Lang) : Readable.Name);
  if (!name) return;
  const QString path = NextLibraryFileName(CurrentFolder);
  // The damaged file itself is left untouched; the readable part goes to a new file and that page
  // is loaded. Loading it unlocks the panel.
  Readable.Name = name->left(LibraryPageNameMax);
  if (const TFileError error = SaveLibraryPage(path, Readable)) {
    Prompt.Tell(this, FileErrorText(error, Lang));
    return;
  }
  ScanFolder();
  SelectPath(path);
}

void TLibraryPanel::ShowPageInfo() {
  const int index = CurrentPageIndex();
  if (index < 0) return;
  const QFileInfo file(PageList[index].Path);
  // The file name and folder are shown in lower case.
  Prompt.ShowPageInfo(this,
                      UiText(txLibInfoText, Lang, Bibo->Page().Name,
                             QString::number(Bibo->Entries().size()), file.fileName().toLower(),
                             QDir::toNativeSeparators(file.absolutePath()).toLower()));
}

void TLibraryPanel::OpenFolder() {
  if (FolderExists()) Prompt.OpenFolder(CurrentFolder);
}

bool TLibraryPanel::HasSelectedComponent(const TPageData& drawing) {
  // True as soon as any component element of the drawing has its selection flag set.
  return std::any_of(drawing.Elements.begin(), drawing.Elements.end(),
                     [](const TElementPtr& e) { return e->Kind == ekBauteil && e->Selected; });
}

bool TLibraryPanel::AddFromDrawing(const TPageData& drawing, const TTextChangedEvent& copiedTexts) {
  if (CurrentPageIndex() < 0 || !HasSelectedComponent(drawing) || !MayChangePage()) return false;
  // The page holds entries only, so the copies stay at its end when it is tidied.
  const size_t before = Bibo->Page().Elements.size();
  // Nothing changes and false is returned when the view does not accept the copied elements.
  if (!Bibo->AppendElements(WriteSelectedElements(drawing.Elements), copiedTexts)) return false;
  // Copies keep the page's selection flag; in the library nothing is selected.
  for (const TElementPtr& element : Bibo->Page().Elements)
    element->SetSelected(false);
  ShowEntries(true);
  // The view connects its entries, which then show their texts as typed; the file keeps the
  // copies' texts as they showed when copied, and writing expands them once more.
  const TElementList& elements = Bibo->Page().Elements;
  // Text handlers are set before writing, so the saved file expands the copies' texts. Once
  // written, the copies are connected to the view again, so on screen they show their texts as
  // typed. Swapping these steps would save the texts unexpanded.
  if (copiedTexts)
    for (size_t i = before; i < elements.size(); ++i)
      SetTextHandler(*elements[i], copiedTexts);
  SavePage();
  if (copiedTexts)
    for (size_t i = before; i < elements.size(); ++i)
      Bibo->ConnectElement(*elements[i]);
  return true;
}

void TLibraryPanel::BuildFolderMenu() {
  Popup_BiboChange->clear();
  for (size_t i = 0; i < FolderList.size(); ++i) {
    QAction* action = Popup_BiboChange->addAction(FolderList[i].Name);
    action->setCheckable(true);
    action->setChecked(int(i) == Active);
    // `i` is captured by value, so each action switches to its own folder. Choosing the active
    // folder again reloads nothing.
    connect(action, &QAction::triggered, this, [this, i] {
      if (int(i) == Active) return;
      SwitchFolder(int(i));
      if (!PageList.empty()) LoadPage(0);
    });
  }
  Popup_BiboChange->addSeparator();
  QAction* settings = Popup_BiboChange->addAction(UiText(txLibFolders, Lang));
  // Without a callback, the settings entry is shown but disabled.
  settings->setEnabled(bool(OnOpenFolderSettings));
  connect(settings, &QAction::triggered, this, [this] {
    if (OnOpenFolderSettings) OnOpenFolderSettings();
  });
}

void TLibraryPanel::BuildContextMenu() {
  // Each command gets an object name that `RefreshContextMenu` uses to decide whether it is
  // enabled.
  const auto add = [this](const TUiText& text, const char* name, void (TLibraryPanel::*command)()) {
    QAction* action = Popup_Bibo->addAction(UiText(text, Lang));
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, command);
  };
  add(txLibEditComponent, "EditComponent", &TLibraryPanel::EditEntry);
  add(txLibNewComponent, "NewComponent", &TLibraryPanel::NewComponent);
  add(txLibCopyComponent, "CopyComponent", &TLibraryPanel::CopyComponent);
  add(txLibDeleteComponent, "DeleteComponent", &TLibraryPanel::DeleteComponent);
  Popup_Bibo->addSeparator();
  add(txLibNewPage, "NewPage", &TLibraryPanel::NewPage);
  add(txLibCopyPage, "CopyPage", &TLibraryPanel::CopyPage);
  add(txLibRenamePage, "RenamePage", &TLibraryPanel::RenamePage);
  add(txLibDeletePage, "DeletePage", &TLibraryPanel::DeletePage);
  add(txLibPageInfo, "PageInfo", &TLibraryPanel::ShowPageInfo);
  add(txLibTakeReadable, "TakeReadable", &TLibraryPanel::TakeReadable);
  Popup_Bibo->addSeparator();
  add(txLibExplorer, "Explorer", &TLibraryPanel::OpenFolder);
}

// Runs before every popup so the commands match the current folder, page, selection and lock.
// Separators have no object name and are skipped.
void TLibraryPanel::RefreshContextMenu() {
  const bool folder = FolderExists();
  const bool page = folder && CurrentPageIndex() >= 0;
  const bool entry = page && Bibo->SelectedEntry();
  for (QAction* action : Popup_Bibo->actions()) {
    const QString name = action->objectName();
    if (name.isEmpty()) continue;
    if (name == QLatin1String("NewPage") || name == QLatin1String("Explorer"))
      action->setEnabled(folder);
    else if (name == QLatin1String("TakeReadable")) {
      // The command to take the readable part is shown at all only while it can be used.
      const bool offered = page && Locked && !Readable.Elements.empty();
      action->setVisible(offered);
      action->setEnabled(offered);
    } else if (name == QLatin1String("PageInfo"))
      action->setEnabled(page);
    else if (Locked)
      action->setEnabled(false); // every other command would change the page
    else if (name.endsWith(QLatin1String("Component")) && name != QLatin1String("NewComponent"))
      action->setEnabled(entry);
    else
      action->setEnabled(page);
  }
}
