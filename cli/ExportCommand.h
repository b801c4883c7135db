// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CliContext.h"

#include <QStringList>

// velto-cli export FORMAT IN OUT [--page N] [--area page|elements] [--dpi D] [--bw]: one page,
// or all its elements, as a picture file of the export dialog's types.
int Export(const TCli& cli, const QStringList& arguments);
