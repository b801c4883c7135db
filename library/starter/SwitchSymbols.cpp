// SPDX-License-Identifier: GPL-3.0-or-later
// Switches and push buttons, standing as in a control circuit and lying.
#include "ContactShapes.h"
#include "StarterPages.h"

namespace {
using namespace contact;

constexpr TUiText txPage{u"Schalter und Taster", u"Switches and push buttons",
                         u"Interrupteurs et boutons"};
constexpr TUiText txMake{u"Schalter, Schließer", u"Switch, make contact (NO)",
                         u"Interrupteur à fermeture (NO)"};
constexpr TUiText txBreak{u"Schalter, Öffner", u"Switch, break contact (NC)",
                          u"Interrupteur à ouverture (NF)"};
constexpr TUiText txChangeover{u"Umschalter", u"Changeover switch", u"Inverseur"};
constexpr TUiText txPushMake{u"Taster, Schließer", u"Push button (NO)", u"Bouton-poussoir (NO)"};
constexpr TUiText txPushBreak{u"Taster, Öffner", u"Push button (NC)", u"Bouton-poussoir (NF)"};
constexpr TUiText txPushBoth{u"Taster, Schließer und Öffner", u"Push button (NO + NC)",
                             u"Bouton-poussoir (NO + NF)"};
constexpr TUiText txEmergencyStop{u"Not-Halt-Taster", u"Emergency stop button",
                                  u"Bouton d'arrêt d'urgence"};
constexpr TUiText txSelector{u"Wahlschalter, rastend", u"Selector switch, latching",
                             u"Commutateur rotatif à accrochage"};
constexpr TUiText txKeySwitch{u"Schlüsselschalter", u"Key switch", u"Commutateur à clé"};
constexpr TUiText txLimitMake{u"Endschalter, Schließer", u"Limit switch (NO)",
                              u"Interrupteur de position (NO)"};
constexpr TUiText txLimitBreak{u"Endschalter, Öffner", u"Limit switch (NC)",
                               u"Interrupteur de position (NF)"};
constexpr TUiText txMainSwitch{u"Hauptschalter, 3-polig", u"Main switch, 3-pole",
                               u"Interrupteur principal tripolaire"};
constexpr TUiText txDisconnector{u"Trennschalter, 3-polig", u"Disconnector, 3-pole",
                                 u"Sectionneur tripolaire"};

void ThreePoleSwitch(TPageBuilder& b, const TUiText& caption, bool handle) {
  // Every three-pole switch gets prefix Q and value 63A.
  TSymbol s(b.Language(), caption, "Q", "63A");
  Poles(s, 3, DisconnectorMark, false);
  // The poles move together, by hand or by the handle.
  Link(s, BladeMiddle(TKind::Make, 2 * PoleSpacing), handle ? HeadX : BladeMiddle(TKind::Make));
  // Only the version with a handle draws TurnHead and Latch.
  if (handle) {
    TurnHead(s);
    Latch(s);
  }
  // Names sit just left of the handle when there is one; otherwise the offset is -MakeReach.
  NamesBeside(s, handle ? HeadX - 1 : -MakeReach);
  b.Add(s);
}
} // namespace

TStarterPage SwitchPage(int lang) {
  TPageBuilder b(lang, txPage);
  // Make contacts are numbered 3/4, break contacts 1/2 and the changeover 1/2/4.
  AddContact(b, txMake, "S", {TKind::Make, THead::None, false, false, 0, {"3", "4"}});
  AddContact(b, txBreak, "S", {TKind::Break, THead::None, false, false, 0, {"1", "2"}});
  AddContact(b, txChangeover, "S",
             {TKind::Changeover, THead::None, false, false, 0, {"1", "2", "4"}});
  AddContact(b, txPushMake, "S", {TKind::Make, THead::Push, false, false, 0, {"3", "4"}});
  AddContact(b, txPushBreak, "S", {TKind::Break, THead::Push, false, false, 0, {"1", "2"}});
  {
    // Both contact blocks on one plunger.
    TSymbol s(lang, txPushBoth, "S");
    // The two contact blocks stand 10 mm apart. They are numbered 13/14 and 21/22 rather than the
    // single-contact numbers.
    Draw(s, TKind::Make, 0);
    Terminals(s, TKind::Make, 0, "13", "14");
    Draw(s, TKind::Break, 10);
    Terminals(s, TKind::Break, 10, "21", "22");
    // One link from the break contact's blade middle to the push head ties both blocks to the
    // plunger.
    Link(s, BladeMiddle(TKind::Break, 10));
    PushHead(s);
    NamesBeside(s, HeadX);
    b.Add(s);
  }
  AddContact(b, txEmergencyStop, "S", {TKind::Break, THead::Mushroom, false, true, 0, {"1", "2"}});
  AddContact(b, txSelector, "S", {TKind::Make, THead::Turn, false, true, 0, {"3", "4"}});
  {
    TSymbol s(lang, txKeySwitch, "S");
    // No Names call follows Build here.
    Build(s, {TKind::Make, THead::Key, false, false, 0, {"3", "4"}});
    b.Add(s);
  }
  // Limit switches take prefix B, like the sensors, not S.
  AddContact(b, txLimitMake, "B", {TKind::Make, THead::Position, false, false, 0, {"3", "4"}});
  AddContact(b, txLimitBreak, "B", {TKind::Break, THead::Position, false, false, 0, {"1", "2"}});
  ThreePoleSwitch(b, txMainSwitch, true);
  ThreePoleSwitch(b, txDisconnector, false);
  return b.Take();
}
