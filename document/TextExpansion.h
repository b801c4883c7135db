// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Document.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <functional>
#include <optional>

class TText;

// How texts that no page of the document holds are expanded.
enum class TExpansionMode {
  // They show their text as typed.
  Normal,
  // They count as texts of the current page: while components are copied into the library,
  // and in the component editor for a component that is no library entry.
  AsCurrentPage,
  // Nothing is expanded at all: while a library drop is read, and while the component editor
  // holds a library entry's body.
  Off,
};

// The variables whose meaning the program gives, as the insert menu lists them; the empty
// entry stands for the separator before the variables of child components.
QStringList FixedVariableCaptions();

// The letters of a child's position among its parent's children: "a" to "z" for 1 to 26,
// then an upper-case letter for every full 26 before the lower-case one ("Aa" for 27, "Ba" for
// 53); empty for 0, a child its parent does not list.
QString ChildChar(int position);

// The locale's long time format without the time zone, which clocks on a drawing leave out.
QString LongTimeFormat(const QLocale& locale);

// Computes the shown texts of a document's text elements: the text as typed with its
// variables replaced, the page number put in front of a component identifier when the
// document asks for it, cut to 255 characters. Texts and variables are matched without regard
// to case and replaced in a fixed order, so that the value of a user variable may hold the
// page variables but not the time or the date.
//
// The expander reads the document it is given whenever it expands, so it follows the pages,
// the file name, the user variables and the switch as they change; it must outlive every
// handler it hands out.
class TTextExpander {
public:
  explicit TTextExpander(const TDocument& document) : Document(document) {}
  TTextExpander(const TTextExpander&) = delete;
  TTextExpander& operator=(const TTextExpander&) = delete;

  TExpansionMode Mode = TExpansionMode::Normal;
  // Shown by "<PAGENAME>" in place of the page's name: the component editor's page.
  std::optional<QString> PageName;
  // The moment "<TIME>" and "<DATE>" show, and the formats they are written in; the current
  // time and the user's locale unless set.
  std::function<QDateTime()> Clock;
  QLocale Locale;

  // The shown text of a text held by the page at `pageIndex`, -1 when no page holds it.
  QString ShownTextFor(const TText& text, int pageIndex) const;
  // Sets the text's shown text; what a text's OnTextChanged answers.
  void Expand(TText& text, int pageIndex) const;
  // The same for a text of the given page, wherever that page stands now.
  void Expand(TText& text, const TPageData* page) const;
  // The same for a text whose page is not known: every page is searched, so this is for
  // single texts, not for walks.
  void Expand(TText& text) const;

  // The position of the page in the document, -1 when the document does not hold it.
  int PageIndexOf(const TPageData* page) const;
  // The page holding the text, searched from the last page to the first, looking into groups,
  // components and text rectangles; -1 when none does.
  int FindPageOf(const TText& text) const;

  // An OnTextChanged handler for the elements of a page.
  TTextChangedEvent HandlerFor(const TPageData& page) const;
  // One for texts that no page of the document holds, such as copies on their way into the
  // library: they expand as the mode says.
  TTextChangedEvent HandlerWithoutPage() const;

  // Expands every text of the pages from `firstPage` on again and fits their boxes to what
  // they now show: after the pages were read, moved, inserted or deleted, or the switch for
  // page numbers in identifiers changed. Parents are expanded before their children, whose
  // texts show the parent's identifier and value.
  void RefreshTexts(int firstPage = 0) const;
  // The same for a list of elements held by the page at `pageIndex`.
  void RefreshTexts(const TElementList& elements, int pageIndex) const;
  // Expands again the texts of components that arrived on `page` (read, pasted, dropped or
  // put back by undo) once they are linked with their parents and children, and the texts of
  // their children wherever these stand, which show the parent's identifier and value. A page
  // the document does not hold expands for no page; none: each where the document holds it.
  void RefreshFamilies(const std::vector<TElement*>& arrived, const TPageData* page) const;

private:
  QDateTime Now() const;

  const TDocument& Document;
};

// Sets the expansion mode for as long as it lives.
class TExpansionModeScope {
public:
  TExpansionModeScope(TTextExpander& expander, TExpansionMode mode)
      : Expander(expander), Saved(expander.Mode) {
    expander.Mode = mode;
  }
  ~TExpansionModeScope() { Expander.Mode = Saved; }
  TExpansionModeScope(const TExpansionModeScope&) = delete;
  TExpansionModeScope& operator=(const TExpansionModeScope&) = delete;

private:
  TTextExpander& Expander;
  TExpansionMode Saved;
};

// Gives the element and every text it holds (members of groups, the body and texts of
// components, the lines of text rectangles, the texts of dimensions) the handler.
void SetTextHandler(TElement& element, const TTextChangedEvent& handler);

// Expands the texts of a document without a page canvas, as velto-cli draws and writes it:
// every text of every page gets a handler of its page for as long as this lives, so that a
// text set again, drawn or written shows what the editor would show. Declare it after the
// document, which must not gain or lose pages meanwhile.
class TDocumentTextExpansion {
public:
  explicit TDocumentTextExpansion(TDocument& document);
  ~TDocumentTextExpansion();
  TDocumentTextExpansion(const TDocumentTextExpansion&) = delete;
  TDocumentTextExpansion& operator=(const TDocumentTextExpansion&) = delete;

  TTextExpander Expander;

private:
  TDocument& Document;
};
