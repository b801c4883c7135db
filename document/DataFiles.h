// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// The small data files beside the settings file. A missing file reads as an empty list.

// "USERTEXT.DAT": the text constants, one per line in Windows-1252 with CR LF line ends.
// The list is kept sorted alphabetically without regard to case (in the user's locale),
// without lines that are empty or blank.
QStringList CleanUserTexts(QStringList texts);
QStringList LoadUserTexts(const QString& path);
// Writes the texts cleaned as above.
bool SaveUserTexts(const QString& path, const QStringList& texts, QString* why = nullptr);

// "VELTO_COLORS.DAT": the custom colours of the colour picker in their order, one per line
// as "#rrggbb". A line that is no colour reads as an invalid QColor, so the places of the
// others stay; an invalid colour is written as an empty line.
QList<QColor> LoadCustomColors(const QString& path);
bool SaveCustomColors(const QString& path, const QList<QColor>& colors, QString* why = nullptr);
