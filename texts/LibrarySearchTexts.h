// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Texts of the search above the library's cells.

inline constexpr TUiText txLibSearchHint{u"Bauteil suchen", u"Find component",
                                         u"Rechercher un composant"};
// %1 is how many components match the search.
inline constexpr TUiText txLibSearchFound{u"%1 gefunden", u"%1 found", u"%1 trouvé(s)"};
// %1 and %2 are two counts, the first out of the second; the text asks the user to keep typing so
// the search narrows.
inline constexpr TUiText txLibSearchSome{u"%1 von %2 gefunden, weiter tippen ...",
                                         u"%1 of %2 found, type on ...",
                                         u"%1 sur %2 trouvés, continuez ..."};
// Used when no component matches.
inline constexpr TUiText txLibSearchNone{u"Nichts gefunden", u"Nothing found", u"Aucun résultat"};
