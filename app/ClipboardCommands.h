// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaObject>

struct TCommandState;
class TForm1;

// The commands of the menu "Bearbeiten" that exchange elements through the clipboard: they
// work on the current page and keep the enabling of paste up to date.
class TClipboardCommands {
public:
  explicit TClipboardCommands(TForm1& window);
  ~TClipboardCommands();
  TClipboardCommands(const TClipboardCommands&) = delete;
  TClipboardCommands& operator=(const TClipboardCommands&) = delete;

  // Binds the commands to the window's command table and follows the clipboard.
  void Bind();
  // Hooks the duplicate button, which repeats placing while Ctrl is held; after the tool
  // bar is built.
  void ConnectToolBar();
  void FillState(TCommandState& state) const;

  // With `repeat` every placed copy hangs another one on the pointer.
  void Duplicate(bool repeat);

private:
  TForm1& Window;
  bool ClipboardOffersPaste = false;
  QMetaObject::Connection ClipboardWatch;
  // The duplicate button was pressed with Ctrl held.
  bool RepeatRequested = false;
};
