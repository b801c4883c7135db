// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DefaultStyles.h"
#include "Editor.h"
#include "EditorSettings.h"
#include "ElementSettings.h"
#include "Form1.h"
#include "Prompts.h"
#include "editing/FakePropertyPrompts.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

// Answers in place of the user, and remembers what the program said and asked.
class TTestPrompts : public TPrompts {
public:
  // This records one number question. AskNumber and AskValue both store the preset as Value, even
  // though AskValue receives it as its last argument.
  struct TNumberQuestion {
    QString Title;
    double Value, Min, Max;
  };

  // This holds each text passed to Tell. The parent and severity are dropped.
  QStringList Told;
  // AskYesNoCancel and AskYesNo both append their question texts here.
  QStringList Questions;
  // AskYesNoCancel returns this as it stands. AskYesNo returns true only for Yes, so No and any
  // other answer both read as no.
  TAnswer Answer = TAnswer::No;
  // Every AskNumber call is recorded here, whether or not an answer was left in Numbers.
  std::vector<TNumberQuestion> NumberQuestions;
  std::deque<std::optional<double>> Numbers; // answered in turn; nothing once used up
  // This is returned for every save-file question, and the question itself is not recorded.
  QString SavePath;
  // OpenInBrowser records each link and always reports success, so no browser is started.
  std::vector<QUrl> Opened;
  std::deque<QString> FileNames; // answered in turn; empty once used up
  QStringList FileFilters;
  QStringList FileStarts; // the folder, or the proposed path, each file dialog opened with
  // This queue is answered in turn. Once it is empty, AskInsertPosition returns nullopt, as if
  // cancelled.
  std::deque<std::optional<int>> InsertPositions;
  // This is returned as it stands for every page-order question. The list offered is ignored.
  std::optional<QStringList> PageOrder;
  // AskPageProperties records each starting value here and always returns PropertiesAnswer.
  std::vector<TPageProperties> PropertiesShown;
  std::optional<TPageProperties> PropertiesAnswer;

  void Tell(QWidget*, const QString& text, TSeverity) override { Told << text; }
  TAnswer AskYesNoCancel(QWidget*, const QString& text) override {
    Questions << text;
    return Answer;
  }
  // The question is recorded before the queue is consulted, so tests can check titles and limits
  // even when the answer is Cancel.
  std::optional<double> AskNumber(QWidget*, const QString& title, double value, double min,
                                  double max) override {
    NumberQuestions.push_back({title, value, min, max});
    if (Numbers.empty()) return std::nullopt;
    const std::optional<double> answer = Numbers.front();
    Numbers.pop_front();
    return answer;
  }
  QString AskSaveFileName(QWidget*, const QString&, const QString&) override { return SavePath; }
  // The filter and starting folder are recorded on every call, even after FileNames runs out and
  // an empty name, meaning cancel, is returned.
  QString AskFileName(QWidget*, bool, const QString& start, const QString& filter,
                      const QString&) override {
    FileFilters << filter;
    FileStarts << start;
    if (FileNames.empty()) return {};
    const QString name = FileNames.front();
    FileNames.pop_front();
    return name;
  }
  bool AskYesNo(QWidget*, const QString& text) override {
    Questions << text;
    return Answer == TAnswer::Yes;
  }
  std::optional<int> AskInsertPosition(QWidget*, int, int) override {
    if (InsertPositions.empty()) return std::nullopt;
    const std::optional<int> answer = InsertPositions.front();
    InsertPositions.pop_front();
    return answer;
  }
  std::optional<QStringList> AskPageOrder(QWidget*, const QStringList&) override {
    return PageOrder;
  }
  std::optional<TPageProperties> AskPageProperties(QWidget*,
                                                   const TPageProperties& start) override {
    PropertiesShown.push_back(start);
    return PropertiesAnswer;
  }
  // The special-form dialog: what it was opened with, and the answer.
  std::vector<TSpecialForm> SpecialFormStarts;
  std::optional<TSpecialForm> SpecialFormAnswer;
  // Each starting choice is recorded here, so a test can see that a later opening starts from the
  // earlier answer.
  std::optional<TSpecialForm> AskSpecialForm(QWidget*, const TSpecialForm& start) override {
    SpecialFormStarts.push_back(start);
    return SpecialFormAnswer;
  }
  std::optional<TPenWidthChange> PenWidthAnswer;
  // This returns the prepared answer without recording anything.
  std::optional<TPenWidthChange> AskPenWidth(QWidget*) override { return PenWidthAnswer; }
  bool OpenInBrowser(const QUrl& url) override {
    Opened.push_back(url);
    return true;
  }

