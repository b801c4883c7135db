// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsCommands.h"

#include "Bibo.h"
#include "CommandTable.h"
#include "ComponentStatusBar.h"
#include "DimensionPage.h"
#include "DimensionPresets.h"
#include "Editor.h"
#include "ElementSettings.h"
#include "ExtendedTextDlg.h"
#include "FileCommands.h"
#include "Form1.h"
#include "GridChoice.h"
#include "HelpLauncher.h"
#include "HoverLabel.h"
#include "LibraryFoldersPage.h"
#include "LibraryPanel.h"
#include "Prompts.h"
#include "RulerFrame.h"
#include "SettingsDlg.h"
#include "SettingsTexts.h"

#include <QMenu>

TSettingsCommands::TSettingsCommands(TForm1& window, TPrompts& prompts, int language,
                                     bool componentEditor)
    : Window(window), Prompt(prompts), Lang(language), Texts(window.DataFolder().UserTextFile()) {
  // The text constants are read once here and kept for the window's life; Target hands this same
  // object to every run of the dialog.
  Texts.Load();
  Dlg = new TSettingsDlg(language, &window);
  Dlg->SetTreeLocked(componentEditor);
  Dlg->SetCustomColorFile(window.DataFolder().CustomColorFile());
  // The callbacks use Dlg as parent, so help and warnings appear over the dialog rather than over
  // the main window.
  Dlg->OnHelp = [this](int topic) { OpenHelp(Dlg, Prompt, Lang, topic); };
  Dlg->OnTell = [this](const QString& text) {
    Prompt.Tell(Dlg, text, TPrompts::TSeverity::Warning);
  };
  // Changing all dimensions goes straight to ChangeAllDimensions, which edits the current page
  // without waiting for OK.
  Dlg->Dimensions->OnChangeAll = [this](const TDimensionPresets& presets) {
    ChangeAllDimensions(presets);
  };
  // The page must exist before ConnectLibraryPage sets its callbacks.
  Folders = new TLibraryFoldersPage(language);
  Dlg->SetLibraryPage(Folders);
  ConnectLibraryPage();
  // The menu is built here because Bind's grid-label handler pops it up.
  BuildGridMenu();
}

TSettingsCommands::~TSettingsCommands() = default;

void TSettingsCommands::Bind() {
  TCommandTable& commands = Window.Commands();
  commands.Bind(TCommandId::GeneralSettings, [this] { Open(); });
  commands.Bind(TCommandId::GridSettings, [this] { Open(spGrid); });
  TComponentStatusBar& bar = Window.Status();
  // The scale label and the unit label both open the scale page.
  bar.L_Massstab->OnClick = [this] { Open(spScale); };
  bar.L_Einheit->OnClick = [this] { Open(spScale); };
  bar.L_Raster->OnClick = [this] {
    // The menu opens at the grid label's top-left corner in global coordinates.
    Grid->popup(Window.Status().L_Raster->mapToGlobal(QPoint(0, 0)));
  };
  Window.Library().OnOpenFolderSettings = [this] { Open(spLibraries); };
}

void TSettingsCommands::BuildGridMenu() {
  Grid = new QMenu(&Window);
  // Each pitch becomes a checkable action that carries its units as data, so aboutToShow can tick
  // the one that matches the current page.
  for (const int units : GridPitchChoices) {
    QAction* action = Grid->addAction(GridPitchCaption(units, Lang));
    action->setCheckable(true);
    action->setData(units);
    QObject::connect(action, &QAction::triggered, Grid, [this, units] { SetGridPitch(units); });
  }
  Grid->addSeparator();
  QObject::connect(Grid->addAction(UiText(txGridMenuSettings, Lang)), &QAction::triggered, Grid,
                   [this] { Open(spGrid); });
  // The ticks are worked out again each time the menu opens. With no page, or a pitch that is not
  // one of the choices, nothing is ticked.
  QObject::connect(Grid, &QMenu::aboutToShow, Grid, [this] {
    const TEditor* page = Window.CurrentPage();
    for (QAction* action : Grid->actions())
      if (action->isCheckable())
        action->setChecked(page && action->data().toInt() == page->Page().GridPitch);
  });
}

void TSettingsCommands::SetGridPitch(int units) {
  TEditor* page = Window.CurrentPage();
  if (!page) return;
  // The value read back from the page after ChooseGridPitch is the one actually stored, and that
  // value goes to the editor.
  ChooseGridPitch(Window.Pages().Model(), page->Page(), units);
  // Shows the grid if it was switched off and repaints.
  page->SetGridDistance(page->Page().GridPitch);
  Window.RefreshPageLabels();
  RepaintRulers();
}

TSettingsTarget TSettingsCommands::Target() {
  TEditor* page = Window.CurrentPage();
  // The page pointer is null when no page is open.
  return {Window.Settings(),
          Window.Pages().Model(),
          page ? &page->Page() : nullptr,
          Texts,
          Lang,
          Window.DataFolder().SettingsFile()};
}

bool TSettingsCommands::Open(int page) {
  return Run(page, TApplyScope::All);
}

