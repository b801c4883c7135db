// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1.h"

#include "DialogTitleWidth.h"

#include "AboutBox.h"
#include "ClipboardCommands.h"
#include "CommandTable.h"
#include "CommandTexts.h"
#include "ComponentCommands.h"
#include "ComponentStatusBar.h"
#include "DialogPrompts.h"
#include "DividerSplitter.h"
#include "DocumentFileIO.h"
#include "EditCommands.h"
#include "Editor.h"
#include "EditorSettings.h"
#include "ElementSettings.h"
#include "ExportCommands.h"
#include "ExtendedTextDlg.h"
#include "FileCommands.h"
#include "FileVersion.h"
#include "FormSheetBanner.h"
#include "GeneratedShapes.h"
#include "GuideCommands.h"
#include "HelpLauncher.h"
#include "HoverLabel.h"
#include "LengthFormat.h"
#include "LibraryPanel.h"
#include "LibraryPrompts.h"
#include "LibraryWiring.h"
#include "LinkCommands.h"
#include "ModeButtons.h"
#include "ModeToolBar.h"
#include "NativeNames.h"
#include "NumberingCommands.h"
#include "PageCommands.h"
#include "PageContextMenu.h"
#include "PartsListCommand.h"
#include "PresetImages.h"
#include "PrintCommands.h"
#include "PropertyDispatch.h"
#include "PropertyEdit.h"
#include "RecentFiles.h"
#include "RelationCommands.h"
#include "RelationListCommands.h"
#include "Ruler.h"
#include "RulerFrame.h"
#include "ScrollBoxEx.h"
#include "SettingsBridge.h"
#include "SettingsCommands.h"
#include "ShellTexts.h"
#include "StatusBarTexts.h"
#include "StatusFormat.h"
#include "TextVariableTexts.h"
#include "ToolTable.h"
#include "UndoCommands.h"
#include "UserTexts.h"
#include "WindowInput.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The fixed height of the top toolbar, which holds 20 by 20 icons.
constexpr int ToolBarHeight = 31;
// The smallest width the library panel on the left of the splitter is given.
constexpr int LibraryPanelMin = 40;
// The angles the angle-snap menus offer, in tenths of a degree.
constexpr int SnapAngles[] = {50, 100, 150, 300, 450, 900};
} // namespace

// The order of steps matters. The layout comes before the pages, because they are made over the
// scroll box and tab bar. The page callbacks are set before the first page is made. The settings
// are read before the status bar parts that show them are refreshed. The command groups are made
// in BuildMenus, so anything that needs them follows it.
TForm1::TForm1(TStartOptions options, QWidget* parent)
    : QMainWindow(parent), Options(std::move(options)) {
  // An explicit language in the options wins; otherwise the index is read from the language file.
  // Either way the value goes through ValidLanguage.
  Lang = ValidLanguage(Options.Language ? *Options.Language : ReadLanguageIndex(LanguageFile()));
  TDialogTitleWidth::Install();
  // Prompts given in the options are only borrowed. Otherwise the window makes its own dialog
  // prompts, owned by OwnPrompts, and Prompt points at whichever is in use.
  if (Options.Prompts) {
    Prompt = Options.Prompts;
  } else {
    OwnPrompts = std::make_unique<TDialogPrompts>(Lang, this);
    Prompt = OwnPrompts.get();
  }
  FileVersion = CurrentFileVersion;
  // The title window is shown at once while the rest is built, and CloseTitleWindow removes it
  // after the deferred start or at close.
  if (!Options.ComponentEditor) {
    TitleWindow = new TAboutBox(Lang, TAboutBox::TUse::TitleWindow, this);
    TitleWindow->show();
  }

  // A data folder that cannot be made shows when the settings cannot be written at exit.
  Folder = TDataFolder::Locate(Lang);
  Folder.Create();
  // These defaults are the base that ReadSettings later hands to LoadSettingsFile; the component
  // editor keeps them as they are.
  Config = DefaultSettings(Folder);
  // Only the dialog kind of prompts gets the window's property dialog hooks; other prompts passed
  // in through the options go without them.
  if (auto* dialogs = dynamic_cast<TDialogPrompts*>(Prompt)) ConnectPropertyDialogs(*dialogs);

  BuildLayout();
  TCanvasServices services;
  services.Prompts = Prompt;
  services.Properties = &Properties;
  services.PropertyPrompts = Prompt;
  // Each confirmed property edit ends in PropertiesChanged, which tells the model and refreshes
  // the commands.
  FillPropertyDialogs(Properties, *Prompt, [this](TEditor&) { PropertiesChanged(); });
  // The component properties belong to the component editor:
  // Properties[TPropertyDialog::Component] is entered where that editor is made.
  DocPages = std::make_unique<TDocumentPages>(*ScrollBox_Editor, *Blatt_Tabs, services);
  // Both callbacks are set before the first page is created, so they are in place for it.
  DocPages->OnPageCreated = [this](TEditor& page) { ConnectPage(page); };
  DocPages->OnCurrentChanged = [this](TEditor& page) { CurrentPageChanged(page); };
  DocPages->CreatePage(UiText(txNewPageName, Lang));
  // This needs DocPages, which is why the title is first set only here.
  UpdateTitle();

  // Without a window manager to maximise it (a bare X server) the window still fills the
  // screen, and leaving the maximised state later gives a size worth having.
  if (const QScreen* display = screen()) resize(display->availableGeometry().size() * 3 / 4);
  setWindowState(Qt::WindowMaximized);

  // The component editor neither reads the settings file nor takes the preset folders.
  if (!Options.ComponentEditor) {
    ReadSettings();
    ApplyDefaultFolders();
  }
  // These three refreshes come after ReadSettings so the status bar shows the settings that were
  // read.
  RefreshSnapButtons();
  RefreshAngleSnapCaptions();
  RefreshPresetButtons();
  // BuildMenus makes every command group. ConfigureBackup on the next line and the RefreshCommands
  // below depend on it; RefreshCommands returned at once before this.
  BuildMenus();
  if (!Options.ComponentEditor) FileCommands->ConfigureBackup();
  StatusBar->SetComponentLabels({}, clBlack, {});
  // This needs the mode toolbar, the status bar and the first page, all of which exist by now.
  SelectStandardTool();
  RefreshCommands();

  // Input is made last, over the finished window, and the destructor deletes it first.
  Input = new TWindowInput(*this);
  // The timer fires once. showEvent starts it on the first show, and closeEvent stops it.
  FirstShowTimer.setSingleShot(true);
  connect(&FirstShowTimer, &QTimer::timeout, this, [this] { FirstShowTimerFired(); });
}

