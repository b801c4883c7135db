// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CliContext.h"

#include <QStringList>

// velto-cli renumber IN OUT [--pages 1,3] [--sort none|columns|rows] [--grid MM]: the
// renumbering command of the window, on all pages or the listed ones (from 1).
int Renumber(const TCli& cli, const QStringList& arguments);
