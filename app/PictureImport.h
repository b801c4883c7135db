// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TEditor;

// Puts the picture of a BMP or JPEG file on the page as a bitmap element: its top-left corner
// at the top-left corner of the visible part of the page, snapped to the grid like a pointer
// position, recorded for undo and selected with its handles. On the form-sheet layer it
// becomes part of the form sheet. False, and the page is as it was, when the file is not a
// picture that can be read.
bool ImportPictureFile(TEditor& page, const QString& path);
