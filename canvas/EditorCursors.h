// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ToolPage.h"

#include <QCursor>

// The mouse pointer for a shape a tool asks for. Rotating, shearing and dragging nodes have
// pointers of their own; the others are the system's.
QCursor PointerCursor(TPointer pointer);
