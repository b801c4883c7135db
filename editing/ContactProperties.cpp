// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContactProperties.h"

#include "ElementSettings.h"
#include "Geometry.h"
#include "Kontakt.h"

TContactFields LoadContactFields(const TKontakt& contact) {
  // While the component editor is open, a contact shows its name, so its text is read from
  // PlainText.
  const bool namesShown = ElementSettings().ComponentEditorOpen;
  return {contact.ContactName, namesShown ? contact.PlainText : contact.Text};
}

void ApplyContactFields(const TContactFields& fields, TKontakt& contact) {
  // The height is read and rounded before the relayout, so the contact keeps its size.
  const double height = RoundUnit(contact.TextHeight());
  contact.ContactName = fields.Name.left(TText::MaxChars);
  const bool namesShown = ElementSettings().ComponentEditorOpen;
  contact.Relayout(namesShown ? contact.ContactName : fields.Text, contact.Font, contact.Alignment,
                   height);
  // PlainText takes the text in both modes, so it survives while the name is shown.
  contact.PlainText = fields.Text.left(TText::MaxChars);
}
