// SPDX-License-Identifier: GPL-3.0-or-later
// Page files appended to a document that already has a page and variables.
#include "DocumentFile.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnsureApplication();
  ExpectCleanOutcome([&] {
    TDocument document;
    document.AddPage(QStringLiteral("Blatt 1"));
    document.UserVariables.Merge(QStringLiteral("Projekt"), QStringLiteral("x"), {});
    TDocumentReadOptions options;
    options.AskReplaceVariable = [](const QString&, const QString&) { return true; };
    AppendPagesBytes(FuzzBytes(data, size), document, options);
  });
  return 0;
}
