// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// The drawing aids around the page: magnetic lines, the rulers with their origin button,
// and the grid menu.

// Submenu "Magnetlinien" of "Funktionen".
inline constexpr TUiText txMenuMagnetLines{u"Magnetlinien", u"Magnetic lines",
                                           u"Lignes magnétiques"};
inline constexpr TUiText txCmdNewVerticalMagnetLine{u"Neue vertikale &Magnetlinie",
                                                    u"New vertical &magnetic line",
                                                    u"Nouvelle ligne magnétique &verticale"};
inline constexpr TUiText txCmdNewHorizontalMagnetLine{u"Neue hori&zontale Magnetlinie",
                                                      u"New hori&zontal magnetic line",
                                                      u"Nouvelle ligne magnétique hori&zontale"};
inline constexpr TUiText txCmdFixMagnetLines{u"Magnetlinien fixieren", u"Fix magnetic lines",
                                             u"Fixer les lignes magnétiques"};
inline constexpr TUiText txCmdHideMagnetLines{u"Magnetlinien ausblenden", u"Hide magnetic lines",
                                              u"Cacher les lignes magnétiques"};
// A line pulled out of a ruler onto the page while the lines are fixed or hidden.
inline constexpr TUiText txMagnetLinesLocked{
    u"Es können zur Zeit keine Magnetlinien hinzugefügt werden.\n"
    u"Die Magnetlinien sind momentan fixiert oder ausgeblendet.",
    u"You cannot add magnetic lines at the moment.\n"
    u"The magnetic lines are either fixed or hidden.",
    u"Vous ne pouvez pas ajouter de lignes magnétiques pour le moment.\n"
    u"Les lignes magnétiques sont soit fixées ou soit cachées."};

// The origin button's menu: the corner of the page that becomes the origin.
inline constexpr TUiText txOriginTopLeft{u"Oben links", u"Top left", u"En haut à gauche"};
inline constexpr TUiText txOriginBottomLeft{u"Unten links", u"Bottom left", u"En bas à gauche"};
inline constexpr TUiText txOriginTopRight{u"Oben rechts", u"Top right", u"En haut à droite"};
inline constexpr TUiText txOriginBottomRight{u"Unten rechts", u"Bottom right", u"En bas à droite"};

// The tool bar's grid button, whose menu offers the grid pitches.
inline constexpr TUiText txCmdGridMenu{u"Raster", u"Grid", u"Grille"};
