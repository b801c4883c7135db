// SPDX-License-Identifier: GPL-3.0-or-later
#include "BauteilEditor.h"

#include "Bauteil.h"
#include "CommandTable.h"
#include "ComponentTexts.h"
#include "Editor.h"
#include "ElementSettings.h"
#include "ElementWalk.h"
#include "Kontakt.h"
#include "ModeToolBar.h"
#include "PageData.h"
#include "Prompts.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QTimer>
#include <QToolButton>

namespace {
// The editor window is always built in component-editor mode and starts with no arguments of its
// own, whatever options the caller passes.
TStartOptions EditorOptions(TStartOptions options) {
  options.ComponentEditor = true;
  options.Arguments.clear();
  return options;
}
} // namespace

// SavedEditorOpen captures the setting before the body sets it to true, so the destructor can put
// back the earlier value rather than false.
TBauteilEditor::TBauteilEditor(const TBauteil& component, const std::vector<TContactRow>& contacts,
                               bool libraryEntry, const QString& pageName, TStartOptions options)
    : TForm1(EditorOptions(std::move(options))),
      SavedEditorOpen(ElementSettings().ComponentEditorOpen) {
  (void)libraryEntry;
  const int language = Language();
  setWindowTitle(UiText(txComponentEditorCaption, language));
  TEditor& page = EditorPage();
  page.Page().Name = pageName;
  EditSession = std::make_unique<TComponentEditSession>(component, page.Page(), language, contacts,
                                                        page.ReadContext());
  // From here on contacts read on this page (undo, paste) show their names.
  ElementSettings().ComponentEditorOpen = true;
  // The page starts in reference-point mode, and its marker stands where the session says the
  // component's reference point is.
  page.ReferencePointMode = true;
  page.Marker().Position = EditSession->Marker();
  page.SetGridDistance(page.Page().GridPitch);
  page.SetZoom(page.Zoom());
  RefreshCommands();

  // Undo and redo bring back new texts: the placeholders are locked again.
  TEditorEvents& events = page.Events;
  // The previous handler is copied into the lambda and still runs after the placeholders are
  // locked. Wrapping it keeps whatever the base window hooked onto page changes.
  events.OnChange = [language, changed = events.OnChange](TEditor& source) {
    LockPlaceholders(source.Page().Elements, language);
    if (changed) changed(source);
  };

  TCommandTable& commands = Commands();
  // OK accepts; Cancel only closes, so closeEvent decides whether the changes are kept.
  commands.Bind(TCommandId::EditorOk, [this] { Accept(); });
  commands.Bind(TCommandId::EditorCancel, [this] { close(); });
  QToolButton* contact = ModeBar().AddCommandButton(QStringLiteral(":/icons/tool_contact.svg"),
                                                    UiText(txEditorContactTool, language));
  contact->setObjectName(QStringLiteral("SB_Kontakt"));
  connect(contact, &QToolButton::clicked, this, [this] { AddContact(); });
}

TBauteilEditor::~TBauteilEditor() {
  // Restores the value that was there before this editor opened.
  ElementSettings().ComponentEditorOpen = SavedEditorOpen;
}

bool TBauteilEditor::Execute() {
  // Execute blocks in its own event loop. Loop lets closeEvent end that loop, and it is cleared
  // again once exec returns.
  setWindowModality(Qt::ApplicationModal);
  show();
  QEventLoop loop;
  Loop = &loop;
  loop.exec();
  Loop = nullptr;
  return Ok;
}

void TBauteilEditor::Accept() {
  Ok = true;
  // Decided keeps closeEvent from asking about the changes after OK.
  Decided = true;
  close();
}

void TBauteilEditor::FitPage() {
  EditorPage().ZoomElements();
}

void TBauteilEditor::showEvent(QShowEvent* event) {
  TForm1::showEvent(event);
  // Fitted makes only the first show fit the page to its elements; showing the window again keeps
  // the user's zoom.
  if (Fitted) return;
  Fitted = true;
  // The page area has its size once the window's layout has run.
  QTimer::singleShot(0, this, [this] { FitPage(); });
}

void TBauteilEditor::closeEvent(QCloseEvent* event) {
  // The question is asked only the first time the window is closed without a decision, for example
  // by Cancel or the window frame. Answering Yes counts as OK.
  if (!Decided) {
    Ok = Prompts().AskYesNo(this, UiText(txEditorSaveChanges, Language()));
    Decided = true;
  }
  TForm1::closeEvent(event);
  // The event loop ends only when the base class let the window close. Loop is null when the
  // window was shown without Execute.
  if (event->isAccepted() && Loop) Loop->quit();
}

void TBauteilEditor::AddContact() {
  TEditor& page = EditorPage();
  // Nothing is added while the page is being built or while something already hangs on the
  // pointer.
  if (page.Building || page.ToolMode == tmPlacing) return;
  SelectStandardTool();
  int count = 0;
  // The count includes contacts nested inside groups. With three contacts on the page, the new one
  // gets the number 3, and with none it gets 0.
  ForEachElement(page.Page().Elements, TWalkDepth::Groups, [&count](TElement& element) {
    if (element.Kind == ekKontakt) ++count;
  });
  auto contact = std::make_unique<TKontakt>();
  contact->ContactName = UiText(txEditorContactPrefix, Language()) + QString::number(count);
  contact->Relayout(QString::number(count), contact->Font, contact->Alignment,
                    contact->TextHeight());
  contact->ShowContactName();
  // The new contact starts at the reference point's marker.
  contact->PlaceAt(page.Marker().Position);
  page.ConnectElement(*contact);
  // As a paste: the contact hangs on the pointer, and the drop records the step.
  page.CapturePending();
  page.DeselectAll();
  // The reference is taken before the unique_ptr is moved into the page's element list, which then
  // owns the contact.
  TKontakt& added = *contact;
  page.Page().Elements.push_back(std::move(contact));
  page.Select(added, true);
  page.StartPlacing();
}

// WriteBack only hands the page and the marker's position to the session; it changes nothing in
// the editor.
void TBauteilEditor::WriteBack(TBauteil& component, const TElementReadContext& context) {
  TEditor& page = EditorPage();
  EditSession->WriteBack(component, page.Page(), page.Marker().Position, context);
}
