// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LibrarySearch.h"
#include "Settings.h"

#include <QWidget>
#include <functional>
#include <map>
#include <vector>

class QLabel;
class QLineEdit;
class QScrollArea;
class TBibo;

// The search above the library's cells: typing shows the entries of every page of every
// library folder whose caption, identifier prefix, value or parts-list text holds what was
// typed, in a view of their own that drags like the library's. An empty field shows the
// library page again.
class TLibrarySearchBox : public QWidget {
public:
  // At most this many entries are shown; the count says when there are more.
  static constexpr size_t ShownMax = 60;

  TLibrarySearchBox(int language, QWidget* parent = nullptr);
  ~TLibrarySearchBox() override;

  QLineEdit& Field() const { return *E_Suche; }
  TBibo& Results() const { return *Found; }
  QLabel& Summary() const { return *L_Treffer; }
  const TLibrarySearchIndex& Index() const { return SearchIndex; }
  bool Searching() const;

  // The folders to search, asked whenever a search begins.
  std::function<std::vector<TBiboEintrag>()> Folders;
  // The columns and caption mode of the library view, which the results follow.
  std::function<std::pair<int, bool>()> CellLayout;
  // A search began (true) or the field was emptied (false).
  std::function<void(bool searching)> OnSearching;

  // Shows the results anew, with the columns and caption mode of the moment.
  void Relayout();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void TextChanged(const QString& text);
  // Reads the pages that changed since the index was last read.
  void RefreshIndex();
  void ShowResults(const QString& query);
  // Takes the shown families out of the results view, by the entry they were copied from,
  // so that the next results reuse the copies they share with these.
  std::map<const TBauteil*, TElementList> TakeShown();

  int Lang;
  TLibrarySearchIndex SearchIndex;
  bool WasSearching = false;
  // The entries the results view shows copies of, in its order, and how many components
  // each copy holds (the entry and its children).
  std::vector<std::pair<const TBauteil*, size_t>> Shown;
  QLineEdit* E_Suche;
  QLabel* L_Treffer;
  QScrollArea* ScrollBox_Suche;
  TBibo* Found;
};
