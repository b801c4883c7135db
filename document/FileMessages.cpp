// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileMessages.h"

#include "FileTexts.h"

#include <QFileInfo>

QString FileErrorText(const TFileError& error, int language) {
  QString text;
  switch (error.Kind) {
  case TFileError::None:
    return {};
  case TFileError::CannotWrite:
    text = UiText(txFileCannotWrite, language, error.Path);
    break;
  case TFileError::ForeignFile:
    return UiText(txFileNotVelto, language, QFileInfo(error.Path).fileName());
  case TFileError::CannotRead:
  case TFileError::Damaged:
    text = UiText(txFileCannotRead, language, error.Path);
    break;
  }
  const QString detail = error.Reason ? error.Reason.In(language) : error.Detail;
  if (!detail.isEmpty()) text += u' ' + detail;
  return text;
}
