// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RulerPainter.h"

#include <QToolButton>
#include <QWidget>
#include <functional>
#include <optional>

// A ruler along the page area. It draws what `Source` says it looks at (nothing but its
// background without a page), marks the pointer's position, and can be dragged: a drag
// pulls a magnetic line out of it, which the window follows on the page.
class TRuler : public QWidget {
public:
  TRuler(bool vertical, QWidget* parent = nullptr);

  bool Vertical() const { return IsVertical; }
  std::function<std::optional<TRulerView>()> Source;
  void SetWhite(bool white);
  bool White() const { return IsWhite; }
  // The pointer's place along the ruler, in its own pixels; none takes the mark away.
  void SetPointerMark(std::optional<int> pixel);
  std::optional<int> PointerMark() const { return Pointer; }

  // A drag out of the ruler, with the pointer on the screen.
  std::function<void(QPoint global, Qt::KeyboardModifiers modifiers)> OnDragMove;
  std::function<void(QPoint global)> OnDragEnd;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  QRect MarkRect(int pixel) const;

  bool IsVertical;
  bool IsWhite = false;
  bool Dragging = false;
  std::optional<int> Pointer;
};

// The button where the rulers meet: held, it drags the page's origin; its menu puts the
// origin in a corner of the page.
class TOriginButton : public QToolButton {
public:
  explicit TOriginButton(QWidget* parent = nullptr);

  std::function<void()> OnPress;
  std::function<void(QPoint global)> OnMove;
  std::function<void()> OnRelease;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  bool Held = false;
};
