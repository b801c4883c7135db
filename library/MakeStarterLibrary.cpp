// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the starter library into <program folder>/BIBO/de, /en and /fr at build time. With
// --preview it also writes a document with one page per library page, every symbol laid out
// on it, and beside it "pages.txt", the names the pictures of those pages get, for looking
// at the symbols with velto-cli render.
#include "StarterLibrary.h"
#include "StarterPreview.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv); // text outlines need the fonts
  const QStringList arguments = app.arguments().mid(1);
  if (arguments.size() != 1 && !(arguments.size() == 3 && arguments[1] == u"--preview")) {
    std::fprintf(stderr, "usage: velto_make_starter_library PROGRAM_FOLDER [--preview FILE]\n");
    return 2;
  }
  for (int language = 0; language < 3; ++language) {
    QString why;
    if (!WriteStarterLibrary(StarterLibraryFolder(arguments[0], language), language, &why)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(why));
      return 1;
    }
  }
  if (arguments.size() == 3) {
    const QStringList names = WriteStarterPreview(arguments[2], 1);
    QFile list(QFileInfo(arguments[2]).absolutePath() + QStringLiteral("/pages.txt"));
    if (names.isEmpty() || !list.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        list.write((names.join(u'\n') + u'\n').toUtf8()) < 0) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[2]));
      return 1;
    }
  }
  return 0;
}
