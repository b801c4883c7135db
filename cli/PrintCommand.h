// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CliContext.h"

#include <QStringList>

// velto-cli print IN OUT.pdf [--pages LIST] [--fit] [--scale PERCENT]
// [--landscape|--portrait] [--banner COLSxROWS] [--overlap MM]: the pages printed as the
// print preview prints them, into a PDF file.
int Print(const TCli& cli, const QStringList& arguments);
