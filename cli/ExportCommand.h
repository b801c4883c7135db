// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CliContext.h"

#include <QStringList>

// velto-cli export svg IN OUT.svg [--page N]: one page as an SVG picture.
int Export(const TCli& cli, const QStringList& arguments);
