// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentStream.h"

#include "FileVersion.h"
#include "Stream.h"
#include "Windows1252.h"

#include <algorithm>

const char* const VeltoMagic = "VELTO70";

namespace {
constexpr int PageNameCapacity = 30;
constexpr int MaxVariableEntry = 250;
// Format lists before version 70 lacked A0, A1 and A2.
constexpr int OldFormatShift = 3;
} // namespace

void WriteHeader(TStreamWriter& stream) {
  // ReadHeader reads the same short string and skips the same amount of padding, so reader and
  // writer stay aligned at the end of the header.
  stream.WriteShortString(QString::fromLatin1(VeltoMagic), MagicLength);
  stream.WriteZeros(HeaderSize - 1 - MagicLength);
}

THeader ReadHeader(TStreamReader& stream) {
  const QString text = stream.ReadShortString(MagicLength);
  stream.Skip(HeaderSize - 1 - MagicLength);
  THeader header;
  // Only the first five characters identify a Velto file, and the next two carry the version; for
  // example "VELTO60" gives version 60.
  header.IsVelto = text.left(5) == QLatin1String(VeltoMagic).left(5);
  if (!header.IsVelto) return header;
  const QString digits = text.mid(5, 2);
  bool ok = digits.size() == 2 && digits[0].isDigit() && digits[1].isDigit();
  header.Version = ok ? digits.toInt(&ok) : 0;
  // A file that starts like a Velto file but has no two-digit version counts as damaged rather
  // than foreign.
  if (!ok) throw TReadError(QStringLiteral("the version text \"%1\" is not a number").arg(digits));
  return header;
}

void WriteUserVariables(TStreamWriter& stream, const TUserVariables& variables) {
  std::vector<QByteArray> entries;
  for (const TUserVariable& row : variables.Rows)
    if (!row.Name.isEmpty())
      entries.push_back(ToWindows1252(row.Name + u'|' + row.Value).left(MaxVariableEntry));
  stream.WriteI32(static_cast<int32_t>(entries.size()));
  for (const QByteArray& entry : entries) {
    // The length is stored twice, as a 32-bit count and as the short string's length byte. Both
    // are equal on writing.
    stream.WriteI32(static_cast<int32_t>(entry.size()));
    stream.WriteU8(static_cast<uint8_t>(entry.size()));
    stream.WriteChars(entry);
  }
}

void ReadUserVariables(TStreamReader& stream, TUserVariables& into,
                       const TAskReplaceVariable& ask) {
  // A count or length of zero or less means none.
  const int32_t count = std::max(0, stream.ReadI32());
  // Each entry takes at least its length field and its length byte.
  stream.CheckCount(count, 5, "user variable");
  for (int32_t i = 0; i < count; ++i) {
    const int32_t length = std::max(0, stream.ReadI32());
    // A short string cannot exceed 255 characters. The reported offset points back at the length
    // field just read, four bytes earlier.
    if (length > 255)
      throw TReadError(QStringLiteral("a user variable claims %1 characters at offset %2")
                           .arg(length)
                           .arg(stream.Position() - 4));
    // The short string's own length byte says how many of the L characters count.
    const int used = std::min<int>(stream.ReadU8(), length);
    // All length characters are consumed, even when fewer are used, so that the stream stays
    // aligned. For example, length 10 with length byte 6 reads 10 characters and keeps 6.
    const QString entry = stream.ReadChars(length).left(used);
    into.MergeEntry(entry, ask);
  }
  // FinishMerge runs once after all entries, including when there are none.
  into.FinishMerge();
}

void WriteSwitches(TStreamWriter& stream, const TDocument& document) {
  // This order must match ReadSwitches.
  stream.WriteBool(document.ComponentPageNumbers);
  stream.WriteBool(document.PageTabNumbers);
}

TSwitches ReadSwitches(TStreamReader& stream) {
  TSwitches switches;
  switches.ComponentPageNumbers = stream.ReadBool();
  switches.PageTabNumbers = stream.ReadBool();
  return switches;
}

