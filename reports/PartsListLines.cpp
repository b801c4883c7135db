// SPDX-License-Identifier: GPL-3.0-or-later
#include "PartsListLines.h"

#include "PartsListGroups.h"
#include "PartsListSource.h"

#include "Bauteil.h"
#include "IdentifierOrder.h"
#include "PartsListTexts.h"

#include <QHash>
#include <QLocale>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
void SortByIdentifier(QStringList& lines) {
  std::stable_sort(lines.begin(), lines.end(),
                   [](const QString& a, const QString& b) { return CompareIdentifiers(a, b) < 0; });
}

// The parts-list text expanded as if the identifier label held it, so that variables refer
// to the component; the label is left exactly as it was. The page number that identifiers may
// carry belongs to the identifier, not to the extra text.
QString ExpandedPartsListText(TBauteil& component) {
  TText& label = component.IdentifierText;
  const QString text = label.Text, shown = label.ShownText;
  label.IsIdentifier = false;
  label.SetText(component.PartsListText);
  label.IsIdentifier = true;
  const QString expanded = label.ShownText;
  label.Text = text;
  label.ShownText = shown;
  return expanded;
}

// The components of each group in collection order, found in one pass.
QHash<QString, std::vector<TBauteil*>> MembersByPrefix(const TPartsListSource& source) {
  QHash<QString, std::vector<TBauteil*>> members;
  for (TBauteil* component : source.Components)
    if (component->InPartsList) members[PartsListPrefix(*component)].push_back(component);
  return members;
}

QStringList SingleLines(const std::vector<TBauteil*>& members) {
  QStringList lines;
  for (TBauteil* component : members) {
    QString line = component->IdentifierText.ShownText + u"\t= "_s + component->ValueText.ShownText;
    if (!component->PartsListText.isEmpty()) {
      const QString extra = ExpandedPartsListText(*component);
      if (!extra.isEmpty()) line += u" ("_s + extra + u")"_s;
    }
    lines << line;
  }
  SortByIdentifier(lines);
  return lines;
}

// Breaks an identifier list after its last comma within the break column, again and again,
// while the "=" stands further right than one column past it.
void AppendBroken(QStringList& out, QString line) {
  while (line.indexOf(u'=') > PartsListBreakColumn) {
    const qsizetype comma = line.lastIndexOf(u',', PartsListBreakColumn - 1);
    if (comma < 0) break;
    out << line.left(comma + 1);
    line = line.mid(comma + 1);
  }
  out << line;
}

QStringList CollectedLines(const std::vector<TBauteil*>& members) {
  // One entry per value, in the order each value first occurs; a table keeps long lists of
  // different values from being compared with each other.
  QHash<QString, qsizetype> entryOfValue;
  std::vector<std::pair<QString, QStringList>> entries;
  for (const TBauteil* component : members) {
    const QString& value = component->ValueText.ShownText;
    auto found = entryOfValue.constFind(value);
    if (found == entryOfValue.constEnd()) {
      found = entryOfValue.insert(value, qsizetype(entries.size()));
      entries.push_back({value, {}});
    }
    entries[*found].second << component->IdentifierText.ShownText;
  }
  QStringList lines;
  for (auto& [value, identifiers] : entries) {
    SortByIdentifier(identifiers);
    lines << identifiers.join(u',') + u"\t= "_s + QString::number(identifiers.size()) + u" x "_s +
                 value;
  }
  SortByIdentifier(lines);
  QStringList broken;
  for (const QString& line : lines)
    AppendBroken(broken, line);
  return broken;
}
} // namespace

std::vector<TPartsListLine> BuildPartsListLines(const TPartsListSource& source,
                                                const TPartsListOptions& options, int language,
                                                const QDateTime& now) {
  for (TBauteil* component : source.Components)
    if (component->IdentifierText.HasVariables())
      component->IdentifierText.SetText(component->IdentifierText.Text);

  std::vector<TPartsListLine> lines;
  lines.push_back({UiText(txPartsListTitle, language), TPartsLineKind::Title});
  if (options.FileData) {
    const QLocale locale = QLocale::system();
    lines.push_back({QString(), TPartsLineKind::Plain});
    lines.push_back(
        {UiText(txPartsListDate, language, locale.toString(now.date(), QLocale::ShortFormat),
                locale.toString(now.time(), QLocale::LongFormat)),
         TPartsLineKind::Plain});
    lines.push_back({UiText(txPartsListFile, language, source.FileName), TPartsLineKind::Plain});
    for (const QString& caption : source.PageCaptions)
      lines.push_back({UiText(txPartsListPage, language, caption), TPartsLineKind::Plain});
  }
  const QHash<QString, std::vector<TBauteil*>> membersByPrefix = MembersByPrefix(source);
  for (const TPartsGroup& group : OrderGroups(GroupParts(source.Components), options.ByQuantity)) {
    lines.push_back({QStringLiteral(" "), TPartsLineKind::Plain});
    const std::vector<TBauteil*>& members = *membersByPrefix.constFind(group.Prefix);
    const QStringList items =
        options.CollectValues ? CollectedLines(members) : SingleLines(members);
    for (const QString& item : items)
      lines.push_back({item, TPartsLineKind::Item});
  }
  return lines;
}
