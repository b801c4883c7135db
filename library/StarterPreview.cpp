// SPDX-License-Identifier: GPL-3.0-or-later
#include "StarterPreview.h"

#include "Bauteil.h"
#include "DocumentFile.h"
#include "Polyline.h"
#include "SafeFileWriter.h"
#include "StarterSymbols.h"

#include <algorithm>
#include <cmath>

namespace {
// Document units per millimetre: positions and sizes are in tenths of a millimetre, so a 15 mm
// margin is 150 units.
constexpr float Mm = 10;
// PageWidth, Margin, Gap and CaptionHeight are in millimetres and are multiplied by Mm wherever
// they meet positions.
constexpr float PageWidth = 400;
constexpr float Margin = 15;
constexpr float Gap = 12;
constexpr float CaptionHeight = 2.5f;
constexpr float CrossArm = 0.8f;
constexpr TColor CaptionColor = 0xFF0000; // blue, as the library panel writes captions

// Rounds a length in units to the nearest whole millimetre: 137 units gives 140, and 134 gives
// 130.
float WholeMm(float units) {
  return std::round(units / Mm) * Mm;
}

// Draws an X of two red strokes centred on p, each reaching CrossArm mm (8 units) from p along
// both axes.
void AddCross(TElementList& elements, TFloatPoint p) {
  for (const bool rising : {false, true}) {
    auto stroke = std::make_unique<TPolyline>();
    stroke->PenColor = clRed;
    stroke->PenWidth = 1;
    stroke->TwoColored = false;
    stroke->StartEnd = stroke->EndEnd = 0;
    const float a = CrossArm * Mm;
    stroke->Points = {{p.X - a, p.Y + (rising ? a : -a)}, {p.X + a, p.Y + (rising ? -a : a)}};
    elements.push_back(std::move(stroke));
  }
}

// A symbol with its children: they travel together.
struct TFamily {
  std::vector<TElementPtr> Members;
  TFloatRect Box{};
};

// Splits the components into runs. A component without a parent starts a new family, and each
// following child joins it, while Box grows to the union of the members' bounds. Every element
// must be a TBauteil for the cast, and the elements are moved out, leaving empty pointers behind.
std::vector<TFamily> Families(TElementList& components) {
  std::vector<TFamily> families;
  for (TElementPtr& element : components) {
    const auto& component = static_cast<const TBauteil&>(*element);
    // A child that stands first, with no family yet, opens one of its own.
    if (!component.Parent || families.empty()) families.emplace_back();
    TFamily& family = families.back();
    const TFloatRect box = component.GetBounds();
    family.Box = family.Members.empty() ? box
                                        : TFloatRect{std::min(family.Box.Left, box.Left),
                                                     std::min(family.Box.Top, box.Top),
                                                     std::max(family.Box.Right, box.Right),
                                                     std::max(family.Box.Bottom, box.Bottom)};
    family.Members.push_back(std::move(element));
  }
  return families;
}

// Lower case, with every character that is not a letter or digit turned into a hyphen, after a
// two-digit number: page 3 named "Relays & Timers" gives "03-relays---timers".
QString FileNameOf(int number, const QString& pageName) {
  QString name = pageName.toLower();
  for (QChar& c : name)
    if (!c.isLetterOrNumber()) c = u'-';
  return QStringLiteral("%1-%2").arg(number, 2, 10, QLatin1Char('0')).arg(name);
}
} // namespace

QStringList WriteStarterPreview(const QString& path, int language) {
  TDocument document;
  QStringList names;
  for (TStarterPage& starter : BuildStarterPages(language)) {
    const QString pageName = UiText(starter.Name, language);
    names << FileNameOf(int(names.size()) + 1, pageName);
    TPageData& page = document.AddPage(pageName);
    page.FormatIndex = 0;
    page.Width = int32_t(PageWidth);
    // Families are laid in rows from the top-left margin: x moves right for each family, and y
    // drops by the tallest family of the row plus Gap when a row is full.
    float x = Margin * Mm, y = Margin * Mm, rowHeight = 0;
    for (TFamily& family : Families(starter.Components)) {
      const auto& first = static_cast<const TBauteil&>(*family.Members.front());
      auto caption = std::make_unique<TText>(
          TTextFont{QStringLiteral("Arial"), int32_t(CaptionHeight * Mm), 0, CaptionColor},
          first.LibraryCaption);
      caption->PlaceAt({0, 0});
      // A family takes the width of its box or its caption, whichever is wider, and the height of
      // its box plus two caption heights, one for the caption and one for the space below it.
      const float width =
          std::max(family.Box.Right - family.Box.Left, float(caption->Measure().Width));
      const float height = family.Box.Bottom - family.Box.Top + 2 * CaptionHeight * Mm;
      // Wraps only when the family would cross the right margin and is not first in its row, so a
      // family wider than the page is still placed, alone in its row.
      if (x + width > (PageWidth - Margin) * Mm && x > Margin * Mm) {
        x = Margin * Mm;
        y += rowHeight + Gap * Mm;
        rowHeight = 0;
      }
      // The offset is rounded to whole millimetres so that pins lying on the 1 mm grid before the
      // move stay on it; the box may then land up to half a millimetre from x and y.
      const TFloatPoint offset{WholeMm(x - family.Box.Left), WholeMm(y - family.Box.Top)};
      for (TElementPtr& member : family.Members) {
        member->MoveBy(offset);
        std::vector<TFloatPoint*> points;
        // Snap points are read after the move, so each cross marks the member's new position.
        member->AddSnapPoints(points);
        for (const TFloatPoint* p : points)
          AddCross(page.Elements, *p);
        page.Elements.push_back(std::move(member));
      }
      // The caption goes one caption height below the family's box, at the unrounded x.
      caption->MoveBy({x, y + family.Box.Bottom - family.Box.Top + CaptionHeight * Mm});
      page.Elements.push_back(std::move(caption));
      x += width + Gap * Mm;
      rowHeight = std::max(rowHeight, height);
    }
    // Height in millimetres is the last row's bottom plus the margin, rounded up: a y + rowHeight
    // of 2345 units gives ceil(234.5 + 15) = 250.
    page.Height = std::max<int32_t>(page.Height, int32_t(std::ceil((y + rowHeight) / Mm + Margin)));
  }
  if (!WriteFileSafely(path, WriteDocumentBytes(document, TFileVariant::Document), false))
    return {};
  return names;
}
