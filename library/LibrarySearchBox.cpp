// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibrarySearchBox.h"

#include "Bibo.h"
#include "LibraryEntries.h"
#include "LibrarySearchTexts.h"
#include "Stream.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <new>

namespace {
constexpr int ScrollLine = 32;
} // namespace

TLibrarySearchBox::TLibrarySearchBox(int language, QWidget* parent)
    : QWidget(parent), Lang(language) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  E_Suche = new QLineEdit(this);
  E_Suche->setObjectName(QStringLiteral("E_Suche"));
  E_Suche->setPlaceholderText(UiText(txLibSearchHint, Lang));
  E_Suche->setClearButtonEnabled(true);
  E_Suche->installEventFilter(this);
  column->addWidget(E_Suche);
  L_Treffer = new QLabel(this);
  L_Treffer->setObjectName(QStringLiteral("L_Treffer"));
  L_Treffer->hide();
  column->addWidget(L_Treffer);
  ScrollBox_Suche = new QScrollArea(this);
  ScrollBox_Suche->setObjectName(QStringLiteral("ScrollBox_Suche"));
  ScrollBox_Suche->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox_Suche->verticalScrollBar()->setSingleStep(ScrollLine);
  ScrollBox_Suche->setWidgetResizable(false);
  // The results are copies: nothing done to them is saved, and there is nothing to edit.
  Found = new TBibo;
  Found->setObjectName(QStringLiteral("Bibo_Suche"));
  ScrollBox_Suche->setWidget(Found);
  ScrollBox_Suche->viewport()->installEventFilter(this);
  ScrollBox_Suche->hide();
  column->addWidget(ScrollBox_Suche, 1);
  connect(E_Suche, &QLineEdit::textChanged, this,
          [this](const QString& text) { TextChanged(text); });
}

TLibrarySearchBox::~TLibrarySearchBox() = default;

bool TLibrarySearchBox::Searching() const {
  return !E_Suche->text().trimmed().isEmpty();
}

bool TLibrarySearchBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == E_Suche && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !E_Suche->text().isEmpty()) {
    E_Suche->clear();
    return true;
  }
  // Reading the pages when the field is entered spares the first letter the wait.
  if (watched == E_Suche && event->type() == QEvent::FocusIn && !Searching()) RefreshIndex();
  if (watched == ScrollBox_Suche->viewport() && event->type() == QEvent::Resize) Relayout();
  return QWidget::eventFilter(watched, event);
}

void TLibrarySearchBox::TextChanged(const QString& text) {
  const bool searching = Searching();
  // Pages may have changed since the last search.
  if (searching && !WasSearching) RefreshIndex();
  if (searching != WasSearching) {
    WasSearching = searching;
    L_Treffer->setVisible(searching);
    ScrollBox_Suche->setVisible(searching);
    if (OnSearching) OnSearching(searching);
  }
  ShowResults(searching ? text : QString());
}

void TLibrarySearchBox::RefreshIndex() {
  if (!Folders) return;
  // The copies shown are known by the entries of the pages read before.
  TakeShown();
  Found->RebuildEntries();
  SearchIndex.Refresh(Folders());
}

std::map<const TBauteil*, TElementList> TLibrarySearchBox::TakeShown() {
  std::map<const TBauteil*, TElementList> families;
  TElementList& elements = Found->Page().Elements;
  size_t at = 0;
  for (const auto& [source, count] : Shown) {
    TElementList& family = families[source];
    for (size_t i = 0; i < count && at < elements.size(); ++i)
      family.push_back(std::move(elements[at++]));
  }
  elements.clear();
  Shown.clear();
  return families;
}

void TLibrarySearchBox::ShowResults(const QString& query) {
  // Reading an entry's copy measures its texts; a letter more typed mostly keeps the copies
  // already shown, so those are kept rather than read again.
  std::map<const TBauteil*, TElementList> before = TakeShown();
  Found->SelectEntry(-1);
  size_t total = 0;
  const std::vector<TLibrarySearchHit> hits = query.isEmpty()
                                                  ? std::vector<TLibrarySearchHit>{}
                                                  : SearchIndex.Find(query, ShownMax, &total);
  TElementList& elements = Found->Page().Elements;
  for (const TLibrarySearchHit& hit : hits) {
    const TBauteil* source = hit.Entry->Component;
    const size_t first = elements.size();
    if (auto kept = before.find(source); kept != before.end()) {
      for (TElementPtr& element : kept->second)
        elements.push_back(std::move(element));
    } else {
      try {
        AppendElementBytes(elements, SearchIndex.EntryElements(hit));
      } catch (const TReadError&) {
        // Read from its page a moment ago, the entry reads back; should it not, it is left out.
      } catch (const std::bad_alloc&) {
      }
    }
    Shown.emplace_back(source, elements.size() - first);
  }
  if (total == 0)
    L_Treffer->setText(UiText(txLibSearchNone, Lang));
  else if (total > hits.size())
    L_Treffer->setText(
        UiText(txLibSearchSome, Lang, QString::number(hits.size()), QString::number(total)));
  else
    L_Treffer->setText(UiText(txLibSearchFound, Lang, QString::number(total)));
  Found->RebuildEntries();
  Relayout();
  ScrollBox_Suche->verticalScrollBar()->setValue(0);
}

void TLibrarySearchBox::Relayout() {
  // Each of these lays the cells out at once; only a change is worth that.
  if (CellLayout) {
    const auto [columns, hints] = CellLayout();
    if (columns != Found->Columns()) Found->SetColumns(columns);
    if (hints != Found->HintMode()) Found->SetHintMode(hints);
  }
  Found->resize(ScrollBox_Suche->viewport()->width(), Found->height());
  Found->Layout();
  Found->update();
}
