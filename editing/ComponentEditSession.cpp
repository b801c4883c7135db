// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComponentEditSession.h"

#include "Bauteil.h"
#include "ComponentTexts.h"
#include "ElementSettings.h"
#include "ElementWalk.h"
#include "Gruppe.h"
#include "Kontakt.h"
#include "PageData.h"
#include "PageReferences.h"
#include "Stream.h"

#include <algorithm>
#include <cmath>

namespace {
// The page of the component editor, in millimetres.
constexpr int EditorPageSize = 300;
// Where the component's box starts on the page, in drawing units.
constexpr float EditorMargin = 100;

// Contacts read while the editor is open show their names by themselves; the session reads
// and writes with that switched off and decides what they show.
class TPlainContacts {
public:
  TPlainContacts() : Saved(ElementSettings().ComponentEditorOpen) {
    ElementSettings().ComponentEditorOpen = false;
  }
  ~TPlainContacts() { ElementSettings().ComponentEditorOpen = Saved; }
  TPlainContacts(const TPlainContacts&) = delete;
  TPlainContacts& operator=(const TPlainContacts&) = delete;

private:
  bool Saved;
};

// A copy of the elements through the element-list stream, as files and the clipboard have them.
TElementList CopyElements(const TElementList& elements, const TElementReadContext& context) {
  TStreamWriter writer;
  WriteElementList(writer, elements);
  TStreamReader reader(writer.Data());
  TElementList copy;
  ReadElementList(reader, copy, context);
  return copy;
}

std::vector<TKontakt*> ContactsOf(const TElementList& elements) {
  std::vector<TKontakt*> contacts;
  ForEachElement(elements, TWalkDepth::Groups, [&](TElement& element) {
    if (element.Kind == ekKontakt) contacts.push_back(static_cast<TKontakt*>(&element));
  });
  return contacts;
}

// Gives `to` the place, font and alignment of `from` and lays its own text out there: its
// width follows its text, its side set by the alignment stays.
void TakeLook(TText& to, const TText& from) {
  to.Box = from.Box;
  to.Font = from.Font;
  to.Alignment = from.Alignment;
  const QString own = to.Text;
  to.SetShownText(from.ShownText);
  to.Relayout(own, to.Font, to.Alignment, to.TextHeight());
}

std::unique_ptr<TText> Placeholder(const TText& text, const QString& caption, TFloatPoint shift) {
  auto placeholder = std::make_unique<TText>(text.Font, caption);
  TakeLook(*placeholder, text);
  placeholder->MoveBy(shift);
  placeholder->TextLocked = true;
  return placeholder;
}

float OnGrid(float value, int grid) {
  return std::round(value / float(grid)) * float(grid);
}

bool IsPlaceholder(const TElement& element, int language) {
  if (element.Kind != ekText) return false;
  const QString& text = static_cast<const TText&>(element).Text;
  return text == IdentifierPlaceholder(language) || text == ValuePlaceholder(language);
}

// Takes the locked elements out of the list, inside groups too; groups left empty go with
// them.
void RemoveLocked(TElementList& elements) {
  std::erase_if(elements, [](const TElementPtr& element) {
    if (element->Kind != ekGruppe) return element->TextLocked;
    TElementList& children = static_cast<TGruppe&>(*element).Children;
    const bool hadChildren = !children.empty();
    RemoveLocked(children);
    return hadChildren && children.empty();
  });
}
} // namespace

QString IdentifierPlaceholder(int language) {
  return UiText(txIdentifierPlaceholder, language);
}

QString ValuePlaceholder(int language) {
  return UiText(txValuePlaceholder, language);
}

void LockPlaceholders(const TElementList& elements, int language) {
  ForEachElement(elements, TWalkDepth::Groups, [&](TElement& element) {
    if (IsPlaceholder(element, language)) element.TextLocked = true;
  });
}

TComponentEditSession::TComponentEditSession(const TBauteil& component, TPageData& page,
                                             int language, const std::vector<TContactRow>& contacts,
                                             const TElementReadContext& context)
    : Language(language) {
  const TPlainContacts plain;
  const int grid = std::max(1, component.Reserve);
  const TFloatRect box = component.GetBounds();
  Offset = {EditorMargin - box.Left, EditorMargin - box.Top};
  // The marker goes onto the grid and the drawing with it, so that both keep their distance.
  const TFloatPoint insertion = component.InsertionPoint();
  const TFloatPoint shifted{insertion.X + Offset.X, insertion.Y + Offset.Y};
  StartMarker = {OnGrid(shifted.X, grid), OnGrid(shifted.Y, grid)};
  Offset.X += StartMarker.X - shifted.X;
  Offset.Y += StartMarker.Y - shifted.Y;

  page.Width = page.Height = EditorPageSize;
  page.GridPitch = grid;
  page.Elements = CopyElements(component.Body.Children, context);
  for (const TElementPtr& element : page.Elements)
    element->MoveBy(Offset);
  const std::vector<TKontakt*> pageContacts = ContactsOf(page.Elements);
  for (size_t i = 0; i < pageContacts.size(); ++i) {
    TKontakt& contact = *pageContacts[i];
    if (i < contacts.size()) {
      contact.ContactName = contacts[i].Name.left(TBauteil::MaxFieldChars);
      if (contact.Text != contacts[i].Text)
        contact.Relayout(contacts[i].Text.left(TBauteil::MaxFieldChars), contact.Font,
                         contact.Alignment, contact.TextHeight());
    }
    contact.ShowContactName();
  }
  page.Elements.push_back(
      Placeholder(component.IdentifierText, IdentifierPlaceholder(language), Offset));
  page.Elements.push_back(Placeholder(component.ValueText, ValuePlaceholder(language), Offset));
  for (size_t i = page.Elements.size() - 2; i < page.Elements.size(); ++i)
    GiveReferences(*page.Elements[i], context);
}

void TComponentEditSession::WriteBack(TBauteil& component, TPageData& page, TFloatPoint marker,
                                      const TElementReadContext& context) const {
  const TPlainContacts plain;
  const TText* valuePlaceholder = nullptr;
  const TText* identifierPlaceholder = nullptr;
  ForEachElement(page.Elements, TWalkDepth::Groups, [&](TElement& element) {
    if (!element.TextLocked || element.Kind != ekText) return;
    const auto& text = static_cast<const TText&>(element);
    if (text.Text == ValuePlaceholder(Language))
      valuePlaceholder = &text;
    else
      identifierPlaceholder = &text;
  });
  for (TKontakt* contact : ContactsOf(page.Elements))
    if (contact->Framed) contact->ShowPlainText();

  const TFloatPoint back{-Offset.X, -Offset.Y};
  if (identifierPlaceholder) {
    TakeLook(component.IdentifierText, *identifierPlaceholder);
    component.IdentifierText.MoveBy(back);
  }
  if (valuePlaceholder) {
    TakeLook(component.ValueText, *valuePlaceholder);
    component.ValueText.MoveBy(back);
  }
  RemoveLocked(page.Elements);

  component.Body.Children = CopyElements(page.Elements, context);
  for (const TElementPtr& element : component.Body.Children)
    element->MoveBy(back);
  const TFloatPoint origin = component.GetOrigin();
  component.OriginOffset = {marker.X + back.X - origin.X, marker.Y + back.Y - origin.Y};
  component.Reserve = std::max(1, page.GridPitch);
  component.SetFormSheet(component.FormSheet);
  component.SetSelected(component.Selected);
}
