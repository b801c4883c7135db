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
  if (watched == ScrollBox_Suche->viewport() && event->type() == QEvent::Resize) Relayout();
  return QWidget::eventFilter(watched, event);
}

void TLibrarySearchBox::TextChanged(const QString& text) {
  const bool searching = Searching();
  if (searching && !WasSearching && Folders) {
    // Pages may have changed since the last search; only those are read again.
    SearchIndex.Refresh(Folders());
  }
  if (searching != WasSearching) {
    WasSearching = searching;
    L_Treffer->setVisible(searching);
    ScrollBox_Suche->setVisible(searching);
    if (OnSearching) OnSearching(searching);
  }
  ShowResults(searching ? text : QString());
}

void TLibrarySearchBox::ShowResults(const QString& query) {
  Found->Clear();
  if (query.isEmpty()) return;
  size_t total = 0;
  const std::vector<TLibrarySearchHit> hits = SearchIndex.Find(query, ShownMax, &total);
  TElementList& elements = Found->Page().Elements;
  for (const TLibrarySearchHit& hit : hits) {
    try {
      AppendElementBytes(elements, SearchIndex.EntryElements(hit));
    } catch (const TReadError&) {
      // The entry was read from its page a moment ago; should it not read back, it is left out.
    } catch (const std::bad_alloc&) {
    }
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
  if (CellLayout) {
    const auto [columns, hints] = CellLayout();
    Found->SetColumns(columns);
    Found->SetHintMode(hints);
  }
  Found->resize(ScrollBox_Suche->viewport()->width(), Found->height());
  Found->Layout();
  Found->update();
}
