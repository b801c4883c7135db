// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TCommandTable;
class TEditor;
class TForm1;

// Copies the selected components of the page into the library's page; their texts are
// written as they show on the page.
void AddToLibrary(TForm1& window, const TEditor& page);

// The window's commands that reach the library panel.
void BindLibraryCommands(TForm1& window, TCommandTable& commands);

// The page's context menu offers to copy selected components into the library, except in the
// component editor (`offered` clear).
void ConnectLibraryToPage(TForm1& window, TEditor& page, bool offered);
