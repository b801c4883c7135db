// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Texts of the settings dialog ("Optionen" > "Grundeinstellungen...") and the grid menu.

inline constexpr TUiText txCmdGeneralSettings{u"Grundeinstellungen...", u"General settings...",
                                              u"Paramètres généraux..."};
// The dialog's title; its German reads "Einstellungen" while the English and French repeat the
// general-settings wording of the menu command above.
inline constexpr TUiText txSettingsTitle{u"Einstellungen", u"General settings",
                                         u"Paramètres généraux"};

// The entries of the page tree, in its order.
inline constexpr TUiText txSettingsPageGeneral{u"Grundeinstellungen", u"General settings",
                                               u"Paramètres généraux"};
// The folders page holds three fields, labelled by txSetDrawingsFolder, txSetFormSheetsFolder and
// txSetExportFolder in the working-folders group below.
inline constexpr TUiText txSettingsPageFolders{u"Arbeitsverzeichnisse", u"Working-Directories",
                                               u"Répertoires de travail"};
inline constexpr TUiText txSettingsPageLibraries{u"Bibliotheken", u"Libraries", u"Librairies"};
// The English and French names speak of presets, in line with the two choices txSetFontsFollow and
// txSetFontsFixed: remember the fonts used last, or preset them at program start.
inline constexpr TUiText txSettingsPageFonts{u"Schriftarten", u"Font presets",
                                             u"Polices par défaut"};
// The text constants and user variables pages share the row buttons and the column titles of the
// "Text constants and user variables" group below.
inline constexpr TUiText txSettingsPageTextConstants{u"Textkonstanten", u"Text constants",
                                                     u"Constantes texte"};
inline constexpr TUiText txSettingsPageUserVariables{u"Anwender-Variablen", u"User variables",
                                                     u"Variables utilisateur"};
// The grid page uses the grid group below: pitch, contrast and marking.
inline constexpr TUiText txSettingsPageGrid{u"Raster", u"Grid", u"Grille"};
inline constexpr TUiText txSettingsPageDimensions{u"Bemaßung", u"Dimensions", u"Cotation"};
inline constexpr TUiText txSettingsPageScale{u"Maßstab", u"Scale", u"Échelle"};
// Its switch txSetBackupOn repeats this caption word for word in all three languages.
inline constexpr TUiText txSettingsPageBackup{u"Autospeichern", u"Autosave",
                                              u"Sauvegarde automatique"};

// General switches.
inline constexpr TUiText txSetPageTabNumbers{u"Blätter mit Seitennummer", u"Pages with page number",
                                             u"Pages avec numéro de page"};
// Like the page-number switch above, this is an on/off switch whose label alone names the setting.
inline constexpr TUiText txSetComponentPageNumbers{u"Bauteile mit Seitennummer",
                                                   u"Components with page number",
                                                   u"Composants avec numéro de page"};
inline constexpr TUiText txSetTextSmoothing{u"Text glätten", u"Smooth text", u"Lisser le texte"};
inline constexpr TUiText txSetRulers{u"Lineale anzeigen", u"Show rulers", u"Afficher les règles"};
inline constexpr TUiText txSetWhiteRulers{u"Lineale in weiss", u"White rulers", u"Règles en blanc"};
// Grid snap, rubber band and connection snap also have on/off hints in the status bar texts, so a
// reworded label here may want the same wording there.
inline constexpr TUiText txSetGridSnap{u"Rasterfang", u"Snap to grid", u"Grille aimantée"};
inline constexpr TUiText txSetRubberBand{u"Gummiband", u"Rubber band", u"Élastique"};
inline constexpr TUiText txSetConnectionSnap{u"Anschlussfang", u"Snap to connections",
                                             u"Connexions aimantées"};
// The longest switch labels; each language is one literal, so no joining of pieces is involved.
inline constexpr TUiText txSetCompressBitmaps{u"Eingebettete Bitmaps komprimiert speichern",
                                              u"Save embedded bitmaps compressed",
                                              u"Enregistrer les bitmaps intégrés compressés"};
inline constexpr TUiText txSetKeepFileInfo{u"Windows-Dateiinfo beim Speichern beibehalten",
                                           u"Keep Windows file info when saving",
                                           u"Conserver les infos de fichier Windows"};

// Working folders.
inline constexpr TUiText txSetDrawingsFolder{u"Zeichnungen:", u"Drawings:", u"Dessins:"};
// The three field labels end with a colon in every language; txSetChooseWorkingFolder puts one of
// them in place of its %1.
inline constexpr TUiText txSetFormSheetsFolder{u"Formblätter:", u"Forms:", u"Formulaires:"};
inline constexpr TUiText txSetExportFolder{u"Grafik-Export:", u"Graphic export:",
                                           u"Export graphique:"};
