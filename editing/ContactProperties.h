// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TKontakt;

// What the contact dialog edits: the contact's name and its text.
struct TContactFields {
  QString Name;
  QString Text;
  friend bool operator==(const TContactFields&, const TContactFields&) = default;
};

TContactFields LoadContactFields(const TKontakt& contact);
// The contact takes name and text. While the component editor shows contacts by their
// names, the box is laid out for the name and the text is kept aside; elsewhere the contact
// shows its text, which is what its file record keeps.
void ApplyContactFields(const TContactFields& fields, TKontakt& contact);
