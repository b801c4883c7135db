// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// The special-form dialog.
inline constexpr TUiText txSpecialFormCaption{u"Spezialformen", u"Special form",
                                              u"Formes spéciales"};
// The four shape kinds start here, one text per kind; each constant holds the German, English and
// French text in that order.
inline constexpr TUiText txSpecialFormPolygon{u"Vieleck", u"Polygon", u"Polygone"};
inline constexpr TUiText txSpecialFormStar{u"Stern", u"Star", u"Etoile"};
inline constexpr TUiText txSpecialFormTable{u"Tabelle", u"Table", u"Table"};
inline constexpr TUiText txSpecialFormSine{u"Sinuskurve", u"Sine curve", u"Courbe sinus"};
// Number of corners of the polygon; the angle offset below turns the shape's starting corner.
inline constexpr TUiText txSpecialFormCorners{u"Ecken:", u"Edges:", u"Bords:"};
inline constexpr TUiText txSpecialFormOffset{u"Winkeloffset:", u"Angle offset:", u"Offset angle:"};
// Choice between an open line and a closed polygon as the result, paired with
// txSpecialFormAsPolygon.
inline constexpr TUiText txSpecialFormAsLine{u"Als Linie", u"As line", u"Comme une ligne"};
inline constexpr TUiText txSpecialFormAsPolygon{u"Als Polygon", u"As polygon",
                                                u"Comme un polygone"};
// Number of spikes of the star; the depth below says how far they reach in.
inline constexpr TUiText txSpecialFormSpikes{u"Zacken:", u"Edges:", u"Bords:"};
inline constexpr TUiText txSpecialFormDepth{u"Zackentiefe:", u"Edge depth:", u"Profond.bords:"};
// Columns and rows set the size of the table in cells.
inline constexpr TUiText txSpecialFormColumns{u"Spalten:", u"Columns:", u"Colonnes:"};
inline constexpr TUiText txSpecialFormRows{u"Zeilen:", u"Rows:", u"Lignes:"};
inline constexpr TUiText txSpecialFormFrame{u"Rahmen", u"Frame", u"Cadre"};
inline constexpr TUiText txSpecialFormTextLabels{u"Textfelder hinterlegen", u"Text labels",
                                                 u"Etiquette texte"};
inline constexpr TUiText txSpecialFormTextHeight{u"Texthöhe:", u"Text height:", u"Hauteur texte:"};
// Unit shown after the text height, so that height is a percentage of a cell's height.
inline constexpr TUiText txSpecialFormCellPercent{u"% der Zellenhoehe", u"% of cell height",
                                                  u"% hauteur cellule"};
// Number of full waves drawn by the sine curve.
inline constexpr TUiText txSpecialFormWaves{u"Schwingungen:", u"Waves:", u"Ondulations:"};