void WriteMagnetLines(TStreamWriter& stream, const std::vector<float>& lines) {
  // The count is stored as the last index, so an empty list writes -1.
  stream.WriteI32(static_cast<int32_t>(lines.size()) - 1);
  for (float position : lines)
    stream.WriteF32(position);
}

std::vector<float> ReadMagnetLines(TStreamReader& stream) {
  const int32_t lastIndex = stream.ReadI32();
  std::vector<float> lines;
  // Any negative index means no lines, not only -1.
  if (lastIndex < 0) return lines;
  // Each line takes four bytes. CheckCount rejects a count the remaining data cannot hold before
  // resize allocates.
  stream.CheckCount(int64_t(lastIndex) + 1, 4, "magnetic line");
  lines.resize(static_cast<size_t>(lastIndex) + 1);
  for (float& position : lines)
    position = stream.ReadF32();
  return lines;
}

void WritePageRecord(TStreamWriter& stream, const TPageData& page, bool libraryForm) {
  // The field order must stay the same as in ReadPageRecord.
  stream.WriteShortString(page.Name, PageNameCapacity);
  stream.WriteI32(page.Height);
  stream.WriteI32(page.Width);
  stream.WriteU8(page.FormatIndex);
  stream.WriteU8(page.Portrait);
  stream.WriteI32(page.GridPitch);
  stream.WriteI32(page.ScrollX);
  stream.WriteI32(page.ScrollY);
  stream.WriteF32(page.Zoom);
  WriteElementList(stream, page.Elements);
  // The library form ends after the elements, with no magnet lines, origin, scale, unit factor or
  // description.
  if (libraryForm) return;
  WriteMagnetLines(stream, page.HorizontalMagnetLines);
  WriteMagnetLines(stream, page.VerticalMagnetLines);
  stream.WriteF32(page.OriginX);
  stream.WriteF32(page.OriginY);
  stream.WriteF64(page.Scale);
  stream.WriteI32(page.UnitFactor);
  const QByteArray description = ToWindows1252(page.Description);
  // The stored length counts encoded bytes, not QString characters.
  stream.WriteI32(static_cast<int32_t>(description.size()));
  stream.WriteChars(description);
}

void ReadPageRecord(TStreamReader& stream, TPageData& page, bool libraryForm,
                    const TElementReadContext& context) {
  page.Name = stream.ReadShortString(PageNameCapacity);
  page.Height = stream.ReadI32();
  page.Width = stream.ReadI32();
  page.FormatIndex = stream.ReadU8();
  // Nonzero indices move up by three; for example, an old index 2 becomes 5, while 0 stays 0.
  if (FileVersion < 70 && page.FormatIndex != 0) page.FormatIndex += OldFormatShift;
  page.Portrait = stream.ReadU8();
  page.GridPitch = stream.ReadI32();
  page.ScrollX = stream.ReadI32();
  page.ScrollY = stream.ReadI32();
  page.Zoom = stream.ReadF32();
  // Elements are added to page.Elements, and the library reader calls this repeatedly into the
  // same page.
  ReadElementList(stream, page.Elements, context);
  if (libraryForm) return;
  page.HorizontalMagnetLines = ReadMagnetLines(stream);
  page.VerticalMagnetLines = ReadMagnetLines(stream);
  // Files before version 60 leave the page's existing origin untouched, and files before version
  // 70 leave its scale, unit factor and description untouched.
  if (FileVersion >= 60) {
    page.OriginX = stream.ReadF32();
    page.OriginY = stream.ReadF32();
  }
  if (FileVersion >= 70) {
    page.Scale = stream.ReadF64();
    page.UnitFactor = stream.ReadI32();
    // A length of zero or less means no characters.
    const int32_t length = std::max(0, stream.ReadI32());
    // CheckCount refuses a length the remaining bytes cannot hold before ReadChars reads it.
    stream.CheckCount(length, 1, "description character");
    page.Description = stream.ReadChars(length);
  }
}
