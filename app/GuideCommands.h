// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RulerPainter.h"

#include <QPoint>
#include <optional>
#include <qnamespace.h>

class TEditor;
class TForm1;
class TPrompts;
class TRuler;
struct TCommandState;

// The drawing aids round the current page: the tool bar's "Raster" button, the submenu
// "Magnetlinien", the rulers with the lines pulled out of them, and the origin button.
class TGuideCommands {
public:
  TGuideCommands(TForm1& window, TPrompts& prompts, int language);

  // Binds the commands to the window's command table.
  void Bind();
  // Puts the submenu into "Funktionen", gives the grid button its menu and wires the rulers
  // and the origin button; after the menus and the tool bar are built.
  void AddMenus();
  void FillState(TCommandState& state) const;
  // Checks the switches of the magnetic lines.
  void RefreshChecks();

  // What a ruler shows of the current page; none without a page.
  std::optional<TRulerView> RulerView(const TRuler& ruler) const;
  // Marks the pointer (viewport pixels of the page area) on the rulers.
  void MarkPointer(QPoint viewportPoint);

private:
  void WireRulers();
  void WireOrigin();
  void RulerDragMove(const TRuler& ruler, QPoint global, Qt::KeyboardModifiers modifiers);
  void RulerDragEnd(const TRuler& ruler, QPoint global);
  // Whether the screen point lies on the visible part of the page, and where on the page.
  bool OnVisiblePage(TEditor& page, QPoint global, QPoint& pagePixel) const;
  void ShowOrigin(TEditor& page);

  TForm1& Window;
  TPrompts& Prompt;
  int Lang;
};
