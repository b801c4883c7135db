// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Texts of velto-cli.

inline constexpr TUiText txCliHelp{
    u"Aufruf: velto-cli [--lang de|en|fr] BEFEHL [ARGUMENTE]\n"
    u"\n"
    u"Befehle:\n"
    u"  convert EIN AUS  Liest ein Velto-Dokument jeder Version (.vlt, .vlt7) und\n"
    u"                   schreibt es als aktuelles .vlt7-Dokument. Blattdateien (.blt),\n"
    u"                   Bibliotheksseiten (.lib) und Formblätter (.sbk) werden als\n"
    u"                   aktuelle Datei derselben Art geschrieben.\n"
    u"  info DATEI       Zeigt die Version der Datei, ihre Blätter mit ihren Größen und\n"
    u"                   die Anzahl der Elemente jeder Art, auch in Gruppen und Bauteilen.\n"
    u"  render EIN AUS.png [--page N] [--zoom Z] [--grid]\n"
    u"                   Zeichnet ein Blatt wie am Bildschirm als PNG-Bild, auf Weiß und\n"
    u"                   ohne Raster. N zählt ab 1, ohne Angabe das aktuelle Blatt; Z sind\n"
    u"                   Pixel je 0,1 mm, von 0,05 bis 30, ohne Angabe 1 oder der größte\n"
    u"                   Zoom darunter, bei dem das Blatt in ein Bild passt. --grid\n"
    u"                   zeichnet das Raster wie am Bildschirm.\n"
    u"  renumber EIN AUS [--pages 1,3] [--sort none|columns|rows] [--grid MM]\n"
    u"                   Nummeriert die automatisch nummerierten Bauteile neu wie der\n"
    u"                   Befehl \"Bauteile neu nummerieren\": auf allen oder den genannten\n"
    u"                   Blättern (ab 1), ohne, spalten- oder zeilenweise sortiert in\n"
    u"                   einem Raster von 5 bis 50 mm (ohne Angabe 10).\n"
    u"  --help           Zeigt diesen Text.\n",

    u"Usage: velto-cli [--lang de|en|fr] COMMAND [ARGUMENTS]\n"
    u"\n"
    u"Commands:\n"
    u"  convert IN OUT   Read a Velto document of any version (.vlt, .vlt7) and write it\n"
    u"                   as a current .vlt7 document. Page files (.blt), library pages\n"
    u"                   (.lib) and form sheets (.sbk) are written as current files of\n"
    u"                   the same kind.\n"
    u"  info FILE        Print the file's version, its pages with their sizes and the\n"
    u"                   number of elements of each kind, counting the elements inside\n"
    u"                   groups and component bodies too.\n"
    u"  render IN OUT.png [--page N] [--zoom Z] [--grid]\n"
    u"                   Draw one page into a PNG picture as the page shows it on screen,\n"
    u"                   on white and without the grid. N counts from 1 and defaults to\n"
    u"                   the document's current page; Z is device pixels per 0.1 mm, from\n"
    u"                   0.05 to 30, default 1 or the largest zoom below at which the page\n"
    u"                   fits into a picture. --grid draws the grid as the screen does.\n"
    u"  renumber IN OUT [--pages 1,3] [--sort none|columns|rows] [--grid MM]\n"
    u"                   Renumber the automatically numbered components as the command\n"
    u"                   \"Renumber components\" does: on all pages or the listed ones\n"
    u"                   (from 1), unsorted, column by column or row by row in a grid of\n"
    u"                   5 to 50 mm (default 10).\n"
    u"  --help           Show this text.\n",

    u"Utilisation : velto-cli [--lang de|en|fr] COMMANDE [ARGUMENTS]\n"
    u"\n"
    u"Commandes :\n"
    u"  convert ENTRÉE SORTIE\n"
    u"                   Lit un document Velto de toute version (.vlt, .vlt7) et\n"
    u"                   l´écrit comme document .vlt7 actuel. Les fichiers de page\n"
    u"                   (.blt), les pages de bibliothèque (.lib) et les formulaires\n"
    u"                   (.sbk) sont écrits comme fichiers actuels du même type.\n"
    u"  info FICHIER     Affiche la version du fichier, ses pages avec leurs tailles et\n"
    u"                   le nombre d´éléments de chaque type, y compris dans les\n"
    u"                   groupes et les composants.\n"
    u"  render ENTRÉE SORTIE.png [--page N] [--zoom Z] [--grid]\n"
    u"                   Dessine une page comme à l´écran dans une image PNG, sur fond\n"
    u"                   blanc et sans grille. N compte à partir de 1, par défaut la page\n"
    u"                   actuelle ; Z est le nombre de pixels par 0,1 mm, de 0,05 à 30,\n"
    u"                   par défaut 1 ou le plus grand zoom inférieur où la page tient\n"
    u"                   dans une image. --grid dessine la grille comme à l´écran.\n"
    u"  renumber ENTRÉE SORTIE [--pages 1,3] [--sort none|columns|rows] [--grid MM]\n"
    u"                   Renumérote les composants à numérotation automatique comme la\n"
    u"                   commande \"Renuméroter composants\" : sur toutes les pages ou\n"
    u"                   celles indiquées (à partir de 1), sans tri, par colonnes ou par\n"
    u"                   lignes dans une grille de 5 à 50 mm (par défaut 10).\n"
    u"  --help           Affiche ce texte.\n"};

