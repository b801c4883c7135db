// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTextStream>

// Exit codes of velto-cli.
enum TCliExit { CliOk = 0, CliUsage = 1, CliCannotRead = 2, CliCannotWrite = 3 };

// What becomes of a command's document when the command is done: freed, or left to the end of
// the process, which takes all of its memory back at once.
enum class TCliDocument { Free, LeaveToProcessEnd };

// Runs one velto-cli command line (without the program name); output and errors go to the
// given streams, defaulting to standard output and standard error. The texts are in the
// language of the option "--lang de|en|fr" before the command, otherwise in the one that the
// language file selects (empty: the program's "SPRACHE.INI").
int RunCli(const QStringList& arguments, QTextStream* out = nullptr, QTextStream* err = nullptr,
           const QString& languageFile = {}, TCliDocument document = TCliDocument::Free);
