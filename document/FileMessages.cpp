// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileMessages.h"

#include <QFileInfo>

QString FileErrorText(const TFileError& error, int language) {
  const int l = (language >= 0 && language <= 2) ? language : 0;
  const QString name = QFileInfo(error.Path).fileName();
  QString text;
  switch (error.Kind) {
  case TFileError::None:
    return {};
  case TFileError::CannotWrite: {
    static const char* const Texts[] = {"Die Datei \"%1\" kann nicht geschrieben werden.",
                                        "The file \"%1\" can not be written.",
                                        "Le fichier \"%1\" n\u00b4a pas pu \u00eatre sauv\u00e9."};
    text = QString::fromUtf8(Texts[l]).arg(error.Path);
    break;
  }
  case TFileError::ForeignFile: {
    static const char* const Texts[] = {" ist keine Velto Datei", " has not the Velto file format.",
                                        " n\u00b4est pas un fichier au format Velto."};
    return name + QString::fromUtf8(Texts[l]);
  }
  case TFileError::CannotRead:
  case TFileError::Damaged: {
    static const char* const Texts[] = {"Die Datei \"%1\" kann nicht gelesen werden.",
                                        "The file \"%1\" can not be read.",
                                        "Le fichier \"%1\" n\u00b4a pas pu \u00eatre lu."};
    text = QString::fromUtf8(Texts[l]).arg(error.Path);
    break;
  }
  }
  if (!error.Detail.isEmpty()) text += u' ' + error.Detail;
  return text;
}
