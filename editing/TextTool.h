// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tool.h"
#include "ToolPage.h"

// The text tool: a click opens the text dialog, and the text confirmed there lands with its
// top-left corner on the clicked grid point. The first text of a page starts from the text
// preset; later ones from what the dialog held last.
class TTextTool : public TTool {
public:
  explicit TTextTool(TToolPage& page) : Page(page) {}

  void Press(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void Finish() override { Page.ToolFinished(); }
  // The dialog takes the release.
  bool PressStartsDrag() const override { return false; }

private:
  TToolPage& Page;
  bool FirstText = true;
};

// The bitmap tool: a click asks for a picture file and places the picture with its top-left
// corner on the clicked grid point.
class TBitmapTool : public TTool {
public:
  explicit TBitmapTool(TToolPage& page) : Page(page) {}

  void Press(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void Finish() override { Page.ToolFinished(); }
  bool PressStartsDrag() const override { return false; }

private:
  TToolPage& Page;
};
