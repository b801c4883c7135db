// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTranslator>
#include <memory>

// Qt's own texts (the standard buttons Yes, No, OK, Cancel, the file, colour and print
// dialogs) in the program's language, from the translations the system's Qt ships. Installed
// while the returned translator lives; none for English, or when the system lacks them.
std::unique_ptr<QTranslator> InstallQtTranslations(int language);
