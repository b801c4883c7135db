// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberingCommands.h"

#include "Bauteil.h"
#include "CommandTable.h"
#include "ComponentSearch.h"
#include "Editor.h"
#include "Form1.h"
#include "NumberingTexts.h"
#include "ProgressWindow.h"
#include "Prompts.h"
#include "ScrollBoxEx.h"
#include "SearchWindow.h"

#include <QScreen>

#include <QAction>
#include <QGuiApplication>

// Ask starts as the program's dialogs. Search and ProgressBox get the window as their Qt parent,
// which deletes them. The search window's callbacks lead back here: a search runs over the whole
// document using trimmed page captions, and showing a row or editing a value ends up in ShowFound
// and WriteValue.
TNumberingCommands::TNumberingCommands(TForm1& window, TPrompts& prompts, int language)
    : Window(window), Prompt(prompts), Lang(language),
      Ask(std::make_unique<TNumberingDialogs>(language)), Search(new TF_Suchen(language, &window)),
      ProgressBox(new TProgressWindow(&window)) {
  Search->OnSearch = [this](const TSearchQuery& query) {
    TDocumentPages& pages = Window.Pages();
    return SearchComponents(pages.Document(), query,
                            [&pages](int index) { return pages.ListCaption(index).trimmed(); });
  };
  Search->OnShow = [this](const TSearchRow& row) { ShowFound(row); };
  Search->OnValueEdited = [this](const TSearchRow& row, const QString& value) {
    return WriteValue(row, value);
  };
}

TNumberingCommands::~TNumberingCommands() = default;

void TNumberingCommands::Bind() {
  TCommandTable& table = Window.Commands();
  table.Bind(TCommandId::Renumber, [this] { Renumber(); });
  table.Bind(TCommandId::SearchComponents, [this] { ShowSearch(); });
}

// The pages are asked for first, then the sort settings, which start from the current page's;
// cancelling either one returns before any page is touched. Only after both answers are the
// settings stored, the wait cursor and progress window shown and the chosen pages renumbered.
void TNumberingCommands::Renumber() {
  TDocumentPages& pages = Window.Pages();
  TEditor* current = pages.Current();
  if (!current) return;
  QStringList captions;
  for (int i = 0; i < pages.Count(); ++i)
    captions << pages.ListCaption(i).trimmed();
  const std::optional<std::vector<int>> chosen =
      Ask->AskPages(&Window, captions, pages.CurrentIndex());
  if (!chosen) return;
  const std::optional<TRenumberSettings> settings = Ask->AskSort(&Window, current->Renumbering);
  if (!settings) return;

  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  ProgressBox->show();
  ProgressBox->raise();
  // Each page remembers the choice, chosen or not.
  for (int i = 0; i < pages.Count(); ++i)
    pages.Editor(i).Renumbering = *settings;
  TRenumberHooks hooks;
  // RenumberDocument calls this for each page before changing it, so the undo step holds the page
  // as it was, and the progress title names that page's caption.
  hooks.BeforePage = [&](int index) {
    // Each page's renumbering is one step of its own undo history.
    pages.Editor(index).PushUndo();
    ProgressBox->SetTitle(UiText(txRenumberProgressPage, Lang, captions[index]));
  };
  hooks.Progress = [this](int percent) { ProgressBox->SetPosition(percent); };
  // The chosen pages are repainted in any case; the document counts as changed only when at least
  // one component was numbered.
  const int numbered = RenumberDocument(pages.Document(), *chosen, *settings, hooks);
  ProgressBox->hide();
  QGuiApplication::restoreOverrideCursor();
  for (const int index : *chosen)
    pages.Editor(index).update();
  if (numbered > 0) Changed();
}

void TNumberingCommands::ShowSearch() {
  // The first time only: afterwards the window stays where the user put it.
  if (!SearchPlaced) {
    SearchPlaced = true;
    const QWidget& area = Window.PageArea();
    const QRect pageArea(area.mapToGlobal(QPoint(0, 0)), area.size());
    const QScreen* screen = Window.screen();
    // Without a screen the page area stands in for the available area.
    const QRect available = screen ? screen->availableGeometry() : pageArea;
    Search->move(SearchWindowPlace(pageArea, Search->frameGeometry().size(), available));
  }
  Search->show();
  Search->raise();
  Search->activateWindow();
}

// A cancelled dialog or an unchanged value returns without any change. Invalidating before and
// after setting the value repaints both the old and the new extent of the component.
void TNumberingCommands::AskValue(TEditor& page, TBauteil& component) {
  const std::optional<QString> value = Ask->AskValue(&Window, component.ValueText.Text);
  if (!value || *value == component.ValueText.Text) return;
  page.InvalidateElement(component);
  SetComponentValue(component, *value);
  page.InvalidateElement(component);
  Changed();
}

// The page index is found by comparing the row's page pointer with each page of the document; a
// page deleted since the search leaves -1 and the user is told. The zoom of the page shown before
// is carried over to the target page.
void TNumberingCommands::ShowFound(const TSearchRow& row) {
  TDocumentPages& pages = Window.Pages();
  int index = -1;
  for (int i = 0; i < pages.Count(); ++i)
    if (pages.Document().Pages[size_t(i)].get() == row.PageRef) index = i;
  if (index < 0) return TellGone();
  TEditor& target = pages.Editor(index);
  target.HideNodeHandles();
  target.DeselectAll();
  const std::optional<TRowLocation> found = LocateRow(pages.Document(), row);
  if (!found) return TellGone();
  TEditor* before = pages.Current();
  const double zoom = before ? before->Zoom() : target.Zoom();
  if (before) before->DeselectAll();
  pages.SwitchTo(index);
  target.SetZoom(zoom);
  target.Select(*found->Component, true);
  target.ShowSizeHandles();
  const TFloatRect box = found->Component->GetBounds();
  // The centre of the bounds: Left 10, Right 30, Top 0 and Bottom 20 give the point (20, 10).
  target.CenterOn({(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2});
  Window.RefreshCommands();
}

// The component is looked up anew from the row, so a component gone since the search yields false
// and a message; otherwise its page gets one undo step before the value is written.
bool TNumberingCommands::WriteValue(const TSearchRow& row, const QString& value) {
  const std::optional<TRowLocation> found = LocateRow(Window.Pages().Document(), row);
  if (!found) {
    TellGone();
    return false;
  }
  TEditor& page = Window.Pages().Editor(found->PageIndex);
  page.PushUndo();
  page.InvalidateElement(*found->Component);
  SetComponentValue(*found->Component, value);
  page.InvalidateElement(*found->Component);
  Changed();
  return true;
}

// The message appears over the search window while that is visible, otherwise over the main
// window.
void TNumberingCommands::TellGone() {
  Prompt.Tell(Search->isVisible() ? static_cast<QWidget*>(Search) : &Window,
              UiText(txSearchGone, Lang), TPrompts::TSeverity::Information);
}

void TNumberingCommands::Changed() {
  // Children show their parents' identifiers and values, wherever they stand.
  TDocumentChange change;
  change.TextsChanged = true;
  Window.Pages().Model().AfterChange(std::move(change));
  Window.UpdateTitle();
  Window.RefreshCommands();
}
