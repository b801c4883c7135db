// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The format in which the library view hands dragged components to a page: an element list
// in the layout of the files.
inline constexpr char LibraryDragMimeType[] = "application/x-velto-library-elements";
