// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComponentProperties.h"

#include "Bauteil.h"
#include "ComponentNumbers.h"
#include "Kontakt.h"

#include <algorithm>

namespace {
// Keeps at most TBauteil::MaxFieldChars characters; shorter strings come back whole.
QString Cut(const QString& text) {
  return text.left(TBauteil::MaxFieldChars);
}

// Lays the text out anew with another content, in its own font, alignment and height.
void Retext(TText& text, const QString& content) {
  text.Relayout(content, text.Font, text.Alignment, text.TextHeight());
}

// The names come in the order Contacts() gives them, so that SameContacts can compare them as
// lists.
std::vector<QString> ContactNames(const TBauteil& component) {
  std::vector<QString> names;
  for (const TKontakt* contact : component.Contacts())
    names.push_back(contact->ContactName);
  return names;
}

// Another component takes the grid of the clicked one only when it has the same contacts by
// name and order: the rows say nothing about the contacts of a different symbol.
bool SameContacts(const TBauteil& component, const std::vector<TContactRow>& rows,
                  const std::vector<QString>& clickedNames) {
  // Both the count against the rows and the names in order must match: contacts A, B pass against
  // a clicked A, B, but B, A or A alone do not.
  return component.Contacts().size() == rows.size() && ContactNames(component) == clickedNames;
}

// Rows and contacts are paired by index, and pairing stops at the shorter list.
void StoreContacts(TBauteil& component, const std::vector<TContactRow>& rows) {
  const std::vector<TKontakt*> contacts = component.Contacts();
  for (size_t i = 0; i < contacts.size() && i < rows.size(); ++i) {
    contacts[i]->ContactName = Cut(rows[i].Name);
    // Only a text that differs is laid out anew, so that unchanged contacts keep their layout.
    if (contacts[i]->Text != rows[i].Text) Retext(*contacts[i], Cut(rows[i].Text));
  }
}

// A linear search, so the list keeps the order of first insertion and holds each component once.
void AddUnique(std::vector<TBauteil*>& list, TBauteil* component) {
  if (std::find(list.begin(), list.end(), component) == list.end()) list.push_back(component);
}
} // namespace

TComponentFields ComponentFieldsOf(const TBauteil& component) {
  TComponentFields fields;
  fields.Identifier = component.Identifier;
  fields.ShowIdentifier = component.ShowIdentifier;
  fields.AutoNumber = component.AutoNumber;
  // The value comes from the text the value element shows, while the identifier is the stored one,
  // which is only the prefix under automatic numbering.
  fields.Value = component.ValueText.Text;
  fields.ShowValue = component.ShowValue;
  fields.AskValue = component.AskValue;
  fields.AcceptsChildren = component.AcceptsChildren;
  fields.InPartsList = component.InPartsList;
  fields.PartsListText = component.PartsListText;
  fields.LibraryCaption = component.LibraryCaption;
  for (const TKontakt* contact : component.Contacts())
    fields.Contacts.push_back({contact->ContactName, contact->Text});
  return fields;
}

QString ContactsClipboardText(const std::vector<TContactRow>& rows) {
  QString text;
  for (const TContactRow& row : rows)
    text += row.Name + u'\t' + row.Text + QStringLiteral("\r\n");
  return text;
}

