// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextExpansion.h"

#include "Bauteil.h"
#include "Bemassung.h"
#include "ElementWalk.h"
#include "Kontakt.h"
#include "TextRect.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {
// Parent chains longer than this are taken for loops that damaged files can make.
constexpr int MaxParentChain = 64;

// Replaces every occurrence of the variable, asking for its value only when there is one.
template <typename TValue> void ReplaceVariable(QString& text, QLatin1String name, TValue value) {
  // The value is computed only when the name occurs, so costly values such as a child's position
  // are never worked out for texts that do not use them; each occurrence then gets the same value.
  if (text.contains(name, Qt::CaseInsensitive)) text.replace(name, value(), Qt::CaseInsensitive);
}

// The position (from 1) of the text's component among its parent's children; 0 when the parent
// does not list it.
int ChildPosition(const TText& text) {
  // Called only for texts with an owner parent; the component is found by comparing the addresses
  // of its identifier and value texts with the text's own.
  const std::vector<TBauteil*>& children = text.OwnerParent->Children;
  for (size_t i = 0; i < children.size(); ++i)
    if (&children[i]->IdentifierText == &text || &children[i]->ValueText == &text)
      return static_cast<int>(i) + 1;
  // Only a contact can sit in a child's contact list, so other kinds skip the second, longer walk.
  if (text.Kind != ekKontakt) return 0;
  for (size_t i = 0; i < children.size(); ++i)
    for (const TKontakt* contact : children[i]->Contacts())
      if (contact == &text) return static_cast<int>(i) + 1;
  return 0;
}

// How many parents stand above the text's component: a child's texts show its parent's, which
// must be expanded first.
int ParentChainLength(const TText& text) {
  // A text of a top-level component counts 0, one of its child 1, one of a grandchild 2; the cap
  // stops a parent loop after 64 steps.
  int length = 0;
  for (const TBauteil* parent = text.OwnerParent; parent && length < MaxParentChain;
       parent = parent->Parent)
    ++length;
  return length;
}

bool IsTextKind(const TElement& element) {
  return element.Kind == ekText || element.Kind == ekKontakt;
}

// A text to expand, with the page that holds it and the text rectangle it is a line of.
struct TTextItem {
  TText* Text;
  int Page;
  TTextRect* Rect;
};

// Declared ahead because collecting an element and collecting a list call each other for groups
// and components.
void CollectTexts(const TElementList& list, int page, std::vector<TTextItem>& items);

// The texts an element shows through variables. Dimensions are left out: they compose their
// texts from what they measure.
void CollectElementTexts(TElement& element, int page, std::vector<TTextItem>& items) {
  switch (element.Kind) {
  case ekText:
  case ekKontakt:
    // Texts outside a text rectangle carry no rectangle, so nothing is laid out again for them.
    items.push_back({static_cast<TText*>(&element), page, nullptr});
    break;
  case ekGruppe:
    CollectTexts(static_cast<const TGruppe&>(element).Children, page, items);
    break;
  case ekBauteil: {
    auto& component = static_cast<TBauteil&>(element);
    // The body's texts come before the identifier and the value; these two are members of the
    // component, not elements of its body.
    CollectTexts(component.Body.Children, page, items);
    items.push_back({&component.IdentifierText, page, nullptr});
    items.push_back({&component.ValueText, page, nullptr});
    break;
  }
  case ekTextRect: {
    auto& rect = static_cast<TTextRect&>(element);
    for (const auto& line : rect.LineTexts)
      items.push_back({line.get(), page, &rect});
    break;
  }
  default:
    break;
  }
}

void CollectTexts(const TElementList& list, int page, std::vector<TTextItem>& items) {
  for (const TElementPtr& element : list)
    CollectElementTexts(*element, page, items);
}

// The page of every component of the document, groups included.
std::unordered_map<const TBauteil*, int> ComponentPages(const TDocument& document) {
  // emplace keeps the first page found if a component were listed twice.
  std::unordered_map<const TBauteil*, int> pages;
  for (size_t i = 0; i < document.Pages.size(); ++i)
    for (const TBauteil* component : CollectComponents(document.Pages[i]->Elements))
      pages.emplace(component, static_cast<int>(i));
  return pages;
}

