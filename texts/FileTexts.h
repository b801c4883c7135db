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

// After a file was read: what it holds that cannot be shown. %1: a number of two or more.
inline constexpr TUiText txReadLeftOutElement{
    u"1 Element liegt außerhalb jeder Zeichnung und wurde ausgelassen.",
    u"1 element lies beyond any drawing and was left out.",
    u"1 élément se trouve hors de tout dessin et a été omis."};
inline constexpr TUiText txReadLeftOutElements{
    u"%1 Elemente liegen außerhalb jeder Zeichnung und wurden ausgelassen.",
    u"%1 elements lie beyond any drawing and were left out.",
    u"%1 éléments se trouvent hors de tout dessin et ont été omis."};
inline constexpr TUiText txReadKeptPicture{
    u"1 Bild ist beschädigt oder zu groß, um es zu zeigen. Es wird als Platzhalter gezeigt und "
    u"unverändert gespeichert.",
    u"1 picture is damaged or too large to show. It is shown as a placeholder and saved "
    u"unchanged.",
    u"1 image est endommagée ou trop grande pour être affichée. Elle est affichée comme un cadre "
    u"vide et enregistrée telle quelle."};
inline constexpr TUiText txReadKeptPictures{
    u"%1 Bilder sind beschädigt oder zu groß, um sie zu zeigen. Sie werden als Platzhalter "
    u"gezeigt und unverändert gespeichert.",
    u"%1 pictures are damaged or too large to show. They are shown as placeholders and saved "
    u"unchanged.",
    u"%1 images sont endommagées ou trop grandes pour être affichées. Elles sont affichées comme "
    u"des cadres vides et enregistrées telles quelles."};
// %1: the full path; the lines of what was left out follow.
inline constexpr TUiText txReadNotesOf{u"In der Datei \"%1\":", u"In the file \"%1\":",
                                       u"Dans le fichier \"%1\" :"};

// A document damaged part of the way. %1: the number of pages that could be read.
inline constexpr TUiText txRecoverOnePage{
    u"Eine Seite vor der beschädigten Stelle konnte gelesen werden. Soll sie als neues Dokument "
    u"ohne Namen geöffnet werden? Die Datei bleibt unverändert.",
    u"One page before the damage could be read. Open it as a new document without a name? The "
    u"file stays unchanged.",
    u"Une page avant l´endroit endommagé a pu être lue. L´ouvrir comme nouveau document sans "
    u"nom ? Le fichier reste inchangé."};
inline constexpr TUiText txRecoverPages{
    u"%1 Seiten vor der beschädigten Stelle konnten gelesen werden. Sollen sie als neues "
    u"Dokument ohne Namen geöffnet werden? Die Datei bleibt unverändert.",
    u"%1 pages before the damage could be read. Open them as a new document without a name? The "
    u"file stays unchanged.",
    u"%1 pages avant l´endroit endommagé ont pu être lues. Les ouvrir comme nouveau document "
    u"sans nom ? Le fichier reste inchangé."};
