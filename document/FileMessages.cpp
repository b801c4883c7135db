// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileMessages.h"

#include "FileTexts.h"
#include "Stream.h"

#include <QFileInfo>

// ForeignFile returns early with the bare file name and no Detail; the other failures name the
// full path and append the Detail after a blank; None gives an empty text.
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
  if (!error.Detail.isEmpty()) text += u' ' + error.Detail;
  return text;
}

namespace {
// The singular text takes no number; the plural one gets the count as its argument, e.g. 3
// pictures give txReadKeptPictures with "3".
QString Counted(int count, const TUiText& one, const TUiText& many, int language) {
  return count == 1 ? UiText(one, language) : UiText(many, language, QString::number(count));
}
} // namespace

QString ReadNotesText(const TReadNotes& notes, int language) {
  QStringList lines;
  if (notes.ElementsLeftOut > 0)
    lines << Counted(notes.ElementsLeftOut, txReadLeftOutElement, txReadLeftOutElements, language);
  if (notes.PicturesKept > 0)
    lines << Counted(notes.PicturesKept, txReadKeptPicture, txReadKeptPictures, language);
  return lines.join(u'\n');
}

// Gives an empty text when there is nothing to note, so the line naming the file never appears
// alone.
QString ReadNotesText(const QString& path, const TReadNotes& notes, int language) {
  const QString lines = ReadNotesText(notes, language);
  return lines.isEmpty() ? QString() : UiText(txReadNotesOf, language, path) + u'\n' + lines;
}