TForm1::~TForm1() {
  delete Input;
  // The pages go before the controls that show them.
  DocPages.reset();
}

// The returned callback captures the window, so the options must not be used after the window is
// gone. It asks yes or no with the variable's name and value.
TDocumentReadOptions TForm1::FileReadOptions() {
  TDocumentReadOptions options;
  options.AskReplaceVariable = [this](const QString& name, const QString& value) {
    return Prompt->AskYesNo(this, UiText(txAskReplaceVariable, Lang, name, value));
  };
  return options;
}

// The user texts are reached through the settings commands, which only exist once BuildMenus has
// run.
TUserTexts& TForm1::UserTexts() {
  return SettingsDialog->TextConstants();
}

// PictureFolder points into Config rather than holding a copy. Assigning Config in ReadSettings
// keeps the member's address, so the dialogs always see the current picture folder.
void TForm1::ConnectPropertyDialogs(TDialogPrompts& dialogs) {
  dialogs.PictureFolder = &Config.General.Bitmap_Verz;
  // A modal extended-text dialog gets the document's user variables and the user texts. On accept
  // it returns the edited text; on cancel it returns nullopt, and the caller keeps the old text.
  dialogs.PropertyDialogBoxes().OnExtendedText = [this](QWidget* parent, const QString& text) {
    TExtendedTextDlg dialog(Lang, text, DocPages->Model().Document().UserVariables, UserTexts(),
                            parent);
    // The help hook captures the dialog by reference, which holds because it only runs while exec
    // is running.
    dialog.OnHelp = [this, &dialog](int topic) { OpenHelp(&dialog, *Prompt, Lang, topic); };
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.Text()) : std::nullopt;
  };
  // The link target menu is filled from the current document; the text being edited is passed
  // along.
  dialogs.PropertyDialogBoxes().OnFillTargets = [this](QMenu& menu, const TText* edited) {
    AddLinkTargetPages(menu, DocPages->Model().Document(), edited);
  };
  dialogs.PropertyDialogBoxes().OnHelp = [this](QWidget* dialog, int topic) {
    OpenHelp(dialog, *Prompt, Lang, topic);
  };
}

void TForm1::PropertiesChanged() {
  DocPages->Model().AfterChange({});
  RefreshCommands();
}

// Null before DocPages exists and after the destructor has reset it; every caller here checks for
// null.
TEditor* TForm1::CurrentPage() const {
  return DocPages ? DocPages->Current() : nullptr;
}

