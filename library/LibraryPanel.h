// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"
#include "LibraryFolder.h"
#include "PageData.h"
#include "Settings.h"

#include <QWidget>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;
class TBibo;
class TLibraryPrompts;
class TLibrarySearchBox;
struct TPropertyDialogs;
struct TPageData;

// The library side panel: the folder button and the page selector above, the library view
// in a scroll box, the column, caption and page buttons below. It owns the list of library
// folders and the pages of the active one, and writes every change of the loaded page to
// its file at once.
class TLibraryPanel : public QWidget {
public:
  TLibraryPanel(int language, TLibraryPrompts& prompts, QWidget* parent = nullptr);
  ~TLibraryPanel() override;

  TBibo& View() const { return *Bibo; }
  QComboBox& PageSelector() const { return *CB_Bibo; }
  QScrollArea& ScrollBox() const { return *ScrollBox_Bibo; }
  QMenu& ContextMenu() const { return *Popup_Bibo; }
  TLibrarySearchBox& SearchBox() const { return *Search; }

  // Takes the folders, the active folder and page, the columns and the caption mode.
  void ApplySettings(const TBiboSettings& settings);
  // Puts the panel's state back for writing.
  void CollectSettings(TBiboSettings& settings) const;

  const std::vector<TBiboEintrag>& Folders() const { return FolderList; }
  int ActiveFolder() const { return Active; }
  QString FolderPath() const { return CurrentFolder; }
  const std::vector<TLibraryPageRef>& Pages() const { return PageList; }
  int CurrentPageIndex() const;

  // Makes the folder active and lists its pages; an index outside the list does nothing.
  void SwitchFolder(int index);
  // Takes a changed list of folders (the settings' library page). With `showActive`, when the
  // active record names another folder than the one shown, that folder is listed and its
  // first page loaded; otherwise the view stays as it is. Without folders it shows nothing.
  void SetFolders(std::vector<TBiboEintrag> folders, int active, bool showActive);
  // Lists the active folder again after files changed behind the panel's back, keeping the
  // page shown when its file is still there.
  void Rescan();
  void ScanFolder();
  // Selects the page and reads it into the view.
  void LoadPage(int index);
  // Writes the view to the selected page's file. False after a message when it failed.
  bool SavePage();
  void PreviousPage();
  void NextPage();

  // The commands of the context menu.
  void EditEntry();
  void NewComponent();
  void CopyComponent();
  void DeleteComponent();
  void NewPage();
  void CopyPage();
  void RenamePage();
  void DeletePage();
  void ShowPageInfo();
  void OpenFolder();

  // Copies the selected top-level components of the drawing page to the loaded page. Their
  // texts are expanded through `copiedTexts` until the page is written; in the view they show
  // their texts as typed, as every entry does.
  bool AddFromDrawing(const TPageData& drawing, const TTextChangedEvent& copiedTexts = {});

  // The loaded page could not be read in full: its file is never written, the commands that
  // would change it are disabled, and the panel says why.
  bool PageLocked() const { return Locked; }
  // Writes the components read before the damage into a new page, asking for its name.
  void TakeReadable();
  // Whether the page has a selected component at its top level.
  static bool HasSelectedComponent(const TPageData& drawing);

  // "Libraries...": the settings dialog's page of library folders.
  std::function<void()> OnOpenFolderSettings;
  // Whether saving keeps the file's information (the setting "Dateiinfo").
  std::function<bool()> KeepFileInfo;
  // How the component properties dialog opens for an entry; the window that makes the
  // dialog sets it. Unset, entries are edited without it.
  const TPropertyDialogs* Properties = nullptr;

private:
  void BuildFolderMenu();
  void BuildContextMenu();
  void RefreshContextMenu();
  void FillPageSelector();
  void SelectPath(const QString& path);
  // Rebuilds, lays out and shows the entries, then writes the page.
  void AfterEntriesChanged(bool scrollToBottom);
  void ShowEntries(bool scrollToBottom);
  bool FolderExists() const;
  void ViewportResized();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void SetLocked(bool locked);
  // Refuses a change of a locked page with a message; true when the page may change.
  bool MayChangePage();

  int Lang;
  TLibraryPrompts& Prompt;
  std::vector<TBiboEintrag> FolderList;
  int Active = 0;
  QString CurrentFolder;
  std::vector<TLibraryPageRef> PageList;
  bool Locked = false;
  TPageData Readable; // of a locked page: the components read whole

  QToolButton* SB_Bibo;
  QLabel* L_Locked;
  QComboBox* CB_Bibo;
  QScrollArea* ScrollBox_Bibo;
  TBibo* Bibo;
  QToolButton* SB_SpalteMinus;
  QToolButton* SB_SpaltePlus;
  QToolButton* SB_Hint;
  QToolButton* SB_Prev;
  QToolButton* SB_Next;
  QMenu* Popup_BiboChange;
  QMenu* Popup_Bibo;
  TLibrarySearchBox* Search;
};
