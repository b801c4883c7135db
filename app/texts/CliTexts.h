// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Texts of velto-cli.

inline constexpr TUiText txCliHelp{
    u"Aufruf: velto-cli [--lang de|en|fr] BEFEHL [ARGUMENTE]\n"
    u"\n"
    u"Befehle:\n"
    u"  convert EIN AUS  Liest ein Velto-Dokument jeder Version (.vlt, .vlt7) und\n"
    u"                   schreibt es als aktuelles .vlt7-Dokument.\n"
    u"  info DATEI       Zeigt die Version der Datei, ihre Blätter mit ihren Größen und\n"
    u"                   die Anzahl der Elemente jeder Art.\n"
    u"  --help           Zeigt diesen Text.\n"
    u"\n"
    u"Optionen (vor dem Befehl):\n"
    u"  --lang de|en|fr  Sprache der Meldungen; ohne sie gilt die Sprache aus SPRACHE.INI.\n"
    u"\n"
    u"Rückgabewerte: 0 Erfolg, 1 falsche Argumente, 2 die Eingabe kann nicht gelesen\n"
    u"werden, 3 die Ausgabe kann nicht geschrieben werden.\n",

    u"Usage: velto-cli [--lang de|en|fr] COMMAND [ARGUMENTS]\n"
    u"\n"
    u"Commands:\n"
    u"  convert IN OUT   Read a Velto document of any version (.vlt, .vlt7) and write it\n"
    u"                   as a current .vlt7 document.\n"
    u"  info FILE        Print the file's version, its pages with their sizes and the\n"
    u"                   number of elements of each kind.\n"
    u"  --help           Show this text.\n"
    u"\n"
    u"Options (before the command):\n"
    u"  --lang de|en|fr  Language of the messages; without it, the one SPRACHE.INI selects.\n"
    u"\n"
    u"Exit codes: 0 success, 1 wrong arguments, 2 the input cannot be read,\n"
    u"3 the output cannot be written.\n",

    u"Utilisation : velto-cli [--lang de|en|fr] COMMANDE [ARGUMENTS]\n"
    u"\n"
    u"Commandes :\n"
    u"  convert ENTRÉE SORTIE\n"
    u"                   Lit un document Velto de toute version (.vlt, .vlt7) et\n"
    u"                   l´écrit comme document .vlt7 actuel.\n"
    u"  info FICHIER     Affiche la version du fichier, ses pages avec leurs tailles et\n"
    u"                   le nombre d´éléments de chaque type.\n"
    u"  --help           Affiche ce texte.\n"
    u"\n"
    u"Options (avant la commande) :\n"
    u"  --lang de|en|fr  Langue des messages ; sans elle, celle que choisit SPRACHE.INI.\n"
    u"\n"
    u"Codes de sortie : 0 succès, 1 arguments incorrects, 2 l´entrée ne peut pas être lue,\n"
    u"3 la sortie ne peut pas être écrite.\n"};

// Wrong arguments; the help text follows.
inline constexpr TUiText txCliNoCommand{u"kein Befehl angegeben", u"no command given",
                                        u"aucune commande donnée"};
// Each constant holds its German, English and French text in that order, the same order as the de,
// en and fr codes of --lang. This message appears when the convert command lacks its input or
// output file. The help text gives exit code 1 for wrong arguments.
inline constexpr TUiText txCliConvertArguments{
    u"convert braucht eine Eingabe- und eine Ausgabedatei",
    u"convert needs an input and an output file",
    u"convert demande un fichier d´entrée et un fichier de sortie"};
// The help text shows info with a single FILE argument, and this message says the command needs
// one file.
inline constexpr TUiText txCliInfoArguments{u"info braucht eine Datei", u"info needs one file",
                                            u"info demande un fichier"};
// %1: the command as given.
inline constexpr TUiText txCliUnknownCommand{
    u"unbekannter Befehl \"%1\"", u"unknown command \"%1\"", u"commande inconnue \"%1\""};
// The value of --lang must be one of the three codes that the help text lists; the same three
// languages make up the three texts of every constant here.
inline constexpr TUiText txCliLanguageArgument{
    u"--lang braucht de, en oder fr", u"--lang needs de, en or fr", u"--lang demande de, en ou fr"};

// The report of "info". %1: the path.
inline constexpr TUiText txCliInfoFile{u"Datei: %1", u"File: %1", u"Fichier : %1"};
// %1: the version number.
inline constexpr TUiText txCliInfoVersion{u"Version: %1", u"Version: %1", u"Version : %1"};
// %1: the number of pages, %2: the number of the current page.
inline constexpr TUiText txCliInfoPages{u"Blätter: %1 (aktuell %2)", u"Pages: %1 (current %2)",
                                        u"Pages : %1 (actuelle %2)"};
// %1: the page number, %2: its name, %3 and %4: width and height, %5: number of elements.
inline constexpr TUiText txCliInfoPage{u"  %1: \"%2\" %3 x %4 mm, %5 Elemente",
                                       u"  %1: \"%2\" %3 x %4 mm, %5 elements",
                                       u"  %1 : \"%2\" %3 x %4 mm, %5 éléments"};
// Heading for the count of elements by kind, the last item the help text names for info after the
// file's version and its pages; unlike the report lines above it, it has no placeholder.
inline constexpr TUiText txCliInfoKinds{u"Elemente nach Art:", u"Elements by kind:",
                                        u"Éléments par type :"};
