// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// A document with one page per page of the starter library, for looking the symbols over:
// every symbol with its caption below it and a red cross on each of its connection points,
// children to the right of their parent. Positions are whole millimetres, so a picture with
// the grid shows whether the pins lie on it. Returns the file names (without folder and
// extension) the pages' pictures should get, one per page, or none when the document could
// not be written.
QStringList WriteStarterPreview(const QString& path, int language);
