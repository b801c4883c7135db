// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CliContext.h"

#include <QStringList>

struct TDocument;

// velto-cli render IN OUT.png [--page N] [--zoom Z]: one page as a PNG picture.
int Render(const TCli& cli, const QStringList& arguments);

// Reads a document to draw its pages: dimensions measure with the scale of their page.
TFileError LoadForDrawing(const QString& path, TDocument& document, int language);
