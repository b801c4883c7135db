// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TCommandTable;
class TForm1;

// The window's commands that reach the library panel.
void BindLibraryCommands(TForm1& window, TCommandTable& commands);