bool TSettingsCommands::DefineUserVariables() {
  // The variables are sorted before Run fills the dialog, so its page lists them in order.
  Window.Pages().Document().UserVariables.Sort();
  return Run(spUserVariables, TApplyScope::TextTables);
}

bool TSettingsCommands::DefineTextConstants() {
  return Run(spTextConstants, TApplyScope::TextTables);
}

void TSettingsCommands::ConnectDefineButtons(TExtendedTextDlg& dialog) {
  dialog.OnDefineVariables = [this] { DefineUserVariables(); };
  dialog.OnDefineTextConstants = [this] { DefineTextConstants(); };
}

bool TSettingsCommands::Run(int page, TApplyScope scope) {
  TSettingsTarget target = Target();
  TLibraryPanel& library = Window.Library();
  // Each run starts the folders page from the library's current list and active folder.
  Folders->Fill(TLibraryFolderList(library.Folders(), library.ActiveFolder()));
  Dlg->Fill(SettingsDialogDataOf(target), page);
  const bool confirmed = Dlg->exec() == QDialog::Accepted;
  // The library's list changed with every edit; now the library shows its active folder.
  const TLibraryFolderList& folders = Folders->Folders();
  // This runs before the check of confirmed, so it happens on Cancel as well.
  library.SetFolders(folders.Entries(), folders.Active(), true);
  if (!confirmed) return false;
  // ApplySettingsDialog reports which groups changed, and Refresh updates only what those groups
  // touch.
  Refresh(ApplySettingsDialog(Dlg->Read(), target, scope));
  return true;
}

void TSettingsCommands::Refresh(const TSettingsChanges& changes) {
  TDocumentPages& pages = Window.Pages();
  const TGeneralSettings& g = Window.Settings().General;
  // Texts refreshed by the model have repainted their pages already.
  if (changes.TabCaptions) pages.RefreshTabCaptions();
  if (changes.Smoothing) Window.Library().View().update();
  if (changes.RulersShown) Window.Rulers().SetRulersShown(g.Lineale);
  if (changes.RulersWhite) Window.Rulers().SetRulersWhite(g.LinealeWeiss);
  if (changes.Snaps) Window.RefreshSnapButtons();
  if (changes.Backup) Window.Files().ConfigureBackup();
  if (changes.TextConstantsError)
    Prompt.Tell(&Window, FileErrorText(changes.TextConstantsError, Lang),
                TPrompts::TSeverity::Error);
  // The page labels are refreshed on every confirmed run, whatever changed.
  Window.RefreshPageLabels();
  // The switch for page numbers is a step that the current page can undo.
  if (changes.PageNumbers) Window.RefreshCommands();
  // When a repaint is needed, the current page hides its overlays and repaints, and the rulers
  // follow; when none is needed, the method stops here.
  if (!changes.Repaint()) return;
  if (TEditor* page = Window.CurrentPage()) {
    page->HideOverlays();
    page->update();
  }
  RepaintRulers();
}

// The rulers draw the grid, the scale and the unit of the current page.
void TSettingsCommands::RepaintRulers() {
  Window.Rulers().Repaint();
}

void TSettingsCommands::ChangeAllDimensions(const TDimensionPresets& presets) {
  // The presets go into the settings, and the style derived from them goes into ElementSettings,
  // even when no page is open.
  Window.Settings().Dimensions = presets;
  const TDimensionStyle style = DimensionStyleOf(presets);
  ElementSettings().DimensionStyle = style;
  TEditor* page = Window.CurrentPage();
  if (!page) return;
  // The state is captured before restyling so the change can become one undo step. If no dimension
  // changed, the capture is dropped, and no undo step, model notice or repaint follows.
  page->CapturePending();
  if (RestyleDimensions(page->Page().Elements, style) == 0) {
    page->ClearPending();
    return;
  }
  page->PushUndo();
  Window.Pages().Model().AfterChange({});
  page->update();
  Window.RefreshCommands();
}

void TSettingsCommands::ConnectLibraryPage() {
  Folders->OnChanged = [this](const TLibraryFolderList& folders, bool showActive) {
    LibraryChanged(folders, showActive);
  };
  Folders->OnSelect = [this](const TLibraryFolderList& folders) {
    TLibraryPanel& library = Window.Library();
    // Choosing a folder on the page switches the library to it and loads the folder's first page
    // if it has any.
    library.SetFolders(folders.Entries(), folders.Active(), false);
    library.SwitchFolder(folders.Active());
    if (!library.Pages().empty()) library.LoadPage(0);
  };
  Folders->OnFilesChanged = [this] { Window.Library().Rescan(); };
  Folders->AskYesNo = [this](const QString& text) { return Prompt.AskYesNo(Dlg, text); };
  Folders->OnTell = [this](const QString& text) {
    Prompt.Tell(Dlg, text, TPrompts::TSeverity::Warning);
  };
}

void TSettingsCommands::LibraryChanged(const TLibraryFolderList& folders, bool showActive) {
  Window.Library().SetFolders(folders.Entries(), folders.Active(), showActive);
}
