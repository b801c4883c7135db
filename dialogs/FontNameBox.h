// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontComboBox>

// The font list of the text dialogs: TrueType (scalable) fonts only. A font the system lacks
// shows as its nearest match, but its name is kept until the user picks another, so that
// confirming a dialog never renames the font of a text.
class TFontNameBox : public QFontComboBox {
public:
  explicit TFontNameBox(QWidget* parent = nullptr);

  void SetFontName(const QString& name);
  QString FontName() const;

private:
  QString Name;
  bool Setting = false;
};
