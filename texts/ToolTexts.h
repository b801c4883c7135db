// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// The drawing tools of the mode tool bar: the button's hint and the two help lines the
// status bar shows while the tool is chosen. Several first lines begin with a blank, as
// the status bar has always shown them.

inline constexpr TUiText txToolStandard{u"Standard", u"Edit", u"Editer"};
// Each tool hint is a short name, given as German, English and French in the order the TUiText
// constructor takes them.
inline constexpr TUiText txToolRectangle{u"Rechteck", u"Rectangle", u"Rectangle"};
inline constexpr TUiText txToolCircle{u"Kreis", u"Circle", u"Cercle"};
inline constexpr TUiText txToolSpecialForm{u"Spezialformen", u"Special form", u"Forme spéciale"};
inline constexpr TUiText txToolPolygon{u"Polygon", u"Polygon", u"Polygone"};
inline constexpr TUiText txToolLine{u"Linie", u"Line", u"Ligne"};
// UiText picks one of the three pointers by language index, so each language's row can be worded
// on its own, as "Bezier" is here.
inline constexpr TUiText txToolBezier{u"Bezierkurve", u"Bezier", u"Bézier"};
inline constexpr TUiText txToolDimension{u"Bemassung", u"Dimension", u"Dimension"};
inline constexpr TUiText txToolConnectionDot{u"Lötpunkt", u"Connection", u"Connexion"};
// The English name Label for the plain text tool matches the "Label" tab of the font presets page.
inline constexpr TUiText txToolText{u"Text", u"Label", u"Texte"};
// The German word Mengentext is shared with the font tab txSetFontTabTextRect, so renaming one
// without the other makes the two places disagree.
inline constexpr TUiText txToolTextRect{u"Mengentext", u"TextRect", u"Texte-long"};
inline constexpr TUiText txToolBitmap{u"Bitmap", u"Bitmap", u"Image"};
// The name reads the same in all three languages; each language still needs its own pointer, as
// the consteval constructor refuses a null one.
inline constexpr TUiText txToolZoom{u"Zoom", u"Zoom", u"Zoom"};
inline constexpr TUiText txToolMeasure{u"Messen", u"Measure", u"Mesure"};

// First help lines.
inline constexpr TUiText txHelpStandard{
    u"Standard: Elemente markieren, verschieben, bearbeiten, usw.",
    u"Edit: Select, move, rotate, delete elements ...",
    u"Editer: Utilisez ce mode pour sélectionner, déplacer, effacer les éléments ..."};
// Each help line is the tool's name, a colon, then the steps with the mouse; none holds a
// placeholder, so each is shown with the one-argument UiText.
inline constexpr TUiText txHelpRectangle{
    u"Rechteck: Startpunkt anklicken, Rechteck aufziehen, Maustaste loslassen",
    u"Rectangle: Click startpoint, draw rectangle, release mousebutton",
    u"Rectangle: Cliquez sur point de départ, dessinez rectangle, relâchez bouton souris"};
inline constexpr TUiText txHelpCircle{
    u"Kreis: Startpunkt anklicken, Kreis/Ellipse aufziehen, Maustaste loslassen",
    u"Circles: Click startpoint, draw circle/ellipse, release mousebutton",
    u"Cercles: Cliquez sur point de départ, dessinez cercle/ellipse, relâchez bouton souris"};
// The blank in front stands in all three languages, so the line keeps its indent whichever
// language is chosen.
inline constexpr TUiText txHelpSpecialForm{
    u" Spezialform: Startpunkt anklicken, Form aufziehen, Maustaste loslassen",
    u" Special form: Click startpoint, draw form, release mousebutton",
    u" Forme spéciale: Cliquez sur le point de début, dessinez la forme, relâchez le bouton de "
    u"la souris"};
// The polygon, line and Bezier lines end their input with the right mouse button, while the drag
// tools above finish when the button is released.
inline constexpr TUiText txHelpPolygon{
    u"Polygon: Alle Eckpunkte nacheinander anklicken, beenden mit RECHTER Maustaste",
    u"Polygon: Click to create polygon edges, end with RIGHT mouse button",
    u"Polygones: Cliquez sur coins des polygones, terminez par click DROIT de souris"};
inline constexpr TUiText txHelpLine{
    u"Linien: Alle Eckpunkte nacheinander anklicken, beenden mit RECHTER Maustaste",
    u"Lines: Click to create line edges, end with RIGHT mouse button.",
    u"Lignes: Cliquez sur coins des lignes, terminez par click DROIT de souris"};
inline constexpr TUiText txHelpBezier{
    u"Bezierkurve: Alle Kontrollpunkte nacheinander anklicken, beenden mit RECHTER Maustaste",
    u"Curve: Click to set the control points, finish with RIGHT mouse button.",
    u"Courbe de Bézier: Placer les points de contrôle des courbe, terminez par click DROIT"};
// The German text runs over two string pieces; adjacent u-literals are joined into one char16_t
// string before the constructor sees them.
inline constexpr TUiText txHelpDimension{
    u"Bemassung: Alle Kontrollpunkte (2 oder 3) nacheinander anklicken, abbrechen mit RECHTER "
    u"Maustaste",
    u"Dimension: Click to set the control points (2 or 3), cancel with RIGHT mouse button.",
    u"Dimension: Placer les points de contrôle des dimension, terminez par click DROIT"};
