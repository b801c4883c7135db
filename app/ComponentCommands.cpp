// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComponentCommands.h"

#include "Bauteil.h"
#include "BauteilEditor.h"
#include "CommandTable.h"
#include "ComponentLinks.h"
#include "ComponentRegister.h"
#include "ComponentTexts.h"
#include "DocumentModel.h"
#include "DocumentPages.h"
#include "Editor.h"
#include "ElementWalk.h"
#include "Form1.h"
#include "Grouping.h"
#include "Gruppe.h"
#include "Inscription.h"
#include "PageData.h"
#include "Prompts.h"
#include "UserTexts.h"

#include <algorithm>

namespace {
// The selected components of the list: selected at the top level or inside a selected group.
std::vector<TBauteil*> SelectedComponents(const TElementList& elements) {
  // Walks only the top level of the list. A selected group adds every component that
  // CollectComponents finds among its children, whether or not those are selected themselves. A
  // selected component inside an unselected group is not returned.
  std::vector<TBauteil*> selected;
  for (const TElementPtr& element : elements) {
    if (!element->Selected) continue;
    if (element->Kind == ekBauteil) {
      selected.push_back(static_cast<TBauteil*>(element.get()));
    } else if (element->Kind == ekGruppe) {
      const std::vector<TBauteil*> inside =
          CollectComponents(static_cast<const TGruppe&>(*element).Children);
      selected.insert(selected.end(), inside.begin(), inside.end());
    }
  }
  return selected;
}

// Takes the element out of the list or of a group in it and destroys it.
bool EraseElement(TElementList& elements, const TElement& element) {
  // Searches depth first and compares by address. Erasing from the list destroys the element. It
  // returns straight after erasing, so the invalidated iterator is never advanced. False means the
  // element is neither in the list nor in any group below it.
  for (auto it = elements.begin(); it != elements.end(); ++it) {
    if (it->get() == &element) {
      elements.erase(it);
      return true;
    }
    if ((*it)->Kind == ekGruppe && EraseElement(static_cast<TGruppe&>(**it).Children, element))
      return true;
  }
  return false;
}
} // namespace

TComponentCommands::TComponentCommands(TForm1& window, TPrompts& prompts, int language)
    : Window(window), Prompt(prompts), Lang(language) {}

void TComponentCommands::Bind() {
  TCommandTable& table = Window.Commands();
  table.Bind(TCommandId::CreateComponent, [this] { CreateFromSelection(); });
  table.Bind(TCommandId::Inscription, [this] { Inscription(); });
  // Only components get this dialog; any other element kind passed in does nothing.
  Window.PropertyDialogs()[TPropertyDialog::Component] = [this](TEditor& page, TElement& element) {
    if (element.Kind == ekBauteil) EditComponent(page, static_cast<TBauteil&>(element));
  };
}

std::vector<TBauteil*> TComponentCommands::RelatedComponents(TEditor& page,
                                                             bool libraryEntry) const {
  // A library entry relates only to the components of the library page; a drawing page relates to
  // the whole document's components.
  if (libraryEntry) return CollectComponents(page.Page().Elements);
  return DocumentComponents(page.Model().Document());
}

TReleaseChildren TComponentCommands::Releaser(TEditor& page, bool libraryEntry) const {
  // Swap for the links' own release of children once there is one.
  return [this, &page, libraryEntry](TBauteil& parent) {
    // The list is built anew on each call, so it reflects the page at the moment a child is
    // released. The lambda holds `page` by reference and must not outlive it.
    return ReleaseFormerChildren(RelatedComponents(page, libraryEntry), parent);
  };
}

TNumberingScope TComponentCommands::Numbering(TEditor& page, bool libraryEntry) const {
  TNumberingScope scope;
  scope.LibraryEntry = libraryEntry;
  // A library entry is numbered against its own page alone; a drawing page uses the model's
  // numbering lists for that page.
  if (libraryEntry)
    scope.Lists = {&page.Page().Elements};
  else
    scope.Lists = page.Model().NumberingLists(page.Page());
  return scope;
}