// The splitter holds the library panel on the left and the drawing area on the right. The drawing
// area is a row: the mode toolbar, then a column with the form sheet banner, the ruler frame
// around the scroll box, and the page tabs at the bottom.
void TForm1::BuildLayout() {
  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setIconSize({20, 20});
  ToolBar1->setFixedHeight(ToolBarHeight);
  addToolBar(Qt::TopToolBarArea, ToolBar1);

  auto* splitter = new TDividerSplitter(this);
  // BuildLibrary fills this panel; the component editor hides it.
  Bibo_panel = new QWidget(splitter);
  Bibo_panel->setObjectName(QStringLiteral("Bibo_panel"));
  Bibo_panel->setMinimumWidth(LibraryPanelMin);
  BuildLibrary();
  Bibo_panel->setVisible(!Options.ComponentEditor);

  auto* drawing = new QWidget(splitter);
  auto* row = new QHBoxLayout(drawing);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // A tool chosen on the bar goes through SelectTool, so the special-form tool asks for its form
  // there.
  TB_Modus = new TModeToolBar(Lang, drawing);
  TB_Modus->OnToolChosen = [this](TToolMode tool) { SelectTool(tool); };
  // The buttons of tools still to be written wait for them.
  for (const TToolRow& row : StandardTools().Buttons())
    if (QAbstractButton* button = TB_Modus->Button(row.Tool)) button->setVisible(bool(row.Make));
  row->addWidget(TB_Modus);

  auto* column = new QVBoxLayout;
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  Panel_Formblatt = new TFormSheetBanner(Lang, drawing);
  column->addWidget(Panel_Formblatt);
  // The scroll box is made without a parent here and handed to the ruler frame, which is what the
  // column shows.
  ScrollBox_Editor = new TScrollBoxEx;
  ScrollBox_Editor->setObjectName(QStringLiteral("ScrollBox_Editor"));
  RulerArea = new TRulerFrame(*ScrollBox_Editor, Lang, drawing);
  // Stretch 1 gives the ruler frame all spare height; the banner and tabs keep their own heights.
  column->addWidget(RulerArea, 1);
  Blatt_Tabs = new QTabBar(drawing);
  Blatt_Tabs->setObjectName(QStringLiteral("Blatt_Tabs"));
  Blatt_Tabs->setShape(QTabBar::RoundedSouth);
  Blatt_Tabs->setExpanding(false);
  Blatt_Tabs->setUsesScrollButtons(true);
  Blatt_Tabs->setDrawBase(false);
  Blatt_Tabs->setVisible(!Options.ComponentEditor);
  column->addWidget(Blatt_Tabs);
  row->addLayout(column, 1);

  splitter->addWidget(Bibo_panel);
  splitter->addWidget(drawing);
  // Only the drawing side grows when the window is resized; the library panel keeps its width.
  splitter->setStretchFactor(1, 1);
  setCentralWidget(splitter);

  StatusBar = new TComponentStatusBar(this);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  setStatusBar(StatusBar);
  BuildStatusBar();
}

