// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CanvasDialogs.h"
#include "InsertPositionDialog.h"
#include "Prompts.h"
#include "PropertyDialogBoxes.h"

// The prompts as the user sees them: message boxes, the number entry and the file dialog.
class TDialogPrompts : public TPrompts {
public:
  // The editing commands' dialogs open over `parent`.
  explicit TDialogPrompts(int language, QWidget* parent = nullptr)
      : Language(language), EditDialogs(parent), PropertyDialogs(language, parent), Parent(parent) {
  }

  // Value and colour questions go to the canvas dialogs, which were built over the constructor's
  // parent.
  std::optional<double> AskValue(const QString& caption, double minimum, double maximum,
                                 double preset) override {
    return EditDialogs.AskValue(caption, minimum, maximum, preset);
  }
  std::optional<TColor> AskColor() override { return EditDialogs.AskColor(); }

  // Property questions go to the property dialog boxes unchanged; `multiEdit` is passed through as
  // given.
  std::optional<TMarkedFields<TLineFields>> AskLine(const TLineFields& start,
                                                    bool multiEdit) override {
    return PropertyDialogs.AskLine(start, multiEdit);
  }
  std::optional<TMarkedFields<TOutlineFillFields>>
  AskOutlineFill(const TOutlineFillFields& start, bool withPattern, bool multiEdit) override {
    return PropertyDialogs.AskOutlineFill(start, withPattern, multiEdit);
  }
  // The whole text request is handed on as one object.
  std::optional<TMarkedFields<TTextFields>> AskText(const TTextDialogRequest& request) override {
    return PropertyDialogs.AskText(request);
  }
  // `preview` is passed on so that the dialog can call it with the fields as they are being
  // edited.
  std::optional<TMarkedFields<TTextRectFields>>
  AskTextRect(const TTextRectFields& start, bool multiEdit,
              const std::function<void(const TTextRectFields&)>& preview) override {
    return PropertyDialogs.AskTextRect(start, multiEdit, preview);
  }
  std::optional<TMarkedFields<TDimensionFields>>
  AskDimension(const TDimensionFields& start, const QString& autoValue, bool multiEdit) override {
    return PropertyDialogs.AskDimension(start, autoValue, multiEdit);
  }
  // `editFont` is the caller's hook for the font editing step; it is passed on untouched.
  std::optional<TContactFields> AskContact(const TContactFields& start,
                                           const std::function<void()>& editFont) override {
    return PropertyDialogs.AskContact(start, editFont);
  }
  // The apply-to-all question is answered by the property dialogs as well.
  bool AskApplyToAll() override { return PropertyDialogs.AskApplyToAll(); }
  // Starts in the remembered picture folder, which then becomes the folder of the file.
  QString AskPictureFile() override;
  // Uses Parent and Language, because the interface gives it no parent.
  void TellPictureNotLoaded() override;
  // What the window adds to the dialogs: the extended text entry, the link targets.
  TPropertyDialogBoxes& PropertyDialogBoxes() { return PropertyDialogs; }
  // The remembered picture folder of the settings; none keeps no folder.
  QString* PictureFolder = nullptr;

  // The prompts from here on take their parent per call; their texts come in Language.
  void Tell(QWidget* parent, const QString& text, TSeverity severity) override;
  TAnswer AskYesNoCancel(QWidget* parent, const QString& text) override;
  std::optional<double> AskNumber(QWidget* parent, const QString& title, double value, double min,
                                  double max) override;
  QString AskSaveFileName(QWidget* parent, const QString& folder,
                          const QString& proposedName) override;
  QString AskFileName(QWidget* parent, bool save, const QString& folder, const QString& filter,
                      const QString& suffix) override;
  bool AskYesNo(QWidget* parent, const QString& text) override;
  bool AskYesNoTitled(QWidget* parent, const QString& title, const QString& text) override;
  std::optional<int> AskInsertPosition(QWidget* parent, int pageCount, int currentNumber) override;
  std::optional<QStringList> AskPageOrder(QWidget* parent, const QStringList& names) override;
  std::optional<TPageProperties> AskPageProperties(QWidget* parent,
                                                   const TPageProperties& start) override;
  std::optional<TPenWidthChange> AskPenWidth(QWidget* parent) override;
  std::optional<TSpecialForm> AskSpecialForm(QWidget* parent, const TSpecialForm& start) override;
  bool OpenInBrowser(const QUrl& url) override;
  std::optional<std::vector<int>> AskPages(QWidget* parent, const QString& title, const QIcon& icon,
                                           const QStringList& captions, int current) override;
  std::optional<std::vector<int>> AskPageChoice(QWidget* parent, const QString& title,
                                                const QIcon& icon, const QStringList& captions,
                                                const std::vector<int>& chosen) override;
  bool AskPrinter(QWidget* parent, QPrinter& printer) override;
  std::optional<QString> AskLibraryPageName(QWidget* parent, const QString& start) override;
  bool AskPageSetup(QWidget* parent, QPrinter& printer) override;
  std::optional<TExportSettings> AskExportSettings(QWidget* parent, const TExportSettings& start,
                                                   const TExportSubject& subject) override;
  std::optional<TClipboardExportSettings> AskClipboardExport(QWidget* parent,
                                                             const TClipboardExportSettings& start,
                                                             bool hasSelection) override;
  // The component dialogs (ComponentDialogPrompts.cpp).
  std::optional<TComponentDialogAnswer>
  AskComponentProperties(QWidget* parent, const TComponentDialogRequest& request) override;
  // Defined with the component dialogs, like the two prompts around it.
  bool RunComponentEditor(TBauteilEditor& editor) override;
  std::optional<TInscriptionAnswer> AskInscription(QWidget* parent,
                                                   const TInscriptionFonts& start) override;

private:
  // The language index passed to UiText and to every dialog; it is fixed at construction.
  int Language;
  // Built over the constructor's parent, so its dialogs always open there.
  TCanvasDialogs EditDialogs;
  // Owned here and reachable through PropertyDialogBoxes(), so the window can extend it.
  TPropertyDialogBoxes PropertyDialogs;
  // The parent for the prompts whose calls give none.
  QWidget* Parent;
  // Its number is overwritten with the current page number on each call; the other choices carry
  // over.
  TInsertPosition LastInsert; // the dialog keeps its choice between uses
  // Empty until a pen width dialog is first accepted.
  std::optional<TPenWidthChange> LastPenWidth;
  // The properties dialog shows its contacts grid as the user left it last.
  bool ComponentContactsShown = false;
};
