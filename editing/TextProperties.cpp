// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextProperties.h"

#include "ComponentEditSession.h"

#include "ElementSettings.h"
#include "Geometry.h"
#include "Kontakt.h"
#include "TextRect.h"

#include <algorithm>

namespace {
// Only the bold and italic bits are ever set here, so a font built from fields carries no other
// style bits.
uint8_t StyleBits(bool bold, bool italic) {
  return (bold ? fsBold : 0) | (italic ? fsItalic : 0);
}
} // namespace

bool IsTextDialogKind(int kind) {
  return kind == ekText || kind == ekKontakt;
}

// Text is cut to what the text field takes: a 255-character text loads its first 254. The height
// is rounded to whole units and then clamped into the dialog's range.
TTextFields LoadTextFields(const TText& text) {
  TTextFields fields;
  fields.Text = text.Text.left(MaxTextFieldChars);
  fields.Height = std::clamp(RoundUnit(text.TextHeight()), MinTextHeight, MaxTextHeight);
  fields.Alignment = text.Alignment;
  fields.FontName = text.Font.Name;
  fields.Bold = text.Font.Bold();
  fields.Italic = text.Font.Italic();
  fields.Color = text.Font.Color;
  fields.ExternalLink = text.ExternalLink;
  fields.LinkTarget = text.LinkTarget;
  fields.InternalLink = text.InternalLink;
  return fields;
}

// Starts from the text's own font, so font parts that are not marked stay as they were. Bold and
// italic each set or clear only their own bit and keep any other style bits.
void ApplyTextFields(const TTextFields& fields, unsigned marks, TText& text) {
  TTextFont font = text.Font;
  if (marks & tfColor) font.Color = fields.Color;
  if (marks & tfFontName) font.Name = fields.FontName;
  if (marks & tfBold) font.Style = fields.Bold ? font.Style | fsBold : font.Style & ~fsBold;
  if (marks & tfItalic) font.Style = fields.Italic ? font.Style | fsItalic : font.Style & ~fsItalic;
  // Alignment, height and content are settled first because Relayout takes them together. An
  // unmarked height is the text's current height rounded, so even marks of 0 relayout the text at
  // a rounded height.
  const int alignment = marks & tfAlignment ? fields.Alignment : text.Alignment;
  const double height = marks & tfHeight ? fields.Height : RoundUnit(text.TextHeight());
  const QString content = marks & tfText ? fields.Text.left(MaxTextFieldChars) : text.Text;
  text.Relayout(content, font, alignment, height);
  // The links are set after the layout and do not take part in it; both link texts are cut to what
  // a text holds.
  if (marks & tfInternalLink) text.InternalLink = fields.InternalLink.left(TText::MaxChars);
  if (marks & tfLinkTarget) text.LinkTarget = fields.LinkTarget;
  if (marks & tfExternalLink) text.ExternalLink = fields.ExternalLink.left(TText::MaxChars);
  // Outlines are marked stale after every apply, whatever the marks.
  text.OutlinesDirty = true;
}

void StoreTextFields(const TTextFields& fields, TText& text) {
  // Underline and strike-out, which older files may hold, are not offered: the text the
  // dialog was opened on loses them.
  text.Font.Style &= fsBold | fsItalic;
  // tfAll covers all ten fields, so alignment and the three link fields of the dialog replace the
  // text's as well.
  ApplyTextFields(fields, tfAll, text);
}

// The height is clamped as on loading, and the style comes from bold and italic alone.
TTextFont FontOfFields(const TTextFields& fields) {
  TTextFont font;
  font.Name = fields.FontName;
  font.Height = std::clamp(fields.Height, MinTextHeight, MaxTextHeight);
  font.Style = StyleBits(fields.Bold, fields.Italic);
  font.Color = fields.Color;
  return font;
}

// A preset never gets a height below MinPresetHeight: a field height of 3 is kept as 8. Unlocked
// texts set the text-label preset. Locked ones are sorted by kind first, then by whether the text
// equals the value placeholder of the given language; any other locked text sets the identifier
// preset.
void TakeTextPreset(const TTextFields& fields, const TText& text, int language) {
  TTextFont font = FontOfFields(fields);
  font.Height = std::max(font.Height, MinPresetHeight);
  TElementSettings& settings = ElementSettings();
  if (!text.TextLocked)
    settings.TextFont = font;
  else if (text.Kind == ekKontakt)
    settings.ContactFont = font;
  else if (text.Text == ValuePlaceholder(language))
    settings.ValueFont = font;
  else
    settings.IdentifierFont = font;
}

QString NewTextDialogCaption(int language) {
  // The same words a new text rectangle starts with.
  return NewTextRectCaption(language);
}

// Alignment and the links keep the struct defaults: left, and no links.
TTextFields NewTextFields(const TTextFont& font, int language) {
  TTextFields fields;
  fields.Text = NewTextDialogCaption(language);
  fields.Height = std::clamp(font.Height, MinTextHeight, MaxTextHeight);
  fields.FontName = font.Name;
  fields.Bold = font.Bold();
  fields.Italic = font.Italic();
  fields.Color = font.Color;
  return fields;
}
