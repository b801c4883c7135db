// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Messages and names of the document, page, library and settings files.

// %1: the full path as given.
inline constexpr TUiText txFileCannotWrite{u"Die Datei \"%1\" kann nicht geschrieben werden.",
                                           u"The file \"%1\" can not be written.",
                                           u"Le fichier \"%1\" n´a pas pu être sauvé."};
// %1: the full path as given.
inline constexpr TUiText txFileCannotRead{u"Die Datei \"%1\" kann nicht gelesen werden.",
                                          u"The file \"%1\" can not be read.",
                                          u"Le fichier \"%1\" n´a pas pu être lu."};
// %1: the file's name without its folder.
inline constexpr TUiText txFileNotVelto{u"%1 ist keine Velto Datei",
                                        u"%1 has not the Velto file format.",
                                        u"%1 n´est pas un fichier au format Velto."};

// The one page a document keeps when a foreign file was read in its place.
inline constexpr TUiText txFirstPageName{u"Blatt 1", u"Page 1", u"Page 1"};
// Page format 0, a size of the user's own.
inline constexpr TUiText txFreePageFormat{u"Frei", u"User", u"User"};