// CommandTable is made first because every command group binds into it. Menus and the toolbar are
// built only after all commands are bound, and the groups' own AddMenus calls come after that.
void TForm1::BuildMenus() {
  CommandTable = std::make_unique<TCommandTable>(*this, Lang, Options.ComponentEditor);
  // Closing goes through closeEvent, so Exit asks about unsaved changes like any other close.
  CommandTable->Bind(TCommandId::Exit, [this] { close(); });
  // The zoom commands do nothing when there is no current page.
  CommandTable->Bind(TCommandId::ZoomPage, [this] {
    if (TEditor* page = CurrentPage()) page->ZoomPage();
  });
  CommandTable->Bind(TCommandId::ZoomElements, [this] {
    if (TEditor* page = CurrentPage()) page->ZoomElements();
  });
  CommandTable->Bind(TCommandId::ZoomSelection, [this] {
    if (TEditor* page = CurrentPage()) page->ZoomSelection();
  });
  CommandTable->Bind(TCommandId::Help, [this] { OpenHelp(this, *Prompt, Lang); });
  CommandTable->Bind(TCommandId::About, [this] {
    TAboutBox box(Lang, TAboutBox::TUse::About, this);
    box.exec();
  });
  PageCommands = std::make_unique<TPageCommands>(*this, *Prompt, Lang);
  PageCommands->Bind();
  EditCommands = std::make_unique<TEditCommands>(*this, *Prompt);
  EditCommands->Bind();
  FileCommands = std::make_unique<TFileCommands>(*this, *Prompt, Lang);
  FileCommands->Bind();
  NumberingCommands = std::make_unique<TNumberingCommands>(*this, *Prompt, Lang);
  NumberingCommands->Bind();
  PartsListCommand = std::make_unique<TPartsListCommand>(*this, *Prompt, Lang);
  PartsListCommand->Bind();
  PrintCommands = std::make_unique<TPrintCommands>(*this, *Prompt, Lang);
  PrintCommands->Bind();
  ClipboardCommands = std::make_unique<TClipboardCommands>(*this);
  ClipboardCommands->Bind();
  ExportCommands = std::make_unique<TExportCommands>(*this, *Prompt, Lang);
  ExportCommands->Bind();
  UndoCommands = std::make_unique<TUndoCommands>(*this);
  UndoCommands->Bind();
  LinkCommands = std::make_unique<TLinkCommands>(*this, *Prompt, Lang);
  LinkCommands->Bind();
  // The relation commands are given the link commands, so those must be made before them.
  RelationCommands = std::make_unique<TRelationCommands>(*this, *LinkCommands, Lang);
  RelationCommands->Bind();
  RelationListCommands = std::make_unique<TRelationListCommands>(*this, *Prompt, Lang);
  RelationListCommands->Bind();
  ComponentCommands = std::make_unique<TComponentCommands>(*this, *Prompt, Lang);
  ComponentCommands->Bind();
  SettingsDialog =
      std::make_unique<TSettingsCommands>(*this, *Prompt, Lang, Options.ComponentEditor);
  SettingsDialog->Bind();
  GuideCommands = std::make_unique<TGuideCommands>(*this, *Prompt, Lang);
  GuideCommands->Bind();
  BindLibraryCommands(*this, *CommandTable);
  // The preset buttons are redrawn only when the edit returns true.
  CommandTable->Bind(TCommandId::LinePreset, [this] {
    if (EditLinePreset(*Prompt)) RefreshPresetButtons();
  });
  CommandTable->Bind(TCommandId::FillPreset, [this] {
    if (EditFillPreset(*Prompt)) RefreshPresetButtons();
  });
  const auto refresh = [this] { RefreshCommands(); };
  CommandTable->BuildMenus(*menuBar(), refresh);
  CommandTable->BuildToolBar(*ToolBar1, refresh);
  ClipboardCommands->ConnectToolBar();
  PageCommands->AddMenus();
  FileCommands->AddMenus();
  GuideCommands->AddMenus();
}

// Three snap buttons flip their editor setting. Two angle buttons each get a drop-down menu. The
// two preset buttons run the same command actions as the menus.
void TForm1::BuildStatusBar() {
  TComponentStatusBar& bar = *StatusBar;
  bar.L_Zoom->OnClick = [this] { AskZoom(); };
  bar.SB_RasterFang->setToolTip(UiText(txGridSnapHint, Lang));
  bar.SB_Gummiband->setToolTip(UiText(txRubberBandHint, Lang));
  bar.SB_AnschlussFang->setToolTip(UiText(txConnectionSnapHint, Lang));
  // ToggleSnap takes a reference to the stored setting, so the click flips the setting itself and
  // not a copy.
  connect(bar.SB_RasterFang, &QToolButton::clicked, this,
          [this] { ToggleSnap(EditorSettings().GridSnap); });
  connect(bar.SB_Gummiband, &QToolButton::clicked, this,
          [this] { ToggleSnap(EditorSettings().RubberBand); });
  connect(bar.SB_AnschlussFang, &QToolButton::clicked, this,
          [this] { ToggleSnap(EditorSettings().ConnectionSnap); });

  bar.SB_Winkelfang->setToolTip(UiText(txAngleSnapHint, Lang));
  bar.SB_DrehWinkelfang->setToolTip(UiText(txRotationSnapHint, Lang));
  // Two menus are built with the same entries, one for drawing angles and one for rotation: the
  // six fixed angles, then "other", then "off". An entry of 450 tenths, for example, stands for 45
  // degrees.
  for (const bool rotation : {false, true}) {
    auto* menu = new QMenu(this);
    for (const int tenths : SnapAngles)
      connect(menu->addAction(AngleSnapCaption(tenths, Lang)), &QAction::triggered, this,
              [this, rotation, tenths] { ChooseAngleSnap(rotation, tenths); });
    // "Other" passes no angle, so ChooseAngleSnap asks for a number instead.
    QAction* other = menu->addAction(UiText(txAngleSnapOther, Lang));
    connect(other, &QAction::triggered, this,
            [this, rotation] { ChooseAngleSnap(rotation, std::nullopt); });
    // "Off" stores 0 tenths.
    connect(menu->addAction(UiText(txAngleSnapOff, Lang)), &QAction::triggered, this,
            [this, rotation] { ChooseAngleSnap(rotation, 0); });
    // The entry of the current angle is checked; an angle typed in checks "...".
    for (QAction* action : menu->actions())
      action->setCheckable(true);
    // On each opening the entries are checked against the current angle. Indexes 0 to 5 map to
    // SnapAngles, "other" gets -1 and "off" gets 0. An angle of 200 tenths matches none of them,
    // so found stays false and "other" is checked; an angle of 0 checks "off".
    connect(menu, &QMenu::aboutToShow, this, [menu, other, rotation] {
      const int angle = rotation ? EditorSettings().RotationAngleSnap : EditorSettings().AngleSnap;
      const QList<QAction*> actions = menu->actions();
      bool found = false;
      for (int i = 0; i < actions.size(); ++i) {
        const int value = i < int(std::size(SnapAngles)) ? SnapAngles[i]
                          : actions[i] == other          ? -1
                                                         : 0;
        actions[i]->setChecked(value == angle);
        found = found || value == angle;
      }
      other->setChecked(!found);
    });
    (rotation ? bar.SB_DrehWinkelfang : bar.SB_Winkelfang)->setMenu(menu);
  }

  // The tooltips reuse the command texts without their trailing "...".
  bar.SB_LinienVorgabe->setToolTip(UiText(txCmdLinePreset, Lang).remove(QStringLiteral("...")));
  bar.SB_FlaechenVorgabe->setToolTip(UiText(txCmdFillPreset, Lang).remove(QStringLiteral("...")));
  // Clicking a preset button triggers the command's action, so the button and the menu entry share
  // one path, including the refresh after an edit.
  connect(bar.SB_LinienVorgabe, &QToolButton::clicked, this,
          [this] { CommandTable->Action(TCommandId::LinePreset).trigger(); });
  connect(bar.SB_FlaechenVorgabe, &QToolButton::clicked, this,
          [this] { CommandTable->Action(TCommandId::FillPreset).trigger(); });
}

