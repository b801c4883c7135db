// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Printing: the command, the print preview, PDF output and velto-cli print.

inline constexpr TUiText txCmdPrint{u"&Drucken...", u"&Print...", u"&Imprimer..."};
// Only the German hint names the shortcut, as [Strg-P]; the English and French hints are just the
// word.
inline constexpr TUiText txHintPrint{u"Drucken [Strg-P]", u"Print", u"Imprimer"};

// The preview window; its caption gives way to the printer's name once it is known.
inline constexpr TUiText txPreviewCaption{u"Druckvorschau", u"Preview", u"Pré-visualisation"};
// Heading over the scale choices that follow: true size, free scale and the percent sign.
inline constexpr TUiText txPreviewScale{u"Skalierung", u"Scale", u"Echelle"};
// The same in every language, since a ratio needs no translation.
inline constexpr TUiText txPreviewTrueSize{u"1:1", u"1:1", u"1:1"};
inline constexpr TUiText txPreviewFreeScale{u"frei", u"User", u"Personnalisée"};
// A lone percent sign, not a placeholder: TReasonText::In copies any '%' that is not followed by a
// digit from 1 to 9 as it stands.
inline constexpr TUiText txPreviewPercent{u"%", u"%", u"%"};
// Heading over portrait and landscape; the print help gives the page's own orientation as the
// default.
inline constexpr TUiText txPreviewOrientation{u"Orientierung", u"Orientation", u"Orientation"};
// Portrait and landscape have mnemonics in English and French only.
inline constexpr TUiText txPreviewPortrait{u"Hochformat", u"P&ortrait", u"P&ortrait"};
inline constexpr TUiText txPreviewLandscape{u"Querformat", u"&Landscape", u"&Paysage"};
// By the print help text below, banner printing spreads each page over up to 6x6 sheets.
inline constexpr TUiText txPreviewBanner{u"Bannerdruck", u"Banner", u"Bannière"};
// The same letter in all three languages; X and Y follow the COLSxROWS order of the banner option
// in the print help.
inline constexpr TUiText txPreviewColumns{u"X:", u"X:", u"X:"};
inline constexpr TUiText txPreviewRows{u"Y:", u"Y:", u"Y:"};
// The unit, millimetres, is part of the label; the print help bounds the overlap from 0 to 20 mm.
inline constexpr TUiText txPreviewOverlap{u"Überlap.[mm]:", u"Overlap [mm]:", u"Chev. [mm]:"};
// Only German has a mnemonic here, and its words say "show sheet" where the other two say page
// size.
inline constexpr TUiText txPreviewShowPaper{u"&Blatt anzeigen", u"Pagesize", u"Taille-page"};
// Heading over the page choices that follow: current page, all pages and selection.
inline constexpr TUiText txPreviewPages{u"Drucken", u"Printing", u"Impression"};
inline constexpr TUiText txPreviewCurrentPage{u"Aktuelles Blatt", u"Current page",
                                              u"Page courante"};
inline constexpr TUiText txPreviewAllPages{u"Alle Blätter", u"All pages", u"Toutes les pages"};
inline constexpr TUiText txPreviewSelection{u"Auswahl", u"Selection", u"Sélection"};
// Just three dots in every language.
inline constexpr TUiText txPreviewChoosePages{u"...", u"...", u"..."};
// Fit and centre have mnemonics in all three languages; the print help says that fit also centres
// the drawing.
inline constexpr TUiText txPreviewFit{u"&Anpassen", u"&Fit to page", u"&Remplir la page"};
inline constexpr TUiText txPreviewCentre{u"&Zentrieren", u"C&enter", u"C&entrer"};
// Only German has a mnemonic for apply.
inline constexpr TUiText txPreviewApply{u"&Übernehmen", u"Apply", u"Appliquer"};
inline constexpr TUiText txPreviewSetup{u"&Setup...", u"&Setup...", u"Réglages..."};
inline constexpr TUiText txPreviewPrint{u"&Drucken", u"&Print", u"&Imprimer"};
// Ends in an ellipsis in each language, unlike the print text above it.
inline constexpr TUiText txPreviewPdf{u"Als P&DF...", u"Save as P&DF...",
                                      u"Enregistrer en P&DF..."};
inline constexpr TUiText txPreviewClose{u"&Schließen", u"&Close", u"&Fermer"};
inline constexpr TUiText txPreviewPdfPrinter{u"PDF-Datei", u"PDF file", u"Fichier PDF"};

// The page selection dialog of the preview.
inline constexpr TUiText txPrintPagesTitle{u"Druckauswahl", u"Select pages", u"Sélection pages"};

// %1: the document's file path.
inline constexpr TUiText txPrintJobTitle{u"Velto - [%1]", u"Velto - [%1]", u"Velto - [%1]"};
// %1: the sheet being printed, %2: how many there are.
inline constexpr TUiText txPrintProgress{u"Drucke Blatt %1 von %2 ...",
                                         u"Printing sheet %1 of %2 ...",
                                         u"Impression de la feuille %1 sur %2 ..."};
// The same three words as the export dialog's cancel button, without its '&'.
inline constexpr TUiText txPrintCancel{u"Abbrechen", u"Cancel", u"Annuler"};
// Word for word the same as the component list's print failure text.
inline constexpr TUiText txPrintFailed{u"Der Druck konnte nicht gestartet werden.",
                                       u"Printing could not be started.",
                                       u"L´impression n´a pas pu être lancée."};
