// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bauteil.h"
#include "LibraryPageFile.h"
#include "LibraryPrompts.h"
#include "PageData.h"
#include "Polyline.h"

#include <QDir>
#include <QFile>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

// Answers the library panel in place of the user and remembers what it said.
class TTestLibraryPrompts : public TLibraryPrompts {
public:
  QStringList Told;
  QStringList Questions;
  bool Answer = true;
  QStringList Names; // answered in turn; Cancel once used up
  QStringList Info;
  QStringList Opened;

  void Tell(QWidget*, const QString& text) override { Told << text; }
  bool AskOkCancel(QWidget*, const QString& text) override {
    Questions << text;
    return Answer;
  }
  bool AskYesNo(QWidget*, const QString& text) override {
    Questions << text;
    return Answer;
  }
  std::optional<QString> AskPageName(QWidget*, const QString& start) override {
    Questions << start;
    if (Names.isEmpty()) return std::nullopt;
    return Names.takeFirst();
  }
  void ShowPageInfo(QWidget*, const QString& text) override { Info << text; }
  void OpenFolder(const QString& folder) override { Opened << folder; }
};

// A component with a straight body from (x, 0) to (x + length, 0), prefix and caption.
inline std::unique_ptr<TBauteil> LineComponent(const char* prefix, const char* caption, float x = 0,
                                               float length = 100) {
  auto component = std::make_unique<TBauteil>();
  auto line = std::make_unique<TPolyline>();
  line->Points = {{x, 0}, {x + length, 0}};
  component->Body.Children.push_back(std::move(line));
  component->Identifier = QString::fromLatin1(prefix);
  component->AutoNumber = true;
  component->LibraryCaption = QString::fromLatin1(caption);
  component->SetNumber(0);
  return component;
}

// Writes a library page holding the components to the path.
inline void WriteLibraryPage(const QString& path, const QString& name,
                             std::vector<std::unique_ptr<TBauteil>> components = {}) {
  TPageData page;
  page.Name = name;
  for (auto& component : components)
    page.Elements.push_back(std::move(component));
  ASSERT_FALSE(SaveLibraryPage(path, page)) << path.toStdString();
}
