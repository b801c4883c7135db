// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A path inside the tests' data folder (tests/data in the source tree). Only one file knows
// where that folder is, so that the test sources compile the same in every checkout.
QString TestDataPath(const QString& relative);