// The end of the help, after the commands of every area.
inline constexpr TUiText txCliHelpOptions{
    u"\n"
    u"Optionen (vor dem Befehl):\n"
    u"  --lang de|en|fr  Sprache der Meldungen; ohne sie gilt die Sprache aus SPRACHE.INI.\n"
    u"\n"
    u"Rückgabewerte: 0 Erfolg, 1 falsche Argumente, 2 die Eingabe kann nicht gelesen\n"
    u"werden, 3 die Ausgabe kann nicht geschrieben werden.\n",

    u"\n"
    u"Options (before the command):\n"
    u"  --lang de|en|fr  Language of the messages; without it, the one SPRACHE.INI selects.\n"
    u"\n"
    u"Exit codes: 0 success, 1 wrong arguments, 2 the input cannot be read,\n"
    u"3 the output cannot be written.\n",

    u"\n"
    u"Options (avant la commande) :\n"
    u"  --lang de|en|fr  Langue des messages ; sans elle, celle que choisit SPRACHE.INI.\n"
    u"\n"
    u"Codes de sortie : 0 succès, 1 arguments incorrects, 2 l´entrée ne peut pas être lue,\n"
    u"3 la sortie ne peut pas être écrite.\n"};

// The one line that follows a wrong argument in place of the whole help.
inline constexpr TUiText txCliUsageLine{
    u"Aufruf: velto-cli [--lang de|en|fr] BEFEHL [ARGUMENTE]; velto-cli --help zeigt alle Befehle.",
    u"Usage: velto-cli [--lang de|en|fr] COMMAND [ARGUMENTS]; velto-cli --help lists the commands.",
    u"Utilisation : velto-cli [--lang de|en|fr] COMMANDE [ARGUMENTS] ; velto-cli --help liste les "
    u"commandes."};

// Wrong arguments; the usage line follows.
inline constexpr TUiText txCliNoCommand{u"kein Befehl angegeben", u"no command given",
                                        u"aucune commande donnée"};
// Names the two paths convert needs. Like the other argument errors here it has no placeholder,
// and the usage line follows it. The three texts of each TUiText are German, English and French,
// the order of the --lang codes.
inline constexpr TUiText txCliConvertArguments{
    u"convert braucht eine Eingabe- und eine Ausgabedatei",
    u"convert needs an input and an output file",
    u"convert demande un fichier d´entrée et un fichier de sortie"};
// info takes exactly one path, the file whose version, pages and element counts it reports.
inline constexpr TUiText txCliInfoArguments{u"info braucht eine Datei", u"info needs one file",
                                            u"info demande un fichier"};
// %1: the command as given.
inline constexpr TUiText txCliUnknownCommand{
    u"unbekannter Befehl \"%1\"", u"unknown command \"%1\"", u"commande inconnue \"%1\""};
// Lists the only three language codes the help offers for --lang. Without --lang, the language
// comes from SPRACHE.INI, as the help's option text says.
inline constexpr TUiText txCliLanguageArgument{
    u"--lang braucht de, en oder fr", u"--lang needs de, en or fr", u"--lang demande de, en ou fr"};

// The report of "info". %1: the path.
inline constexpr TUiText txCliInfoFile{u"Datei: %1", u"File: %1", u"Fichier : %1"};
// %1: what kind of file it is, one of the four below.
inline constexpr TUiText txCliInfoKind{u"Art: %1", u"Kind: %1", u"Type : %1"};
// The four kind names fill %1 of txCliInfoKind. German capitalises the noun; English and French
// stay lower case because they follow "Kind:" and "Type :".
inline constexpr TUiText txCliKindDocument{u"Dokument", u"document", u"document"};
// Names a page file, which the help ties to the .blt extension.
inline constexpr TUiText txCliKindPageFile{u"Blattdatei", u"page file", u"fichier de page"};
// Names a form sheet, which the help ties to the .sbk extension. Its element count uses
// txCliInfoFormSheet or the singular text below.
inline constexpr TUiText txCliKindFormSheet{u"Formblatt", u"form sheet", u"formulaire"};
// Names a library page, which the help ties to the .lib extension.
inline constexpr TUiText txCliKindLibrary{u"Bibliotheksseite", u"library page",
                                          u"page de bibliothèque"};
// %1: the number of form-sheet elements, more than one.
inline constexpr TUiText txCliInfoFormSheet{u"Formblatt: %1 Elemente", u"Form sheet: %1 elements",
                                            u"Formulaire : %1 éléments"};
