// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DataFolder.h"
#include "DocumentPages.h"
#include "PropertyDialogs.h"
#include "Settings.h"
#include "ToolMode.h"

#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>

class QTabBar;
class QToolBar;
class TAboutBox;
class TClipboardCommands;
class TCommandTable;
class TComponentCommands;
class TComponentStatusBar;
class TEditCommands;
class TEditor;
class TExportCommands;
class TFileCommands;
class TFormSheetBanner;
class TGuideCommands;
class TLibraryPanel;
class TLibraryPrompts;
class TLinkCommands;
class TModeToolBar;
class TNumberingCommands;
class TPageCommands;
class TPartsListCommand;
class TPrintCommands;
class TPrompts;
class TRelationCommands;
class TRelationListCommands;
class TRulerFrame;
class TScrollBoxEx;
class TSettingsCommands;
class TUserTexts;
class TUndoCommands;
class TWindowInput;

// How a window of the main window's class starts.
struct TStartOptions {
  // The command line after the program's name: joined with single blanks, it names the
  // document to open once the window has been shown.
  QStringList Arguments;
  // The language; unset, "SPRACHE.INI" in the program's folder decides.
  std::optional<int> Language;
  // The component editor is a window of this class too, without page tabs: it neither reads
  // nor writes the settings, shows no title window and opens nothing at start.
  bool ComponentEditor = false;
  // The pause after the first show before the page is fitted and the document opened, so
  // that the window has its final size by then.
  int FirstShowDelayMs = 900;
  // Who asks and tells the user things; message boxes when unset.
  TPrompts* Prompts = nullptr;
  // The same for the library panel.
  TLibraryPrompts* LibraryPrompts = nullptr;
};

// The main window: it owns the document with its pages, the program-wide settings and
// every command, and passes the user's commands on to the current page.
class TForm1 : public QMainWindow {
public:
  explicit TForm1(TStartOptions options = {}, QWidget* parent = nullptr);
  ~TForm1() override;

  int Language() const { return Lang; }
  const TDataFolder& DataFolder() const { return Folder; }
  TSettings& Settings() { return Config; }
  TDocumentPages& Pages() { return *DocPages; }
  TEditor* CurrentPage() const;
  TCommandTable& Commands() { return *CommandTable; }
  TNumberingCommands& Numbering() { return *NumberingCommands; }
  TComponentStatusBar& Status() { return *StatusBar; }
  TModeToolBar& ModeBar() { return *TB_Modus; }
  TScrollBoxEx& PageArea() { return *ScrollBox_Editor; }
  QTabBar& PageTabs() { return *Blatt_Tabs; }
  TRulerFrame& Rulers() { return *RulerArea; }
  TFormSheetBanner& FormSheetBanner() { return *Panel_Formblatt; }
  TPartsListCommand& PartsList() { return *PartsListCommand; }
  TComponentCommands& Components() { return *ComponentCommands; }
  // Who asks and tells the user things for this window.
  TPrompts& Prompts() const { return *Prompt; }
  TPrintCommands& Printing() { return *PrintCommands; }
  TLinkCommands& Links() { return *LinkCommands; }
  TRelationCommands& Relations() { return *RelationCommands; }
  TRelationListCommands& RelationLists() { return *RelationListCommands; }
  QWidget& LibraryPanel() { return *Bibo_panel; }
  TFileCommands& Files() { return *FileCommands; }
  TGuideCommands& Guides() { return *GuideCommands; }
  TLibraryPanel& Library() { return *LibraryView; }
  TSettingsCommands& SettingsCommands() { return *SettingsDialog; }
  // How the element property dialogs open, for the pages and the library panel; the dialogs
  // enter themselves here.
  TPropertyDialogs& PropertyDialogs() { return Properties; }
  // The user's text constants ("USERTEXT.DAT"), read at start: the settings dialog keeps and
  // edits them (SetTexts writes the file), the extended text entry inserts them.
  TUserTexts& UserTexts();
  // How the window reads documents, page files and form sheets: a user variable that the
  // document holds with another value is asked about through the prompts.
  TDocumentReadOptions FileReadOptions();
  // The first-show timer has run: the page is fitted and the command line's document read.
  bool StartupDone() const { return Started; }
  bool SettingsWritten() const { return SettingsSaved; }

