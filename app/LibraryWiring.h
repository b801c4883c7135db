// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TCommandTable;
class TEditor;
class TForm1;

// The window's commands that reach the library panel.
void BindLibraryCommands(TForm1& window, TCommandTable& commands);

// The page's context menu offers to copy selected components into the library, except in the
// component editor (`offered` clear).
void ConnectLibraryToPage(TForm1& window, TEditor& page, bool offered);
