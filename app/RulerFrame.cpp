// SPDX-License-Identifier: GPL-3.0-or-later
#include "RulerFrame.h"

#include "ShellTexts.h"

#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QToolButton>

namespace {
QWidget* Ruler(QWidget* parent, const char* name) {
  auto* ruler = new QFrame(parent);
  ruler->setObjectName(QString::fromLatin1(name));
  ruler->setFrameShape(QFrame::Panel);
  ruler->setFrameShadow(QFrame::Raised);
  ruler->setAutoFillBackground(true);
  ruler->setBackgroundRole(QPalette::Button);
  return ruler;
}
} // namespace

TRulerFrame::TRulerFrame(QWidget& content, int language, QWidget* parent)
    : QWidget(parent), PB_Horz(Ruler(this, "PB_Horz")), PB_Vert(Ruler(this, "PB_Vert")),
      SB_Nullpunkt(new QToolButton(this)) {
  PB_Horz->setFixedHeight(RulerSize);
  PB_Vert->setFixedWidth(RulerSize);
  SB_Nullpunkt->setObjectName(QStringLiteral("SB_Nullpunkt"));
  SB_Nullpunkt->setFixedSize(RulerSize, RulerSize);
  SB_Nullpunkt->setIconSize({16, 16});
  SB_Nullpunkt->setIcon(QIcon(QStringLiteral(":/icons/origin.svg")));
  SB_Nullpunkt->setToolTip(UiText(txOriginHint, language));
  SB_Nullpunkt->setAutoRaise(true);
  // The origin is set with the rulers' own tools.
  SB_Nullpunkt->setEnabled(false);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(SB_Nullpunkt, 0, 0);
  layout->addWidget(PB_Horz, 0, 1);
  layout->addWidget(PB_Vert, 1, 0);
  layout->addWidget(&content, 1, 1);
}

void TRulerFrame::SetRulersShown(bool shown) {
  PB_Horz->setVisible(shown);
  PB_Vert->setVisible(shown);
  SB_Nullpunkt->setVisible(shown);
}

bool TRulerFrame::RulersShown() const {
  return !PB_Horz->isHidden();
}

void TRulerFrame::SetRulersWhite(bool white) {
  for (QWidget* ruler : {PB_Horz, PB_Vert})
    ruler->setBackgroundRole(white ? QPalette::Base : QPalette::Button);
}
