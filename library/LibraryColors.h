// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The fixed colours of the library view.
inline const QColor LibraryBackgroundColor(222, 232, 248);
inline const QColor LibrarySelectedColor(180, 200, 255);
inline const QColor LibraryChildColor(246, 204, 204);
