// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Text.h"

// A text label that names a contact of a component. The component editor shows contacts by
// their names; elsewhere they show their text.
class TKontakt : public TText {
public:
  TKontakt();
  explicit TKontakt(TForReading);

  QString ContactName;
  // The contact's own text while it shows its name.
  QString PlainText;
  // Drawn with a thin frame round its box.
  bool Framed = false;

  // Shows the name in place of the text, framed, as the component editor does.
  void ShowContactName();
  // Back to the text kept while the name was shown.
  void ShowPlainText();

  void Draw(QPainter& canvas) const override;
  void WriteToStream(TStreamWriter& stream) const override;
  void ReadFromStream(TStreamReader& stream) override;
};