// The file's values are loaded over the defaults already in Config, applied, and then pushed into
// the window, the rulers, the splitter and the library panel.
void TForm1::ReadSettings() {
  Config = LoadSettingsFile(Folder.SettingsFile(), Config);
  // At exit only what this run changed is written over the file as it is then.
  ConfigAtStart = Config;
  ApplySettings(Config, Lang);
  const TGeneralSettings& g = Config.General;
  // Leaving the maximised state puts back the rectangle from before it, so the state goes
  // first.
  setWindowState(g.WindowMax ? Qt::WindowMaximized : Qt::WindowNoState);
  // The stored rectangle is used only when the window was not maximised.
  if (!g.WindowMax) setGeometry(g.WindowX, g.WindowY, g.WindowW, g.WindowH);
  RulerArea->SetRulersShown(g.Lineale);
  RulerArea->SetRulersWhite(g.LinealeWeiss);
  if (auto* splitter = qobject_cast<QSplitter*>(centralWidget()))
    splitter->setSizes({Config.Bibo.BiboW, std::max(1, width() - Config.Bibo.BiboW)});
  ReadLibrarySettings();
}

// Each preset folder that is non-empty and exists replaces its last-used folder; otherwise the
// last-used folder stays. This runs after ReadSettings, so a preset wins at every start.
void TForm1::ApplyDefaultFolders() {
  TGeneralSettings& g = Config.General;
  const auto take = [](const QString& preset, QString& last) {
    if (!preset.isEmpty() && QDir(preset).exists()) last = preset;
  };
  take(g.VLT_Verz_Vorgabe, g.VLT_Verz);
  take(g.Formblatt_Verz_Vorgabe, g.Formblatt_Verz);
  take(g.Export_Verz_Vorgabe, g.Export_Verz);
}

// Only the first call writes. The flag is set before the save, so a failed save is reported once
// and not tried again.
void TForm1::WriteSettings() {
  if (SettingsSaved) return;
  SettingsSaved = true;
  CollectSettings(Config);
  TGeneralSettings& g = Config.General;
  // When maximised, geometry() gives the maximised frame; ReadSettings ignores the rectangle in
  // that case.
  g.WindowMax = isMaximized();
  const QRect frame = geometry();
  g.WindowX = frame.x();
  g.WindowY = frame.y();
  g.WindowW = frame.width();
  g.WindowH = frame.height();
  g.Lineale = RulerArea->RulersShown();
  Config.Bibo.BiboW = Bibo_panel->width();
  LibraryView->CollectSettings(Config.Bibo);
  if (const TFileError error = SaveSettingsFile(Folder.SettingsFile(), Config, &ConfigAtStart))
    Prompt->Tell(this, FileErrorText(error, Lang), TPrompts::TSeverity::Error);
}

