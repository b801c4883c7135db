// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Texts of the main window's status bar. The labels are padded so that the numbers after
// them line up in the status bar's font.

inline constexpr TUiText txGridLabel{u"Raster: ", u"Grid:     ", u"Grille:    "};
inline constexpr TUiText txZoomEntryTitle{u"Zoomfaktor:", u"Zoom factor:", u"Facteur de zoom:"};
inline constexpr TUiText txAngleSnapEntryTitle{u"Winkelfang ... °", u"Angle snap ... °",
                                               u"Angle aimanté ... °"};
inline constexpr TUiText txRotationSnapEntryTitle{
    u"Drehwinkelfang ... °", u"Rotational angle snap ... °", u"Angle de rotation aimanté ... °"};
// The caption of an angle snap that is off, and the menu item that switches it off.
inline constexpr TUiText txAngleSnapOff{u"Aus", u"Off", u"Off"};
// The menu item that asks for any angle.
inline constexpr TUiText txAngleSnapOther{u"...", u"...", u"..."};
inline constexpr TUiText txAngleSnapHint{u"Winkelfang", u"Angle snap", u"Angle aimanté"};
inline constexpr TUiText txRotationSnapHint{u"Drehwinkelfang", u"Rotational angle snap",
                                            u"Angle de rotation aimanté"};

inline constexpr TUiText txGridSnapHint{u"Rasterfang ein/aus", u"Snap to grid on/off",
                                        u"Capture grille oui/non"};
inline constexpr TUiText txRubberBandHint{u"Gummiband ein/aus", u"Rubber band on/off",
                                          u"Elastique oui/non"};
inline constexpr TUiText txConnectionSnapHint{
    u"Anschlussfang ein/aus", u"Snap to connections on/off", u"Capture connexions oui/non"};
