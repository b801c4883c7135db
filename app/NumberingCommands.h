// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NumberingPrompts.h"

#include <memory>

class QWidget;
class TBauteil;
class TEditor;
class TF_Suchen;
class TForm1;
class TProgressWindow;
class TPrompts;
struct TSearchRow;

// The renumbering command, the component search window and the value request of dropped
// components: they ask through their prompts and work on the window's pages.
class TNumberingCommands {
public:
  TNumberingCommands(TForm1& window, TPrompts& prompts, int language);
  ~TNumberingCommands();

  // Binds the commands to the window's command table.
  void Bind();
  // Lets tests answer the questions.
  void SetPrompts(std::unique_ptr<TNumberingPrompts> prompts) { Ask = std::move(prompts); }

  void Renumber();
  void ShowSearch();
  // Asks for the value of a component dropped from the library.
  void AskValue(TEditor& page, TBauteil& component);
  // Makes the row's page current and selects and centres its component.
  void ShowFound(const TSearchRow& row);
  // Gives the row's component the edited value; false when it is gone.
  bool WriteValue(const TSearchRow& row, const QString& value);

  TF_Suchen& SearchWindow() const { return *Search; }
  TProgressWindow& Progress() const { return *ProgressBox; }

private:
  void TellGone();
  void Changed();

  TForm1& Window;
  TPrompts& Prompt;
  int Lang;
  std::unique_ptr<TNumberingPrompts> Ask;
  TF_Suchen* Search; // owned by the window
  bool SearchPlaced = false;
  TProgressWindow* ProgressBox; // owned by the window
};
