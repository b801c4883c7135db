// SPDX-License-Identifier: GPL-3.0-or-later
#include "RulerFrame.h"

#include "Ruler.h"
#include "ShellTexts.h"

#include <QGridLayout>
#include <QIcon>

// The rulers and the button are children of the frame. The content is passed in and is reparented
// by the layout below.
TRulerFrame::TRulerFrame(QWidget& content, int language, QWidget* parent)
    : QWidget(parent), PB_Horz(new TRuler(false, this)), PB_Vert(new TRuler(true, this)),
      SB_Nullpunkt(new TOriginButton(this)) {
  PB_Horz->setObjectName(QStringLiteral("PB_Horz"));
  PB_Vert->setObjectName(QStringLiteral("PB_Vert"));
  // The rulers' thickness equals the button's fixed RulerSize square, so the button exactly fills
  // the corner cell of the grid.
  PB_Horz->setFixedHeight(RulerSize);
  PB_Vert->setFixedWidth(RulerSize);
  SB_Nullpunkt->setObjectName(QStringLiteral("SB_Nullpunkt"));
  SB_Nullpunkt->setFixedSize(RulerSize, RulerSize);
  SB_Nullpunkt->setIconSize({16, 16});
  SB_Nullpunkt->setIcon(QIcon(QStringLiteral(":/icons/origin.svg")));
  SB_Nullpunkt->setToolTip(UiText(txOriginHint, language));
  SB_Nullpunkt->setAutoRaise(true);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // With no margins or spacing, the rulers start right at the content's edges.
  layout->setSpacing(0);
  layout->addWidget(SB_Nullpunkt, 0, 0);
  layout->addWidget(PB_Horz, 0, 1);
  layout->addWidget(PB_Vert, 1, 0);
  // The grid puts the button at the top left, the rulers along the top and left, and the content
  // in the remaining cell.
  layout->addWidget(&content, 1, 1);
}

void TRulerFrame::SetRulersShown(bool shown) {
  PB_Horz->setVisible(shown);
  PB_Vert->setVisible(shown);
  SB_Nullpunkt->setVisible(shown);
}

bool TRulerFrame::RulersShown() const {
  // isHidden reports the explicit hidden state, even while the frame itself is not yet on screen.
  return !PB_Horz->isHidden();
}

void TRulerFrame::SetRulersWhite(bool white) {
  PB_Horz->SetWhite(white);
  PB_Vert->SetWhite(white);
}

void TRulerFrame::Repaint(bool horizontal, bool vertical) {
  if (horizontal) PB_Horz->update();
  if (vertical) PB_Vert->update();
}

// SetPointerMark with none repaints only the strip each ruler marked.
void TRulerFrame::ClearPointerMarks() {
  PB_Horz->SetPointerMark(std::nullopt);
  PB_Vert->SetPointerMark(std::nullopt);
}
