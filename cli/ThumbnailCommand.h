// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CliContext.h"

#include <QStringList>

// velto-cli thumbnail IN OUT.png [--size N]: the first page as a small picture for file
// managers, its longer side N pixels.
int Thumbnail(const TCli& cli, const QStringList& arguments);
// velto-cli --version.
int Version(const TCli& cli);
