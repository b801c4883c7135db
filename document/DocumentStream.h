// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Document.h"
#include "ElementListStream.h"

class TStreamReader;
class TStreamWriter;

// The blocks of which document, page, library and form-sheet files are built.

constexpr int MagicLength = 7;
constexpr int HeaderSize = 11;
extern const char* const VeltoMagic; // "VELTO70"

void WriteHeader(TStreamWriter& stream);

// The stored magic text. Throws TReadError when the file is too short to hold a header.
struct THeader {
  bool IsVelto = false; // starts with "VELTO"
  int Version = 0;
};
// Reads the 11-byte header; a text starting with "VELTO" whose two following characters do
// not form a number is damaged (TReadError).
THeader ReadHeader(TStreamReader& stream);

void WriteUserVariables(TStreamWriter& stream, const TUserVariables& variables);
void ReadUserVariables(TStreamReader& stream, TUserVariables& into, const TAskReplaceVariable& ask);

void WriteSwitches(TStreamWriter& stream, const TDocument& document);
struct TSwitches {
  bool ComponentPageNumbers = false;
  bool PageTabNumbers = true;
};
TSwitches ReadSwitches(TStreamReader& stream);

void WriteMagnetLines(TStreamWriter& stream, const std::vector<float>& lines);
std::vector<float> ReadMagnetLines(TStreamReader& stream);

// One page; the library form ends after the element list.
void WritePageRecord(TStreamWriter& stream, const TPageData& page, bool libraryForm);
// Fills a new page; properties the file version does not carry keep their defaults.
void ReadPageRecord(TStreamReader& stream, TPageData& page, bool libraryForm,
                    const TElementReadContext& context);
