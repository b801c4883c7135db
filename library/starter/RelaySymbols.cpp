// SPDX-License-Identifier: GPL-3.0-or-later
// Contactors and relays: each coil is a parent whose contacts are its children, so that
// the contacts show the coil's identifier wherever they are put. The contacts on their own
// follow, for relays whose contacts are drawn one by one.
#include "ContactShapes.h"
#include "StarterPages.h"

#include <functional>

namespace {
using namespace contact;

constexpr TUiText txPage{u"Schütze und Relais", u"Contactors and relays", u"Contacteurs et relais"};
constexpr TUiText txRelay{u"Relais mit Kontakten", u"Relay with contacts", u"Relais avec contacts"};
constexpr TUiText txRelayChangeover{u"Relais mit Wechsler", u"Relay with changeover contact",
                                    u"Relais avec inverseur"};
constexpr TUiText txRelayTwoChangeovers{u"Relais mit zwei Wechslern",
                                        u"Relay with two changeover contacts",
                                        u"Relais avec deux inverseurs"};
constexpr TUiText txContactor{u"Schütz mit Haupt- und Hilfskontakten",
                              u"Contactor with main and auxiliary contacts",
                              u"Contacteur avec contacts principaux et auxiliaires"};
constexpr TUiText txMotorContactor{u"Motorschütz, 3 Hauptkontakte und Schließer",
                                   u"Motor contactor, 3 main contacts and NO",
                                   u"Contacteur moteur, 3 contacts principaux et NO"};
constexpr TUiText txAuxiliaryContactor{u"Hilfsschütz, 2 Schließer und 2 Öffner",
                                       u"Auxiliary contactor, 2 NO and 2 NC",
                                       u"Contacteur auxiliaire, 2 NO et 2 NF"};
constexpr TUiText txOnDelayRelay{u"Zeitrelais, anzugsverzögert", u"Timer relay, on-delay",
                                 u"Relais temporisé au travail"};
constexpr TUiText txOffDelayRelay{u"Zeitrelais, abfallverzögert", u"Timer relay, off-delay",
                                  u"Relais temporisé au repos"};
constexpr TUiText txSolidStateRelay{u"Halbleiterrelais", u"Solid-state relay", u"Relais statique"};
constexpr TUiText txRelayCoil{u"Relaisspule", u"Relay coil", u"Bobine de relais"};
constexpr TUiText txContactorCoil{u"Schützspule", u"Contactor coil", u"Bobine de contacteur"};
constexpr TUiText txMainContacts{u"Hauptkontakte, 3-polig", u"Main contacts, 3-pole",
                                 u"Contacts principaux tripolaires"};
constexpr TUiText txMake{u"Schließer", u"Make contact (NO)", u"Contact à fermeture (NO)"};
constexpr TUiText txBreak{u"Öffner", u"Break contact (NC)", u"Contact à ouverture (NF)"};
constexpr TUiText txChangeover{u"Wechsler", u"Changeover contact", u"Contact inverseur"};
constexpr TUiText txOnDelayMake{u"Schließer, anzugsverzögert", u"Make contact, on-delay",
                                u"Contact à fermeture temporisé au travail"};
constexpr TUiText txOnDelayBreak{u"Öffner, anzugsverzögert", u"Break contact, on-delay",
                                 u"Contact à ouverture temporisé au travail"};
constexpr TUiText txOffDelayMake{u"Schließer, abfallverzögert", u"Make contact, off-delay",
                                 u"Contact à fermeture temporisé au repos"};
constexpr TUiText txOffDelayBreak{u"Öffner, abfallverzögert", u"Break contact, off-delay",
                                  u"Contact à ouverture temporisé au repos"};

using TDraw = std::function<void(TSymbol&)>;

// The lambda copies the contact, so each drawing keeps its own TContact after the caller's
// temporary is gone.
TDraw ContactDrawing(TContact contact) {
  return [contact](TSymbol& s) { Build(s, contact); };
}

// There are three main poles with the contactor mark. The link joins the blade middle at 2
// PoleSpacing to BladeMiddle(TKind::Make) at its default position, and the names go to -MakeReach.
void MainContacts(TSymbol& s) {
  Poles(s, 3, ContactorMark, false);
  Link(s, BladeMiddle(TKind::Make, 2 * PoleSpacing), BladeMiddle(TKind::Make));
  NamesBeside(s, -MakeReach);
}

// Caption is held by reference, so it must outlive the Family call. Every caller here passes one
// of the file's constexpr captions. Drawing fills in the child symbol.
struct TChild {
  const TUiText& Caption;
  TDraw Drawing;
};

// A coil with its contacts as children.
void Family(TPageBuilder& b, const TUiText& caption, const char* prefix, const char* value,
            int timer, std::initializer_list<TChild> children) {
  // The coil gets both the prefix and the default value. Its children get only the prefix.
  TSymbol coil(b.Language(), caption, prefix, value);
  // timer 0 gives a plain coil. The page passes 1 with the on-delay captions and 2 with the
  // off-delay ones. Any timer moves the names from -5 to -10.
  Coil(coil, 0, timer);
  NamesBeside(coil, timer ? -10 : -5);
  // Parent must be set before b.Add, and ChildOf needs the TBauteil that Add returns, so the coil
  // is added before its contacts.
  coil.Parent();
  const TBauteil& parent = b.Add(coil);
  for (const TChild& child : children) {
    TSymbol contact(b.Language(), child.Caption, prefix);
    // Each child gets the coil's prefix and no value, and the children are built in list order.
    child.Drawing(contact);
    contact.ChildOf(parent);
    b.Add(contact);
  }
}

// A coil on its own, for contacts drawn elsewhere: they are made its children on the page.
void SingleCoil(TPageBuilder& b, const TUiText& caption, const char* prefix, const char* value) {
  TSymbol s(b.Language(), caption, prefix, value);
  Coil(s);
  NamesBeside(s, -5);
  // AskValue and Parent are set in one chain before Add, as in Family but with no children.
  b.Add(s.AskValue().Parent());
}

} // namespace