// Compares addresses, looking into the same places that CollectElementTexts collects from.
bool Holds(const TElementList& list, const TText& text) {
  for (const TElementPtr& element : list) {
    if (element.get() == &text) return true;
    switch (element->Kind) {
    case ekGruppe:
      if (Holds(static_cast<const TGruppe&>(*element).Children, text)) return true;
      break;
    case ekBauteil: {
      const auto& component = static_cast<const TBauteil&>(*element);
      if (&component.IdentifierText == &text || &component.ValueText == &text ||
          Holds(component.Body.Children, text))
        return true;
      break;
    }
    case ekTextRect:
      for (const auto& line : static_cast<const TTextRect&>(*element).LineTexts)
        if (line.get() == &text) return true;
      break;
    default:
      break;
    }
  }
  return false;
}

// Shows `shown` and fits the box to it as a text set anew would be, whatever handler the text
// has: the text keeps its own handler for the changes that follow.
void ShowExpanded(TText& text, const QString& shown) {
  TTextChangedEvent own = std::exchange(text.OnTextChanged, [&shown](TElement& element) {
    static_cast<TText&>(element).SetShownText(shown);
  });
  // The text's own text, font, alignment and height are passed back unchanged, so only the shown
  // text and the box it needs change.
  text.Relayout(text.Text, text.Font, text.Alignment, text.TextHeight());
  text.OnTextChanged = std::move(own);
}

void RefreshItems(const TTextExpander& expander, std::vector<TTextItem>& items) {
  // Each chain length is worked out once, not at every comparison of the sort.
  std::vector<int> chain;
  chain.reserve(items.size());
  for (const TTextItem& item : items)
    chain.push_back(ParentChainLength(*item.Text));
  std::vector<size_t> order(items.size());
  for (size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  // A stable sort by chain length puts parents before children while texts of equal depth keep the
  // order they were collected in: a top-level identifier (0) is shown before a child's
  // "<PARENT_ID>" (1) reads it.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return chain[a] < chain[b]; });
  std::vector<TTextRect*> changedRects;
  for (const size_t i : order) {
    const TTextItem& item = items[i];
    const QString shown = expander.ShownTextFor(*item.Text, item.Page);
    // Texts whose shown text stays are neither laid out again nor mark their rectangle.
    if (shown == item.Text->ShownText) continue;
    ShowExpanded(*item.Text, shown);
    // Lines of one rectangle are collected one after another, so comparing with the last rectangle
    // added lists a rectangle once while its lines stay together in the order.
    if (item.Rect && (changedRects.empty() || changedRects.back() != item.Rect))
      changedRects.push_back(item.Rect);
  }
  // The lines of a rectangle stand one below the other by their widths.
  for (TTextRect* rect : changedRects)
    rect->LayoutLines();
}
} // namespace

QStringList FixedVariableCaptions() {
  // The empty ninth entry is the separator; the four entries after it are the variables that
  // ShownTextFor replaces only in texts with an owner parent.
  return {
      QStringLiteral("<TIME>"),      QStringLiteral("<DATE>"),         QStringLiteral("<PAGENO>"),
      QStringLiteral("<PAGECOUNT>"), QStringLiteral("<PAGENAME>"),     QStringLiteral("<FILENAME>"),
      QStringLiteral("<VERSION>"),   QStringLiteral("<FILEPATH>"),     QString(),
      QStringLiteral("<PARENT_ID>"), QStringLiteral("<PARENT_VALUE>"), QStringLiteral("<CHILDNO>"),
      QStringLiteral("<CHILDCHAR>")};
}

QString ChildChar(int position) {
  if (position <= 0) return {};
  // The lower-case letter cycles with the position: 1 gives "a", 26 "z", 27 "a" again.
  const QChar lower(u'a' + (position - 1) % 26);
  // The count of full alphabets is written with letters as columns are, "A" for 1 and "Z" for
  // 26, and on with "AA" for children beyond 702.
  QString upper;
  // For 703 the count is 27: the first pass adds "A" and leaves (27 - 1) / 26 = 1, the second adds
  // another "A", giving "AAa"; 702 gives count 26 and "Zz".
  for (int count = (position - 1) / 26; count > 0; count = (count - 1) / 26)
    upper.prepend(QChar(u'A' + (count - 1) % 26));
  return upper + lower;
}

QString LongTimeFormat(const QLocale& locale) {
  const QString format = locale.timeFormat(QLocale::LongFormat);
  QString kept;
  bool quoted = false;
  for (const QChar c : format) {
    // The quote itself is kept, so quoted text stays quoted; only an unquoted "t", the time zone,
    // is dropped.
    if (c == u'\'') quoted = !quoted;
    if (!quoted && c == u't') continue;
    kept += c;
  }
  // Trimming removes the space the zone leaves behind: "HH:mm:ss t" becomes "HH:mm:ss".
  return kept.trimmed();
}

