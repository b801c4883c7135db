// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CliContext.h"

#include <QStringList>

// velto-cli render IN OUT.png [--page N] [--zoom Z]: one page as a PNG picture.
int Render(const TCli& cli, const QStringList& arguments);
