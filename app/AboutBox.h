// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// The about box: the title picture "TITEL.BMP" from the program's folder with the program's
// name and licence. At start-up the same box is the title window, shown without waiting
// until the first page is ready.
class TAboutBox : public QDialog {
public:
  enum class TUse { About, TitleWindow };
  TAboutBox(int language, TUse use, QWidget* parent = nullptr);

  // The title picture; null when the file is missing or not a picture.
  static QImage TitlePicture();
};
