// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTextStream>

// Exit codes of velto-cli.
enum TCliExit { CliOk = 0, CliUsage = 1, CliCannotRead = 2, CliCannotWrite = 3 };

// Runs one velto-cli command line (without the program name); output and errors go to the
// given streams, defaulting to standard output and standard error. The texts are in the
// language of the option "--lang de|en|fr" before the command, otherwise in the one that the
// language file selects (empty: the program's "SPRACHE.INI").
int RunCli(const QStringList& arguments, QTextStream* out = nullptr, QTextStream* err = nullptr,
           const QString& languageFile = {});
