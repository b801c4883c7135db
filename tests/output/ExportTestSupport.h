// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CliCommands.h"
#include "Kreis.h"
#include "PageData.h"
#include "PixelBitmap.h"
#include "Polygon.h"
#include "Polyline.h"
#include "Rechteck.h"
#include "Text.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <gtest/gtest.h>
#include <memory>

// A drawing in the middle of an A4 sheet with something of every way elements put ink on
// paper: wires with line ends, outlines, a dark fill, a cross hatch over a text, texts and an
// embedded picture. Its colours are dark enough to stay ink in black and white.
inline void AddExportDrawing(TPageData& page) {
  auto wire = std::make_unique<TPolyline>();
  wire->Points = {{400, 400}, {1000, 400}, {1000, 800}, {1600, 800}};
  wire->PenWidth = 5;
  wire->EndEnd = 2;
  page.Elements.push_back(std::move(wire));
  auto box = std::make_unique<TRechteck>();
  box->SetFromRect({500, 900, 900, 1300});
  box->PenWidth = 6;
  box->PenColor = 0x800000; // dark blue
  page.Elements.push_back(std::move(box));
  auto circle = std::make_unique<TKreis>();
  circle->SetFromRect(1200, 300, 1600, 700);
  circle->PenWidth = 6;
  page.Elements.push_back(std::move(circle));
  auto fill = std::make_unique<TPolygon>();
  fill->Points = {{1800, 300}, {2200, 350}, {2100, 700}, {1850, 650}};
  fill->NoFill = false;
  fill->FillColor = 0x505050;
  page.Elements.push_back(std::move(fill));
  auto label = std::make_unique<TText>(TTextFont{"Arial", 90, 0, 0}, QStringLiteral("Schaltplan"));
  label->PlaceAt({500, 1400});
  page.Elements.push_back(std::move(label));
  auto hatch = std::make_unique<TRechteck>();
  hatch->SetFromRect({1150, 1000, 1650, 1500});
  hatch->NoFill = false;
  hatch->FillColor = 0;
  hatch->FillStyle = 6;
  page.Elements.push_back(std::move(hatch));
  auto covered = std::make_unique<TText>(TTextFont{"Arial", 80, 0, 0}, QStringLiteral("K1"));
  covered->PlaceAt({1300, 1200});
  page.Elements.push_back(std::move(covered));
  QImage picture(60, 30, QImage::Format_RGB32);
  picture.fill(QColor(0, 0, 96));
  for (int x = 0; x < 60; ++x)
    for (int y = 12; y < 18; ++y)
      picture.setPixel(x, y, qRgb(255, 255, 255));
  auto bitmap = std::make_unique<TPixelBitmap>();
  ASSERT_TRUE(bitmap->LoadFromImage(picture));
  bitmap->Points = {{1800, 1000}, {2200, 1000}, {2200, 1200}, {1800, 1200}};
  page.Elements.push_back(std::move(bitmap));
}

struct TCliRun {
  int Exit = 0;
  QString Out, Err;
};

inline TCliRun RunVeltoCli(const QStringList& arguments) {
  TCliRun run;
  QTextStream out(&run.Out), err(&run.Err);
  run.Exit = RunCli(QStringList{"--lang", "en"} + arguments, &out, &err);
  out.flush();
  err.flush();
  return run;
}

// Runs another program; its exit code, -1 when it could not run, and its output.
struct TProgramRun {
  int Exit = -1;
  QByteArray Out, Err;
};
inline TProgramRun RunProgram(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  TProgramRun run;
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.Exit = process.exitCode();
  run.Out = process.readAllStandardOutput();
  run.Err = process.readAllStandardError();
  return run;
}

// An SVG file drawn by librsvg at a size in pixels on white; a null image when it fails.
inline QImage DrawnByRsvg(const QString& svg, QSize pixels, const QString& png) {
  const QString rsvg = QStandardPaths::findExecutable("rsvg-convert");
  if (rsvg.isEmpty()) return {};
  const TProgramRun run = RunProgram(rsvg, {"--width", QString::number(pixels.width()), "--height",
                                            QString::number(pixels.height()), "--background-color",
                                            "white", "--output", png, svg});
  if (run.Exit != 0) ADD_FAILURE() << "rsvg-convert: " << run.Err.toStdString();
  return QImage(png);
}
