// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CliContext.h"

#include <QStringList>

// velto-cli lists IN --kind parents|contacts|links [--pages LIST] [--contacts]: the
// parent-child list, the contact list or the link list as the tab-separated text the
// clipboard gets from their dialogs, on standard output.
int Lists(const TCli& cli, const QStringList& arguments);
