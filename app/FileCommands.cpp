// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileCommands.h"

#include "Bauteil.h"
#include "CommandTable.h"
#include "ComponentLinks.h"
#include "ComponentStatusBar.h"
#include "DocumentFileIO.h"
#include "Editor.h"
#include "ElementSettings.h"
#include "ElementWalk.h"
#include "FileCommandTexts.h"
#include "FileFilters.h"
#include "FileTexts.h"
#include "Form1.h"
#include "NativeNames.h"
#include "PictureImport.h"
#include "Prompts.h"
#include "RecentFiles.h"
#include "ShellTexts.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>
#include <algorithm>
#include <cstdio>

namespace {
// How long the status bar shows that a backup failed.
constexpr int BackupMessageMs = 20000;

// Menu captions take '&' as the mark of the access key.
QString MenuCaption(const QString& text) {
  // Doubles each ampersand, so a file named "A&B" shows literally instead of making B the access
  // key.
  QString caption = text;
  return caption.replace(u'&', QStringLiteral("&&"));
}
} // namespace

TFileCommands::TFileCommands(TForm1& window, TPrompts& prompts, int language)
    : Window(window), Prompt(prompts), Lang(language) {
  // Each tick of the backup timer runs Backup.
  BackupTimer.OnTick = [this] { Backup(); };
}

// The document belongs to the window's pages and is looked up on every call, so it follows each
// AdoptDocument that replaces it.
TDocument& TFileCommands::Document() const {
  return Window.Pages().Document();
}

void TFileCommands::Bind() {
  TCommandTable& table = Window.Commands();
  table.Bind(TCommandId::NewDocument, [this] { NewDocument(); });
  table.Bind(TCommandId::OpenDocument, [this] { Open(); });
  table.Bind(TCommandId::SaveDocument, [this] { Save(); });
  table.Bind(TCommandId::SaveDocumentAs, [this] { SaveAs(); });
  table.Bind(TCommandId::SaveAsTemplate, [this] { SaveAsTemplate(); });
  table.Bind(TCommandId::ExploreTemplates, [this] { ExploreTemplates(); });
  table.Bind(TCommandId::ImportPicture, [this] { ImportPicture(); });
}

// Without a "Datei" menu in the table nothing is added. Otherwise the template submenu, owned by
// the window, is inserted before the picture import action.
void TFileCommands::AddMenus() {
  TCommandTable& table = Window.Commands();
  QMenu* file = table.Menu(TMenuId::File);
  if (!file) return;
  Templates = new QMenu(UiText(txMenuTemplate, Lang), &Window);
  NewFromTemplates = Templates->addMenu(UiText(txCmdNewFromTemplate, Lang));
  Templates->addAction(&table.Action(TCommandId::SaveAsTemplate));
  Templates->addAction(&table.Action(TCommandId::ExploreTemplates));
  file->insertMenu(&table.Action(TCommandId::ImportPicture), Templates);
  // The template list is rebuilt each time the submenu opens, so templates added on disk appear
  // without a restart; the call below fills it once at once.
  QObject::connect(Templates, &QMenu::aboutToShow, Templates, [this] { RefreshTemplates(); });
  RefreshTemplates();

  // The recent files are inserted before this separator, so they stand between the earlier entries
  // and the separator before Exit.
  RecentSeparator = file->insertSeparator(&table.Action(TCommandId::Exit));
  QObject::connect(file, &QMenu::aboutToShow, file, [this] { RefreshRecentFiles(); });
  // A file on a drive that is not there yet stays listed until the menu is opened.
  ListRecentFiles();
}

void TFileCommands::RefreshRecentFiles() {
  // Gone files are dropped from the settings first, so the menu never lists them.
  PruneRecentFiles(Window.Settings().Mru);
  ListRecentFiles();
}

