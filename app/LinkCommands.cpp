// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkCommands.h"

#include "CommandTable.h"
#include "Editor.h"
#include "ExternalLinks.h"
#include "Form1.h"
#include "LinkSearch.h"
#include "LinkTexts.h"
#include "Prompts.h"

#include <QMenu>

TLinkCommands::TLinkCommands(TForm1& window, TPrompts& prompts, int language)
    : Window(window), Prompts(prompts), Language(language) {}

void TLinkCommands::Bind() {
  Window.Commands().Bind(TCommandId::FollowLink, [this] { FollowSelected(); });
}

void TLinkCommands::Follow(TText& text, TLinkPart part) {
  switch (part) {
  case lpTargetTag: {
    // An empty target tag has nothing to look for, so nothing is searched and nothing is shown.
    if (text.Text.isEmpty()) return;
    // Searches the document for a text whose link names this tag's text, and jumps to the first
    // one found.
    const TFoundText linking = FindLinkingText(Window.Pages().Document(), text.Text, &text);
    if (linking)
      GoToElement(linking.PageIndex, *linking.Text);
    else
      Prompts.Tell(&Window, UiText(txNotLinked, Language), TPrompts::TSeverity::Information);
    break;
  }
  case lpLinkTag:
    FollowInternal(text);
    break;
  case lpExternalBand:
    OpenExternal(ExternalTarget(text));
    break;
  // Any other part of the text does nothing.
  default:
    break;
  }
}

void TLinkCommands::FollowInternal(const TText& text) {
  const QString& name = text.InternalLink;
  // A text without an internal link name does nothing, with no message.
  if (name.isEmpty()) return;
  const TFoundText target = FindLinkTarget(Window.Pages().Document(), name, &text);
  if (target)
    GoToElement(target.PageIndex, *target.Text);
  else
    Prompts.Tell(&Window, UiText(txLinkNotFound, Language, name), TPrompts::TSeverity::Information);
}

void TLinkCommands::FollowSelected() {
  const TEditor* page = Window.CurrentPage();
  if (!page) return;
  const std::optional<TSelectedLink> link = SelectedLink(page->Page());
  if (!link) return;
  // A selected external link opens its target directly. An internal one is followed through its
  // text, like a click on the link tag.
  if (link->External)
    OpenExternal(link->Target);
  else
    FollowInternal(*link->Text);
}

QString TLinkCommands::HoverText(const TText& target) const {
  return LinkTargetHoverText(Window.Pages().Document(), target);
}

void TLinkCommands::OpenExternal(const QString& target) {
  if (target.isEmpty()) return;
  const TExternalLink link = CheckExternalLink(target, Window.Pages().Document().FileName);
  // A refused target gets a warning without any question. Anything else is first confirmed by the
  // user.
  if (link.Verdict == TExternalLink::Refused) {
    Prompts.Tell(&Window, UiText(txExternalLinkRefused, Language, target),
                 TPrompts::TSeverity::Warning);
    return;
  }
  if (!Prompts.AskYesNoTitled(&Window, UiText(txExternalLinkTitle, Language),
                              UiText(txExternalLinkQuestion, Language, target)))
    return;
  // After a yes, both a verdict other than Open and a browser that fails to open end in the same
  // failure message.
  if (link.Verdict != TExternalLink::Open || !Prompts.OpenInBrowser(link.Url))
    Prompts.Tell(&Window, UiText(txExternalLinkFailed, Language, target),
                 TPrompts::TSeverity::Information);
}

bool TLinkCommands::FillTargetMenu(QMenu& menu, const TText* edited, bool hasTarget,
                                   const std::function<void(const QString& name)>& choose) {
  ClearMenu(menu);
  if (hasTarget) {
    // The entry for deleting the target calls choose with an empty name. It is offered only when
    // the text already has a target.
    QObject::connect(menu.addAction(UiText(txDeleteLinkTarget, Language)), &QAction::triggered,
                     &menu, [choose] { choose({}); });
    menu.addSeparator();
  }
  for (const TLinkTargetPage& page : LinkTargetMenu(Window.Pages().Document(), edited)) {
    QMenu* pageMenu = menu.addMenu(page.Caption);
    for (const TLinkTargetItem& item : page.Items)
      QObject::connect(pageMenu->addAction(item.Caption), &QAction::triggered, &menu,
                       [choose, name = item.Name] { choose(name); });
  }
  // When nothing at all was added, the user is told and the caller gets false. With hasTarget set,
  // the menu is never empty.
  if (!menu.isEmpty()) return true;
  Prompts.Tell(&Window, UiText(txNoLinkTargets, Language), TPrompts::TSeverity::Information);
  return false;
}

void TLinkCommands::GoToElement(int pageIndex, TElement& element) {
  TDocumentPages& pages = Window.Pages();
  TEditor* leaving = pages.Current();
  if (!leaving || pageIndex < 0 || pageIndex >= pages.Count()) return;
  // The zoom of the page being left is carried over, so the jump keeps the scale.
  const double zoom = leaving->Zoom();
  // The old page is deselected before the switch, so its selection does not linger there.
  leaving->DeselectAll();
  pages.SwitchTo(pageIndex);
  TEditor& page = pages.Editor(pageIndex);
  page.SetZoom(zoom);
  // A text inside a group is selected with its group, as a click on it would.
  TElement* shown = TopLevelElementHolding(page.Page().Elements, element);
  if (!shown) shown = &element;
  page.Select(*shown, true);
  page.ShowSizeHandles();
  page.ShowNodeHandles();
  page.ApplyMapping();
  const QRect visible(page.ScrollPosition(), page.ClientSize());
  // The view scrolls only when the element's screen rect does not lie wholly inside the visible
  // area. A target already in view stays put.
  if (!visible.contains(element.GetScreenRect())) page.CenterSelection();
  Window.RefreshCommands();
}

void AddLinkTargetPages(QMenu& menu, const TDocument& document, const TText* edited) {
  // Builds the same page submenus as FillTargetMenu but connects no actions, so its entries do
  // nothing by themselves.
  for (const TLinkTargetPage& page : LinkTargetMenu(document, edited)) {
    QMenu* pageMenu = menu.addMenu(page.Caption);
    for (const TLinkTargetItem& item : page.Items)
      pageMenu->addAction(item.Caption);
  }
}

void ClearMenu(QMenu& menu) {
  // clear() removes the actions, but submenus made by addMenu remain children of the menu. They
  // are deleted later, not at once, so a submenu still handling an event is not destroyed during
  // that event.
  menu.clear();
  for (QMenu* submenu : menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
    submenu->deleteLater();
}
