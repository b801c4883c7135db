// SPDX-License-Identifier: GPL-3.0-or-later
#include "../numbering/NumberingTestSupport.h"
#include "Form1TestSupport.h"

#include "BauteilEditor.h"
#include "CommandTable.h"
#include "ComponentStatusBar.h"
#include "DocumentModel.h"
#include "ElementWalk.h"
#include "Kontakt.h"
#include "PageContextMenu.h"
#include "PageData.h"
#include "PartsListLines.h"
#include "PartsListSource.h"
#include "Polyline.h"

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QMenu>

namespace {
// Fixture that places resistors, drives the component dialog through the test prompts and reads
// the parts list back.
class ComponentCommands : public MainWindowTest {
protected:
  // The identifier at y 210 and the value at y 250 sit above the body at y 300. Both texts are
  // shown, and the resistor is connected to the page before it is added.
  TBauteil& PutResistor(int number, float x, const QString& value = "10k") {
    auto resistor = Component("R", number, true, x, 300, value);
    resistor->ShowIdentifier = true;
    resistor->ShowValue = true;
    resistor->ValueText.PlaceAt({x - 10, 250});
    resistor->IdentifierText.PlaceAt({x - 10, 210});
    Page().ConnectElement(*resistor);
    return Add(Page().Page(), std::move(resistor));
  }
  // Where the component's body lies on the canvas.
  QPoint OnCanvas(const TBauteil& component) {
    // The mapping is applied first so the device point matches the current view; the point is the
    // middle of the body's top edge.
    Page().ApplyMapping();
    const TFloatRect box = component.Body.GetBounds();
    return Page().Mapping().ToDevice({(box.Left + box.Right) / 2, box.Top});
  }
  // The dialog answers with the fields it was given, changed by `change`.
  void Answer(std::function<void(TComponentFields&)> change, TComponentFieldMarks marks = 0) {
    // `change` and `marks` are captured by value because the prompt is called after Answer
    // returns. The answer starts from the request's own fields, so fields left untouched come back
    // as they were.
    Prompts.ComponentAnswer = [change, marks](const TComponentDialogRequest& request) {
      TComponentDialogAnswer answer{request.Fields, marks, false};
      change(answer.Fields);
      return std::optional(answer);
    };
  }
  std::vector<TBauteil*> PageComponents() { return CollectComponents(Page().Page().Elements); }
  QStringList PartsListLines() {
    const TDocument& document = Window->Pages().Model().Document();
    QStringList lines;
    // Lines for page 0 only, such as "R1\t= 4k7".
    for (const TPartsListLine& line :
         BuildPartsListLines(CollectPartsList(document, {0}), {}, 1, QDateTime::currentDateTime()))
      lines << line.Text;
    return lines;
  }
  void Run(TCommandId id) {
    // The commands are refreshed first so the action's enabled state matches the page as the test
    // left it.
    Window->RefreshCommands();
    Window->Commands().Action(id).trigger();
  }
};

// The status bar shows 10k while hovering. The dialog is asked once, not as a multi-edit, and the
// new value reaches the shown text, the parts list and the modified flag; all of these are undone
// together.
TEST_F(ComponentCommands, DoubleClickChangesTheValueAndUndoBringsItBack) {
  Start();
  PutResistor(1, 400);
  Answer([](TComponentFields& fields) { fields.Value = "4k7"; });
  QTest::mouseMove(&Page(), OnCanvas(*PageComponents()[0]));
  EXPECT_EQ(Window->Status().L_Wert->text(), "10k");
  QTest::mouseDClick(&Page(), Qt::LeftButton, {}, OnCanvas(*PageComponents()[0]));
  // The status bar follows the edit without waiting for the pointer to move.
  EXPECT_EQ(Window->Status().L_Wert->text(), "4k7");

  ASSERT_EQ(Prompts.ComponentRequests.size(), 1u);
  EXPECT_EQ(Prompts.ComponentRequests[0].Fields.Value, "10k");
  EXPECT_FALSE(Prompts.ComponentRequests[0].MultiEdit);
  ASSERT_EQ(PageComponents().size(), 1u);
  EXPECT_EQ(PageComponents()[0]->ValueText.ShownText, "4k7");
  EXPECT_EQ(PageComponents()[0]->IdentifierText.ShownText, "R1");
  EXPECT_TRUE(PartsListLines().contains("R1\t= 4k7"));
  EXPECT_TRUE(Window->Pages().Document().Modified);

  Run(TCommandId::Undo);
  ASSERT_EQ(PageComponents().size(), 1u);
  EXPECT_EQ(PageComponents()[0]->ValueText.ShownText, "10k");
  EXPECT_TRUE(PartsListLines().contains("R1\t= 10k"));
}

// Alt+Return and the context menu's Properties are two routes to the same dialog, and each makes
// one request.
TEST_F(ComponentCommands, AltEnterTheContextMenuAndCancelReachTheDialog) {
  Start();
  TBauteil& resistor = PutResistor(1, 400);
  Page().Select(resistor, true);
  Page().setFocus();
  QTest::keyClick(&Page(), Qt::Key_Return, Qt::AltModifier);
  Page().ContextMenu().Properties->trigger();
  EXPECT_EQ(Prompts.ComponentRequests.size(), 2u);
  // Cancel leaves the page and its history alone.
  EXPECT_EQ(resistor.ValueText.Text, "10k");
  EXPECT_FALSE(Page().CanUndo());
}

// Three 1k resistors at x 300, 600 and 900 are all selected, and the dialog opens on the middle
// one.
TEST_F(ComponentCommands, SeveralSelectedTakeTheMarkedFieldsAfterTheQuestion) {
  Start();
  std::vector<TBauteil*> resistors;
  for (int n = 1; n <= 3; ++n)
    resistors.push_back(&PutResistor(n, 300.0f * float(n), "1k"));
  const auto edit = [&](TPrompts::TAnswer answer) {
    for (TBauteil* resistor : resistors)
      Page().Select(*resistor, true);
    Prompts.Answer = answer;
    Page().ShowProperties(Page().mapToGlobal(OnCanvas(*resistors[1])));
  };
  Answer([](TComponentFields& fields) { fields.Value = "22k"; }, cfValue);
  // With No, only resistors[1], the one the dialog was opened on, takes 22k.
  edit(TPrompts::TAnswer::No);
  EXPECT_TRUE(Prompts.ComponentRequests.back().MultiEdit);
  EXPECT_EQ(Prompts.Questions.back(), "Änderungen für alle markierten Elemente übernehmen?");
  EXPECT_EQ(resistors[1]->ValueText.Text, "22k");
  EXPECT_EQ(resistors[0]->ValueText.Text, "1k");

  Answer([](TComponentFields& fields) { fields.Value = "10k"; }, cfValue);
  // With Yes, every selected resistor takes the value, the one field marked by cfValue, while each
  // keeps its own identifier.
  edit(TPrompts::TAnswer::Yes);
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(resistors[n]->ValueText.Text, "10k") << n;
    EXPECT_EQ(resistors[n]->IdentifierText.Text, QStringLiteral("R%1").arg(n + 1)) << n;
  }
  // Nothing changed: nothing is asked.
  const qsizetype asked = Prompts.Questions.size();
  Answer([](TComponentFields&) {});
  edit(TPrompts::TAnswer::Yes);
  EXPECT_EQ(Prompts.Questions.size(), asked);
}

