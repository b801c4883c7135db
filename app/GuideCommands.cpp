// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideCommands.h"

#include "CommandTable.h"
#include "ComponentStatusBar.h"
#include "Editor.h"
#include "EditorSettings.h"
#include "Form1.h"
#include "GuideTexts.h"
#include "PageData.h"
#include "PageOrigin.h"
#include "Prompts.h"
#include "Ruler.h"
#include "RulerFrame.h"
#include "ScrollBoxEx.h"
#include "SettingsCommands.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QToolButton>

namespace {
// The origin value is divided by 10 and printed with one decimal in the user's locale. For
// example, "dX: " with 125 gives "dX: 12.5", or "dX: 12,5" in a German locale.
QString OriginText(const char* label, float units) {
  return QLatin1String(label) + QLocale().toString(units / 10.0, 'f', 1);
}
} // namespace

TGuideCommands::TGuideCommands(TForm1& window, TPrompts& prompts, int language)
    : Window(window), Prompt(prompts), Lang(language) {}

void TGuideCommands::Bind() {
  TCommandTable& table = Window.Commands();
  table.Bind(TCommandId::NewVerticalMagnetLine, [this] {
    if (TEditor* page = Window.CurrentPage()) page->NewMagnetLine(TMagnetAxis::Vertical);
  });
  table.Bind(TCommandId::NewHorizontalMagnetLine, [this] {
    if (TEditor* page = Window.CurrentPage()) page->NewMagnetLine(TMagnetAxis::Horizontal);
  });
  // Both switches are made checkable so that RefreshChecks can show the settings. Their check
  // marks are set from EditorSettings, not left to the click.
  for (const TCommandId id : {TCommandId::FixMagnetLines, TCommandId::HideMagnetLines})
    table.Action(id).setCheckable(true);
  table.Bind(TCommandId::FixMagnetLines, [this] {
    if (TEditor* page = Window.CurrentPage()) page->MagnetLineCommands().ToggleFixed();
    // RefreshCommands runs even without a page, so the check marks and dependent commands follow
    // the new setting.
    Window.RefreshCommands();
  });
  table.Bind(TCommandId::HideMagnetLines, [this] {
    if (TEditor* page = Window.CurrentPage()) page->MagnetLineCommands().ToggleHidden();
    Window.RefreshCommands();
  });
}

void TGuideCommands::AddMenus() {
  TCommandTable& table = Window.Commands();
  if (QMenu* functions = table.Menu(TMenuId::Functions)) {
    auto* lines = new QMenu(UiText(txMenuMagnetLines, Lang), &Window);
    for (const TCommandId id :
         {TCommandId::NewVerticalMagnetLine, TCommandId::NewHorizontalMagnetLine,
          TCommandId::FixMagnetLines, TCommandId::HideMagnetLines})
      lines->addAction(&table.Action(id));
    // The submenu goes just before the Renumber action. When the table has no Functions menu, no
    // submenu is made at all.
    functions->insertMenu(&table.Action(TCommandId::Renumber), lines);
  }
  // The tool bar's grid button offers the grid menu of the settings, pitches first.
  if (QToolButton* grid = table.ToolButton(TCommandId::GridSettings)) {
    grid->setMenu(&Window.SettingsCommands().GridMenu());
    grid->setPopupMode(QToolButton::InstantPopup);
    // The button is 10 pixels wider than 27 to leave space for the drop-down arrow.
    grid->setFixedSize(27 + 10, 26); // room for the drop-down arrow
  }
  // Both wirings reach the window's ruler frame, so they run here, once, with the menus.
  WireRulers();
  WireOrigin();
}

void TGuideCommands::FillState(TCommandState& state) const {
  const TEditorSettings& settings = EditorSettings();
  // Magnetic lines count as locked when they are hidden, fixed, or both.
  state.MagnetLinesLocked = settings.MagnetLinesHidden || settings.MagnetLinesFixed;
  // Without a page, MagneticLineSelected keeps whatever value the caller put in state.
  if (TEditor* page = Window.CurrentPage())
    state.MagneticLineSelected = page->MagnetLineCommands().AnyHighlighted();
}

void TGuideCommands::RefreshChecks() {
  TCommandTable& table = Window.Commands();
  table.Action(TCommandId::FixMagnetLines).setChecked(EditorSettings().MagnetLinesFixed);
  table.Action(TCommandId::HideMagnetLines).setChecked(EditorSettings().MagnetLinesHidden);
}

// The rulers.

std::optional<TRulerView> TGuideCommands::RulerView(const TRuler& ruler) const {
  const TEditor* page = Window.CurrentPage();
  if (!page) return std::nullopt;
  const TPageData& data = page->Page();
  TRulerView view;
  view.Zoom = page->Zoom();
  view.Scale = data.Scale;
  view.UnitFactor = data.UnitFactor;
  // The page's top-left corner in ruler coordinates. It can be negative when the page is scrolled
  // past the ruler's start. For example, a page at global x 300 and a ruler at global x 200 give
  // 100.
  const QPoint start = ruler.mapFromGlobal(page->mapToGlobal(QPoint(0, 0)));
  // A vertical ruler measures along y, so it takes the page's y origin, start and its own height.
  if (ruler.Vertical()) {
    view.Origin = data.OriginY;
    view.PageStart = start.y();
    view.Length = ruler.height();
  } else {
    view.Origin = data.OriginX;
    view.PageStart = start.x();
    view.Length = ruler.width();
  }
  return view;
}

