// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AutoBackup.h"

#include <QList>
#include <QString>

class QAction;
class QMenu;
struct TDocument;
struct TFileError;
struct TReadNotes;
class TForm1;
class TPrompts;

// The commands of the menu "Datei" that work on the document as a whole: new, open, save,
// templates, the recently used files, picture import and the automatic backup, with the
// question that protects unsaved work before a document is replaced.
//
// A document is read aside and takes the place of the pages only when the whole file was
// read, so that a file that is damaged or not a drawing never costs the work on screen.
class TFileCommands {
public:
  TFileCommands(TForm1& window, TPrompts& prompts, int language);
  TFileCommands(const TFileCommands&) = delete;
  TFileCommands& operator=(const TFileCommands&) = delete;

  // Binds the commands to the window's command table.
  void Bind();
  // Adds the template menu and the recently used files to the menu "Datei"; the table's
  // menus must exist.
  void AddMenus();
  // Starts or stops the backup timer as the settings say.
  void ConfigureBackup();
  TAutoBackup& Backups() { return BackupTimer; }

  // Unsaved work: the modified flag, or anything any page could undo.
  bool DocumentChanged() const;
  // Asks whether to save a changed document first. False: the user cancelled, or the save
  // asked for did not happen, and the operation that asked must not go on. The commands ask
  // through the window, which knows when there is nothing to ask.
  bool QuerySaveChanges();

  void NewDocument();
  void Open();
  // Opens a recently used file; nothing when the file is gone.
  void OpenRecent(const QString& path);
  // Writes the document under its name, or asks for one. False when nothing was written.
  bool Save();
  bool SaveAs();
  void NewFromTemplate(const QString& path);
  void SaveAsTemplate();
  void ExploreTemplates();
  void ImportPicture();
  // One tick of the backup timer.
  void Backup();

  // Drops the recently used files that are gone and lists the others in the menu "Datei".
  void RefreshRecentFiles();
  // Lists the templates in the menu "Neu von Vorlage".
  void RefreshTemplates();
  QMenu* TemplateMenu() const { return Templates; }
  QMenu* NewFromTemplateMenu() const { return NewFromTemplates; }
  const QList<QAction*>& RecentFileActions() const { return RecentActions; }

private:
  enum class TSaveUse { Document, Template };
  void ListRecentFiles();
  bool SaveAsFor(TSaveUse use);
  // Writes the whole document to `path`, after moving a file of the earlier format out of
  // the way. `listed`: the name goes to the recently used files.
  bool WriteDocument(QString path, bool listed, TSaveUse use);
  // Reads a whole document in place of the pages; with `untitled` it keeps no name and
  // leaves the folders and the recently used files alone.
  bool ReadDocument(const QString& path, bool untitled);
  void ClearHistories();
  void RemovePointerFeedback();
  void RefreshCurrentPage();
  void AfterDocumentChange();
  void TellFileError(const TFileError& error);
  // One message after a read that left elements out or keeps pictures unshown.
  void TellReadNotes(const QString& path, const TReadNotes& notes);
  // After a read that failed part of the way: offers to open the pages read before the
  // damage as a new document without a name; the damaged file is not touched.
  void OfferReadablePages(const QString& path, TDocument& read);
  bool IsTemplateFolder(const QString& folder) const;
  TDocument& Document() const;

  TForm1& Window;
  TPrompts& Prompt;
  int Lang;
  TAutoBackup BackupTimer;
  // The backup that failed and was reported: the next failures of the same file are not
  // said again until a backup has worked.
  QString ReportedBackupFailure;

  QMenu* Templates = nullptr;        // owned by the window
  QMenu* NewFromTemplates = nullptr; // owned by the window
  QAction* RecentSeparator = nullptr;
  QList<QAction*> RecentActions;
};
