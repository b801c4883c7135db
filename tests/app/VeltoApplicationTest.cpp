// SPDX-License-Identifier: GPL-3.0-or-later
#include "VeltoApplication.h"
#include "AboutBox.h"
#include "Commands.h"
#include "ModeButtons.h"
#include "Stream.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
// RunReported calls the handler and returns its result. When the handler throws, RunReported
// passes one text to the report callback and returns false instead of letting the exception
// escape. The third argument is the language of the fallback text for exceptions that carry no
// message.
TEST(UnhandledErrors, AreReportedAndTheProgramGoesOn) {
  struct TCase {
    const char* What;
    std::function<bool()> Handler;
    bool Result;
    QString Reported; // empty: nothing reported
  };
  const TCase cases[] = {
      {"a handler that works", [] { return true; }, true, {}},
      {"a read error",
       []() -> bool { throw TReadError(QStringLiteral("Seite 3 endet nach 12 Bytes")); }, false,
       "Seite 3 endet nach 12 Bytes"},
      {"any standard error", []() -> bool { throw std::out_of_range("index 7"); }, false,
       "index 7"},
      {"something else", []() -> bool { throw 42; }, false, "Unbekannter Fehler"},
  };
  for (const TCase& c : cases) {
    QStringList reported;
    // The callback collects every reported text. This lets each case check that a success reports
    // nothing and a failure reports exactly one text.
    const bool result = RunReported(
        c.Handler, [&](const QString& text) { reported << text; }, 0);
    EXPECT_EQ(result, c.Result) << c.What;
    // An empty Reported field in the table means the list must stay empty, not hold one empty
    // string.
    EXPECT_EQ(reported, c.Reported.isEmpty() ? QStringList() : QStringList{c.Reported}) << c.What;
  }
  QStringList english;
  // With language 1 a thrown int is reported as "Unknown error" instead of the German text.
  RunReported([]() -> bool { throw 42; }, [&](const QString& text) { english << text; }, 1);
  EXPECT_EQ(english, QStringList{"Unknown error"});
}

// Every picture the buttons name is compiled in and draws at any size.
TEST(ButtonPictures, AreThereAndScale) {
  // Paths are gathered from every table that names a picture. CommandRows may hold rows without an
  // icon, which is why a null Icon is skipped.
  QStringList paths;
  for (const TModeButton& mode : ModeButtons())
    paths << QString::fromLatin1(mode.Icon);
  for (const TDimensionKind& kind : DimensionKinds())
    paths << QString::fromLatin1(kind.Icon);
  for (const TCommandRow& row : CommandRows())
    if (row.Icon) paths << QString::fromLatin1(row.Icon);
  for (const TDropDownRow& row : ToolBarDropDowns())
    paths << QString::fromLatin1(row.Icon);
  for (const char* snap : {"gridsnap", "rubberband", "connectionsnap"})
    for (const char* state : {"on", "off"})
      paths << QStringLiteral(":/icons/%1_%2.svg").arg(QLatin1String(snap), QLatin1String(state));
  paths << QStringLiteral(":/icons/origin.svg");
  // Several tables can name the same picture, so duplicates are removed first; what remains must
  // be at least 28 distinct pictures.
  paths.removeDuplicates();
  EXPECT_GE(paths.size(), 28);
  for (const QString& path : paths) {
    // ASSERT stops at the first missing resource, so the rendering below never runs on a path that
    // does not exist.
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    // Rendering through QIcon at 40 by 40 makes each picture be drawn at that size rather than
    // just loaded.
    const QImage image = QIcon(path).pixmap(QSize(40, 40)).toImage();
    ASSERT_EQ(image.size(), QSize(40, 40)) << path.toStdString();
    // Counting pixels with non-zero alpha catches a picture that renders blank. More than 40 inked
    // pixels out of 1600 is required.
    int ink = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x)
        ink += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    EXPECT_GT(ink, 40) << path.toStdString();
  }
}
// TitlePicture must be 400 by 150. Both uses of the box, About and TitleWindow, must show a label
// with a pixmap and a label with the name and version. With language 1 both carry the English
// window title "About".
TEST(AboutBox, ShowsTheTitlePictureWithTheProgramsName) {
  const QImage title = TAboutBox::TitlePicture();
  ASSERT_FALSE(title.isNull());
  EXPECT_EQ(title.size(), QSize(400, 150));
  for (const auto use : {TAboutBox::TUse::About, TAboutBox::TUse::TitleWindow}) {
    TAboutBox box(1, use);
    QStringList texts;
    bool picture = false;
    for (const QLabel* label : box.findChildren<QLabel*>()) {
      texts << label->text();
      // One label with a pixmap is enough, so the flag only ever turns on.
      picture |= !label->pixmap().isNull();
    }
    EXPECT_TRUE(picture);
    EXPECT_TRUE(texts.contains("Velto 7.0"));
    EXPECT_EQ(box.windowTitle(), "About");
  }
}
} // namespace
