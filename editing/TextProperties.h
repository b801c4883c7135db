// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"
#include "TextFont.h"

#include <QString>

class TText;

// What the text dialog edits of text labels and contacts.
struct TTextFields {
  QString Text;
  int32_t Height = 40;   // 0.1 mm, 1 to 5000
  int32_t Alignment = 0; // 0 left, 1 centred, 2 right
  QString FontName = QStringLiteral("Arial");
  bool Bold = false;
  bool Italic = false;
  TColor Color = clBlack;
  QString ExternalLink;
  bool LinkTarget = false;
  QString InternalLink;
  friend bool operator==(const TTextFields&, const TTextFields&) = default;
};

enum TTextField : unsigned {
  tfText = 1u << 0,
  tfHeight = 1u << 1,
  tfAlignment = 1u << 2,
  tfFontName = 1u << 3,
  tfBold = 1u << 4,
  tfItalic = 1u << 5,
  tfColor = 1u << 6,
  tfExternalLink = 1u << 7,
  tfLinkTarget = 1u << 8,
  tfInternalLink = 1u << 9,
  tfAll = (1u << 10) - 1,
};

// The text field takes one character less than a text holds.
constexpr int MaxTextFieldChars = 254;
// Text presets never get a height below this: a tiny text would make the next one unreadable.
constexpr int32_t MinPresetHeight = 8;

// The kinds the text dialog edits together: text labels and contacts.
bool IsTextDialogKind(int kind);

TTextFields LoadTextFields(const TText& text);
// Writes the marked fields into the text and lays it out anew; the fields not marked keep
// the text's own values.
void ApplyTextFields(const TTextFields& fields, unsigned marks, TText& text);
// Writes every field into the text the dialog was opened on.
void StoreTextFields(const TTextFields& fields, TText& text);
// The font of the fields: name, colour and height, bold and italic only.
TTextFont FontOfFields(const TTextFields& fields);
// The fields' font becomes the preset of the text's kind: text labels, contacts, component
// values (a text "[Wert]" in the user's language) or component identifiers.
void TakeTextPreset(const TTextFields& fields, const TText& text, int language);
// The text of a text dialog opened for a new label: "Text..." ("Texte..." in French).
QString NewTextDialogCaption(int language);
// The fields of a new label in the font of a preset.
TTextFields NewTextFields(const TTextFont& font, int language);
