// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ComponentEditSession.h"
#include "Form1.h"

#include <memory>

class QEventLoop;
class TBauteil;

// The component editor ("Bauteileditor"): a window of the main window's class with a single
// page and without the library, the page tabs and the commands on files, pages and the
// document's components. The page holds the drawing of one component in reference-point
// mode, on the component's grid, with the marker of its reference point and placeholders for
// its identifier and value; OK or Cancel end the editing. The component itself is changed
// only by WriteBack, after the editor closed with OK.
class TBauteilEditor : public TForm1 {
public:
  // `contacts` are the rows of the properties dialog's grid; `pageName` is the name of the
  // page the component stands on, which "<PAGENAME>" shows meanwhile. A library entry's
  // texts show their variables as typed.
  TBauteilEditor(const TBauteil& component, const std::vector<TContactRow>& contacts,
                 bool libraryEntry, const QString& pageName, TStartOptions options);
  ~TBauteilEditor() override;

  TEditor& EditorPage() const { return *CurrentPage(); }
  const TComponentEditSession& Session() const { return *EditSession; }

  // Shows the window modally until it closes; true when it closed with OK.
  bool Execute();
  // OK and "Speichern und Beenden": the window closes and its drawing is to be kept.
  void Accept();
  // Whether the window closed with OK (or "Änderungen speichern?" answered Yes).
  bool Accepted() const { return Ok; }
  // The window's page shows all of its elements.
  void FitPage();

  // "Kontakt": a new contact, named after the number of contacts on the page, hangs on the
  // pointer to be placed.
  void AddContact();

  // After OK: the component takes the drawing, the reference point, the grid and the places
  // of its identifier and value. `context` gives the body's elements their references.
  void WriteBack(TBauteil& component, const TElementReadContext& context);

protected:
  void showEvent(QShowEvent* event) override;
  // Closing in any other way than with OK asks whether to keep the changes.
  void closeEvent(QCloseEvent* event) override;

private:
  std::unique_ptr<TComponentEditSession> EditSession;
  bool SavedEditorOpen;
  bool Ok = false;
  bool Decided = false;
  bool Fitted = false;
  QEventLoop* Loop = nullptr;
};