// Connects one page's events to the window. Several handlers check the command groups for null,
// because the first page is made before BuildMenus creates them.
void TForm1::ConnectPage(TEditor& page) {
  ConnectLibraryToPage(*this, page, !Options.ComponentEditor);
  TEditorEvents& events = page.Events;
  events.OnRulersChanged = [this](TEditor&, bool horizontal, bool vertical) {
    RulerArea->Repaint(horizontal, vertical);
  };
  events.OnToolFinished = [this](TEditor&) { SelectStandardTool(); };
  events.OnStatus = [this](TEditor& source, const QString& x, const QString& y,
                           const QString& third, const QString& fourth, QPoint point, double) {
    // Status from a page that is not current is dropped, so a background page cannot overwrite the
    // status bar.
    if (&source != CurrentPage()) return;
    StatusBar->SetPointer(x, y);
    StatusBar->SetDistance(third, fourth);
    RefreshPageLabels();
    if (GuideCommands) GuideCommands->MarkPointer(point);
  };
  events.OnChange = [this](TEditor&) { RefreshCommands(); };
  // The window is locked for as long as the page reports Building.
  events.OnDrawingStateChanged = [this](TEditor& source) { SetDrawingLocked(source.Building); };
  events.OnInfoText = [this](TEditor&, const QString& first, TColor color, const QString& second) {
    StatusBar->SetComponentLabels(first, color, second);
  };
  // After the mapping is applied, the status bar parts that follow the settings are redrawn.
  events.OnComponentChanged = [this](TEditor& source) {
    source.ApplyMapping();
    RefreshPresetButtons();
    RefreshAngleSnapCaptions();
    RefreshSnapButtons();
  };
  events.OnAskValue = [this](TEditor& source, TBauteil& component) {
    if (NumberingCommands) NumberingCommands->AskValue(source, component);
  };
  events.OnMessage = [this](TEditor&, const QString& text) {
    Prompt->Tell(this, text, TPrompts::TSeverity::Error);
  };
  // The page's first canvas is made before the commands are.
  events.OnFollowLink = [this](TEditor&, TText& text, TLinkPart part) {
    if (LinkCommands) LinkCommands->Follow(text, part);
  };
  events.OnLinkHover = [this](TEditor&, TText& target) {
    return LinkCommands ? LinkCommands->HoverText(target) : QString();
  };
  events.OnClearRelations = [this](TEditor& source) {
    if (RelationCommands) RelationCommands->ClearRelations(source);
  };
  events.OnRelationsChanged = [this](TEditor&) {
    if (RelationCommands) RelationCommands->RefreshTabColors();
  };
  // The connection's context is the menu itself, so the connection ends when that menu is
  // destroyed.
  QObject::connect(&page.ContextMenu(), &QMenu::aboutToShow, &page.ContextMenu(), [this, &page] {
    if (RelationCommands) RelationCommands->PrepareMenus(page);
  });
  // Shift steps back and the index wraps around. With 3 pages, going back from 0 gives (0 - 1 + 3)
  // % 3 = 2, and going forward from 2 gives (2 + 1 + 3) % 3 = 0.
  events.OnNextPage = [this](TEditor&) {
    const int count = DocPages->Count();
    const int step = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier) ? -1 : 1;
    DocPages->SwitchTo((DocPages->CurrentIndex() + step + count) % count);
  };
}

// The banner shows only on edit layer 1, the same test that checks the EditFormSheet command in
// RefreshCommands.
void TForm1::CurrentPageChanged(TEditor& page) {
  Panel_Formblatt->setVisible(page.EditLayer() == 1);
  TB_Modus->ShowTool(page.ToolMode);
  RulerArea->Repaint();
  RefreshPageLabels();
  RefreshCommands();
}

// The special-form dialog opens with the last chosen form. Cancelling returns through
// SelectStandardTool, which calls this again with the standard tool. A tool without first help
// text leaves the help lines as they were.
void TForm1::SelectTool(TToolMode tool, bool askForm) {
  if (tool == tmSpecialForm && askForm) {
    const std::optional<TSpecialForm> form = Prompt->AskSpecialForm(this, SpecialFormChoice());
    if (!form) return SelectStandardTool();
    SpecialFormChoice() = *form;
  }
  TB_Modus->ShowTool(tool);
  // Dimensions are drawn with the dimensions in sight.
  if (tool == tmDimension && !ElementSettings().ShowDimensions) {
    ElementSettings().ShowDimensions = true;
    if (TEditor* page = CurrentPage()) page->update();
  }
  if (TEditor* page = CurrentPage()) page->SetTool(tool);
  if (const TToolRow* row = StandardTools().Find(tool); row && row->FirstHelp)
    StatusBar->SetHelpLines(UiText(*row->FirstHelp, Lang),
                            row->SecondHelp ? UiText(*row->SecondHelp, Lang) : QString());
}

