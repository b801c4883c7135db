// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TChildlisteDlg;
class TForm1;
class TPrompts;
class TReportTableDlg;

// "Parent-Child-Liste erstellen...", "Kontaktliste erstellen..." and "Linkliste
// erstellen...": each shows its report of the document in its dialog, which is made once and
// kept, so that its options stay as the user left them.
class TRelationListCommands {
public:
  TRelationListCommands(TForm1& window, TPrompts& prompts, int language);

  void Bind();
  void ShowParentChildList();
  // Asks for the pages first; the current page is chosen at first.
  void ShowContactList();
  void ShowLinkList();

  TChildlisteDlg& ParentChildDialog() { return *ChildlisteDlg; }
  TReportTableDlg& ContactDialog() { return *KontaktListeDlg; }
  TReportTableDlg& LinkDialog() { return *LinkListeDlg; }

private:
  TForm1& Window;
  TPrompts& Prompts;
  int Language;
  // Children of the window.
  TChildlisteDlg* ChildlisteDlg;
  TReportTableDlg* KontaktListeDlg;
  TReportTableDlg* LinkListeDlg;
};
