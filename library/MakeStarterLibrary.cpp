// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the starter library into <program folder>/BIBO/de, /en and /fr at build time. With
// --preview it also writes a document with one page per library page, every symbol laid out
// on it, for looking at the symbols with velto-cli render.
#include "DocumentFile.h"
#include "SafeFileWriter.h"
#include "StarterLibrary.h"
#include "StarterSymbols.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
bool WritePreview(const QString& path) {
  TDocument document;
  for (TStarterPage& starter : BuildStarterPages(1)) {
    TPageData& page = document.AddPage(UiText(starter.Name, 1));
    float x = 100, y = 150, rowHeight = 0;
    for (TElementPtr& element : starter.Components) {
      const TFloatRect box = element->GetBounds();
      const float width = box.Right - box.Left, height = box.Bottom - box.Top;
      if (x + width > page.Width * 10 - 100) {
        x = 100;
        y += rowHeight + 150;
        rowHeight = 0;
      }
      element->MoveBy({std::round(x - box.Left), std::round(y - box.Top)});
      x += width + 150;
      rowHeight = std::max(rowHeight, height);
      page.Elements.push_back(std::move(element));
    }
  }
  return WriteFileSafely(path, WriteDocumentBytes(document, TFileVariant::Document), false);
}
} // namespace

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
  if (arguments.size() == 3 && !WritePreview(arguments[2])) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[2]));
    return 1;
  }
  return 0;
}