// %1: the label of the folder's field.
inline constexpr TUiText txSetChooseWorkingFolder{
    u"Bitte wählen Sie ein Arbeitsverzeichnis für %1", u"Please select a working directory for %1",
    u"Veuillez choisir un répertoire de travail pour %1"};
// The note names the program directly in each language rather than through a placeholder, so it is
// shown with the one-argument UiText.
inline constexpr TUiText txSetFoldersNote{
    u"Wenn Sie die Felder leer lassen, so merkt sich Velto die jeweils zuletzt benutzten "
    u"Verzeichnisse.",
    u"If you leave the fields empty, Velto remembers the directories used last.",
    u"Si vous laissez les champs vides, Velto retient les derniers répertoires utilisés."};
// The browse button's caption is the same three dots in each language, yet every language must
// still be given, as the consteval constructor rejects a null pointer when compiled.
inline constexpr TUiText txSetBrowse{u"...", u"...", u"..."};

// Font presets.
inline constexpr TUiText txSetFontsFollow{u"Zuletzt benutzte Schriftarten merken",
                                          u"Remember the fonts used last",
                                          u"Mémoriser les dernières polices utilisées"};
// Together with txSetFontsFollow, this forms the two alternatives of the fonts page.
inline constexpr TUiText txSetFontsFixed{u"Schriftarten bei Programmstart vorbelegen",
                                         u"Preset the fonts at program start",
                                         u"Prédéfinir les polices au démarrage"};
// The font page's tabs, one per kind of text: plain text, text rectangle, contact, identifier and
// value.
inline constexpr TUiText txSetFontTabText{u"Text", u"Label", u"Texte"};
inline constexpr TUiText txSetFontTabTextRect{u"Mengentext", u"TextRect", u"Texte multiligne"};
inline constexpr TUiText txSetFontTabContact{u"Kontakt", u"Contact", u"Contact"};
inline constexpr TUiText txSetFontTabIdentifier{u"Bezeichner", u"Identifier", u"Repère"};
inline constexpr TUiText txSetFontTabValue{u"Wert", u"Value", u"Valeur"};
inline constexpr TUiText txSetFont{u"Schriftart:", u"Font:", u"Police:"};
inline constexpr TUiText txSetColor{u"Farbe:", u"Color:", u"Couleur:"};
// The height field takes tenths of a millimetre, so 35 entered there means 3.5 mm.
inline constexpr TUiText txSetHeight{u"Höhe [1/10 mm]:", u"Height [1/10 mm]:",
                                     u"Hauteur [1/10 mm]:"};
inline constexpr TUiText txSetBold{u"Fett", u"Bold", u"Gras"};
inline constexpr TUiText txSetItalic{u"Kursiv", u"Italic", u"Italique"};
// The preview samples are not translations of each other: each language shows its own accented
// letters, so a font lacking them shows it in the preview.
inline constexpr TUiText txSetPreviewSample{u"AaBbÄäÖöÜü 123", u"AaBbCcXxYyZz 123",
                                            u"AaBbÉéÈèÇç 123"};

// Text constants and user variables.
inline constexpr TUiText txSetDeleteRow{u"&Zeile löschen", u"&Delete row", u"&Effacer ligne"};
// The & marks the access key, Alt+N here in all three languages, while the delete row button takes
// Z, D and E.
inline constexpr TUiText txSetNewRow{u"&Neue Zeile", u"&New row", u"&Nouvelle ligne"};
// Column titles of the rows on the constants and variables pages.
inline constexpr TUiText txSetVariableName{u"Name", u"Name", u"Nom"};
inline constexpr TUiText txSetVariableText{u"Text", u"Text", u"Texte"};

// Grid.
inline constexpr TUiText txSetGridPitch{u"Rasterweite:", u"Grid distance:", u"Pas de grille:"};
// The unit beside the pitch field; a pitch of 25 therefore means 2.5 mm.
inline constexpr TUiText txSetGridUnit{u"1/10 mm", u"1/10 mm", u"1/10 mm"};
inline constexpr TUiText txSetContrast{u"Kontrast:", u"Contrast:", u"Contraste:"};
// Four contrast steps in rising order, from invisible to strong.
inline constexpr TUiText txSetContrastNone{u"Unsichtbar", u"Invisible", u"Invisible"};
inline constexpr TUiText txSetContrastLight{u"Leicht", u"Light", u"Léger"};
inline constexpr TUiText txSetContrastMedium{u"Mittel", u"Medium", u"Moyen"};
inline constexpr TUiText txSetContrastStrong{u"Stark", u"Strong", u"Fort"};
inline constexpr TUiText txSetGridMarking{u"Rastermarkierung:", u"Grid marking:",
                                          u"Marquage de grille:"};
