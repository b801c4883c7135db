// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TForm1;
class TPrompts;
class TSListForm;

// "Create component list": asks for the pages, collects their components and shows them in
// the list window, which keeps its options from one use to the next.
class TPartsListCommand {
public:
  TPartsListCommand(TForm1& window, TPrompts& prompts, int language);
  ~TPartsListCommand();

  void Bind();
  void Run();
  TSListForm& Form() { return *ListForm; }

private:
  TForm1& Window;
  TPrompts& Prompts;
  int Language;
  TSListForm* ListForm = nullptr; // a child of the window
};