  // The component list: the pages chosen, and where "printing" goes (a PDF file when set).
  QStringList PageChoiceCaptions;
  // AskPages and AskPageChoice share this answer and both overwrite PageChoiceCaptions, so only
  // the last call's captions remain.
  std::optional<std::vector<int>> PagesAnswer;
  // Empty means AskPrinter reports Cancel. Otherwise the printer is switched to PDF output into
  // this file, so printing produces a file a test can check.
  QString PrintToPdf;
  std::optional<std::vector<int>> AskPages(QWidget*, const QString&, const QIcon&,
                                           const QStringList& captions, int) override {
    PageChoiceCaptions = captions;
    return PagesAnswer;
  }
  // The editing commands' questions: the captions and limits asked, and the answers given
  // in turn (nothing once used up).
  std::vector<TNumberQuestion> ValueQuestions;
  std::deque<std::optional<double>> Values;
  // This counts the calls to AskColor. Each call returns ColorAnswer unchanged.
  int ColorQuestions = 0;
  std::optional<TColor> ColorAnswer;
  // Note the argument order, minimum, maximum and preset. It is rearranged into the same question
  // record AskNumber uses.
  std::optional<double> AskValue(const QString& caption, double minimum, double maximum,
                                 double preset) override {
    ValueQuestions.push_back({caption, preset, minimum, maximum});
    if (Values.empty()) return std::nullopt;
    const std::optional<double> answer = Values.front();
    Values.pop_front();
    return answer;
  }
  std::optional<TColor> AskColor() override {
    ++ColorQuestions;
    return ColorAnswer;
  }

  bool AskPrinter(QWidget*, QPrinter& printer) override {
    if (PrintToPdf.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PrintToPdf);
    return true;
  }

  // Library page names, answered in turn; nothing (cancel) once used up.
  std::deque<std::optional<QString>> PageNames;
  // This holds the start text of each library page-name question, including those answered by
  // cancel after PageNames runs out.
  QStringList PageNameStarts;
  std::optional<QString> AskLibraryPageName(QWidget*, const QString& start) override {
    PageNameStarts << start;
    if (PageNames.empty()) return std::nullopt;
    const std::optional<QString> answer = PageNames.front();
    PageNames.pop_front();
    return answer;
  }

  // The print preview: the pages chosen at first, and the paper the printer setup chooses.
  std::vector<int> PagesChosenFirst;
  // This records the pages chosen at first and returns the same PagesAnswer that AskPages uses.
  std::optional<std::vector<int>> AskPageChoice(QWidget*, const QString&, const QIcon&,
                                                const QStringList& captions,
                                                const std::vector<int>& chosen) override {
    PageChoiceCaptions = captions;
    PagesChosenFirst = chosen;
    return PagesAnswer;
  }
  // Unset means the page setup reports Cancel. Set, this paper size is put on the printer and the
  // setup reports success.
  std::optional<QPageSize> SetupPaper;
  bool AskPageSetup(QWidget*, QPrinter& printer) override {
    if (!SetupPaper) return false;
    printer.setPageSize(*SetupPaper);
    return true;
  }

  // Picture export: what the dialogs were opened with, and the answers.
  std::vector<TExportSettings> ExportStarts;
  std::vector<TExportSubject> ExportSubjects;
  std::optional<TExportSettings> ExportAnswer;
  // Both the starting settings and the subject are recorded before ExportAnswer is returned.
  std::optional<TExportSettings> AskExportSettings(QWidget*, const TExportSettings& start,
                                                   const TExportSubject& subject) override {
    ExportStarts.push_back(start);
    ExportSubjects.push_back(subject);
    return ExportAnswer;
  }
  // The element property dialogs: answered by the fake dialogs of Properties.
  TFakePropertyPrompts Properties;
  // The element dialogs are handed to Properties unchanged, so its fake dialogs decide the
  // answers.
  std::optional<TMarkedFields<TLineFields>> AskLine(const TLineFields& start,
                                                    bool multiEdit) override {
    return Properties.AskLine(start, multiEdit);
  }
  std::optional<TMarkedFields<TOutlineFillFields>>
  AskOutlineFill(const TOutlineFillFields& start, bool withPattern, bool multiEdit) override {
    return Properties.AskOutlineFill(start, withPattern, multiEdit);
  }
  std::optional<TMarkedFields<TTextFields>> AskText(const TTextDialogRequest& request) override {
    return Properties.AskText(request);
  }
  std::optional<TMarkedFields<TTextRectFields>>
  AskTextRect(const TTextRectFields& start, bool multiEdit,
              const std::function<void(const TTextRectFields&)>& preview) override {
    return Properties.AskTextRect(start, multiEdit, preview);
  }
  std::optional<TMarkedFields<TDimensionFields>>
  AskDimension(const TDimensionFields& start, const QString& autoValue, bool multiEdit) override {
    return Properties.AskDimension(start, autoValue, multiEdit);
  }
  std::optional<TContactFields> AskContact(const TContactFields& start,
                                           const std::function<void()>& editFont) override {
    return Properties.AskContact(start, editFont);
  }
  QString AskPictureFile() override { return Properties.AskPictureFile(); }
  bool AskApplyToAll() override { return Properties.AskApplyToAll(); }
  void TellPictureNotLoaded() override { Properties.TellPictureNotLoaded(); }

