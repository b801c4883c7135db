// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RelationLists.h"
#include "UiText.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class TPrompts;

// The parent-child list ("Parent-Child-Liste"): a tree of pages, parents, children and, on
// request, the children's contacts. It is rebuilt when it opens and when "only current page"
// or "show contacts" changes; the check boxes keep their states from one use to the next.
class TChildlisteDlg : public QDialog {
public:
  TChildlisteDlg(TPrompts& prompts, int language, QWidget* parent = nullptr);

  // Shows the list of the document modally; the document must not change meanwhile.
  void Execute(const TDocument& document, int currentPage);
  // The list as the clipboard gets it.
  QString Text() const { return ParentChildText(Tree); }

  QTreeWidget* TV_Liste;
  QCheckBox* CB_OnlyCurrent;
  QCheckBox* CB_ShowContacts;
  QCheckBox* CB_Expanded;
  QPushButton* B_Clipboard;
  QPushButton* B_Close;

private:
  void Rebuild();
  void Expand();
  void CopyToClipboard();

  TPrompts& Prompts;
  int Language;
  const TDocument* Document = nullptr;
  int CurrentPage = 0;
  std::vector<TPageNode> Tree;
};

// A report shown as a table ("Kontaktliste", "Linkliste"), copied to the clipboard without its
// heading row.
class TReportTableDlg : public QDialog {
public:
  TReportTableDlg(TPrompts& prompts, int language, const TUiText& caption, const TUiText& copied,
                  QWidget* parent = nullptr);

  void Execute(TReportTable table);
  QString Text() const { return TableText(Table); }

  QTableWidget* SG_Liste;
  QPushButton* B_Clipboard;
  QPushButton* B_Close;

private:
  void Fill();
  void CopyToClipboard();

  TPrompts& Prompts;
  int Language;
  const TUiText& CopiedMessage;
  TReportTable Table;
};
