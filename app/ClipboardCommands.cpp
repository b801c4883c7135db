// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipboardCommands.h"

#include "CommandTable.h"
#include "Editor.h"
#include "Form1.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QToolButton>
#include <utility>

TClipboardCommands::TClipboardCommands(TForm1& window) : Window(window) {}

TClipboardCommands::~TClipboardCommands() {
  // The clipboard connection's context object is the window, and its lambda captures this.
  // Disconnecting here keeps it from running after this object is gone while the window still
  // lives.
  QObject::disconnect(ClipboardWatch);
}

void TClipboardCommands::Bind() {
  TCommandTable& table = Window.Commands();
  // onPage turns a TEditor member into a command that runs on whichever page is current when it is
  // triggered. It does nothing when there is no page.
  const auto onPage = [this](void (TEditor::*command)()) {
    return [this, command] {
      if (TEditor* page = Window.CurrentPage()) (page->*command)();
    };
  };
  table.Bind(TCommandId::Cut, onPage(&TEditor::Cut));
  table.Bind(TCommandId::Copy, onPage(&TEditor::Copy));
  table.Bind(TCommandId::Paste, onPage(&TEditor::Paste));
  // exchange reads the Ctrl flag and clears it in one step, so a later trigger by the menu or the
  // key does not repeat placing.
  table.Bind(TCommandId::Duplicate, [this] { Duplicate(std::exchange(RepeatRequested, false)); });

  // Asking the clipboard on every selection change would wait for other programs; its
  // changes are followed instead.
  ClipboardOffersPaste = TEditor::ClipboardOffersPaste();
  ClipboardWatch =
      QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &Window, [this] {
        // The cached answer is refreshed on every clipboard change. RefreshCommands then passes it
        // to the enabling of paste through FillState.
        ClipboardOffersPaste = TEditor::ClipboardOffersPaste();
        Window.RefreshCommands();
      });
}

void TClipboardCommands::ConnectToolBar() {
  QToolButton* button = Window.Commands().ToolButton(TCommandId::Duplicate);
  // When the command has no plain tool-bar button, for example because the window does not offer
  // it, Ctrl-repeat is simply not wired.
  if (!button) return;
  // The button triggers its action between these two signals.
  QObject::connect(button, &QToolButton::pressed, button, [this] {
    // The Ctrl state is read at the moment of the press. The action itself only fires later, on
    // release.
    RepeatRequested = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
  });
  // Clearing on release covers a press that did not trigger the action, so the flag cannot carry
  // over to another trigger.
  QObject::connect(button, &QToolButton::released, button, [this] { RepeatRequested = false; });
}

void TClipboardCommands::FillState(TCommandState& state) const {
  state.ClipboardOffersPaste = ClipboardOffersPaste;
}

void TClipboardCommands::Duplicate(bool repeat) {
  TEditor* page = Window.CurrentPage();
  if (!page) return;
  // RepeatPlacing is only ever set here, never cleared, and only before the page duplicates.
  if (repeat) page->RepeatPlacing = true;
  page->Duplicate();
}
