// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CliContext.h"

#include <QStringList>

// velto-cli bom IN [--pages LIST] [--collect] [--separator semicolon|tab] [--names]: the
// component list's delimited export on standard output, for build pipelines.
int Bom(const TCli& cli, const QStringList& arguments);
