// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTextStream>

// Exit codes of velto-cli.
enum TCliExit { CliOk = 0, CliUsage = 1, CliCannotRead = 2, CliCannotWrite = 3 };

// Runs one velto-cli command line (without the program name); output and errors go to the
// given streams, defaulting to standard output and standard error.
int RunCli(const QStringList& arguments, QTextStream* out = nullptr, QTextStream* err = nullptr);