void TGuideCommands::MarkPointer(QPoint viewportPoint) {
  TRulerFrame& rulers = Window.Rulers();
  const QWidget* viewport = Window.PageArea().viewport();
  // A point outside the viewport clears the marks on both rulers.
  if (!viewport->rect().contains(viewportPoint)) return rulers.ClearPointerMarks();
  const QPoint global = viewport->mapToGlobal(viewportPoint);
  // Each ruler takes only the coordinate along its own axis from the same screen point.
  rulers.PB_Horz->SetPointerMark(rulers.PB_Horz->mapFromGlobal(global).x());
  rulers.PB_Vert->SetPointerMark(rulers.PB_Vert->mapFromGlobal(global).y());
}

void TGuideCommands::WireRulers() {
  TRulerFrame& rulers = Window.Rulers();
  for (TRuler* ruler : {rulers.PB_Horz, rulers.PB_Vert}) {
    // Source is called each time the ruler needs it, so the view follows zoom and scrolling. Each
    // lambda holds its own ruler pointer, which is how one handler serves both rulers.
    ruler->Source = [this, ruler] { return RulerView(*ruler); };
    ruler->OnDragMove = [this, ruler](QPoint global, Qt::KeyboardModifiers modifiers) {
      RulerDragMove(*ruler, global, modifiers);
    };
    ruler->OnDragEnd = [this, ruler](QPoint global) { RulerDragEnd(*ruler, global); };
  }
}

bool TGuideCommands::OnVisiblePage(TEditor& page, QPoint global, QPoint& pagePixel) const {
  // pagePixel is filled even when the function returns false.
  pagePixel = page.mapFromGlobal(global);
  return page.isVisible() && page.VisibleRect().contains(pagePixel);
}

void TGuideCommands::RulerDragMove(const TRuler& ruler, QPoint global,
                                   Qt::KeyboardModifiers modifiers) {
  TEditor* page = Window.CurrentPage();
  if (!page) return;
  QPoint at;
  // The top ruler gives horizontal lines, the left one vertical lines.
  const TMagnetAxis axis = ruler.Vertical() ? TMagnetAxis::Vertical : TMagnetAxis::Horizontal;
  // While the drag is over the visible page, the ruler line follows the pointer with its
  // modifiers. Once the pointer leaves, the line is told to leave.
  if (OnVisiblePage(*page, global, at))
    page->RulerLine().Over(axis, at, modifiers);
  else
    page->RulerLine().Left();
}

void TGuideCommands::RulerDragEnd(const TRuler&, QPoint global) {
  TEditor* page = Window.CurrentPage();
  if (!page) return;
  QPoint at;
  const bool onPage = OnVisiblePage(*page, global, at);
  // End is told whether the drop landed on the page, so it can decide whether a line is kept.
  page->RulerLine().End(onPage);
  // The locked message appears only for a drop on the page while magnetic lines cannot be edited.
  // A drop elsewhere stays silent.
  if (onPage && !TMagnetLineCommands::Editable())
    Prompt.Tell(&Window, UiText(txMagnetLinesLocked, Lang), TPrompts::TSeverity::Information);
  Window.RefreshCommands();
}

// The origin button.

void TGuideCommands::ShowOrigin(TEditor& page) {
  const TPageData& data = page.Page();
  // The status bar shows both origin distances in the page's units, divided by 10 through
  // OriginText.
  Window.Status().SetDistance(OriginText("dX: ", data.OriginX), OriginText("dY: ", data.OriginY));
}

void TGuideCommands::WireOrigin() {
  TOriginButton& button = *Window.Rulers().SB_Nullpunkt;
  button.OnPress = [this] {
    if (TEditor* page = Window.CurrentPage()) {
      // The drag starts before the distances are shown, so the status bar already shows them at
      // the press.
      page->StartOriginDrag();
      ShowOrigin(*page);
    }
  };
  button.OnMove = [this](QPoint global) {
    TEditor* page = Window.CurrentPage();
    // The status bar is updated only when DragOrigin reports true for the new page point.
    if (page && page->DragOrigin(page->mapFromGlobal(global))) ShowOrigin(*page);
  };
  button.OnRelease = [this] {
    if (TEditor* page = Window.CurrentPage()) page->EndOriginDrag();
    // The distance fields are cleared on release even when there is no page.
    Window.Status().SetDistance({}, {});
  };
  // The corner menu is a child of the button and is freed with it.
  auto* corners = new QMenu(&button);
  const struct {
    const TUiText& Caption;
    TPageCorner Corner;
  } entries[] = {{txOriginTopLeft, TPageCorner::TopLeft},
                 {txOriginBottomLeft, TPageCorner::BottomLeft},
                 {txOriginTopRight, TPageCorner::TopRight},
                 {txOriginBottomRight, TPageCorner::BottomRight}};
  // Each corner is resolved against the current page when the action fires, not when it is wired.
  for (const auto& entry : entries)
    QObject::connect(corners->addAction(UiText(entry.Caption, Lang)), &QAction::triggered, &button,
                     [this, corner = entry.Corner] {
                       if (TEditor* page = Window.CurrentPage())
                         page->SetOrigin(PageCorner(page->Page(), corner));
                     });
  button.setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu pops up where the right click happened, mapped from button to screen coordinates. The
  // connection is tied to the menu's lifetime.
  QObject::connect(&button, &QWidget::customContextMenuRequested, corners,
                   [corners, &button](QPoint at) { corners->popup(button.mapToGlobal(at)); });
}
