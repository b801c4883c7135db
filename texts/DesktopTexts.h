// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Texts of Velto on the desktop: the help window, the thumbnails that file managers show and
// the version the programs tell.

// The help window.
inline constexpr TUiText txHelpWindowTitle{u"Velto 7.0 – Hilfe", u"Velto 7.0 – Help",
                                           u"Velto 7.0 – Aide"};
inline constexpr TUiText txHelpBack{u"Zurück", u"Back", u"Précédent"};
inline constexpr TUiText txHelpForward{u"Vorwärts", u"Forward", u"Suivant"};
inline constexpr TUiText txHelpContents{u"Inhalt", u"Contents", u"Sommaire"};

// `--version` of velto70 and velto-cli. %1: the program, %2: the version number.
inline constexpr TUiText txVersionLine{u"%1 (Velto) %2", u"%1 (Velto) %2", u"%1 (Velto) %2"};

// velto-cli thumbnail and --version, added to the command-line tool's help.
inline constexpr TUiText txCliHelpDesktop{
    u"\n"
    u"Für den Dateimanager:\n"
    u"  thumbnail EIN AUS.png [--size N]\n"
    u"                   Zeichnet das erste Blatt eines Dokuments, einer Blattdatei oder\n"
    u"                   eines Formblatts als PNG-Vorschaubild, dessen längere Seite N\n"
    u"                   Pixel misst (1 bis 4096, ohne Angabe 128).\n"
    u"  --version        Zeigt die Version.\n",

    u"\n"
    u"For the file manager:\n"
    u"  thumbnail IN OUT.png [--size N]\n"
    u"                   Draw the first page of a document, page file or form sheet as a\n"
    u"                   PNG thumbnail whose longer side is N pixels (1 to 4096, default\n"
    u"                   128).\n"
    u"  --version        Show the version.\n",

    u"\n"
    u"Pour le gestionnaire de fichiers :\n"
    u"  thumbnail ENTRÉE SORTIE.png [--size N]\n"
    u"                   Dessine la première page d´un document, d´un fichier de page ou\n"
    u"                   d´un formulaire comme vignette PNG dont le plus grand côté mesure\n"
    u"                   N pixels (1 à 4096, par défaut 128).\n"
    u"  --version        Affiche la version.\n"};
inline constexpr TUiText txCliThumbnailArguments{
    u"thumbnail braucht eine Eingabedatei und eine PNG-Datei",
    u"thumbnail needs an input file and a PNG file",
    u"thumbnail demande un fichier d´entrée et un fichier PNG"};
// %1: the size as given.
inline constexpr TUiText txCliBadThumbnailSize{u"die Größe \"%1\" ist keine Zahl von 1 bis 4096",
                                               u"the size \"%1\" is no number from 1 to 4096",
                                               u"la taille \"%1\" n´est pas un nombre de 1 à 4096"};