// Two of three lines are selected, so the page goes from three elements to two: the unselected
// line and the new component holding the other two.
TEST_F(ComponentCommands, CreateFromSelectionWrapsTheSelectionAndUndoUnwrapsIt) {
  TForm1& window = Start();
  const auto addLine = [&](float x, bool selected) {
    auto line = std::make_unique<TPolyline>();
    line->Points = {{x, 500}, {x + 100, 600}};
    TPolyline& added = *line;
    Page().Page().Elements.push_back(std::move(line));
    if (selected) Page().Select(added, true);
  };
  addLine(100, true);
  addLine(400, true);
  addLine(1000, false);
  window.RefreshCommands();
  EXPECT_TRUE(window.Commands().Action(TCommandId::CreateComponent).isEnabled());
  Run(TCommandId::CreateComponent); // the dialog is cancelled: the component stays

  ASSERT_EQ(Prompts.ComponentRequests.size(), 1u);
  ASSERT_EQ(Page().Page().Elements.size(), 2u);
  auto& made = static_cast<TBauteil&>(*Page().Page().Elements.back());
  ASSERT_EQ(made.Kind, ekBauteil);
  EXPECT_TRUE(made.Selected);
  EXPECT_EQ(made.Body.Children.size(), 2u);
  // 6 mm and 9.5 mm above the drawing.
  const TFloatRect drawing = made.Body.GetBounds();
  EXPECT_NEAR(made.ValueText.GetBounds().Left, drawing.Left, 1);
  EXPECT_NEAR(made.ValueText.GetBounds().Top, drawing.Top - 60, 1);
  EXPECT_NEAR(made.IdentifierText.GetBounds().Top, drawing.Top - 95, 1);

  // Undo gives back the three separate lines, and no component remains.
  Run(TCommandId::Undo);
  EXPECT_EQ(Page().Page().Elements.size(), 3u);
  EXPECT_TRUE(PageComponents().empty());

  // Nothing selected: the command is off.
  Page().DeselectAll();
  window.RefreshCommands();
  EXPECT_FALSE(window.Commands().Action(TCommandId::CreateComponent).isEnabled());
}