QDateTime TTextExpander::Now() const {
  // "<TIME>" and "<DATE>" each call this, so both read the clock separately.
  return Clock ? Clock() : QDateTime::currentDateTime();
}

QString TTextExpander::ShownTextFor(const TText& text, int pageIndex) const {
  // A component identifier needs expanding for its page number even when it holds no variable.
  const bool numbered = Document.ComponentPageNumbers && text.IsIdentifier;
  if (Mode == TExpansionMode::Off || !(text.HasVariables() || numbered))
    return text.Text.left(TText::MaxChars);
  // In Normal mode a text no page holds keeps -1 and shows its text as typed.
  if (pageIndex < 0 && Mode == TExpansionMode::AsCurrentPage) pageIndex = Document.CurrentPage;
  if (pageIndex < 0 || pageIndex >= int(Document.Pages.size()))
    return text.Text.left(TText::MaxChars);

  // A user variable whose value is "Sheet <PAGENO>" shows "Sheet 3" on the third page, because the
  // page variables are replaced after the user variables.
  QString shown = text.Text;
  ReplaceVariable(shown, QLatin1String("<TIME>"),
                  [&] { return Locale.toString(Now().time(), LongTimeFormat(Locale)); });
  ReplaceVariable(shown, QLatin1String("<DATE>"),
                  [&] { return Locale.toString(Now().date(), QLocale::ShortFormat); });
  const QString& file = Document.FileName;
  ReplaceVariable(shown, QLatin1String("<FILENAME>"),
                  [&] { return file.isEmpty() ? QString() : QFileInfo(file).fileName(); });
  ReplaceVariable(shown, QLatin1String("<FILEPATH>"), [&] {
    // The path ends in a separator, so "<FILEPATH><FILENAME>" gives the whole path in the
    // platform's separators.
    return file.isEmpty() ? QString()
                          : QDir::toNativeSeparators(QFileInfo(file).absolutePath() + u'/');
  });
  ReplaceVariable(shown, QLatin1String("<VERSION>"), [] { return QStringLiteral("Velto 7.0"); });
  shown = Document.UserVariables.Replace(shown);
  ReplaceVariable(shown, QLatin1String("<PAGECOUNT>"),
                  [&] { return QString::number(Document.Pages.size()); });
  ReplaceVariable(shown, QLatin1String("<PAGENO>"), [&] { return QString::number(pageIndex + 1); });
  ReplaceVariable(shown, QLatin1String("<PAGENAME>"),
                  [&] { return PageName ? *PageName : Document.Pages[pageIndex]->Name; });

  const TBauteil* parent = text.OwnerParent;
  // Only identifiers of components without a parent get the number: "R1" on the second page shows
  // "2R1".
  if (numbered && !parent) shown.prepend(QString::number(pageIndex + 1));
  if (parent) {
    // The parent's shown text is read, not its typed text, which is why RefreshItems expands
    // parents first.
    ReplaceVariable(shown, QLatin1String("<PARENT_ID>"),
                    [&] { return parent->IdentifierText.ShownText; });
    ReplaceVariable(shown, QLatin1String("<PARENT_VALUE>"),
                    [&] { return parent->ValueText.ShownText; });
    ReplaceVariable(shown, QLatin1String("<CHILDNO>"),
                    [&] { return QString::number(ChildPosition(text)); });
    ReplaceVariable(shown, QLatin1String("<CHILDCHAR>"),
                    [&] { return ChildChar(ChildPosition(text)); });
  }
  // The cut comes after every replacement, since values may make the text longer than typed.
  return shown.left(TText::MaxChars);
}

void TTextExpander::Expand(TText& text, int pageIndex) const {
  text.SetShownText(ShownTextFor(text, pageIndex));
}

void TTextExpander::Expand(TText& text, const TPageData* page) const {
  // The page's index is looked up at each call, so moved pages still expand right; a page the
  // document no longer holds gives -1.
  Expand(text, PageIndexOf(page));
}

void TTextExpander::Expand(TText& text) const {
  Expand(text, FindPageOf(text));
}

int TTextExpander::PageIndexOf(const TPageData* page) const {
  for (size_t i = 0; i < Document.Pages.size(); ++i)
    if (Document.Pages[i].get() == page) return static_cast<int>(i);
  return -1;
}

int TTextExpander::FindPageOf(const TText& text) const {
  // Every page is walked element by element, which is why the page-given overloads suit walks
  // better.
  for (int i = int(Document.Pages.size()) - 1; i >= 0; --i)
    if (Holds(Document.Pages[i]->Elements, text)) return i;
  return -1;
}

