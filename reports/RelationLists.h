// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct TDocument;
class TTextExpander;

// The three reports over the relations of a document: the parent-child list (a tree), the
// contact list and the link list (tables). The dialogs show them and copy them to the
// clipboard as tab-separated text; velto-cli writes that text. Pages are counted from 0 and
// taken in page order.

// The parent-child list: for each page holding components, its parents (components with
// children, at any depth of groups) with their children, and with `contacts` the children's
// contacts.
struct TChildNode {
  // Its shown identifier and value, and the page it lies on when that is not its parent's.
  QString Text;
  QStringList Contacts;
};
struct TParentNode {
  QString Text; // its shown identifier, empty when the identifier is hidden
  std::vector<TChildNode> Children;
};
struct TPageNode {
  QString Caption;
  std::vector<TParentNode> Parents;
};
std::vector<TPageNode> ParentChildTree(const TDocument& document, const std::vector<int>& pages,
                                       bool contacts);
// One line per child, or per contact of a child that shows contacts: page, parent, child and
// contact, separated by tabs. Empty when no page has a parent.
QString ParentChildText(const std::vector<TPageNode>& tree);

// A table: its heading row and the rows below it.
struct TReportTable {
  QStringList Header;
  std::vector<QStringList> Rows;
};
// The rows without the heading, cells separated by tabs, each row ended by CR LF.
QString TableText(const TReportTable& table);

// The contact list: one row per contact of every component (at any depth of groups) of the
// pages: the page, the component's shown identifier, the contact's name and what it shows.
// Identifiers holding variables are expanded by `expander` first, when given.
TReportTable ContactTable(const TDocument& document, const std::vector<int>& pages, int language,
                          const TTextExpander* expander = nullptr);

// The link list: a row for every text at the top level of the pages with an internal link
// (the page, what the text shows, "->", the target's page and what it shows, or "???" twice
// for a target that no text carries) and one for every external link ("->", "Extern" and
// the link).
TReportTable LinkTable(const TDocument& document, const std::vector<int>& pages, int language);

// Every page of the document.
std::vector<int> AllPageIndices(const TDocument& document);
