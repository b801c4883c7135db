// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryPageFile.h"

#include "Bauteil.h"
#include "ComponentLinks.h"
#include "DocumentFile.h"
#include "DocumentStream.h"
#include "LibraryEntries.h"
#include "ReadErrorTexts.h"
#include "SafeFileWriter.h"
#include "Stream.h"

QByteArray WriteLibraryPageBytes(const TPageData& page) {
  TStreamWriter stream;
  WriteHeader(stream);
  stream.WriteI32(0);
  stream.WriteI32(0);
  WritePageRecord(stream, page, true);
  return stream.Data();
}

TFileError SaveLibraryPage(const QString& path, const TPageData& page, bool keepFileInfo) {
  QString why;
  if (!WriteFileSafely(path, WriteLibraryPageBytes(page), keepFileInfo, &why))
    return {TFileError::CannotWrite, path, why};
  return {};
}

TFileError LoadLibraryPage(const QString& path, TPageData& page) {
  page.Elements.clear();
  QByteArray bytes;
  QString why;
  if (!ReadWholeFile(path, bytes, &why)) return {TFileError::CannotRead, path, why};
  std::vector<TElement*> loaded;
  TPageData read;
  try {
    if (ReadLibraryBytes(bytes, read, &loaded) == TReadOutcome::ForeignFile)
      return {TFileError::ForeignFile, path, {}};
  } catch (const TReadError& e) {
    return {TFileError::Damaged, path, e.Message(), e.Reason()};
  } catch (const std::bad_alloc&) {
    const TReasonText reason(txReadNoMemory);
    return {TFileError::Damaged, path, reason.In(lgEnglish), reason};
  }
  page.Name = read.Name;
  page.Height = read.Height;
  page.Width = read.Width;
  page.FormatIndex = read.FormatIndex;
  page.Portrait = read.Portrait;
  page.GridPitch = read.GridPitch;
  page.ScrollX = read.ScrollX;
  page.ScrollY = read.ScrollY;
  page.Zoom = read.Zoom;
  page.Elements = std::move(read.Elements);
  RebuildParentChildLinks(TopLevelComponents(page.Elements), loaded);
  RebuildEntries(page.Elements);
  return {};
}
