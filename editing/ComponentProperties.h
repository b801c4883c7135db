// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class TBauteil;

// One row of the contacts grid: the contact's name and the text it shows on the drawing.
struct TContactRow {
  QString Name;
  QString Text;
  friend bool operator==(const TContactRow&, const TContactRow&) = default;
};

// What the component properties dialog shows and edits of a component.
struct TComponentFields {
  // As typed; with AutoNumber the prefix of the number.
  QString Identifier;
  bool ShowIdentifier = true;
  bool AutoNumber = false;
  QString Value;
  bool ShowValue = true;
  bool AskValue = false;
  bool AcceptsChildren = false;
  bool InPartsList = true;
  QString PartsListText;
  QString LibraryCaption;
  // The contacts inside the body, groups descended into, in list order.
  std::vector<TContactRow> Contacts;
  friend bool operator==(const TComponentFields&, const TComponentFields&) = default;
};

// The fields a user changed while several components were selected; only these reach the
// components other than the one clicked.
enum TComponentField : uint32_t {
  cfIdentifier = 1u << 0,
  cfShowIdentifier = 1u << 1,
  cfAutoNumber = 1u << 2,
  cfValue = 1u << 3,
  cfShowValue = 1u << 4,
  cfAskValue = 1u << 5,
  cfAcceptsChildren = 1u << 6,
  cfInPartsList = 1u << 7,
  cfPartsListText = 1u << 8,
  cfLibraryCaption = 1u << 9,
  cfContacts = 1u << 10,
  cfAll = (1u << 11) - 1,
};
using TComponentFieldMarks = uint32_t;

TComponentFields ComponentFieldsOf(const TBauteil& component);

// The contacts grid as text for the clipboard: per row the name, a tab and the text, each
// row ended by CR LF.
QString ContactsClipboardText(const std::vector<TContactRow>& rows);

// Releases the children of a parent that no longer accepts them, as a parent that is removed
// does (ReleaseFormerChildren over the components of its document): each loses its Parent
// but keeps its ParentID. Gives the children released.
using TReleaseChildren = std::function<std::vector<TBauteil*>(TBauteil& parent)>;

// Stores the fields into the component, only the marked ones (cfAll for the component the
// dialog was opened on): strings cut to 250 characters, the value and the contacts laid out
// in their own font, height and alignment. Switching automatic numbering without typing a
// new identifier keeps the identifier shown (R5 stays R5). A parent that stops accepting
// children releases them (`release`, which gives those released), forgets them and takes a
// fresh ID. Tells whether the identifier changed; the identifier text is the numbering's to
// lay out.
struct TStoreResult {
  bool IdentifierChanged = false;
  std::vector<TBauteil*> Released;
};
TStoreResult StoreComponentFields(TBauteil& component, const TComponentFields& fields,
                                  TComponentFieldMarks marks, const TReleaseChildren& release);

// Where an edited component takes its number from.
struct TNumberingScope {
  // The lists whose numbers an automatically numbered component must not repeat.
  std::vector<const TElementList*> Lists;
  // A library entry takes the highest number of its prefix itself (all numbers there are 0),
  // a component on a drawing the next free one.
  bool LibraryEntry = false;
};

// The numbering after an edit: an automatically numbered component whose identifier changed,
// or whose number is negative, takes a new number; otherwise it keeps its number and shows
// it anew. A component without automatic numbering gets the number -1 and shows its
// identifier as typed.
void NumberAfterEdit(TBauteil& component, bool identifierChanged, const TNumberingScope& scope);

// Sets the identifier and value texts of the component's children again, so that their
// variables show the parent as it is now.
void RefreshChildTexts(const TBauteil& component);

// The whole edit: `clicked` takes every field, `others` (a multiple edit) the marked ones;
// then each is numbered and its children refreshed. Gives the components whose look changed:
// those edited, their children and the children released.
std::vector<TBauteil*> ApplyComponentFields(TBauteil& clicked, const std::vector<TBauteil*>& others,
                                            const TComponentFields& fields,
                                            TComponentFieldMarks marks,
                                            const TReleaseChildren& release,
                                            const TNumberingScope& scope);