TTextChangedEvent TTextExpander::HandlerFor(const TPageData& page) const {
  // Captures the expander and the page by reference: both must outlive the handler.
  return [this, &page](TElement& element) {
    if (IsTextKind(element)) Expand(static_cast<TText&>(element), &page);
  };
}

TTextChangedEvent TTextExpander::HandlerWithoutPage() const {
  // -1 lets the mode decide: typed text in Normal, the current page in AsCurrentPage.
  return [this](TElement& element) {
    if (IsTextKind(element)) Expand(static_cast<TText&>(element), -1);
  };
}

void TTextExpander::RefreshTexts(int firstPage) const {
  std::vector<TTextItem> items;
  // A negative first page starts at the first page.
  for (int i = std::max(0, firstPage); i < int(Document.Pages.size()); ++i)
    CollectTexts(Document.Pages[i]->Elements, i, items);
  RefreshItems(*this, items);
}

void TTextExpander::RefreshTexts(const TElementList& elements, int pageIndex) const {
  std::vector<TTextItem> items;
  CollectTexts(elements, pageIndex, items);
  RefreshItems(*this, items);
}

void TTextExpander::RefreshFamilies(const std::vector<TElement*>& arrived,
                                    const TPageData* page) const {
  // Components on a page outside the document (a library view's) have no page to expand for,
  // nor have their children, which stand beside them.
  const int arrivedPage = PageIndexOf(page);
  // Without a page, each component's page is looked up; a page outside the document expands all of
  // them for no page.
  const bool outside = page && arrivedPage < 0;
  // The map of component pages is built at most once, and only when a lookup is needed.
  std::optional<std::unordered_map<const TBauteil*, int>> pages;
  const auto lookUp = [&](const TBauteil& component) {
    if (outside) return -1;
    if (!pages) pages = ComponentPages(Document);
    const auto found = pages->find(&component);
    return found != pages->end() ? found->second : -1;
  };
  // A component is collected once: a child that arrived itself keeps the page it arrived on, as
  // the first loop runs before the children's.
  std::unordered_set<const TBauteil*> seen;
  std::vector<TTextItem> items;
  const auto add = [&](TBauteil& component, auto pageIndex) {
    if (seen.insert(&component).second) CollectElementTexts(component, pageIndex(component), items);
  };
  for (TElement* element : arrived)
    if (element->Kind == ekBauteil)
      add(static_cast<TBauteil&>(*element),
          [&](const TBauteil& component) { return page ? arrivedPage : lookUp(component); });
  // Children stand on their own pages, possibly not the one the parents arrived on, so each is
  // looked up.
  for (TElement* element : arrived)
    if (element->Kind == ekBauteil)
      for (TBauteil* child : static_cast<TBauteil&>(*element).Children)
        add(*child, lookUp);
  RefreshItems(*this, items);
}

void SetTextHandler(TElement& element, const TTextChangedEvent& handler) {
  // Passing nullptr takes the handler off the element and everything it holds.
  element.OnTextChanged = handler;
  switch (element.Kind) {
  case ekGruppe:
    for (const TElementPtr& child : static_cast<TGruppe&>(element).Children)
      SetTextHandler(*child, handler);
    break;
  case ekBauteil: {
    auto& component = static_cast<TBauteil&>(element);
    SetTextHandler(component.Body, handler);
    component.IdentifierText.OnTextChanged = handler;
    component.ValueText.OnTextChanged = handler;
    break;
  }
  case ekTextRect:
    for (const auto& line : static_cast<TTextRect&>(element).LineTexts)
      line->OnTextChanged = handler;
    break;
  case ekBemassung: {
    auto& dimension = static_cast<TBemassung&>(element);
    // Dimension texts get the handler too, though the refreshes leave them out.
    for (TText* text : {&dimension.ValueText, &dimension.UpperTolText, &dimension.LowerTolText})
      text->OnTextChanged = handler;
    break;
  }
  default:
    break;
  }
}

TDocumentTextExpansion::TDocumentTextExpansion(TDocument& document)
    : Expander(document), Document(document) {
  for (const auto& page : Document.Pages) {
    // One handler per page is shared by all the page's elements.
    const TTextChangedEvent handler = Expander.HandlerFor(*page);
    for (const TElementPtr& element : page->Elements)
      SetTextHandler(*element, handler);
  }
}

TDocumentTextExpansion::~TDocumentTextExpansion() {
  // The handlers capture the expander, so they are taken off before it is destroyed.
  for (const auto& page : Document.Pages)
    for (const TElementPtr& element : page->Elements)
      SetTextHandler(*element, nullptr);
}