TStarterPage RelayPage(int lang) {
  TPageBuilder b(lang, txPage);
  // make and brk are reused across the page, so the plain make is always 13-14 and the plain break
  // 21-22.
  const TContact make{TKind::Make, THead::None, false, false, 0, {"13", "14"}};
  const TContact brk{TKind::Break, THead::None, false, false, 0, {"21", "22"}};
  Family(b, txRelay, "K", "24V DC", 0,
         {{txMake, ContactDrawing(make)}, {txBreak, ContactDrawing(brk)}});
  Family(b, txRelayChangeover, "K", "24V DC", 0,
         {{txChangeover,
           ContactDrawing({TKind::Changeover, THead::None, false, false, 0, {"11", "12", "14"}})}});
  Family(b, txRelayTwoChangeovers, "K", "24V DC", 0,
         {{txChangeover,
           ContactDrawing({TKind::Changeover, THead::None, false, false, 0, {"11", "12", "14"}})},
          {txChangeover,
           ContactDrawing({TKind::Changeover, THead::None, false, false, 0, {"21", "22", "24"}})}});
  // Contactors use prefix Q and relays use K. The main contacts draw through MainContacts directly
  // rather than through a TContact.
  Family(b, txContactor, "Q", "24V DC", 0,
         {{txMainContacts, MainContacts},
          {txMake, ContactDrawing(make)},
          {txBreak, ContactDrawing(brk)}});
  Family(b, txMotorContactor, "Q", "230V AC", 0,
         {{txMainContacts, MainContacts}, {txMake, ContactDrawing(make)}});
  // The four contacts are numbered 13-14, 21-22, 31-32 and 43-44.
  Family(b, txAuxiliaryContactor, "K", "24V DC", 0,
         {{txMake, ContactDrawing(make)},
          {txBreak, ContactDrawing(brk)},
          {txBreak, ContactDrawing({TKind::Break, THead::None, false, false, 0, {"31", "32"}})},
          {txMake, ContactDrawing({TKind::Make, THead::None, false, false, 0, {"43", "44"}})}});
  // Coil and contacts both carry timer 1, with 17-18 for the make and 15-16 for the break. The
  // off-delay family below uses 2 with the same numbers.
  Family(
      b, txOnDelayRelay, "K", "24V DC", 1,
      {{txOnDelayMake, ContactDrawing({TKind::Make, THead::None, false, false, 1, {"17", "18"}})},
       {txOnDelayBreak,
        ContactDrawing({TKind::Break, THead::None, false, false, 1, {"15", "16"}})}});
  Family(
      b, txOffDelayRelay, "K", "24V DC", 2,
      {{txOffDelayMake, ContactDrawing({TKind::Make, THead::None, false, false, 2, {"17", "18"}})},
       {txOffDelayBreak,
        ContactDrawing({TKind::Break, THead::None, false, false, 2, {"15", "16"}})}});
  {
    // Input and output side by side in one box, the output switched without contacts.
    TSymbol s(lang, txSolidStateRelay, "K", "24V DC");
    // The input pins at x = -3 and the output pins at x = 3 share one box from -6 to 6.
    s.Pin({-3, 0}, {-3, 6}).Pin({-3, 20}, {-3, 14}).Pin({3, 0}, {3, 6}).Pin({3, 20}, {3, 14});
    s.Box({-6, 6}, {6, 14}).Label({0, 10}, QStringLiteral("SSR"), 2.5f);
    // Only the input terminals A1 and A2 pass true as the last argument.
    s.PinTerminal({-3, 0}, {-3, 6}, QStringLiteral("A1"), true);
    s.PinTerminal({-3, 20}, {-3, 14}, QStringLiteral("A2"), true);
    s.PinTerminal({3, 0}, {3, 6}, QStringLiteral("1"));
    s.PinTerminal({3, 20}, {3, 14}, QStringLiteral("2"));
    NamesBeside(s, -8);
    b.Add(s);
  }
  // These lone coils are parents with no children on this page.
  SingleCoil(b, txRelayCoil, "K", "24V DC");
  SingleCoil(b, txContactorCoil, "Q", "230V AC");
  {
    // The main contacts on their own have no value and no parent.
    TSymbol s(lang, txMainContacts, "Q");
    MainContacts(s);
    b.Add(s);
  }
  // The plain contacts pass true to AddContact, and the timed ones below pass false.
  AddContact(b, txMake, "K", make, true);
  AddContact(b, txBreak, "K", brk, true);
  AddContact(b, txChangeover, "K",
             {TKind::Changeover, THead::None, false, false, 0, {"11", "12", "14"}}, true);
  AddContact(b, txOnDelayMake, "K", {TKind::Make, THead::None, false, false, 1, {"17", "18"}},
             false);
  AddContact(b, txOnDelayBreak, "K", {TKind::Break, THead::None, false, false, 1, {"15", "16"}},
             false);
  AddContact(b, txOffDelayMake, "K", {TKind::Make, THead::None, false, false, 2, {"17", "18"}},
             false);
  AddContact(b, txOffDelayBreak, "K", {TKind::Break, THead::None, false, false, 2, {"15", "16"}},
             false);
  return b.Take();
}