// In the first round the editor deletes an element but is cancelled. OpenEditor then reports
// false, the dialog gives no answer, the body keeps its one child and no undo step is made.
TEST_F(ComponentCommands, EditorCancelLeavesTheComponentAndEmptyDrawingRemovesIt) {
  Start();
  TBauteil& resistor = PutResistor(1, 400);
  // The editor is opened from the dialog and cancelled: the dialog is cancelled too.
  Prompts.ComponentAnswer = [](const TComponentDialogRequest& request) {
    EXPECT_FALSE(request.OpenEditor(request.Fields));
    return std::optional<TComponentDialogAnswer>();
  };
  Prompts.ComponentEditorRun = [](TBauteilEditor& editor) {
    TPageData& page = editor.EditorPage().Page();
    page.Elements.erase(page.Elements.begin());
    return false;
  };
  Page().ShowProperties(Page().mapToGlobal(OnCanvas(resistor)));
  ASSERT_EQ(PageComponents().size(), 1u);
  EXPECT_EQ(resistor.Body.Children.size(), 1u);
  EXPECT_FALSE(Page().CanUndo());

  // OK with every drawn element deleted removes the component; undo brings it back.
  Prompts.ComponentAnswer = [](const TComponentDialogRequest& request) {
    EXPECT_TRUE(request.OpenEditor(request.Fields));
    return std::optional(TComponentDialogAnswer{request.Fields, 0, true});
  };
  Prompts.ComponentEditorRun = [](TBauteilEditor& editor) {
    TPageData& page = editor.EditorPage().Page();
    // TextLocked elements survive, so only the drawn elements are erased; with none left, the
    // component itself is removed.
    std::erase_if(page.Elements, [](const TElementPtr& element) { return !element->TextLocked; });
    return true;
  };
  Page().ShowProperties(Page().mapToGlobal(OnCanvas(resistor)));
  EXPECT_TRUE(PageComponents().empty());
  Run(TCommandId::Undo);
  EXPECT_EQ(PageComponents().size(), 1u);
}

// The editor hides the main window's document commands and shows its own OK, and its page starts
// in reference point mode.
TEST_F(ComponentCommands, TheEditorOffersOnlyItsOwnCommandsAndNamesNewContacts) {
  Start();
  TBauteil& resistor = PutResistor(1, 400);
  TStartOptions options = Options();
  options.Prompts = &Prompts;
  TBauteilEditor editor(resistor, {}, false, "Blatt 1", std::move(options));
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  EXPECT_EQ(editor.windowTitle(), "Bauteileditor");
  EXPECT_FALSE(editor.LibraryPanel().isVisible());
  for (TCommandId id : {TCommandId::NewDocument, TCommandId::SaveDocument, TCommandId::Renumber,
                        TCommandId::PartsList, TCommandId::CreateComponent})
    EXPECT_FALSE(editor.Commands().Action(id).isVisible()) << int(id);
  EXPECT_TRUE(editor.Commands().Action(TCommandId::EditorOk).isVisible());
  EXPECT_TRUE(editor.Commands().Action(TCommandId::Undo).isVisible());
  EXPECT_TRUE(editor.EditorPage().ReferencePointMode);

  // Each new contact hangs on the pointer and is placed with a click.
  TEditor& page = editor.EditorPage();
  QStringList names;
  // Each AddContact puts the editor into placing mode, and the click places the contact. Names are
  // gathered through groups without repeats and come out as K0, K1, K2 in that order.
  for (int i = 0; i < 3; ++i) {
    editor.AddContact();
    EXPECT_EQ(page.ToolMode, tmPlacing);
    QTest::mouseMove(&page, QPoint(100 + 30 * i, 100));
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(100 + 30 * i, 100));
    ForEachElement(page.Page().Elements, TWalkDepth::Groups, [&](TElement& element) {
      if (element.Kind == ekKontakt && !names.contains(static_cast<TKontakt&>(element).Text))
        names << static_cast<TKontakt&>(element).Text;
    });
  }
  EXPECT_EQ(names, QStringList({"K0", "K1", "K2"}));

  // The placeholders cannot be deleted, neither before nor after an undo, which brings the
  // page back as new elements.
  const auto deleteAll = [&] {
    editor.RefreshCommands();
    editor.Commands().Action(TCommandId::SelectAll).trigger();
    editor.Commands().Action(TCommandId::Delete).trigger();
    QStringList texts;
    for (const TElementPtr& element : page.Page().Elements)
      if (element->Kind == ekText) texts << static_cast<TText&>(*element).Text;
    return texts;
  };
  EXPECT_EQ(deleteAll(), QStringList({"[Bez]", "[Wert]"}));
  editor.RefreshCommands();
  editor.Commands().Action(TCommandId::Undo).trigger();
  // Undo restores the deleted elements, so more than the two placeholders are on the page before
  // the second deletion.
  EXPECT_GT(page.Page().Elements.size(), 2u);
  EXPECT_EQ(deleteAll(), QStringList({"[Bez]", "[Wert]"}));

  // Closing otherwise than with OK asks.
  Prompts.Answer = TPrompts::TAnswer::No;
  // Answering No to the save question leaves the editor not accepted.
  editor.close();
  EXPECT_EQ(Prompts.Questions.back(), "Änderungen speichern?");
  EXPECT_FALSE(editor.Accepted());
}
} // namespace
