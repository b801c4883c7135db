// SPDX-License-Identifier: GPL-3.0-or-later
#include "RelationLists.h"

#include "Bauteil.h"
#include "Document.h"
#include "ElementWalk.h"
#include "Kontakt.h"
#include "LinkSearch.h"
#include "PageCaption.h"
#include "RelationListTexts.h"
#include "TextExpansion.h"

#include <algorithm>
#include <map>

namespace {
const QString Tab = QStringLiteral("\t");
const QString LineEnd = QStringLiteral("\r\n");
// The cell text for an internal link whose target FindLinkTarget does not find.
const QString Unknown = QStringLiteral("???");

// The pages named, in page order, without those the document lacks.
std::vector<int> ValidPages(const TDocument& document, std::vector<int> pages) {
  // unique removes only adjacent duplicates, hence the sort first: {3, 1, 3, -1} becomes {-1, 1,
  // 3}, and the bounds check then leaves {1, 3} for a document of at least four pages.
  std::sort(pages.begin(), pages.end());
  pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
  std::erase_if(pages, [&](int page) { return page < 0 || page >= int(document.Pages.size()); });
  return pages;
}

// Covers every page of the document, not only the chosen ones, so a child lying on an unchosen
// page still gets its page named; a component collected on several pages keeps the last index.
std::map<const TBauteil*, int> ComponentPages(const TDocument& document) {
  std::map<const TBauteil*, int> pages;
  for (int i = 0; i < int(document.Pages.size()); ++i)
    for (const TBauteil* component : CollectComponents(document.Pages[i]->Elements))
      pages[component] = i;
  return pages;
}

// " / " is put in only when both parts show; with neither shown the text is empty.
QString ChildText(const TBauteil& child) {
  QString text;
  if (child.ShowIdentifier) text += child.IdentifierText.ShownText;
  if (child.ShowIdentifier && child.ShowValue) text += QStringLiteral(" / ");
  if (child.ShowValue) text += child.ValueText.ShownText;
  return text;
}
} // namespace

// The indices 0 to the page count minus one, in order.
std::vector<int> AllPageIndices(const TDocument& document) {
  std::vector<int> pages(document.Pages.size());
  for (int i = 0; i < int(pages.size()); ++i)
    pages[i] = i;
  return pages;
}

std::vector<TPageNode> ParentChildTree(const TDocument& document, const std::vector<int>& pages,
                                       bool contacts) {
  // Built once for the whole document before the page loop, so each child costs one map lookup.
  const std::map<const TBauteil*, int> pageOf = ComponentPages(document);
  std::vector<TPageNode> tree;
  for (const int index : ValidPages(document, pages)) {
    const std::vector<TBauteil*> components = CollectComponents(document.Pages[index]->Elements);
    // Pages without components get no node; a page with components but no parents still gets one,
    // with no parents.
    if (components.empty()) continue;
    TPageNode page{PageCaption(document, index), {}};
    for (const TBauteil* parent : components) {
      if (parent->Children.empty()) continue;
      // Components without children are skipped above, so every parent node has at least one
      // child.
      TParentNode node{parent->ShowIdentifier ? parent->IdentifierText.ShownText : QString(), {}};
      for (const TBauteil* child : parent->Children) {
        TChildNode childNode{ChildText(*child), {}};
        const auto found = pageOf.find(child);
        // The page note is added only when the child was collected on some page and that page is
        // not the one being listed; UiText is called with language 0 here.
        if (found != pageOf.end() && found->second != index)
          childNode.Text += UiText(txOnOtherPage, 0, PageCaption(document, found->second));
        if (contacts)
          for (const TKontakt* contact : child->Contacts())
            childNode.Contacts << contact->ShownText;
        node.Children.push_back(std::move(childNode));
      }
      page.Parents.push_back(std::move(node));
    }
    tree.push_back(std::move(page));
  }
  return tree;
}

QString ParentChildText(const std::vector<TPageNode>& tree) {
  QString text;
  for (const TPageNode& page : tree)
    for (const TParentNode& parent : page.Parents)
      for (const TChildNode& child : parent.Children) {
        // Page, parent and child are repeated on every line, so each line carries its full
        // context.
        const QString line = page.Caption + Tab + parent.Text + Tab + child.Text;
        // A child with no contacts gives one line without a contact cell; a child with contacts
        // gives one line per contact.
        if (child.Contacts.isEmpty()) text += line + LineEnd;
        for (const QString& contact : child.Contacts)
          text += line + Tab + contact + LineEnd;
      }
  return text;
}

QString TableText(const TReportTable& table) {
  QString text;
  for (const QStringList& row : table.Rows)
    text += row.join(Tab) + LineEnd;
  return text;
}

TReportTable ContactTable(const TDocument& document, const std::vector<int>& pages, int language,
                          const TTextExpander* expander) {
  TReportTable table;
  table.Header = {UiText(txContactColumnPage, language), UiText(txContactColumnComponent, language),
                  UiText(txContactColumnContact, language), UiText(txContactColumnName, language)};
  for (const int index : ValidPages(document, pages))
    for (TBauteil* component : CollectComponents(document.Pages[index]->Elements)) {
      TText& identifier = component->IdentifierText;
      // Expansion changes the document's label in place before its ShownText is copied into the
      // rows; without an expander the label keeps whatever it showed last.
      if (expander && identifier.HasVariables()) expander->Expand(identifier, index);
      // A component without contacts adds no row.
      for (const TKontakt* contact : component->Contacts())
        table.Rows.push_back({PageCaption(document, index), identifier.ShownText,
                              contact->ContactName, contact->ShownText});
    }
  return table;
}

TReportTable LinkTable(const TDocument& document, const std::vector<int>& pages, int language) {
  TReportTable table;
  const QString page = UiText(txLinkColumnPage, language);
  const QString link = UiText(txLinkColumnLink, language);
  const QString arrow = QStringLiteral("->");
  // The page and link headings appear twice, for the source text and for its target.
  table.Header = {page, link, arrow, page, link};
  for (const int index : ValidPages(document, pages)) {
    // Internal-link rows name pages by PageTabCaption, trimmed; external-link rows below use
    // PageCaption.
    const QString caption = PageTabCaption(document, index).trimmed();
    for (const TElementPtr& element : document.Pages[index]->Elements) {
      // Only elements of kind ekText directly in the page's element list are looked at; texts
      // inside groups are not reached.
      if (element->Kind != ekText) continue;
      const auto& text = static_cast<const TText&>(*element);
      if (!text.InternalLink.isEmpty()) {
        const TFoundText target = FindLinkTarget(document, text.InternalLink, &text);
        table.Rows.push_back(
            {caption, text.ShownText, arrow,
             target ? PageTabCaption(document, target.PageIndex).trimmed() : Unknown,
             target ? target.Text->ShownText : Unknown});
      }
      // A text with both links gives two rows, the internal one first.
      if (!text.ExternalLink.isEmpty())
        table.Rows.push_back({PageCaption(document, index), text.ShownText, arrow,
                              QStringLiteral("Extern"), text.ExternalLink});
    }
  }
  return table;
}
