// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>
#include <functional>

class QScrollBar;
class TEditor;

// The scrolling container in which the current page canvas is shown. The area outside the
// page shows grey. Scrolling moves the canvas inside the viewport; Qt then copies what
// stays visible and repaints only the uncovered strip.
class TScrollBoxEx : public QScrollArea {
public:
  // One click on a scroll-bar arrow, and one arrow key on a page with nothing selected.
  static constexpr int ScrollStep = 40;

  explicit TScrollBoxEx(QWidget* parent = nullptr);

  // Shows the page (the container owns it from now on) and restores its saved scroll
  // position. The page shown before is handed back to the caller, hidden and without parent.
  TEditor* SetPage(TEditor* page);
  TEditor* Page() const { return CurrentPage; }
  // Called by a page that is destroyed while it is shown.
  void PageDestroyed(const TEditor* page);

  // The page follows the thumb while it is dragged (default), or jumps when it is released.
  void SetSmoothScrolling(bool smooth);
  bool SmoothScrolling() const { return Smooth; }

  // With WillsteZoom set and the left button up, scroll requests (the wheel over the scroll
  // bars or the empty area, scroll-bar keys) do not scroll but ask for one zoom step:
  // towards the start OnZoomUp, towards the end OnZoomDown, once per request.
  bool WillsteZoom = false;
  std::function<void(TScrollBoxEx&)> OnZoomUp;
  std::function<void(TScrollBoxEx&)> OnZoomDown;

  // After every scroll: the slider action that caused it (QAbstractSlider::SliderAction,
  // SliderNoAction when the position was set by the program) and the direction.
  std::function<void(TScrollBoxEx&, int action, bool horizontal)> OnScroll;

  // Keys that reach the container (those the page did not take). A handler that accepts
  // the event keeps the container from scrolling by it.
  std::function<void(TScrollBoxEx&, QKeyEvent&)> OnKeyDownX;
  std::function<void(TScrollBoxEx&, const QString& text)> OnKeyPress;
  std::function<void(TScrollBoxEx&, QKeyEvent&)> OnKeyUp;
  // Asked whether a key that would move the focus (Tab, Backtab) goes to the page instead.
  std::function<void(TScrollBoxEx&, int key, bool& wanted)> OnWantSpecialKey;
  bool WantsSpecialKey(int key);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The page's children ask their parents in turn, so this answers for the page too.
  bool focusNextPrevChild(bool next) override;

private:
  void ConnectBar(QScrollBar* bar, bool horizontal);
  void BarAction(QScrollBar* bar, int action);
  void BarMoved(bool horizontal);
  bool WheelOverBar(QScrollBar* bar, QWheelEvent* event);

  TEditor* CurrentPage = nullptr;
  bool Smooth = true;
  int LastAction[2] = {0, 0};
};