  // Presses the tool's button and gives the current page the tool. The special-form tool
  // asks for its form first, unless `askForm` is clear, and a cancelled dialog gives the
  // standard tool.
  void SelectTool(TToolMode tool, bool askForm = true);
  void SelectStandardTool();
  void UpdateTitle();
  // Applies the commands' enabling rules to the current page.
  void RefreshCommands();
  // Asks whether to save a changed document. False: the user cancelled, or the save the
  // user asked for failed, and the operation that asked must not go on.
  bool QuerySaveChanges();
  // Writes the document under its name, or asks for one.
  bool Save();
  // The status bar's snap buttons and the current page's scale, grid and zoom texts.
  void RefreshSnapButtons();
  void RefreshPageLabels();

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void BuildLayout();
  void BuildMenus();
  void BuildStatusBar();
  void ReadSettings();
  void WriteSettings();
  void ApplyDefaultFolders();
  void ConnectPage(TEditor& page);
  void CurrentPageChanged(TEditor& page);
  void FirstShowTimerFired();
  void RunDeferredStartActions();
  void CloseTitleWindow();

  // Refreshing the parts of the status bar that follow the settings and the page.
  void RefreshAngleSnapCaptions();
  void RefreshPresetButtons();
  // The property dialogs as the user sees them, with what the window adds to them.
  void ConnectPropertyDialogs(class TDialogPrompts& dialogs);
  // An element property edit was confirmed.
  void PropertiesChanged();
  void SetDrawingLocked(bool locked);

  void AskZoom();
  void ChooseAngleSnap(bool rotation, std::optional<int> tenths);
  void ToggleSnap(bool& setting);

  TStartOptions Options;
  int Lang = 0;
  std::unique_ptr<TPrompts> OwnPrompts;
  TPrompts* Prompt = nullptr;
  TDataFolder Folder;
  TSettings Config;
  TSettings ConfigAtStart; // as read at start: what differs at exit is what this run changed

  // Controls, named as in the window's design.
  QToolBar* ToolBar1 = nullptr;
  QWidget* Bibo_panel = nullptr;
  TModeToolBar* TB_Modus = nullptr;
  TFormSheetBanner* Panel_Formblatt = nullptr;
  TRulerFrame* RulerArea = nullptr;
  TScrollBoxEx* ScrollBox_Editor = nullptr;
  QTabBar* Blatt_Tabs = nullptr;
  TComponentStatusBar* StatusBar = nullptr;

  std::unique_ptr<TCommandTable> CommandTable;
  std::unique_ptr<TDocumentPages> DocPages;
  std::unique_ptr<TPageCommands> PageCommands;
  std::unique_ptr<TEditCommands> EditCommands;
  std::unique_ptr<TFileCommands> FileCommands;
  std::unique_ptr<TNumberingCommands> NumberingCommands;
  std::unique_ptr<TPartsListCommand> PartsListCommand;
  std::unique_ptr<TPrintCommands> PrintCommands;
  std::unique_ptr<TClipboardCommands> ClipboardCommands;
  std::unique_ptr<TExportCommands> ExportCommands;
  std::unique_ptr<TUndoCommands> UndoCommands;
  std::unique_ptr<TLinkCommands> LinkCommands;
  std::unique_ptr<TRelationCommands> RelationCommands;
  std::unique_ptr<TRelationListCommands> RelationListCommands;
  std::unique_ptr<TComponentCommands> ComponentCommands;
  std::unique_ptr<TGuideCommands> GuideCommands;
  TPropertyDialogs Properties;
  std::unique_ptr<TSettingsCommands> SettingsDialog;
  TAboutBox* TitleWindow = nullptr;
  QTimer FirstShowTimer;
  bool FirstShown = false;
  bool DeferredDone = false;
  bool Started = false;
  bool SettingsSaved = false;
  TWindowInput* Input = nullptr;

  // The library panel (LibraryWiring.cpp).
  void BuildLibrary();
  void ReadLibrarySettings();
  std::unique_ptr<TLibraryPrompts> OwnLibraryPrompts;
  TLibraryPanel* LibraryView = nullptr;
};