void TComponentCommands::EditComponent(TEditor& page, TBauteil& component, bool undoRecorded) {
  // The library mark chooses the whole path: no multi-edit, no undo step, and the document is not
  // marked modified.
  const bool libraryEntry = component.LibraryMark;
  std::vector<TBauteil*> selected;
  // Multi-edit exists only on drawing pages. For example, with three components selected and one
  // of them edited, `others` holds two and MultiEdit is true.
  if (!libraryEntry) selected = SelectedComponents(page.Page().Elements);
  std::vector<TBauteil*> others;
  for (TBauteil* each : selected)
    if (each != &component) others.push_back(each);

  TComponentDialogRequest request;
  request.Fields = ComponentFieldsOf(component);
  request.MultiEdit = !others.empty();
  // A child belongs to its parent; a library entry with children keeps them.
  request.ParentEnabled = !component.Parent && !(libraryEntry && !component.Children.empty()) &&
                          std::none_of(others.begin(), others.end(),
                                       [](const TBauteil* other) { return other->Parent; });
  // The constants are read from the user text file each time the dialog opens. `request.Constants`
  // points at this local, so it must live until the dialog returns.
  TUserTexts constants(Window.DataFolder().UserTextFile());
  constants.Load();
  request.Variables = &page.Model().Document().UserVariables;
  request.Constants = &constants;
  // Cleared so that an answer marked as edited in the editor reads only what this dialog's editor
  // stored.
  EditorStore = {};
  // Captures `undoRecorded` by reference. RunEditor sets it, so an editor run records the undo
  // step and the later branch does not push a second one.
  request.OpenEditor = [&](const TComponentFields& fields) {
    return RunEditor(page, component, fields, libraryEntry, undoRecorded);
  };

  const std::optional<TComponentDialogAnswer> answer =
      Prompt.AskComponentProperties(&Window, request);
  // On cancel the function returns here, and Finish does not run.
  if (!answer) return;
  page.HideSizeHandles();
  page.HideNodeHandles();
  const TNumberingScope scope = Numbering(page, libraryEntry);
  if (answer->EditedInEditor) {
    // The editor's OK stored the fields with the drawing; only the numbering is left.
    NumberAfterEdit(component, EditorStore.IdentifierChanged, scope);
    RefreshChildTexts(component);
    // Each released child has its texts set again to their own content, so SetText runs once more
    // for the freed child.
    for (TBauteil* child : EditorStore.Released) {
      child->IdentifierText.SetText(child->IdentifierText.Text);
      child->ValueText.SetText(child->ValueText.Text);
    }
  } else {
    // The question is asked only when other components are selected and some field is marked.
    // Marks of 0 leave nothing to copy.
    const bool toAll = request.MultiEdit && answer->Marks != 0 &&
                       Prompt.AskYesNo(&Window, UiText(txComponentApplyToAll, Lang));
    // The undo step is recorded before the fields change; library entries never get one.
    if (!libraryEntry && !undoRecorded) page.PushUndo();
    ApplyComponentFields(component, toAll ? others : std::vector<TBauteil*>{}, answer->Fields,
                         answer->Marks, Releaser(page, libraryEntry), scope);
  }
  Finish(page, component, libraryEntry);
}