// Singular counterpart of txCliInfoFormSheet, used when the form sheet has exactly one element; it
// needs no placeholder.
inline constexpr TUiText txCliInfoFormSheetOne{u"Formblatt: 1 Element", u"Form sheet: 1 element",
                                               u"Formulaire : 1 élément"};
// %1: the version number.
inline constexpr TUiText txCliInfoVersion{u"Version: %1", u"Version: %1", u"Version : %1"};
// %1: the number of pages, %2: the number of the current page.
inline constexpr TUiText txCliInfoPages{u"Blätter: %1 (aktuell %2)", u"Pages: %1 (current %2)",
                                        u"Pages : %1 (actuelle %2)"};
// %1: the page number, %2: its name, %3 and %4: width and height, %5: the number of elements,
// as one of the two texts below.
inline constexpr TUiText txCliInfoPage{u"  %1: \"%2\" %3 x %4 mm, %5",
                                       u"  %1: \"%2\" %3 x %4 mm, %5",
                                       u"  %1 : \"%2\" %3 x %4 mm, %5"};
// %1: a number of elements other than one.
inline constexpr TUiText txCliElements{u"%1 Elemente", u"%1 elements", u"%1 éléments"};
// Singular form for %5 of txCliInfoPage; every other count, zero included, uses txCliElements with
// its %1.
inline constexpr TUiText txCliOneElement{u"1 Element", u"1 element", u"1 élément"};
// Heading of the per-kind counts. Like the help text for info, it states that elements nested in
// groups and component bodies are counted too.
inline constexpr TUiText txCliInfoKinds{
    u"Elemente nach Art (auch in Gruppen und Bauteilen):",
    u"Elements by kind (inside groups and component bodies included):",
    u"Éléments par type (y compris dans les groupes et les composants) :"};

// The arguments of "render". %1: the option or value as given.
inline constexpr TUiText txCliRenderArguments{
    u"render braucht eine Eingabedatei und eine PNG-Datei",
    u"render needs an input and an output file",
    u"render demande un fichier d´entrée et un fichier de sortie"};
// %1 is the option as typed, such as --page or --zoom given as the last argument with no value
// after it.
inline constexpr TUiText txCliOptionValue{u"%1 braucht einen Wert", u"%1 needs a value",
                                          u"%1 demande une valeur"};
// %1 is the unrecognised option text exactly as typed, quoted so that leading or trailing
// characters stay visible.
inline constexpr TUiText txCliUnknownOption{u"unbekannte Option \"%1\"", u"unknown option \"%1\"",
                                            u"option inconnue \"%1\""};
// Pages are counted from 1 on the command line, as the help says for --page and --pages; %1 is the
// value as typed.
inline constexpr TUiText txCliBadPage{u"das Blatt \"%1\" ist keine Zahl ab 1",
                                      u"the page \"%1\" is not a number from 1 on",
                                      u"la page \"%1\" n´est pas un nombre à partir de 1"};
// The range 0.05 to 30 repeats the help's zoom limits. German and French write the decimal comma,
// English the point.
inline constexpr TUiText txCliBadZoom{u"der Zoom \"%1\" ist keine Zahl von 0,05 bis 30",
                                      u"the zoom \"%1\" is not a number from 0.05 to 30",
                                      u"le zoom \"%1\" n´est pas un nombre de 0,05 à 30"};
// %1: the page number asked for, %2: the number of pages.
inline constexpr TUiText txCliNoSuchPage{u"es gibt kein Blatt %1: das Dokument hat %2",
                                         u"there is no page %1: the document has %2",
                                         u"il n´y a pas de page %1 : le document en a %2"};
// %1: the page number, %2 and %3: the picture's width and height.
inline constexpr TUiText txCliPageTooLarge{
    u"Blatt %1 wäre %2 x %3 Pixel groß; bitte einen kleineren Zoom wählen",
    u"page %1 would be %2 x %3 pixels; choose a smaller zoom",
    u"la page %1 ferait %2 x %3 pixels ; choisissez un zoom plus petit"};
// Render without a zoom: the page is drawn smaller to fit. %1: the page number, %2: the zoom.
inline constexpr TUiText txCliZoomChosen{
    u"Blatt %1 wird mit Zoom %2 gezeichnet, dem größten bis 1, bei dem es in ein Bild passt",
    u"page %1 is drawn at zoom %2, the largest up to 1 at which it fits into a picture",
    u"la page %1 est dessinée au zoom %2, le plus grand jusqu´à 1 qui tient dans une image"};
// %1 is the page number; shown when the page has no surface to draw, so no picture can be made
// from it.
inline constexpr TUiText txCliPageNoArea{u"Blatt %1 hat keine Fläche", u"page %1 has no area",
                                         u"la page %1 n´a pas de surface"};
