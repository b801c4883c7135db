// SPDX-License-Identifier: GPL-3.0-or-later
#include "../document/DocumentBuilder.h"
#include "../elements/TextRecords.h"

#include "CliCommands.h"
#include "SafeFileWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString RunVelto(const QStringList& arguments) {
  QString out, err;
  QTextStream o(&out), e(&err);
  const int exit = RunCli(QStringList{"--lang", "en"} + arguments, &o, &e);
  o.flush();
  e.flush();
  EXPECT_EQ(exit, 0) << err.toStdString();
  return out;
}

QByteArray Label(const char* text) {
  return Element(
      ekText, TextRecord(70, TextFields{.Text = text, .WithShownText = true, .ShownText = text}));
}

// Two pages with page numbers in identifiers: a title line on the first, a component on the
// second whose value and parts-list text name its page.
QByteArray PlanWithVariables() {
  ComponentFields component;
  component.Body = {Element(ekPolyline, PolylineRecord(70, {0, 0}, {100, 0}))};
  component.ValueText = {.Text = "<PAGENAME>", .WithShownText = true, .ShownText = "<PAGENAME>"};
  component.PartsListText = "<PAGENAME>";
  return DocumentBuilder(70)
      .Variables({"Anlage|Presse 4"})
      .Switches(true, true)
      .I32(0)
      .I32(1)
      .Page("Deckblatt", 5, 1, Label("<Anlage>: Blatt <PAGENO> von <PAGECOUNT>"))
      .Page("Leistung", 5, 1, Element(ekBauteil, ComponentRecord(70, component)))
      .Bytes();
}

TEST(CliTextVariables, OutputsShowTheExpandedTexts) {
  QTemporaryDir dir;
  const QString in = dir.filePath("plan.vlt7"), out = dir.filePath("neu.vlt7");
  ASSERT_TRUE(WriteFileSafely(in, PlanWithVariables(), false));
  RunVelto({"convert", in, out});
  QByteArray written;
  ASSERT_TRUE(ReadWholeFile(out, written));
  // The file keeps the texts as typed and stores what they show beside them.
  EXPECT_TRUE(written.contains("<Anlage>: Blatt <PAGENO> von <PAGECOUNT>"));
  EXPECT_TRUE(written.contains("Presse 4: Blatt 1 von 2"));
  EXPECT_TRUE(written.contains("2R1"));

  // The parts-list text is expanded for the component but carries no page number.
  EXPECT_EQ(RunVelto({"bom", out}), "2R1;Leistung;Leistung\r\n");
  const QString svg = dir.filePath("blatt.svg");
  RunVelto({"export", "svg", in, svg, "--page", "1"});
  QByteArray drawn;
  ASSERT_TRUE(ReadWholeFile(svg, drawn));
  EXPECT_TRUE(drawn.contains("Presse 4: Blatt 1 von 2"));
  EXPECT_FALSE(drawn.contains("PAGENO"));
}
} // namespace
