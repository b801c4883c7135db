// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Picture export: the two commands, the export dialog, the clipboard dialog and their
// messages.

// Menu captions.
inline constexpr TUiText txCmdExport{u"&Exportieren...", u"&Export...", u"&Exporter..."};
// The clipboard command; its dialog's texts are the txClipboardExport group further down.
inline constexpr TUiText txCmdClipboardExport{u"Zwischenablage...", u"Clipboard...",
                                              u"Presse-papiers..."};

// The export dialog.
inline constexpr TUiText txExportTitle{u"Schaltplan exportieren", u"Export", u"Exporter"};
// Heading over the seven formats below; they are the same seven that velto-cli export accepts as
// FORMAT.
inline constexpr TUiText txExportTypeGroup{u"Dateiformat", u"Filetype", u"Type de fichier"};
// Only GIF and BMP carry access keys, G and B; the other formats have none in any language.
inline constexpr TUiText txExportGif{u"&GIF", u"&GIF", u"&GIF"};
inline constexpr TUiText txExportJpg{u"JPG", u"JPG", u"JPG"};
inline constexpr TUiText txExportBmp{u"&BMP", u"&BMP", u"&BMP"};
inline constexpr TUiText txExportEmf{u"EMF", u"EMF", u"EMF"};
inline constexpr TUiText txExportSvg{u"SVG", u"SVG", u"SVG"};
inline constexpr TUiText txExportPng{u"PNG", u"PNG", u"PNG"};
// PDF and SVG are listed though the resolution fields speak of bitmaps; per velto-cli's help, dpi
// concerns raster pictures only.
inline constexpr TUiText txExportPdf{u"PDF", u"PDF", u"PDF"};
inline constexpr TUiText txExportColorGroup{u"Farbe", u"Color", u"Couleur"};
// A doubled ampersand shows one literal '&', so English reads "B & W" with access key B and French
// "N & B" with N; German needs none, and "S/W" uses S.
inline constexpr TUiText txExportBlackWhite{u"&S/W", u"&B && W", u"&N && B"};
inline constexpr TUiText txExportColored{u"&Farbe", u"&Colored", u"&Couleur"};
// German heads this group "Auflösung" (resolution) while English and French say size; it holds the
// three fields that follow.
inline constexpr TUiText txExportSizeGroup{u"Auflösung", u"Size", u"Taille"};
// The page's own size, the starting point from which the resolution gives the pixel count.
inline constexpr TUiText txExportOriginal{u"Originalgröße:", u"Original:", u"Dim. Originale:"};
// Resolution and pixel size are tied: pixels are inches times dots per inch, so a side of 254 mm
// (10 in) at 150 dpi is 1500 pixels.
inline constexpr TUiText txExportResolution{u"Auflösung (dpi):", u"Resolution (dpi):",
                                            u"Résolution (dpi):"};
inline constexpr TUiText txExportPixels{u"Größe der Bitmap in Pixel:", u"Size (pixels):",
                                        u"Taille (pixels):"};
// Which part of the page is drawn; per velto-cli's help, "all elements" frames them with a 4 mm
// margin instead of showing the whole page.
inline constexpr TUiText txExportAreaGroup{u"Auswahl", u"Selection", u"Sélectionner"};
inline constexpr TUiText txExportWholePage{u"Ganze Seite", u"Whole page", u"Page entiére"};
inline constexpr TUiText txExportAllElements{u"Alle Elemente", u"All elements",
                                             u"Tous les éléments"};
// Matches the clipboard dialog's txClipboardExportSelection; the command line offers only page and
// elements.
inline constexpr TUiText txExportSelectedElements{u"Nur markierte Elemente", u"Selected elements",
                                                  u"Éléments marqués"};

// The save dialog's filter of each file type: a description and its pattern.
inline constexpr TUiText txExportFilterBmp{u"Bitmaps (*.BMP)|*.BMP", u"Bitmaps (*.BMP)|*.BMP",
                                           u"Bitmaps (*.BMP)|*.BMP"};
// Each filter is one description and one pattern, split by a vertical bar, and is the same in all
// three languages because format names are not translated.
inline constexpr TUiText txExportFilterGif{u"GIF-Files (*.GIF)|*.GIF", u"GIF-Files (*.GIF)|*.GIF",
                                           u"GIF-Files (*.GIF)|*.GIF"};
inline constexpr TUiText txExportFilterJpg{u"JPG-Files (*.JPG)|*.JPG", u"JPG-Files (*.JPG)|*.JPG",
                                           u"JPG-Files (*.JPG)|*.JPG"};
inline constexpr TUiText txExportFilterEmf{u"Enhanced Metafiles (*.EMF)|*.EMF",
                                           u"Enhanced Metafiles (*.EMF)|*.EMF",
                                           u"Enhanced Metafiles (*.EMF)|*.EMF"};
inline constexpr TUiText txExportFilterSvg{u"Scalable Vector Graphics (*.SVG)|*.SVG",
                                           u"Scalable Vector Graphics (*.SVG)|*.SVG",
                                           u"Scalable Vector Graphics (*.SVG)|*.SVG"};
inline constexpr TUiText txExportFilterPng{u"PNG-Files (*.PNG)|*.PNG", u"PNG-Files (*.PNG)|*.PNG",
                                           u"PNG-Files (*.PNG)|*.PNG"};
// The filters run BMP, GIF, JPG, EMF, SVG, PNG, PDF, not in the buttons' order GIF, JPG, BMP, EMF,
// SVG, PNG, PDF, so their positions do not match one to one.
inline constexpr TUiText txExportFilterPdf{u"PDF-Files (*.PDF)|*.PDF", u"PDF-Files (*.PDF)|*.PDF",
                                           u"PDF-Files (*.PDF)|*.PDF"};