void TForm1::SelectStandardTool() {
  SelectTool(tmStandard);
}

// The component editor's title is left untouched. Otherwise a named document is appended as " -
// [name]" with native separators.
void TForm1::UpdateTitle() {
  if (Options.ComponentEditor) return;
  QString title = UiText(txWindowTitle, Lang);
  const QString& file = DocPages->Document().FileName;
  if (!file.isEmpty()) title += QStringLiteral(" - [") + QDir::toNativeSeparators(file) + u']';
  setWindowTitle(title);
}

// Returns before BuildMenus. It derives the command state from the current page's elements, lets
// the clipboard, undo and guide commands add their parts, and then applies it. The guide checks
// and the form-sheet check are set after the table refresh.
void TForm1::RefreshCommands() {
  if (!CommandTable) return;
  TCommandState state;
  state.ComponentEditor = Options.ComponentEditor;
  if (const TEditor* page = CurrentPage()) {
    const TElementList& elements = page->Page().Elements;
    state.PageHasElements = !elements.empty();
    state.HasSelection = std::any_of(elements.begin(), elements.end(),
                                     [](const TElementPtr& e) { return e->Selected; });
    state.PageHasFormSheet = std::any_of(elements.begin(), elements.end(),
                                         [](const TElementPtr& e) { return e->FormSheet; });
    for (const TElementPtr& element : elements) {
      if (!element->Selected) continue;
      ++state.SelectedCount;
      state.GroupSelected |= element->Kind == ekGruppe;
    }
    // Exactly one element must be selected and it must be a component. A selected component plus a
    // selected line give a count of 2, so the result is false.
    state.OnlyComponentSelected =
        state.SelectedCount == 1 &&
        std::any_of(elements.begin(), elements.end(),
                    [](const TElementPtr& e) { return e->Selected && e->Kind == ekBauteil; });
    state.HasSelectedComponent = TLibraryPanel::HasSelectedComponent(page->Page());
  }
  if (ClipboardCommands) ClipboardCommands->FillState(state);
  if (UndoCommands) UndoCommands->FillState(state);
  if (GuideCommands) GuideCommands->FillState(state);
  CommandTable->Refresh(state);
  if (GuideCommands) GuideCommands->RefreshChecks();
  if (const TEditor* page = CurrentPage())
    CommandTable->Action(TCommandId::EditFormSheet).setChecked(page->EditLayer() == 1);
}

// The page itself stays enabled, so the element being drawn can still be finished.
void TForm1::SetDrawingLocked(bool locked) {
  // While a multi-click element is drawn, nothing else may change the page under it.
  menuBar()->setEnabled(!locked);
  ToolBar1->setEnabled(!locked);
  TB_Modus->setEnabled(!locked);
  Bibo_panel->setEnabled(!locked);
  StatusBar->setEnabled(!locked);
  Blatt_Tabs->setEnabled(!locked);
}

void TForm1::RefreshSnapButtons() {
  const TEditorSettings& s = EditorSettings();
  StatusBar->SetSnaps(s.GridSnap, s.RubberBand, s.ConnectionSnap);
}

void TForm1::RefreshAngleSnapCaptions() {
  const TEditorSettings& s = EditorSettings();
  StatusBar->SetAngleSnapCaptions(AngleSnapCaption(s.AngleSnap, Lang),
                                  AngleSnapCaption(s.RotationAngleSnap, Lang));
}

// The images are drawn on the button face colour at the window's device pixel ratio, so they blend
// with the buttons on high-density screens.
void TForm1::RefreshPresetButtons() {
  const QColor face = palette().color(QPalette::Button);
  const qreal ratio = devicePixelRatioF();
  StatusBar->SetPresetImages(
      LinePresetImage(StatusBar->LinePresetSize(), CurrentLineStyle(), face, ratio),
      FillPresetImage(StatusBar->FillPresetSize(), CurrentShapeStyle(), face, ratio));
}

void TForm1::RefreshPageLabels() {
  const TEditor* page = CurrentPage();
  if (!page) return;
  const TPageData& data = page->Page();
  StatusBar->SetScale(ScaleText(data.Scale), UnitName(data.UnitFactor));
  StatusBar->SetGridAndZoom(GridText(data.GridPitch, data.Scale, data.UnitFactor, Lang),
                            ZoomText(page->Zoom()));
}

void TForm1::ToggleSnap(bool& setting) {
  setting = !setting;
  RefreshSnapButtons();
}

