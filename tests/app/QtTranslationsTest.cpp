// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTranslations.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// The '&' of the keyboard mnemonic is removed so the caption compares as plain text.
QString CancelCaption() {
  QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  return box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
}

// Qt's standard buttons speak the program's language, not always English.
TEST(QtTranslations, StandardButtonsSpeakTheProgramsLanguage) {
  // Without the German Qt catalogue the check cannot pass, so the test is skipped.
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
    GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n)";
  struct TCase {
    int Language;
    QString Cancel;
  };
  for (const TCase& c : {TCase{0, "Abbrechen"}, TCase{1, "Cancel"}, TCase{2, "Annuler"}}) {
    // The translator lives until the end of this pass, when the next language replaces it.
    const auto translator = InstallQtTranslations(c.Language);
    EXPECT_EQ(CancelCaption(), c.Cancel) << "language " << c.Language;
  }
  // After the loop no translator is left, so Qt's own English returns.
  EXPECT_EQ(CancelCaption(), "Cancel"); // gone with its translator
}
} // namespace
