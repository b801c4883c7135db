// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutBox.h"

#include "DataFolder.h"
#include "ShellTexts.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

// A missing or unreadable file gives a null image rather than an error, so callers test isNull()
// before showing it.
QImage TAboutBox::TitlePicture() {
  return QImage(ProgramFolder() + QStringLiteral("TITEL.BMP"));
}

TAboutBox::TAboutBox(int language, TUse use, QWidget* parent) : QDialog(parent) {
  setWindowTitle(UiText(txAboutCaption, language));
  auto* layout = new QVBoxLayout(this);
  const QImage picture = TitlePicture();
  // Without the picture the box still shows its texts and only loses the top row.
  if (!picture.isNull()) {
    auto* title = new QLabel(this);
    title->setPixmap(QPixmap::fromImage(picture));
    layout->addWidget(title);
  }
  auto* name = new QLabel(UiText(txWindowTitle, language), this);
  QFont bold = name->font();
  bold.setBold(true);
  // The name is shown 1.4 times the label's usual size: a 10-point font becomes 14 points.
  bold.setPointSizeF(bold.pointSizeF() * 1.4);
  name->setFont(bold);
  layout->addWidget(name);
  layout->addWidget(new QLabel(UiText(txAboutText, language), this));
  layout->addWidget(new QLabel(UiText(txAboutLicense, language), this));
  // The title window returns before any button is added, so nothing in the box itself ends it.
  if (use == TUse::TitleWindow) {
    // Over everything while the program gets ready, without a frame or a button to wait for.
    setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    return;
  }
  // OK only accepts; the about box has nothing to cancel.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}