TStoreResult StoreComponentFields(TBauteil& component, const TComponentFields& fields,
                                  TComponentFieldMarks marks, const TReleaseChildren& release) {
  TStoreResult result;
  const auto marked = [marks](TComponentField field) { return (marks & field) != 0; };
  if (marked(cfIdentifier)) {
    const QString identifier = Cut(fields.Identifier);
    // The comparison is made after cutting, so retyping the same identifier does not count as a
    // change.
    result.IdentifierChanged = component.Identifier != identifier;
    component.Identifier = identifier;
  }
  if (marked(cfShowIdentifier)) component.ShowIdentifier = fields.ShowIdentifier;
  // Acts only when the flag really flips; a marked but unchanged flag leaves the identifier and
  // the number alone.
  if (marked(cfAutoNumber) && component.AutoNumber != fields.AutoNumber) {
    // Switching the numbering keeps what the drawing shows unless a new identifier was typed:
    // R5 stays R5, as typed text without numbering, as prefix R and number 5 with it.
    if (!result.IdentifierChanged) {
      if (fields.AutoNumber) {
        // For example, R5 gives prefix R and number 5. Without a positive number the component
        // gets -1, so NumberAfterEdit hands out a new number.
        const TIdentifierParts parts = SplitIdentifier(component.Identifier);
        component.Identifier = parts.Prefix;
        component.Number = parts.Number > 0 ? parts.Number : -1;
      } else {
        // The shown text becomes the typed identifier, so "R5" is kept as it appears.
        component.Identifier = Cut(component.IdentifierText.Text);
      }
    }
    // The flag is set only after the conversion above has read the old state.
    component.AutoNumber = fields.AutoNumber;
  }
  if (marked(cfValue) && component.ValueText.Text != Cut(fields.Value))
    Retext(component.ValueText, Cut(fields.Value));
  if (marked(cfShowValue)) component.ShowValue = fields.ShowValue;
  if (marked(cfAskValue)) component.AskValue = fields.AskValue;
  if (marked(cfInPartsList)) component.InPartsList = fields.InPartsList;
  if (marked(cfPartsListText)) component.PartsListText = Cut(fields.PartsListText);
  if (marked(cfLibraryCaption)) component.LibraryCaption = Cut(fields.LibraryCaption);
  if (marked(cfAcceptsChildren)) {
    // The old flag is read before it is overwritten, since only a former parent with children goes
    // on.
    const bool wasParent = component.AcceptsChildren;
    component.AcceptsChildren = fields.AcceptsChildren;
    // A former parent takes a new identity, so that its former children, which keep the
    // old one as their ParentID, do not find it again when the page is read or undone.
    if (wasParent && !component.AcceptsChildren && !component.Children.empty()) {
      // With an empty `release`, no children are reported, but they are still forgotten and the ID
      // is still renewed.
      if (release) result.Released = release(component);
      component.Children.clear();
      component.ID = TBauteil::NewID();
    }
  }
  if (marked(cfContacts)) StoreContacts(component, fields.Contacts);
  return result;
}

void NumberAfterEdit(TBauteil& component, bool identifierChanged, const TNumberingScope& scope) {
  if (!component.AutoNumber) {
    component.Number = -1;
    Retext(component.IdentifierText, component.Identifier);
    return;
  }
  // Keeping a non-negative number needs an unchanged identifier; a typed identifier always
  // renumbers.
  if (!identifierChanged && component.Number >= 0) {
    component.SetNumber(component.Number);
    return;
  }
  if (scope.LibraryEntry) {
    // The number is set to -1 before HighestNumber is asked, and std::max keeps the result from
    // falling below 0.
    component.Number = -1;
    component.SetNumber(std::max(0, HighestNumber(scope.Lists, component.Identifier)));
  } else {
    NumberEditedComponent(component, scope.Lists);
  }
}

void RefreshChildTexts(const TBauteil& component) {
  for (TBauteil* child : component.Children) {
    // The component itself is skipped if it appears among its own children.
    if (child == &component) continue;
    child->IdentifierText.SetText(child->IdentifierText.Text);
    child->ValueText.SetText(child->ValueText.Text);
  }
}

std::vector<TBauteil*> ApplyComponentFields(TBauteil& clicked, const std::vector<TBauteil*>& others,
                                            const TComponentFields& fields,
                                            TComponentFieldMarks marks,
                                            const TReleaseChildren& release,
                                            const TNumberingScope& scope) {
  // The names are taken before the clicked component stores the fields, which may rename its
  // contacts, so the others are compared with its contacts as they were.
  const std::vector<QString> clickedNames = ContactNames(clicked);
  std::vector<std::pair<TBauteil*, bool>> edited;
  std::vector<TBauteil*> released;
  // The clicked component takes every field, whatever `marks` says.
  const TStoreResult first = StoreComponentFields(clicked, fields, cfAll, release);
  edited.emplace_back(&clicked, first.IdentifierChanged);
  released = first.Released;
  for (TBauteil* other : others) {
    // The clicked component may also be listed among the others; it is stored only once.
    if (other == &clicked) continue;
    TComponentFieldMarks own = marks;
    if (!SameContacts(*other, fields.Contacts, clickedNames))
      own &= ~TComponentFieldMarks(cfContacts);
    const TStoreResult result = StoreComponentFields(*other, fields, own, release);
    edited.emplace_back(other, result.IdentifierChanged);
    released.insert(released.end(), result.Released.begin(), result.Released.end());
  }
  std::vector<TBauteil*> changed;
  // Numbering runs only after every component has stored its fields, in edit order with the
  // clicked component first.
  for (auto& [component, identifierChanged] : edited) {
    NumberAfterEdit(*component, identifierChanged, scope);
    AddUnique(changed, component);
  }
  // Children show their parent's identifier and value, which are final only now.
  for (const auto& entry : edited) {
    RefreshChildTexts(*entry.first);
    for (TBauteil* child : entry.first->Children)
      AddUnique(changed, child);
  }
  // Released children no longer have a parent to show.
  for (TBauteil* child : released) {
    child->IdentifierText.SetText(child->IdentifierText.Text);
    child->ValueText.SetText(child->ValueText.Text);
    AddUnique(changed, child);
  }
  return changed;
}