// Marking choices: off, a line grid or a dot grid.
inline constexpr TUiText txSetMarkingOff{u"Aus", u"Off", u"Aucun"};
inline constexpr TUiText txSetLineGrid{u"Linienraster", u"Line grid", u"Grille de lignes"};
inline constexpr TUiText txSetDotGrid{u"Punktraster", u"Dot grid", u"Grille de points"};

// Dimensions.
inline constexpr TUiText txSetArrowAngle{u"Pfeilwinkel [°]:", u"Arrow angle [°]:",
                                         u"Angle de flèche [°]:"};
// Arrow length is given in tenths of a millimetre, like the grid pitch and the text height, so 30
// means 3 mm.
inline constexpr TUiText txSetArrowLength{u"Pfeillänge [1/10mm]:", u"Arrow length [1/10mm]:",
                                          u"Longueur de flèche [1/10mm]:"};
inline constexpr TUiText txSetDecimalPlaces{u"Nachkommastellen:", u"Decimal places:",
                                            u"Décimales:"};
// A switch: when checked, a dimension text with one decimal place reads 1.5 rather than 1,5.
inline constexpr TUiText txSetDecimalPoint{u"Dezimalpunkt statt Komma",
                                           u"Decimal point instead of comma",
                                           u"Point décimal au lieu de la virgule"};
// Labels of the three parts of a dimension whose settings follow each of them: extension line,
// dimension line and text.
inline constexpr TUiText txSetExtensionLine{u"Hilfslinie:", u"Extension line:",
                                            u"Ligne d´attache:"};
inline constexpr TUiText txSetDimensionLine{u"Maßlinie:", u"Dimension line:", u"Ligne de cote:"};
inline constexpr TUiText txSetDimensionText{u"Text:", u"Text:", u"Texte:"};
// Button that puts the dimension fields back to their default values.
inline constexpr TUiText txSetDimensionDefaults{u"Defaulwerte setzen", u"Set defaults",
                                                u"Valeurs par défaut"};
inline constexpr TUiText txSetChangeAllDimensions{
    u"Alle Bemassungen ändern", u"Change all dimensions", u"Modifier toutes les cotes"};

// Scale.
inline constexpr TUiText txSetScaleLabel{u"1 mm = ", u"1 mm = ", u"1 mm = "};
// The hint shows the allowed range with each language's decimal separator: a comma in German and
// French, a point in English, so 0.1 to 999 either way.
inline constexpr TUiText txSetScaleHint{u"[0,1...999]", u"[0.1...999]", u"[0,1...999]"};
// Button that puts the scale field back to its starting value.
inline constexpr TUiText txSetScaleReset{u"Zurücksetzen", u"Reset", u"Réinitialiser"};
// %1: what the user typed.
inline constexpr TUiText txSetScaleNotANumber{u"\"%1\" ist kein gültiger Maßstab.",
                                              u"\"%1\" is not a valid scale.",
                                              u"\"%1\" n´est pas une échelle valide."};

// Automatic backup.
inline constexpr TUiText txSetBackupOn{u"Autospeichern", u"Autosave", u"Sauvegarde automatique"};
// *.BAK is written the same in every language, as it is the backup file's extension and not a word
// to translate.
inline constexpr TUiText txSetBackupNote{
    u"Mit dieser Funktion wird Ihr Schaltplan in regelmäßigen Abständen automatisch mit der "
    u"Endung *.BAK gespeichert.",
    u"With this function your circuit diagram is saved automatically at regular intervals with "
    u"the extension *.BAK.",
    u"Avec cette fonction, votre schéma est enregistré automatiquement à intervalles réguliers "
    u"avec l´extension *.BAK."};
// The interval is counted in minutes; the suffix below starts with a blank, so 10 reads "10 min".
inline constexpr TUiText txSetBackupInterval{u"Speicherzyklus:", u"Interval:", u"Intervalle:"};
inline constexpr TUiText txSetMinutesSuffix{u" min", u" min", u" min"};

// The grid menu of the tool bar and the status bar; %1 the distance in millimetres.
inline constexpr TUiText txGridMenuPitch{u"%1 mm", u"%1 mm", u"%1 mm"};
// Menu item that opens the grid settings, offered in the same menu as the pitch items built from
// txGridMenuPitch.
inline constexpr TUiText txGridMenuSettings{u"Raster einstellen...", u"Grid settings...",
                                            u"Réglages de la grille..."};