// The clipboard dialog.
inline constexpr TUiText txClipboardExportTitle{
    u"Kopieren in die Zwischenablage", u"Copy to Clipboard", u"Copier vers Presse-Papiers"};
// The clipboard dialog shows a resolution through txClipboardExportDpi, so 300 becomes "300 dpi".
inline constexpr TUiText txClipboardExportResolution{u"Auflösung", u"Resolution", u"Résolution"};
// German "Auswahl" heads the area choice, as in txExportAreaGroup, but English and French say
// Output.
inline constexpr TUiText txClipboardExportArea{u"Auswahl", u"Output", u"Sortie"};
inline constexpr TUiText txClipboardExportAll{u"Alles", u"All", u"Tout"};
// The pair All/Selection mirrors txExportAllElements and txExportSelectedElements of the export
// dialog, without a whole-page choice.
inline constexpr TUiText txClipboardExportSelection{u"Markierung", u"Selection", u"Sélection"};
// %1: the resolution in dots per inch.
inline constexpr TUiText txClipboardExportDpi{u"%1 dpi", u"%1 dpi", u"%1 dpi"};

// A picture too large to hold in memory. %1 and %2: its width and height in pixels.
inline constexpr TUiText txExportTooLarge{
    u"Das Bild wäre %1 x %2 Pixel groß. Bitte eine kleinere Auflösung wählen.",
    u"The picture would be %1 x %2 pixels. Please choose a lower resolution.",
    u"L´image ferait %1 x %2 pixels. Veuillez choisir une résolution plus faible."};

// velto-cli export: its part of the help, appended after the commands of the main text.
inline constexpr TUiText txCliHelpExport{
    u"\n"
    u"Bilder:\n"
    u"  export FORMAT EIN AUS [--page N] [--area page|elements] [--dpi D] [--bw]\n"
    u"                   Schreibt ein Blatt als Bild wie der Befehl \"Exportieren\": FORMAT\n"
    u"                   ist svg, png, bmp, jpg, gif, emf oder pdf. N zählt ab 1, ohne\n"
    u"                   Angabe das aktuelle Blatt. --area elements zeigt alle Elemente mit\n"
    u"                   4 mm Rand statt der ganzen Seite. D ist die Auflösung der\n"
    u"                   Pixelbilder von 20 bis 1200 dpi, ohne Angabe 150. --bw schreibt\n"
    u"                   bmp und png schwarz-weiß.\n",
    u"\n"
    u"Pictures:\n"
    u"  export FORMAT IN OUT [--page N] [--area page|elements] [--dpi D] [--bw]\n"
    u"                   Write one page as a picture as the command \"Export\" does: FORMAT\n"
    u"                   is svg, png, bmp, jpg, gif, emf or pdf. N counts from 1 and\n"
    u"                   defaults to the document's current page. --area elements shows all\n"
    u"                   elements with a margin of 4 mm instead of the whole page. D is the\n"
    u"                   resolution of raster pictures from 20 to 1200 dpi, default 150.\n"
    u"                   --bw writes bmp and png in black and white.\n",
    u"\n"
    u"Images :\n"
    u"  export FORMAT ENTRÉE SORTIE [--page N] [--area page|elements] [--dpi D] [--bw]\n"
    u"                   Écrit une page comme image comme la commande \"Exporter\" : FORMAT\n"
    u"                   est svg, png, bmp, jpg, gif, emf ou pdf. N compte à partir de 1,\n"
    u"                   par défaut la page actuelle. --area elements montre tous les\n"
    u"                   éléments avec une marge de 4 mm au lieu de la page entière. D est\n"
    u"                   la résolution des images matricielles de 20 à 1200 dpi, par défaut\n"
    u"                   150. --bw écrit bmp et png en noir et blanc.\n"};

// The arguments of "export"; the help follows.
inline constexpr TUiText txCliExportArguments{
    u"export braucht ein Bildformat, eine Eingabedatei und eine Ausgabedatei",
    u"export needs a picture format, an input and an output file",
    u"export demande un format d´image, un fichier d´entrée et un fichier de sortie"};
// %1: the format as given.
inline constexpr TUiText txCliExportFormat{
    u"unbekanntes Bildformat \"%1\": export schreibt svg, png, bmp, jpg, gif, emf oder pdf",
    u"unknown picture format \"%1\": export writes svg, png, bmp, jpg, gif, emf or pdf",
    u"format d´image inconnu \"%1\" : export écrit svg, png, bmp, jpg, gif, emf ou pdf"};
// %1: the value as given.
inline constexpr TUiText txCliExportArea{u"der Bereich \"%1\" ist weder page noch elements",
                                         u"the area \"%1\" is neither page nor elements",
                                         u"la zone \"%1\" n´est ni page ni elements"};
// The range 20 to 1200 is the one txCliHelpExport gives, with 150 as the default; %1 is the value
// as typed, and the text fits a value below 20, above 1200 or one that is not a number at all.
inline constexpr TUiText txCliExportDpi{u"die Auflösung \"%1\" ist keine Zahl von 20 bis 1200",
                                        u"the resolution \"%1\" is not a number from 20 to 1200",
                                        u"la résolution \"%1\" n´est pas un nombre de 20 à 1200"};
// Matches the help's rule that --bw writes only bmp and png in black and white; the other five
// formats are not covered by it.
inline constexpr TUiText txCliExportBlackWhite{u"--bw gilt nur für bmp und png",
                                               u"--bw is for bmp and png only",
                                               u"--bw ne vaut que pour bmp et png"};
// %1: the page number.
inline constexpr TUiText txCliExportNoElements{
    u"Blatt %1 hat keine Elemente", u"page %1 has no elements", u"la page %1 n´a pas d´éléments"};