  // This records, for each clipboard-export question, whether a selection was offered.
  std::vector<bool> ClipboardSelectionOffered;
  std::optional<TClipboardExportSettings> ClipboardAnswer;
  std::optional<TClipboardExportSettings>
  AskClipboardExport(QWidget*, const TClipboardExportSettings&, bool hasSelection) override {
    ClipboardSelectionOffered.push_back(hasSelection);
    return ClipboardAnswer;
  }

  // The component dialogs: what they were opened with, and who answers (nothing: Cancel).
  std::vector<TComponentDialogRequest> ComponentRequests;
  // An empty function means every component dialog is cancelled. The request is recorded first
  // either way.
  std::function<std::optional<TComponentDialogAnswer>(const TComponentDialogRequest&)>
      ComponentAnswer;
  std::optional<TComponentDialogAnswer>
  AskComponentProperties(QWidget*, const TComponentDialogRequest& request) override {
    ComponentRequests.push_back(request);
    if (!ComponentAnswer) return std::nullopt;
    return ComponentAnswer(request);
  }
  // Works in the component editor in place of the user; unset, the editor is cancelled.
  std::function<bool(TBauteilEditor&)> ComponentEditorRun;
  // This returns false when no function is set. Otherwise it returns what the function, working on
  // the editor, returns.
  bool RunComponentEditor(TBauteilEditor& editor) override {
    return ComponentEditorRun && ComponentEditorRun(editor);
  }
  std::vector<TInscriptionFonts> InscriptionStarts;
  std::optional<TInscriptionAnswer> InscriptionAnswer;
  std::optional<TInscriptionAnswer> AskInscription(QWidget*,
                                                   const TInscriptionFonts& start) override {
    InscriptionStarts.push_back(start);
    return InscriptionAnswer;
  }
};

// Starts the real main window with a data folder of its own and puts back the
// program-wide settings the window changes.
class MainWindowTest : public ::testing::Test {
protected:
  // The window is pointed at a fresh data folder through the environment. Copies are kept of the
  // program-wide settings, which the window and tests change.
  void SetUp() override {
    ASSERT_TRUE(DataDir.isValid());
    qputenv("VELTO_DATA_DIR", DataDir.path().toLocal8Bit());
    SavedEditor = EditorSettings();
    SavedElements = ElementSettings();
    SavedLine = CurrentLineStyle();
    SavedShape = CurrentShapeStyle();
  }
  // The window is destroyed before the settings are put back, so anything it changes while closing
  // is overwritten too.
  void TearDown() override {
    Window.reset();
    qunsetenv("VELTO_DATA_DIR");
    EditorSettings() = SavedEditor;
    ElementSettings() = SavedElements;
    CurrentLineStyle() = SavedLine;
    CurrentShapeStyle() = SavedShape;
  }

  // Every window answers through the fixture's Prompts. A first-show delay of zero lets the
  // first-show timer fire at once.
  TStartOptions Options(const QStringList& arguments = {}, int language = 0) {
    TStartOptions options;
    options.Arguments = arguments;
    options.Language = language;
    options.Prompts = &Prompts;
    options.FirstShowDelayMs = 0;
    return options;
  }

  // Shows the window and waits for the first-show timer.
  TForm1& Start(TStartOptions options) {
    // This is read before options is moved into the window, because afterwards it can no longer be
    // relied on.
    const bool componentEditor = options.ComponentEditor;
    // Any earlier window is destroyed before the new one is built, so only one main window exists
    // at a time.
    Window.reset();
    Window = std::make_unique<TForm1>(std::move(options));
    Window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    // A window started as component editor is not waited on for StartupDone. Every other window
    // is, and a timeout is only recorded as a failure before the window is returned.
    if (!componentEditor) {
      EXPECT_TRUE(QTest::qWaitFor([this] { return Window->StartupDone(); }));
    }
    return *Window;
  }
  TForm1& Start(const QStringList& arguments = {}, int language = 0) {
    return Start(Options(arguments, language));
  }

  // This needs Start to have run first, since Window is empty before that.
  TEditor& Page() { return *Window->CurrentPage(); }
  // Tests write this file before Start when the window must read prepared settings.
  QString SettingsFile() const { return DataDir.filePath(QStringLiteral("VELTO70.INI")); }

  // This is a fresh folder for each test, removed with the fixture.
  QTemporaryDir DataDir;
  // This lives for the whole test, so its queues and records carry over between Start calls unless
  // a test clears them.
  TTestPrompts Prompts;
  std::unique_ptr<TForm1> Window;

private:
  TEditorSettings SavedEditor;
  TElementSettings SavedElements;
  TLineStyleDefaults SavedLine;
  TShapeStyleDefaults SavedShape;
};
