// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogTitleWidth.h"
#include "EditTexts.h"
#include "NumberEntry.h"
#include "NumberingTexts.h"
#include "UiText.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {
// Small dialogs with long captions are widened so that the window manager shows the caption.
TEST(DialogTitleWidth, NarrowDialogsAreWidenedForTheirCaption) {
  TDialogTitleWidth::Install();
  for (const TUiText* title : {&txRotateByTitle, &txScaleToTitle, &txRenumberPagesCaption})
    for (int language : {0, 1, 2}) {
      TNumberEntry entry(nullptr, UiText(*title, language), 90, 0, 360);
      entry.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&entry));
      EXPECT_GE(entry.width(), TitleBarWidth(entry)) << entry.windowTitle().toStdString();
    }
}
} // namespace