bool TComponentCommands::RunEditor(TEditor& page, TBauteil& component,
                                   const TComponentFields& fields, bool libraryEntry,
                                   bool& undoRecorded) {
  TStartOptions options;
  options.Language = Lang;
  options.Prompts = &Prompt;
  TBauteilEditor editor(component, fields.Contacts, libraryEntry,
                        libraryEntry ? QString() : page.Page().Name, std::move(options));
  // If the editor is cancelled, nothing is recorded, stored or written back.
  if (!Prompt.RunComponentEditor(editor)) return false;
  if (!libraryEntry && !undoRecorded) page.PushUndo();
  // Set even for library entries, so the dialog's own branch also skips its undo push.
  undoRecorded = true;
  // The contacts come from the editor, which took the grid's rows when it opened.
  EditorStore = StoreComponentFields(component, fields, cfAll & ~TComponentFieldMarks(cfContacts),
                                     Releaser(page, libraryEntry));
  TDocumentChange change;
  change.Page = &page.Page();
  change.Modified = !libraryEntry;
  TElementReadContext context;
  context.OnTextChanged = component.OnTextChanged;
  context.OnGetScale = component.OnGetScale;
  context.OnRestoreMapping = component.OnRestoreMapping;
  // WriteBack fills `change.Arrived` with the components it reads, so AfterChange must come after
  // WriteBack.
  context.LoadedComponents = &change.Arrived;
  // The old area is invalidated before the drawing is replaced, so it is repainted too.
  page.InvalidateElement(component);
  editor.WriteBack(component, context);
  // Components inside the drawing are new objects: they find their relations again.
  page.Model().AfterChange(std::move(change));
  return true;
}

void TComponentCommands::Finish(TEditor& page, TBauteil& component, bool libraryEntry) {
  if (component.Body.Children.empty()) {
    for (TBauteil* child :
         ReleaseFormerChildren(RelatedComponents(page, libraryEntry), component)) {
      child->IdentifierText.SetText(child->IdentifierText.Text);
      child->ValueText.SetText(child->ValueText.Text);
    }
    // The node handles may point into the component that goes.
    page.Handles().Changer.Clear();
    EraseElement(page.Page().Elements, component);
  }
  // No page is named here, unlike RunEditor's change; only the modified flag is passed.
  TDocumentChange change;
  change.Modified = !libraryEntry;
  page.Model().AfterChange(std::move(change));
  page.update();
  page.ShowSizeHandles();
  page.ShowNodeHandles();
  if (page.Events.OnComponentChanged) page.Events.OnComponentChanged(page);
  page.FireChange();
}

void TComponentCommands::CreateFromSelection() {
  TEditor* page = Window.CurrentPage();
  // With no page or no selection, nothing happens and no undo step is recorded.
  if (!page || !page->HasSelection()) return;
  // The undo step is recorded before the selection is wrapped, so undo restores the loose
  // elements.
  page->PushUndo();
  page->HideSizeHandles();
  page->HideNodeHandles();
  page->Handles().Changer.Clear();
  TBauteil* made =
      ComponentFromSelection(page->Page().Elements, page->EditLayer() == 1,
                             [page](TElement& element) { page->ConnectElement(element); });
  if (!made) return;
  page->update();
  page->ShowSizeHandles();
  // Cancel keeps the component as it was made.
  EditComponent(*page, *made, true);
}

void TComponentCommands::Inscription() {
  TEditor* current = Window.CurrentPage();
  if (!current) return;
  const std::optional<TInscriptionAnswer> answer =
      Prompt.AskInscription(&Window, InscriptionStart(current->Page().Elements));
  if (!answer) return;
  const bool selectedOnly = answer->Scope == TInscriptionScope::SelectedComponents;
  // The current page is used for the selected-components scope and for any scope other than the
  // whole project.
  std::vector<TEditor*> pages{current};
  if (answer->Scope == TInscriptionScope::WholeProject) {
    pages.clear();
    for (int i = 0; i < Window.Pages().Count(); ++i)
      pages.push_back(&Window.Pages().Editor(i));
  }
  bool changed = false;
  for (TEditor* page : pages) {
    // A page without such components keeps its history as it is.
    if (!HasInscriptionTargets(page->Page().Elements, selectedOnly)) continue;
    // Each changed page gets its own undo step.
    page->PushUndo();
    page->HideSizeHandles();
    ApplyInscription(page->Page().Elements, answer->Fonts, selectedOnly);
    page->update();
    page->ShowSizeHandles();
    changed = true;
  }
  if (!changed) return;
  // Sent once after all pages, with an empty change; skipped when no page had targets.
  Window.Pages().Model().AfterChange({});
  Window.RefreshCommands();
}
