// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileVersion.h"

int FileVersion = CurrentFileVersion;
