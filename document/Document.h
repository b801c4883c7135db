// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PageData.h"
#include "Stream.h"
#include "UserVariables.h"

#include <memory>
#include <vector>

// A whole document: its pages in tab order and what is stored with them.
struct TDocument {
  std::vector<std::unique_ptr<TPageData>> Pages;
  int CurrentPage = 0;
  QString FileName;
  bool ComponentPageNumbers = false;
  bool PageTabNumbers = true;
  TUserVariables UserVariables;
  bool Modified = false;
  // What the last read of a file left out or keeps without showing it, for the message the
  // reader's caller gives; and how many of the pages it added were read whole (a damaged file
  // leaves the pages before the damage, the last of them perhaps in part).
  TReadNotes ReadNotes;
  int PagesReadWhole = 0;
  bool LastPageInPart = false;

  TPageData& AddPage(const QString& name);
  TPageData* Current() {
    return CurrentPage >= 0 && CurrentPage < int(Pages.size()) ? Pages[CurrentPage].get() : nullptr;
  }
};

// The name of the first page of a new document in the given language.
QString FirstPageName(int language);