void TFileCommands::ListRecentFiles() {
  QMenu* file = Window.Commands().Menu(TMenuId::File);
  if (!file) return;
  // Old entries are removed from the menu and deleted through the event loop rather than at once.
  for (QAction* action : RecentActions) {
    file->removeAction(action);
    action->deleteLater();
  }
  RecentActions.clear();
  for (const QString& path : Window.Settings().Mru) {
    auto* action = new QAction(MenuCaption(RecentFileCaption(path)), file);
    action->setStatusTip(QDir::toNativeSeparators(path));
    action->setToolTip(QDir::toNativeSeparators(path));
    // path is captured by value, so each entry opens its own file even after the list changes.
    QObject::connect(action, &QAction::triggered, action, [this, path] { OpenRecent(path); });
    // Each entry goes directly before the separator, so the list keeps the order of Mru, first
    // entry on top.
    file->insertAction(RecentSeparator, action);
    RecentActions << action;
  }
  // The separator sets the files off from "Beenden"; without files it would stand alone.
  RecentSeparator->setVisible(!RecentActions.isEmpty());
}

void TFileCommands::RefreshTemplates() {
  // Before AddMenus has created the submenu there is nothing to fill.
  if (!NewFromTemplates) return;
  NewFromTemplates->clear();
  const QDir folder(Window.DataFolder().TemplateFolder());
  // "*.vlt*" matches both ".vlt" and ".vlt7" templates. Only files are taken, sorted by name
  // regardless of case.
  const QFileInfoList files =
      folder.entryInfoList({QStringLiteral("*.vlt*")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& info : files) {
    const QString path = info.absoluteFilePath();
    QAction* action = NewFromTemplates->addAction(MenuCaption(info.fileName()));
    QObject::connect(action, &QAction::triggered, NewFromTemplates,
                     [this, path] { NewFromTemplate(path); });
  }
  // An empty template folder disables the submenu instead of showing it empty.
  NewFromTemplates->setEnabled(!files.isEmpty());
}

void TFileCommands::ConfigureBackup() {
  const TGeneralSettings& g = Window.Settings().General;
  // Passes the on/off setting and the interval in minutes.
  BackupTimer.Configure(g.Autospeichern, g.AutospeichernMin);
}

// A page with undo history counts as changed even when the Modified flag is clear.
bool TFileCommands::DocumentChanged() const {
  if (Document().Modified) return true;
  const TDocumentPages& pages = Window.Pages();
  for (int i = 0; i < pages.Count(); ++i)
    if (pages.Editor(i).CanUndo()) return true;
  return false;
}

bool TFileCommands::QuerySaveChanges() {
  // An unchanged document returns true without asking.
  if (!DocumentChanged()) return true;
  const QString& name = Document().FileName;
  // An unnamed document gets the general question; a named one is asked about by its file name,
  // without the folder.
  const QString text = name.isEmpty() ? UiText(txSaveChanges, Lang)
                                      : UiText(txSaveChangesTo, Lang, QFileInfo(name).fileName());
  // Cancel stops the caller. Yes returns what Save did, so a cancelled Save As or a failed write
  // also stops it. No goes on and drops the changes.
  switch (Prompt.AskYesNoCancel(&Window, text)) {
  case TPrompts::TAnswer::Cancel:
    return false;
  case TPrompts::TAnswer::Yes:
    // Work the user wanted kept goes nowhere unless it was written.
    return Save();
  case TPrompts::TAnswer::No:
    break;
  }
  return true;
}

// Hides the editor's overlays before a dialog or a document swap.
void TFileCommands::RemovePointerFeedback() {
  if (TEditor* page = Window.CurrentPage()) page->HideOverlays();
}

void TFileCommands::RefreshCurrentPage() {
  if (TEditor* page = Window.CurrentPage()) page->update();
}

// After a document is replaced, the standard tool is selected and the title and command states
// follow the new document.
void TFileCommands::AfterDocumentChange() {
  Window.SelectStandardTool();
  Window.UpdateTitle();
  Window.RefreshCommands();
}

void TFileCommands::TellFileError(const TFileError& error) {
  Prompt.Tell(&Window, FileErrorText(error, Lang), TPrompts::TSeverity::Error);
}

// An empty folder never counts. Both sides are cleaned, so "a/b/" from FolderOf equals "a/b".
bool TFileCommands::IsTemplateFolder(const QString& folder) const {
  return !folder.isEmpty() &&
         QDir::cleanPath(folder) == QDir::cleanPath(Window.DataFolder().TemplateFolder());
}

void TFileCommands::NewDocument() {
  RemovePointerFeedback();
  // Asks through the window's QuerySaveChanges, which decides whether there is anything to ask.
  if (!Window.QuerySaveChanges()) return;
  TDocument fresh;
  // A new document starts with one page whose name depends on the language.
  fresh.AddPage(FirstPageName(Lang));
  Window.Pages().AdoptDocument(std::move(fresh));
  if (TEditor* page = Window.CurrentPage()) page->ZoomPage();
  AfterDocumentChange();
}

void TFileCommands::Open() {
  RemovePointerFeedback();
  if (!Window.QuerySaveChanges()) return;
  // The dialog starts in the last document folder if it still exists, with "vlt" as the default
  // suffix.
  const QString path =
      Prompt.AskFileName(&Window, false, ExistingFolder(Window.Settings().General.VLT_Verz),
                         QtFileFilter(UiText(txOpenDocumentFilter, Lang)), QStringLiteral("vlt"));
  if (path.isEmpty()) return;
  ReadDocument(path, false);
}

void TFileCommands::OpenRecent(const QString& path) {
  // A file that is gone does nothing, not even the save question, because that check comes first.
  if (!IsExistingFile(path)) return;
  RemovePointerFeedback();
  if (!Window.QuerySaveChanges()) return;
  ReadDocument(path, false);
}

void TFileCommands::NewFromTemplate(const QString& path) {
  // The template is read untitled, so a later save asks for a name instead of overwriting the
  // template.
  if (!IsExistingFile(path)) return;
  RemovePointerFeedback();
  if (!Window.QuerySaveChanges()) return;
  ReadDocument(path, true);
}

bool TFileCommands::ReadDocument(const QString& path, bool untitled) {
  // The absolute path gives the recent list and the folder setting one form of each path.
  const QString file = QFileInfo(path).absoluteFilePath();
  TDocument read;
  // The file is read into a local document, so any error leaves the pages on screen as they were.
  // Only a damaged file leads to the offer of its readable pages.
  if (const TFileError error =
          TDocumentModel::LoadInto(read, file, Lang, Window.FileReadOptions())) {
    TellFileError(error);
    if (error.Kind == TFileError::Damaged) OfferReadablePages(file, read);
    return false;
  }
  TSettings& settings = Window.Settings();
  // An untitled read clears the name and leaves the recent list and the folder alone.
  if (untitled) {
    read.FileName.clear();
  } else {
    read.FileName = file;
    AddRecentFile(settings.Mru, file);
    settings.General.VLT_Verz = FolderOf(file);
  }
  // The notes are copied before the move, because read is not used once the pages have taken it.
  const TReadNotes notes = read.ReadNotes;
  Window.Pages().AdoptDocument(std::move(read));
  // Dimensions hidden for the last drawing would leave the new one looking incomplete.
  ElementSettings().ShowDimensions = true;
  AfterDocumentChange();
  // The notes message comes after the new document is on screen.
  TellReadNotes(file, notes);
  return true;
}

void TFileCommands::TellReadNotes(const QString& path, const TReadNotes& notes) {
  const QString text = ReadNotesText(QDir::toNativeSeparators(DisplayName(path)), notes, Lang);
  if (!text.isEmpty()) Prompt.Tell(&Window, text, TPrompts::TSeverity::Warning);
}

void TFileCommands::OfferReadablePages(const QString& path, TDocument& read) {
  // Counts the whole pages plus a partly read last page: 3 whole pages and a partial one give 4,
  // while no page at all means nothing is offered.
  const int pages = read.PagesReadWhole + (read.LastPageInPart ? 1 : 0);
  if (pages == 0) return;
  const QString question = pages == 1 ? UiText(txRecoverOnePage, Lang)
                                      : UiText(txRecoverPages, Lang, QString::number(pages));
  if (!Prompt.AskYesNo(&Window, question)) return;
  // The pages read become a document of their own: no name, so that no save can go to the
  // damaged file, and changed, so that closing asks before they are lost.
  read.Pages.resize(size_t(pages));
  // Clearing the name means any save must ask for a name, so no save can go to the damaged file.
  read.FileName.clear();
  read.Modified = true;
  // The current page is kept within the pages kept; with 4 pages a current page of 6 becomes 3.
  read.CurrentPage = std::clamp(read.CurrentPage, 0, pages - 1);
  // Parent and child links are rebuilt from the components of the kept pages only.
  std::vector<TElement*> components;
  for (const auto& page : read.Pages)
    for (TBauteil* component : CollectComponents(page->Elements))
      components.push_back(component);
  RebuildParentChildLinks(read, components);
  const TReadNotes notes = read.ReadNotes;
  Window.Pages().AdoptDocument(std::move(read));
  ElementSettings().ShowDimensions = true;
  AfterDocumentChange();
  TellReadNotes(path, notes);
}

bool TFileCommands::Save() {
  // A document without a name goes through Save As.
  if (Document().FileName.isEmpty()) return SaveAs();
  RemovePointerFeedback();
  // The name goes to the recently used files.
  const bool written = WriteDocument(Document().FileName, true, TSaveUse::Document);
  // The page is redrawn whether or not the write worked.
  RefreshCurrentPage();
  return written;
}

bool TFileCommands::SaveAs() {
  return SaveAsFor(TSaveUse::Document);
}

bool TFileCommands::SaveAsFor(TSaveUse use) {
  RemovePointerFeedback();
  const QString& folder = Window.Settings().General.VLT_Verz;
  // Starts in the remembered folder if it still exists and proposes the current file name, which
  // is empty for an unnamed document.
  const QString path = Prompt.AskSaveFileName(&Window, ExistingFolder(folder),
                                              QFileInfo(Document().FileName).fileName());
  bool written = false;
  if (!path.isEmpty()) {
    // A save that starts in the template folder is not listed. Listing follows the starting
    // folder, not where the user ends up saving.
    const bool listed = !IsTemplateFolder(folder);
    // The path is made absolute, and ".vlt7" is added when the typed name has no extension.
    written = WriteDocument(WithDocumentSuffix(QFileInfo(path).absoluteFilePath()), listed, use);
  }
  RefreshCurrentPage();
  return written;
}

// path is taken by value because it may be replaced by the current-format name.
bool TFileCommands::WriteDocument(QString path, bool listed, TSaveUse use) {
  TDocument& document = Document();
  TSettings& settings = Window.Settings();
  // What the name and the list go back to when the write fails: the title must not name a
  // file that does not hold the document.
  QString nameBefore = document.FileName;
  // For a ".vlt" target, an existing ".vlt7" file is replaced only if the user agrees; declining
  // returns false with nothing changed. Otherwise the old file is renamed and the recent list
  // follows it. If the rename fails, the write still goes to the ".vlt7" name, so "plan.vlt" is
  // written as "plan.vlt7".
  if (IsOldFormatName(path)) {
    const QString current = CurrentFormatName(path);
    if (PathExists(current)) {
      // Another drawing under the current extension is not replaced unasked.
      if (!Prompt.AskYesNo(
              &Window, UiText(txReplaceCurrentFormatFile, Lang, QDir::toNativeSeparators(current))))
        return false;
    } else if (::rename(NativeName(path).constData(), NativeName(current).constData()) == 0) {
      if (listed) {
        settings.Mru.removeAll(path);
        AddRecentFile(settings.Mru, current);
      }
      // The document's own file moved: its old name holds nothing any more.
      if (nameBefore == path) nameBefore = current;
    }
    path = current;
  }
  // The list is captured after the rename adjustments, so a failed write goes back to a list that
  // still names the renamed file.
  const QStringList listBefore = settings.Mru;
  // The name and title are set before the write and restored if it fails.
  document.FileName = path;
  Window.UpdateTitle();
  if (listed) AddRecentFile(settings.Mru, path);

  // A template save restores the modified flag afterwards. A document save clears the undo
  // histories instead.
  const bool modifiedBefore = document.Modified;
  if (const TFileError error =
          SaveDocumentFile(path, document, TFileVariant::Document, settings.General.Dateiinfo)) {
    document.FileName = nameBefore;
    settings.Mru = listBefore;
    Window.UpdateTitle();
    TellFileError(error);
    return false;
  }
  // The document folder is remembered only after a successful write.
  settings.General.VLT_Verz = FolderOf(path);
  if (use == TSaveUse::Template)
    document.Modified = modifiedBefore;
  else
    ClearHistories();
  Window.RefreshCommands();
  return true;
}

void TFileCommands::ClearHistories() {
  // The pages' histories and the page commands that undo could take back.
  Window.Pages().Model().ClearHistories();
}

// The save runs with no name and the template folder as its start, so the dialog proposes no name
// and the file is not listed. Afterwards the name and folder are restored whether or not anything
// was written, overriding what WriteDocument set.
void TFileCommands::SaveAsTemplate() {
  TDocument& document = Document();
  QString& folder = Window.Settings().General.VLT_Verz;
  const QString name = document.FileName;
  const QString folderBefore = folder;
  document.FileName.clear();
  folder = Window.DataFolder().TemplateFolder();
  SaveAsFor(TSaveUse::Template);
  folder = folderBefore;
  document.FileName = name;
  Window.UpdateTitle();
}

void TFileCommands::ExploreTemplates() {
  const QString folder = Window.DataFolder().TemplateFolder();
  // The folder is created first, so the browser always has a folder to open.
  QDir().mkpath(folder);
  Prompt.OpenInBrowser(QUrl::fromLocalFile(folder));
}

void TFileCommands::ImportPicture() {
  TEditor* page = Window.CurrentPage();
  if (!page) return;
  // Overlays are hidden and the selection is cleared before the import.
  page->HideOverlays();
  page->DeselectAll();
  QString& folder = Window.Settings().General.Bitmap_Verz;
  const QString path =
      Prompt.AskFileName(&Window, false, ExistingFolder(folder),
                         QtFileFilter(UiText(txPictureFilter, Lang)), QStringLiteral("bmp"));
  if (path.isEmpty()) return;
  // The picture folder is remembered as soon as a file is chosen, even if loading it fails.
  folder = FolderOf(path);
  if (!ImportPictureFile(*page, path)) {
    Prompt.Tell(&Window, UiText(txPictureCannotLoad, Lang), TPrompts::TSeverity::Information);
    return;
  }
  // The model is told of the change and the commands are refreshed only after a successful import.
  Window.Pages().Model().AfterChange({});
  Window.RefreshCommands();
}

void TFileCommands::Backup() {
  TDocument& document = Document();
  const QString path = BackupPathFor(document.FileName);
  // With no backup path for the current name, this tick writes nothing.
  if (path.isEmpty()) return;
  TSettings& settings = Window.Settings();
  // A non-empty error means the backup failed.
  if (SaveDocumentFile(path, document, TFileVariant::Document, settings.General.Dateiinfo, true)) {
    // Each failing path is reported once; a successful backup clears the record, so a later
    // failure is reported again.
    if (ReportedBackupFailure != path) {
      ReportedBackupFailure = path;
      Window.Status().showMessage(UiText(txBackupFailed, Lang, QDir::toNativeSeparators(path)),
                                  BackupMessageMs);
    }
    return;
  }
  ReportedBackupFailure.clear();
  // After a successful backup the document folder setting becomes the backup's folder.
  settings.General.VLT_Verz = FolderOf(path);
}
