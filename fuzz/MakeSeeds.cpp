// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a seed corpus for every fuzz target into the folder given: documents of every
// version, page, library and form-sheet files, and element streams with every kind.
#include "document/DocumentBuilder.h"

#include "Bemassung.h"
#include "DocumentFile.h"
#include "ElementListStream.h"
#include "FuzzSupport.h"
#include "Loetpunkt.h"
#include "PixelBitmap.h"
#include "Polygon.h"
#include "Polyline.h"
#include "RtfWriter.h"
#include "TextRect.h"
#include "ViewState.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextDocument>
#include <cstdio>

namespace {
// The folder and its parents are created first. A file that cannot be opened is skipped without a
// message.
void Save(const QString& folder, const QString& name, const QByteArray& bytes) {
  QDir().mkpath(folder);
  QFile file(folder + u'/' + name);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// One element of every kind that can be read, on one page.
TDocument SampleDocument() {
  TDocument document;
  document.UserVariables.Merge(QStringLiteral("Projekt"), QStringLiteral("Netzteil"), {});
  TPageData& page = document.AddPage(QStringLiteral("Schaltung"));
  page.HorizontalMagnetLines = {100, 200};
  page.Description = QStringLiteral("Zeile 1\r\nZeile 2");
  // Kinds for which CreateElement gives no element are skipped, and so is ekLinie. A plain line
  // therefore appears only in the hand-built older documents below.
  for (int kind = 0; kind < 15; ++kind) {
    TElementPtr element = CreateElement(static_cast<uint8_t>(kind));
    if (!element || kind == ekLinie) continue;
    // A bitmap gets a small red picture, so that its record carries pixel data.
    if (auto* bitmap = dynamic_cast<TPixelBitmap*>(element.get())) {
      QImage picture(6, 4, QImage::Format_RGB32);
      picture.fill(Qt::red);
      bitmap->LoadFromImage(picture);
    }
    // Each element is offset by ten units per kind, so kind 3 moves to x+30. Every even kind is
    // marked as form sheet, so both values of the flag are written.
    element->MoveBy({10.f * kind, 20});
    element->FormSheet = kind % 2 == 0;
    page.Elements.push_back(std::move(element));
  }
  auto wire = std::make_unique<TPolyline>();
  wire->Points = {{0, 0}, {50, 0}, {50, 50}};
  wire->StartEnd = 2;
  wire->EndEnd = 5;
  page.Elements.push_back(std::move(wire));
  auto polygon = std::make_unique<TPolygon>();
  polygon->Points = {{0, 0}, {50, 0}, {0, 50}};
  polygon->NoFill = false;
  page.Elements.push_back(std::move(polygon));
  // Dimensions and a text rectangle with content in every part of their records.
  for (uint8_t type : {dtStandard, dtAngle}) {
    auto dimension = std::make_unique<TBemassung>();
    dimension->DimType = type;
    dimension->P1 = {100, 500};
    dimension->P2 = {600, 300};
    dimension->P3 = {100, 300};
    dimension->Offset = 40;
    dimension->Prefix = QStringLiteral("L=");
    dimension->Suffix = QStringLiteral(" mm");
    dimension->UpperTolText.SetText(QStringLiteral("+0.1"));
    dimension->LowerTolText.SetText(QStringLiteral("-0.1"));
    dimension->Layout();
    page.Elements.push_back(std::move(dimension));
  }
  auto textRect = std::make_unique<TTextRect>();
  textRect->Lines = {QStringLiteral("Erste Zeile"), QString(), QStringLiteral("Dritte")};
  textRect->RebuildLines();
  textRect->SetRect(100, 600, 900, 900);
  page.Elements.push_back(std::move(textRect));
  // An empty second page puts a page without elements into every seed written from this document.
  document.AddPage(QStringLiteral("Leer"));
  return document;
}

// Builds an older document by hand. Version 40 gets two line records. From 50 the page holds a
// polyline record before a line record and switches follow it. From 60, variables come first as
// well.
QByteArray OldDocument(int version) {
  const QByteArray wire =
      QByteArray(1, char(ekPolyline)) +
      RecordBuilder().Common().Points({{0, 0}, {10, 10}}).I32(0xFF).U8(1).Bytes();
  const QByteArray line =
      QByteArray(1, char(ekLinie)) + RecordBuilder().Common().F32(0).F32(0).F32(5).F32(5).Bytes();
  DocumentBuilder doc(version);
  if (version >= 60) doc.Variables({"A|1"});
  doc.I32(0).I32(0).Page("Alt", 2, 2, (version >= 50 ? wire : line) + line);
  if (version >= 50) doc.Switches(true, true);
  return doc.Bytes();
}
} // namespace

int main(int argc, char** argv) {
  EnsureApplication();
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_make_seeds FOLDER\n");
    return 1;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  TDocument document = SampleDocument();
  const QByteArray whole = WriteDocumentBytes(document, TFileVariant::Document);
  Save(root + "/fuzz_document", "v70_every_kind.vlt7", whole);
  for (int version : {40, 50, 60})
    Save(root + "/fuzz_document", QStringLiteral("v%1_lines.vlt").arg(version),
         OldDocument(version));
  Save(root + "/fuzz_page_file", "page.blt", WriteDocumentBytes(document, TFileVariant::PageFile));
  Save(root + "/fuzz_page_file", "v50_page.blt", OldDocument(50));
  Save(root + "/fuzz_library_page", "page.lib",
       WriteDocumentBytes(document, TFileVariant::Library));
  Save(root + "/fuzz_form_sheet", "sheet.sbk",
       WriteDocumentBytes(document, TFileVariant::FormSheet));
  TStreamWriter list;
  WriteElementList(list, document.Pages[0]->Elements);
  // The element-stream fuzzer reads the first byte as its mode, so a leading 0 selects the
  // ordinary form and the list follows it.
  Save(root + "/fuzz_element_stream", "clipboard.bin", QByteArray(1, '\0') + list.Data());
  // The same list with no header serves as a form-sheet seed, since form-sheet files carry no
  // magic text.
  Save(root + "/fuzz_form_sheet", "v40_sheet.sbk", list.Data());
  // The settings seed holds a comment line, an unknown section, a quoted value, a key with a byte
  // above 0x7F and a value starting with $.
  Save(root + "/fuzz_settings", "velto70.ini",
       "[General]\r\nWindowX=12\r\nRasterFang=1\r\nGummiband=0\r\nKontrast=2\r\n; Kommentar\r\n"
       "[Fremd]\r\nSchl\xfcssel = \"Wert\"\r\n[BIBO]\r\nBIBOAKTIV=$1F\r\n");
  // Snapshot mode is on only while this list is written and is reset before anything else runs.
  // The leading byte 1 makes the fuzzer read the list in the same form.
  View().SnapshotMode = true;
  TStreamWriter snapshot;
  WriteElementList(snapshot, document.Pages[0]->Elements);
  View().SnapshotMode = false;
  Save(root + "/fuzz_element_stream", "snapshot.bin", QByteArray(1, '\1') + snapshot.Data());
  QTextDocument partsList;
  partsList.setHtml(QStringLiteral("<p style='font-size:14pt'><b>Stückliste</b></p>"
                                   "<p>R1,R2\t= 2 x\t10k</p><p><i>C1</i>\t= 1 x\t100n</p>"));
  Save(root + "/fuzz_rtf", "parts_list.rtf", WriteRtf(partsList));
  Save(root + "/fuzz_rtf", "word.rtf",
       "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
       "\\pard\\tx1000\\li200\\fi-200\\f0\\fs16 R1\\tab\\cf1 10k\\par\\u8364?}");
  return 0;
}
