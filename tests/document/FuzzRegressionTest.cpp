// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs that once made a reader crash, hang or misbehave. Each file is named after the reader
// it broke ("fuzz_document-...") and must now end in a clean outcome.
#include "../elements/ElementTestSupport.h"

#include "DocumentFile.h"
#include "ElementListStream.h"
#include "Stream.h"
#include "TestData.h"

#include <QDir>
#include <QFile>

namespace {
using FuzzRegression = ElementTest;

// Picks the reader by the file-name prefix before the first '-'. The document already holds one
// page, which is the page the form-sheet reader is given.
void ReadWith(const QString& reader, const QByteArray& bytes) {
  TDocument document;
  TPageData& page = document.AddPage(QStringLiteral("Blatt 1"));
  if (reader == u"fuzz_document") {
    ReadDocumentBytes(bytes, document);
  } else if (reader == u"fuzz_page_file") {
    AppendPagesBytes(bytes, document);
  } else if (reader == u"fuzz_form_sheet") {
    ReadFormSheetBytes(bytes, document, page);
  } else if (reader == u"fuzz_library_page") {
    TPageData library;
    ReadLibraryBytes(bytes, library);
  } else if (reader == u"fuzz_element_stream") {
    // The low bit of the first byte picks SnapshotMode and the remaining bytes are the element
    // stream, so one input can cover both modes; GetBounds then runs on each element read.
    View().SnapshotMode = !bytes.isEmpty() && (bytes[0] & 1);
    TStreamReader stream(bytes.mid(1));
    TElementList elements;
    ReadElementList(stream, elements, {});
    for (const TElementPtr& element : elements)
      (void)element->GetBounds();
  } else {
    FAIL() << "no reader named " << reader.toStdString();
  }
}

TEST_F(FuzzRegression, EveryKeptInputEndsCleanly) {
  const QDir folder(TestDataPath(QStringLiteral("fuzz")));
  const QStringList files = folder.entryList(QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    try {
      // A TReadError counts as a clean end; any other exception ends the test with a failure.
      ReadWith(name.section(u'-', 0, 0), bytes);
    } catch (const TReadError&) {
    }
    // The global FileVersion must be back at the current version after every input, whether it
    // failed or not.
    EXPECT_EQ(FileVersion, CurrentFileVersion) << name.toStdString();
  }
}

TEST(RoundUnit, DamagedCoordinatesSaturate) {
  // NaN gives 0, values out of range saturate at plus or minus MaxRoundedUnit, and -2.5 gives -2.
  EXPECT_EQ(RoundUnit(std::nan("")), 0);
  EXPECT_EQ(RoundUnit(1e30), MaxRoundedUnit);
  EXPECT_EQ(RoundUnit(-1e30), -MaxRoundedUnit);
  EXPECT_EQ(RoundUnit(-2.5), -2);
}
} // namespace