// The zoom entry starts from the page's current zoom and is limited to the entry bounds.
// Cancelling leaves the zoom unchanged; otherwise the entry is converted back with ZoomFromEntry.
void TForm1::AskZoom() {
  TEditor* page = CurrentPage();
  if (!page) return;
  const std::optional<double> value =
      Prompt->AskNumber(this, UiText(txZoomEntryTitle, Lang), ZoomEntryValue(page->Zoom()),
                        ZoomEntryMin, ZoomEntryMax);
  if (!value) return;
  page->SetZoom(ZoomFromEntry(*value));
  RefreshPageLabels();
}

// A given angle is stored as it is. Without one, the user is asked in degrees, starting from the
// stored value divided by ten, so 450 shows as 45. The answer is converted with
// AngleSnapFromEntry, and a cancel changes nothing.
void TForm1::ChooseAngleSnap(bool rotation, std::optional<int> tenths) {
  int& angle = rotation ? EditorSettings().RotationAngleSnap : EditorSettings().AngleSnap;
  if (!tenths) {
    const TUiText& title = rotation ? txRotationSnapEntryTitle : txAngleSnapEntryTitle;
    const std::optional<double> degrees =
        Prompt->AskNumber(this, UiText(title, Lang), angle / 10.0, 0, AngleEntryMax);
    if (!degrees) return;
    tenths = AngleSnapFromEntry(*degrees);
  }
  angle = *tenths;
  RefreshAngleSnapCaptions();
}

// Only the first show of a main window starts the timer. The page stays hidden until the timer
// fires, so it is first seen already fitted.
void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (FirstShown || Options.ComponentEditor) return;
  FirstShown = true;
  if (TEditor* page = CurrentPage()) page->hide();
  FirstShowTimer.start(Options.FirstShowDelayMs);
}

// The page is fitted once the window has its final size, and only then are the document loaded and
// the page shown.
void TForm1::FirstShowTimerFired() {
  if (TEditor* page = CurrentPage()) page->ZoomPage();
  RunDeferredStartActions();
  if (TEditor* page = CurrentPage()) page->show();
  RulerArea->Repaint();
  Started = true;
}

// Runs only once. The arguments are joined with single blanks, so a path split at its spaces, such
// as "My" and "plan", becomes "My plan" again. A load is tried only when that path exists.
void TForm1::RunDeferredStartActions() {
  if (DeferredDone) return;
  DeferredDone = true;
  const QString file = Options.Arguments.join(u' ');
  TFileError error;
  if (!file.isEmpty() && PathExists(file)) {
    const QString path = QFileInfo(file).absoluteFilePath();
    error = DocPages->LoadDocument(path, Lang);
    // A document read only in part keeps no name, so that saving cannot overwrite the
    // file it came from with what was read of it.
    if (error) {
      DocPages->Document().FileName.clear();
    } else {
      AddRecentFile(Config.Mru, path);
      // The folder of the opened document becomes the last-used document folder, with a trailing
      // slash.
      Config.General.VLT_Verz = QFileInfo(path).absolutePath() + u'/';
    }
    SelectStandardTool();
    RefreshCommands();
  }
  // The title window is closed before any message, so the messages come after it is gone. Read
  // notes are shown only when a file was named.
  UpdateTitle();
  CloseTitleWindow();
  if (error) Prompt->Tell(this, FileErrorText(error, Lang), TPrompts::TSeverity::Warning);
  if (const QString notes = ReadNotesText(file, DocPages->Document().ReadNotes, Lang);
      !file.isEmpty() && !notes.isEmpty())
    Prompt->Tell(this, notes, TPrompts::TSeverity::Warning);
}

// The pointer is cleared so that the second call, from closeEvent, does nothing; deleteLater
// leaves the deletion to the event loop.
void TForm1::CloseTitleWindow() {
  if (!TitleWindow) return;
  TitleWindow->close();
  TitleWindow->deleteLater();
  TitleWindow = nullptr;
}

bool TForm1::Save() {
  return FileCommands->Save();
}

bool TForm1::QuerySaveChanges() {
  // A component being edited belongs to the drawing it came from, which is saved from the
  // main window.
  if (Options.ComponentEditor) return true;
  return FileCommands->QuerySaveChanges();
}

// A cancelled save question keeps the window open. Otherwise the start timer and the backups are
// stopped before the settings are written, so neither runs after the close.
void TForm1::closeEvent(QCloseEvent* event) {
  if (!QuerySaveChanges()) {
    event->ignore();
    return;
  }
  FirstShowTimer.stop();
  FileCommands->Backups().Stop();
  CloseTitleWindow();
  if (!Options.ComponentEditor) WriteSettings();
  event->accept();
}
