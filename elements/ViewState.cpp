// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewState.h"

TViewState& View() {
  // Bands of a page are painted on several threads at once, each under its own mapping state.
  thread_local TViewState state;
  return state;
}

int TViewState::LogicalLength(int pixels) const {
  // The page's mapping is isotropic with a viewport of round(zoom * 1000) per 1000 units.
  const double viewport = std::max(1, RoundUnit(ZoomX * 1000));
  return RoundUnit(pixels * 1000.0 / viewport);
}

QRect TViewState::ToDeviceRect(TFloatRect r) const {
  const QPoint a = ToDevice({r.Left, r.Top}), b = ToDevice({r.Right, r.Bottom});
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}
