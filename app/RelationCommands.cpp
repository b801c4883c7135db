// SPDX-License-Identifier: GPL-3.0-or-later
#include "RelationCommands.h"

#include "Bauteil.h"
#include "CommandTable.h"
#include "Editor.h"
#include "ElementSettings.h"
#include "Form1.h"
#include "LinkCommands.h"
#include "LinkTexts.h"
#include "PageCaption.h"
#include "PageContextMenu.h"
#include "ParentChild.h"

#include <QTabBar>

TRelationCommands::TRelationCommands(TForm1& window, TLinkCommands& links, int language)
    : Window(window), Links(links), Language(language) {}

void TRelationCommands::Bind() {
  // The action starts from the saved setting. Its toggled signal leads to SetColouring, which
  // writes the setting back.
  QAction& colouring = Window.Commands().Action(TCommandId::ParentChildColors);
  colouring.setCheckable(true);
  colouring.setChecked(ElementSettings().ShowParentChild);
  QObject::connect(&colouring, &QAction::toggled, &Window, [this](bool on) { SetColouring(on); });
}

void TRelationCommands::SetColouring(bool on) {
  ElementSettings().ShowParentChild = on;
  QAction& colouring = Window.Commands().Action(TCommandId::ParentChildColors);
  // When called from elsewhere, setChecked emits toggled and enters this method once more. On that
  // pass the states already match, so the recursion stops here.
  if (colouring.isChecked() != on) colouring.setChecked(on);
  // Only the current page is repainted. The other pages show their state through the tab colours
  // set next.
  if (TEditor* page = Window.CurrentPage()) page->update();
  RefreshTabColors();
}

void TRelationCommands::PrepareMenus(TEditor& page) {
  BuildAssignParent(page);
  BuildShowChilds(page);
}

void TRelationCommands::BuildAssignParent(TEditor& page) {
  QMenu& menu = *page.ContextMenu().AssignParent;
  // The menu is filled anew each time it opens, so the previous entries go first.
  ClearMenu(menu);
  const TDocument& document = Window.Pages().Document();
  const std::vector<TParentChoicePage> choices = ParentChoices(document);
  for (const TParentChoicePage& choice : choices) {
    // There is one submenu per page that offers parents, and each entry gives the page's selection
    // that parent.
    QMenu* pageMenu = menu.addMenu(PageCaption(document, choice.PageIndex));
    for (TBauteil* parent : choice.Components)
      QObject::connect(pageMenu->addAction(ComponentCaption(*parent)), &QAction::triggered, &menu,
                       [&page, parent] { page.AssignParent(parent); });
  }
  // With no candidates a single disabled entry says so. The menu is therefore never empty, which
  // the constFirst below relies on.
  if (choices.empty()) menu.addAction(UiText(txNoParentComponents, Language))->setEnabled(false);
  const TElementList& elements = page.Page().Elements;
  if (AnySelectedHasParent(elements)) {
    // The release entry and a separator go above the first page submenu, or above the disabled
    // note.
    QAction* first = menu.actions().constFirst();
    auto* release = new QAction(UiText(txDeleteParent, Language), &menu);
    menu.insertAction(first, release);
    menu.insertSeparator(first);
    QObject::connect(release, &QAction::triggered, &menu, [&page] { page.AssignParent(nullptr); });
  }
  // The entries are built even with no component selected, but the whole submenu is then disabled.
  menu.menuAction()->setEnabled(AnySelectedComponent(elements));
}

void TRelationCommands::BuildShowChilds(TEditor& page) {
  QMenu& menu = *page.ContextMenu().ShowChilds;
  ClearMenu(menu);
  const TDocument& document = Window.Pages().Document();
  // Only the first selected component's children are listed.
  const TBauteil* component = FirstSelectedComponent(page.Page().Elements);
  const int count = component ? int(component->Children.size()) : 0;
  if (component)
    for (TBauteil* child : component->Children)
      QObject::connect(menu.addAction(ChildCaption(document, *child, document.CurrentPage)),
                       &QAction::triggered, &menu, [this, child] {
                         // The child's page is looked up when the entry is clicked. A negative
                         // index, meaning no page holds it, does nothing.
                         const int index = PageOfComponent(Window.Pages().Document(), *child);
                         if (index >= 0) Links.GoToElement(index, *child);
                       });
  // The title carries the count, and a count of 0 disables the submenu.
  menu.setTitle(ChildCountCaption(count, Language));
  menu.menuAction()->setEnabled(count > 0);
}

void TRelationCommands::ClearRelations(TEditor& page) {
  // Only the components that lost their highlight are invalidated, not the whole page.
  for (const TBauteil* component : ClearHighlights(Window.Pages().Document(), page.Page()))
    page.InvalidateElement(*component);
  RefreshTabColors();
}

void TRelationCommands::RefreshTabColors() {
  QTabBar& tabs = Window.PageTabs();
  const TDocument& document = Window.Pages().Document();
  const bool view = ElementSettings().ShowParentChild;
  // The loop stops at the shorter of the tab count and the page count.
  for (int i = 0; i < tabs.count() && i < int(document.Pages.size()); ++i)
    tabs.setTabTextColor(i, view && ShowsHighlightedFamily(*document.Pages[i]) ? QColor(Qt::blue)
                                                                               : QColor());
}
