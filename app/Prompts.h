// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ComponentProperties.h"
#include "EditPrompts.h"
#include "ExportSettings.h"
#include "GeneratedShapes.h"
#include "Inscription.h"
#include "PageFormat.h"
#include "PenWidthChange.h"
#include "PropertyPrompts.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QIcon;
class QPrinter;
class QUrl;
class QWidget;
class TBauteilEditor;
class TUserTexts;
class TUserVariables;

// What the component properties dialog opens with.
struct TComponentDialogRequest {
  TComponentFields Fields;
  // Several components are selected: the changed fields are marked.
  bool MultiEdit = false;
  bool ParentEnabled = true;
  // "&Editor...": edits the drawing with the dialog's fields; true when the editor closed
  // with OK.
  std::function<bool(const TComponentFields&)> OpenEditor;
  // What the extended text entry of the "..." buttons inserts.
  TUserVariables* Variables = nullptr;
  const TUserTexts* Constants = nullptr;
};

// How the component properties dialog closed, when not cancelled.
struct TComponentDialogAnswer {
  TComponentFields Fields;
  // The fields changed in a multiple edit.
  TComponentFieldMarks Marks = 0;
  // The component editor closed with OK: the fields and the drawing are in the component.
  bool EditedInEditor = false;
};

// The fonts "Beschriftung..." chose and where they go.
struct TInscriptionAnswer {
  TInscriptionFonts Fonts;
  TInscriptionScope Scope = TInscriptionScope::SelectedComponents;
};

// Everything the main window asks the user or tells the user in a window of its own. The
// program shows task-modal boxes titled "Velto"; tests put answers of their own in place so
// that nothing waits for a person. The window hands these to its page canvases too, which
// ask through them what the editing commands need (TEditPrompts) and the element property
// dialogs (TPropertyPrompts).
class TPrompts : public TEditPrompts, public TPropertyPrompts {
public:
  enum class TAnswer { Yes, No, Cancel };
  enum class TSeverity { Information, Warning, Error };

  virtual void Tell(QWidget* parent, const QString& text, TSeverity severity) = 0;
  virtual TAnswer AskYesNoCancel(QWidget* parent, const QString& text) = 0;
  // A number between min and max, prefilled with value; nothing when the user cancels.
  virtual std::optional<double> AskNumber(QWidget* parent, const QString& title, double value,
                                          double min, double max) = 0;
  // The path to save a document under; empty when the user cancels.
  virtual QString AskSaveFileName(QWidget* parent, const QString& folder,
                                  const QString& proposedName) = 0;
  // A file of the kind `filter` names ("Blätter (*.blt)"), to read or to write; empty when
  // the user cancels. A name typed without extension gets `suffix`.
  virtual QString AskFileName(QWidget* parent, bool save, const QString& folder,
                              const QString& filter, const QString& suffix) = 0;
  virtual bool AskYesNo(QWidget* parent, const QString& text) = 0;
  // The same under a title of its own in place of "Velto".
  virtual bool AskYesNoTitled(QWidget* parent, const QString& /*title*/, const QString& text) {
    return AskYesNo(parent, text);
  }
  // Where a page goes: its index among the pages, counted from 0; nothing when cancelled.
  // `currentNumber` counts from 1.
  virtual std::optional<int> AskInsertPosition(QWidget* parent, int pageCount,
                                               int currentNumber) = 0;
  // The page names in a new order; nothing when cancelled.
  virtual std::optional<QStringList> AskPageOrder(QWidget* parent, const QStringList& names) = 0;
  // The properties of a page as the user changed them; nothing when cancelled.
  virtual std::optional<TPageProperties> AskPageProperties(QWidget* parent,
                                                           const TPageProperties& start) = 0;
  // How the pen widths of the selection change; nothing when cancelled. The dialog keeps
  // the values last chosen.
  virtual std::optional<TPenWidthChange> AskPenWidth(QWidget* parent) = 0;
  // The special-form dialog, opened with `start` (its page included); nothing when
  // cancelled.
  virtual std::optional<TSpecialForm> AskSpecialForm(QWidget* parent,
                                                     const TSpecialForm& start) = 0;
  // Hands a web page, a document or a folder to the desktop, which opens it with the default
  // application for its kind; false when there is none to take it.
  virtual bool OpenInBrowser(const QUrl& url) = 0;

  // The pages a command works on, counted from 0 in page order, `current` chosen at first;
  // nothing when cancelled.
  virtual std::optional<std::vector<int>> AskPages(QWidget* parent, const QString& title,
                                                   const QIcon& icon, const QStringList& captions,
                                                   int current) = 0;
  // The same with several pages chosen at first.
  virtual std::optional<std::vector<int>> AskPageChoice(QWidget* parent, const QString& title,
                                                        const QIcon& icon,
                                                        const QStringList& captions,
                                                        const std::vector<int>& chosen) = 0;
  // Lets the user choose and set up the printer; false when cancelled.
  virtual bool AskPrinter(QWidget* parent, QPrinter& printer) = 0;
  // A library page name of at most 30 characters, prefilled; nothing when cancelled.
  virtual std::optional<QString> AskLibraryPageName(QWidget* parent, const QString& start) = 0;
  // The printer's paper, orientation and margins; false when cancelled.
  virtual bool AskPageSetup(QWidget* parent, QPrinter& printer) = 0;

  // The export dialog, opened with `start` for a page with these areas; nothing when
  // cancelled.
  virtual std::optional<TExportSettings> AskExportSettings(QWidget* parent,
                                                           const TExportSettings& start,
                                                           const TExportSubject& subject) = 0;
  // The clipboard dialog; nothing when cancelled.
  virtual std::optional<TClipboardExportSettings>
  AskClipboardExport(QWidget* parent, const TClipboardExportSettings& start, bool hasSelection) = 0;

  // The component properties dialog; nothing when cancelled.
  virtual std::optional<TComponentDialogAnswer>
  AskComponentProperties(QWidget* parent, const TComponentDialogRequest& request) = 0;
  // Shows the component editor until it closes; true when it closed with OK.
  virtual bool RunComponentEditor(TBauteilEditor& editor) = 0;
  // "Beschriftung...", opened with the fonts of the selected components; nothing when
  // cancelled.
  virtual std::optional<TInscriptionAnswer> AskInscription(QWidget* parent,
                                                           const TInscriptionFonts& start) = 0;
};