// One click sets one connection dot; no drag or finishing click is described.
inline constexpr TUiText txHelpConnectionDot{u"Lötpunkt: Klicken zum Setzen eines Lötpunktes",
                                             u"Connection: Click to set a connection.",
                                             u"Connexion: Cliquez pour établir une connexion."};
inline constexpr TUiText txHelpText{u"Text: Textposition anklicken",
                                    u"Label: Click to select text-position",
                                    u"Texte: Cliquez pour sélectionner la position du texte"};
inline constexpr TUiText txHelpTextRect{
    u" Mengentext: Startpunkt anklicken, Textrahmen aufziehen, Maustaste loslassen",
    u" Textrect: Click startpoint, draw textrect, release mousebutton",
    u" Texte-long: Cliquez sur point de départ, dessinez emplacement, relâchez bouton souris"};
inline constexpr TUiText txHelpBitmap{u"Bitmap: Klicken zum Platzieren einer Bitmap",
                                      u"Bitmap: Click to select bitmap-corner",
                                      u"Image: Cliquez pour sélectionner le coin de l´image"};
// The French line spans two literals too, which the compiler joins into one.
inline constexpr TUiText txHelpZoom{
    u"Zoom: Linke/rechte Maustaste zum Zoomen oder Zoomrechteck aufziehen",
    u"Zoom: Use left/right mouse button to zoom or draw a zoom-frame.",
    u"Zoom: Utilisez boutons souris gauche/droit pour augmenter/diminuer zoom ou dessinez une "
    u"zone."};
// The measure tool is the only one here whose line asks the user to keep the button held while
// moving.
inline constexpr TUiText txHelpMeasure{
    u"Messen: Startpunkt anklicken und gedrückt halten, Ziel anfahren.",
    u"Measure: Click to startpoint, hold mousebutton and move mouse.",
    u"Mesure: Cliquez sur le point de début, tenir et déplacer la souris."};

// Second help lines: the modifier keys of the tool.
inline constexpr TUiText txKeysStandard{u"<Strg> schaltet Rasterfang aus, <Leertaste> = Zoomen",
                                        u"<Ctrl> disables grid, <Space> = zoom",
                                        u"<Ctrl> désactive capture grille, <Espace> = zoom"};
// Every keys line ends with Space for zoom, and all of them except txKeysSpaceOnly also name Ctrl
// turning off grid snap.
inline constexpr TUiText txKeysRectangle{
    u"<Shift> erzwingt Quadrat, <Strg> schaltet Rasterfang aus, <Leertaste> = Zoomen",
    u"<Shift> forces square, <Ctrl> disables grid, <Space> = zoom",
    u"<Shift> transforme en carré, <Ctrl> désactive capture grille, <Espace> = zoom"};
inline constexpr TUiText txKeysCircle{
    u"<Shift> erzwingt Kreis, <Strg> schaltet Rasterfang aus, <Leertaste> = Zoomen",
    u"<Shift> forces circle, <Ctrl> disables grid, <Space> = zoom",
    u"<Shift> transforme en cercle, <Ctrl> désactive capture grille, <Espace> = zoom"};
// Shift turns off angle snap here, whereas for rectangle and circle it forces a square or a
// circle.
inline constexpr TUiText txKeysLines{
    u"<Shift> schaltet Winkelfang aus, <Strg> schaltet Rasterfang aus, <Leertaste> = Zoomen",
    u"<Shift> disables angle snap, <Ctrl> disables grid, <Space> = zoom",
    u"<Shift> tracé avec angles libres, <Ctrl> désactive capture grille, <Espace> = zoom"};
// Used where Space for zoom is the only key that applies.
inline constexpr TUiText txKeysSpaceOnly{u"<Leertaste> = Zoomen", u"<Space> = zoom",
                                         u"<Espace> = zoom"};
// The German and French texts match txKeysStandard word for word; only the English says "snap to
// grid" instead of "grid".
inline constexpr TUiText txKeysGridOnly{u"<Strg> schaltet Rasterfang aus, <Leertaste> = Zoomen",
                                        u"<Ctrl> disables snap to grid, <Space> = zoom",
                                        u"<Ctrl> désactive capture grille, <Espace> = zoom"};

// The kinds of dimension the dimension button's menu offers.
inline constexpr TUiText txDimensionStandard{u"Standard", u"Normal", u"Normale"};
// The German "Standard" kind is "Normal" in English; the other three kinds are radial, diameter
// and angle.
inline constexpr TUiText txDimensionRadial{u"Radial", u"Radial", u"Radiale"};
inline constexpr TUiText txDimensionDiameter{u"Durchmesser", u"Diameter", u"Diamètre"};
inline constexpr TUiText txDimensionAngle{u"Winkel", u"Angular", u"Angulaire"};

// The measure tool's read-out.
inline constexpr TUiText txMeasureDistance{u"Abstand:", u"Distance:", u"Distance:"};
// Both read-out labels end with a colon and hold no placeholder, so any value shown with them is
// not inserted through UiText.
inline constexpr TUiText txMeasureAngle{u"Winkel:", u"Angle:", u"Angle:"};