// Worded for a selection that names no page of the document; it takes no placeholder.
inline constexpr TUiText txPrintNoPages{u"Die Auswahl nennt kein Blatt des Dokuments.",
                                        u"The selection names no page of the document.",
                                        u"La sélection ne nomme aucune page du document."};
// The pattern (*.pdf) is the same in every language; only the label is translated.
inline constexpr TUiText txPdfFilter{u"PDF-Dateien (*.pdf)", u"PDF files (*.pdf)",
                                     u"Fichiers PDF (*.pdf)"};
// %1: the file, %2: why.
inline constexpr TUiText txPdfNotWritten{u"Die Datei \"%1\" konnte nicht geschrieben werden. %2",
                                         u"The file \"%1\" could not be written. %2",
                                         u"Le fichier \"%1\" n´a pas pu être écrit. %2"};

// velto-cli print.
inline constexpr TUiText txCliHelpPrint{
    u"\n"
    u"Drucken:\n"
    u"  print EIN AUS.pdf [--pages LISTE] [--fit] [--scale PROZENT]\n"
    u"        [--landscape|--portrait] [--banner SPALTENxZEILEN] [--overlap MM]\n"
    u"                   Druckt die Blätter wie die Druckvorschau in eine PDF-Datei auf\n"
    u"                   A4, ein PDF-Blatt je gedrucktem Bogen. LISTE wie 1,3-5 (ab 1),\n"
    u"                   ohne Angabe alle Blätter. Ohne Angabe 1:1 in der Ausrichtung des\n"
    u"                   Blatts; --fit passt die Zeichnung ein und zentriert sie, --scale\n"
    u"                   druckt mit 10 bis 400 %. --banner verteilt jedes Blatt auf bis zu\n"
    u"                   6x6 Bögen, die sich um 0 bis 20 mm überlappen (--overlap).\n",

    u"\n"
    u"Printing:\n"
    u"  print IN OUT.pdf [--pages LIST] [--fit] [--scale PERCENT]\n"
    u"        [--landscape|--portrait] [--banner COLSxROWS] [--overlap MM]\n"
    u"                   Print the pages as the print preview does into a PDF file on A4,\n"
    u"                   one PDF page per printed sheet. LIST such as 1,3-5 (from 1),\n"
    u"                   default all pages. By default true size in the page's own\n"
    u"                   orientation; --fit fits the drawing to the paper and centres it,\n"
    u"                   --scale prints at 10 to 400 %. --banner spreads each page over up\n"
    u"                   to 6x6 sheets overlapping by 0 to 20 mm (--overlap).\n",

    u"\n"
    u"Impression :\n"
    u"  print ENTRÉE SORTIE.pdf [--pages LISTE] [--fit] [--scale POURCENT]\n"
    u"        [--landscape|--portrait] [--banner COLONNESxLIGNES] [--overlap MM]\n"
    u"                   Imprime les pages comme la pré-visualisation dans un fichier PDF\n"
    u"                   en A4, une page PDF par feuille imprimée. LISTE comme 1,3-5 (à\n"
    u"                   partir de 1), par défaut toutes les pages. Par défaut en taille\n"
    u"                   réelle dans l´orientation de la page ; --fit ajuste le dessin au\n"
    u"                   papier et le centre, --scale imprime de 10 à 400 %. --banner\n"
    u"                   répartit chaque page sur jusqu´à 6x6 feuilles qui se chevauchent\n"
    u"                   de 0 à 20 mm (--overlap).\n"};

// The German form calls the second file a PDF file, where English and French say output file.
inline constexpr TUiText txCliPrintArguments{
    u"print braucht eine Eingabedatei und eine PDF-Datei",
    u"print needs an input and an output file",
    u"print demande un fichier d´entrée et un fichier de sortie"};
// %1: the value as given.
inline constexpr TUiText txCliBadScale{u"die Skalierung \"%1\" ist keine Zahl von 10 bis 400",
                                       u"the scale \"%1\" is not a number from 10 to 400",
                                       u"l´échelle \"%1\" n´est pas un nombre de 10 à 400"};
// The bound of 1 to 6 in each direction is the 6x6 limit the print help states; COLSxROWS is
// spelled as in the help's usage line.
inline constexpr TUiText txCliBadBanner{
    u"der Bannerdruck \"%1\" ist nicht SPALTENxZEILEN mit je 1 bis 6",
    u"the banner \"%1\" is not COLSxROWS with 1 to 6 each",
    u"la bannière \"%1\" n´est pas COLONNESxLIGNES avec 1 à 6 chacune"};
// The same range of 0 to 20 that the print help gives for --overlap.
inline constexpr TUiText txCliBadOverlap{u"die Überlappung \"%1\" ist keine Zahl von 0 bis 20",
                                         u"the overlap \"%1\" is not a number from 0 to 20",
                                         u"le chevauchement \"%1\" n´est pas un nombre de 0 à 20"};
// Shows the accepted form by the example 1,3-5, the same one the help texts use.
inline constexpr TUiText txCliPrintPages{
    u"die Blätter \"%1\" sind keine Liste von Zahlen ab 1 wie 1,3-5",
    u"the pages \"%1\" are not a list of numbers from 1 on such as 1,3-5",
    u"les pages \"%1\" ne sont pas une liste de nombres à partir de 1 comme 1,3-5"};
// %1 and %2: the two options.
inline constexpr TUiText txCliOptionsExclusive{
    u"%1 und %2 schließen sich aus", u"%1 and %2 exclude each other", u"%1 et %2 s´excluent"};
