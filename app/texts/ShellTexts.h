// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Texts of the main window and names the program gives.

// The title of every message box.
inline constexpr TUiText txMessageTitle{u"Velto", u"Velto", u"Velto"};

// Names given by the program.
inline constexpr TUiText txNewPageName{u"Neues Blatt", u"New page", u"Nouvelle page"};
// %1: the name of the page copied.
inline constexpr TUiText txCopyOf{u"Kopie von %1", u"Copy of %1", u"Copie de %1"};

// Folders inside the data folder, without the final separator.
inline constexpr TUiText txTemplateFolder{u"Vorlagen", u"Templates", u"Templates"};
inline constexpr TUiText txFilesFolder{u"Dateien", u"Files", u"Fichiers"};

// Titles of the main menu.
inline constexpr TUiText txMenuFile{u"&Datei", u"&File", u"&Fichier"};
inline constexpr TUiText txMenuEdit{u"&Bearbeiten", u"&Edit", u"&Editer"};
inline constexpr TUiText txMenuPage{u"B&latt", u"&Page", u"&Page"};
inline constexpr TUiText txMenuForms{u"&Formblatt", u"Fo&rms", u"Fo&rmulaires"};
inline constexpr TUiText txMenuFunctions{u"&Funktionen", u"&Functions", u"&Fonctions"};
inline constexpr TUiText txMenuOptions{u"&Optionen", u"Options", u"Options"};
inline constexpr TUiText txMenuComponents{u"B&auteil", u"&Components", u"&Composants"};
inline constexpr TUiText txMenuLibrary{u"B&ibliothek", u"&Library", u"&Librairie"};
inline constexpr TUiText txMenuHelp{u"&?", u"&?", u"&?"};
