// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTexts.h"
#include "FileMessages.h"
#include "FileTexts.h"
#include "PageData.h"
#include "SafeFileWriter.h"
#include "Settings.h"
#include "ShellTexts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Plain numbers 0, 1 and 2 give the German, English and French texts, as the expected strings
// show, and match what lgGerman, lgEnglish and lgFrench return. The ampersand in a menu text marks
// its Qt accelerator letter, so each language can put it on a different letter.
TEST(UiText, EachLanguageGivesItsText) {
  EXPECT_EQ(UiText(txNewPageName, lgGerman), QStringLiteral("Neues Blatt"));
  EXPECT_EQ(UiText(txNewPageName, lgEnglish), QStringLiteral("New page"));
  EXPECT_EQ(UiText(txNewPageName, lgFrench), QStringLiteral("Nouvelle page"));
  EXPECT_EQ(UiText(txMenuForms, 0), QStringLiteral("&Formblatt"));
  EXPECT_EQ(UiText(txMenuForms, 1), QStringLiteral("Fo&rms"));
  EXPECT_EQ(UiText(txMenuForms, 2), QStringLiteral("Fo&rmulaires"));
  EXPECT_EQ(UiText(txMenuOptions, 1), QStringLiteral("Options"));
  EXPECT_EQ(UiText(txMessageTitle, 2), QStringLiteral("Velto"));
  // French keeps the English text in a few places.
  EXPECT_EQ(UiText(txFirstPageName, 0), QStringLiteral("Blatt 1"));
  EXPECT_EQ(UiText(txFirstPageName, 2), QStringLiteral("Page 1"));
  // The first argument of PageFormatName is the format and the second is the language. Format 0
  // has a name in each language, while format 5 gives "A4" even in French.
  EXPECT_EQ(PageFormatName(0, 0), QStringLiteral("Frei"));
  EXPECT_EQ(PageFormatName(0, 2), QStringLiteral("User"));
  EXPECT_EQ(PageFormatName(5, 2), QStringLiteral("A4"));
  EXPECT_EQ(UiText(txTemplateFolder, 0), QStringLiteral("Vorlagen"));
  EXPECT_EQ(UiText(txTemplateFolder, 2), QStringLiteral("Templates"));
  EXPECT_EQ(UiText(txFilesFolder, 2), QStringLiteral("Fichiers"));
}

// UiText takes one or two parts after the language and puts them into the text of each language. A
// path with non-ASCII letters and quotes around it must come out unchanged.
TEST(UiText, VariablePartsAreFilledIn) {
  const QString path = QStringLiteral("/home/anna/Schaltpläne/Netzteil.vlt7");
  EXPECT_EQ(UiText(txFileCannotWrite, 0, path),
            QStringLiteral("Die Datei \"/home/anna/Schaltpläne/Netzteil.vlt7\" kann nicht "
                           "geschrieben werden."));
  EXPECT_EQ(
      UiText(txFileCannotWrite, 1, path),
      QStringLiteral("The file \"/home/anna/Schaltpläne/Netzteil.vlt7\" can not be written."));
  EXPECT_EQ(UiText(txFileCannotWrite, 2, path),
            QStringLiteral("Le fichier \"/home/anna/Schaltpläne/Netzteil.vlt7\" n´a pas pu être "
                           "sauvé."));
  EXPECT_EQ(UiText(txCopyOf, 0, QStringLiteral("Netzteil")), QStringLiteral("Kopie von Netzteil"));
  EXPECT_EQ(UiText(txCopyOf, 1, QStringLiteral("Netzteil")), QStringLiteral("Copy of Netzteil"));
  EXPECT_EQ(UiText(txCopyOf, 2, QStringLiteral("Netzteil")), QStringLiteral("Copie de Netzteil"));
  // A variable part that itself looks like a placeholder is taken as it is.
  EXPECT_EQ(UiText(txCopyOf, 0, QStringLiteral("%1 und %2")),
            QStringLiteral("Kopie von %1 und %2"));
  // Passing "%2" and then "7" gives "Pages: %2 (current 7)". All parts are filled in one pass, so
  // an inserted part is never scanned again. Filling them one after another would have turned the
  // inserted %2 into 7.
  EXPECT_EQ(UiText(txCliInfoPages, 1, QStringLiteral("%2"), QStringLiteral("7")),
            QStringLiteral("Pages: %2 (current 7)"));
}

// FileErrorText builds its message from the error's kind, path and detail. For ForeignFile only
// the file name is shown: "fremd.vlt7" comes from "/tmp/x/fremd.vlt7". CannotWrite quotes the path
// as given and adds the detail after a space.
TEST(UiText, FileErrorsNameTheFileInEachLanguage) {
  const TFileError foreign{TFileError::ForeignFile, QStringLiteral("/tmp/x/fremd.vlt7"), {}};
  EXPECT_EQ(FileErrorText(foreign, 0), QStringLiteral("fremd.vlt7 ist keine Velto Datei"));
  EXPECT_EQ(FileErrorText(foreign, 1), QStringLiteral("fremd.vlt7 has not the Velto file format."));
  EXPECT_EQ(FileErrorText(foreign, 2),
            QStringLiteral("fremd.vlt7 n´est pas un fichier au format Velto."));
  const TFileError unwritable{TFileError::CannotWrite, QStringLiteral("a.vlt7"),
                              QStringLiteral("No space left on device")};
  EXPECT_EQ(FileErrorText(unwritable, 1),
            QStringLiteral("The file \"a.vlt7\" can not be written. No space left on device"));
  // A default TFileError gives an empty string, so "no error" produces no message.
  EXPECT_EQ(FileErrorText({}, 1), QString());
}

// Every language number outside 0 to 2, including negative and large ones, falls back to the
// German text. ValidLanguage applies the same rule: 2 stays 2 and 3 becomes 0.
TEST(UiText, AnUnknownLanguageMeansGerman) {
  for (int language : {-1, 3, 7, 255})
    EXPECT_EQ(UiText(txFileCannotRead, language, QStringLiteral("a")),
              QStringLiteral("Die Datei \"a\" kann nicht gelesen werden."));
  EXPECT_EQ(ValidLanguage(2), 2);
  EXPECT_EQ(ValidLanguage(3), 0);
}

// Codes are matched regardless of case, so "EN" gives 1. An unknown code such as "es" and the
// empty code both give a result that tests false.
TEST(UiText, LanguageCodes) {
  EXPECT_EQ(LanguageFromCode(u"de"), 0);
  EXPECT_EQ(LanguageFromCode(u"EN"), 1);
  EXPECT_EQ(LanguageFromCode(u"fr"), 2);
  EXPECT_FALSE(LanguageFromCode(u"es"));
  EXPECT_FALSE(LanguageFromCode(u""));
}

// Each test gets its own QTemporaryDir, which removes itself with the fixture, so no language file
// carries over between tests. Read writes the given bytes as SPRACHE.INI and returns what
// ReadLanguageIndex makes of them.
class LanguageFile : public ::testing::Test {
protected:
  int Read(const QByteArray& bytes) {
    const QString path = Dir.filePath("SPRACHE.INI");
    // EXPECT rather than ASSERT is used here because gtest's ASSERT macros can only be used in
    // functions returning void, and Read returns an int.
    EXPECT_TRUE(WriteFileSafely(path, bytes, false));
    return ReadLanguageIndex(path);
  }
  QTemporaryDir Dir;
};

TEST_F(LanguageFile, SelectsTheLanguage) {
  EXPECT_EQ(Read("[Sprache]\r\nSprache=0\r\n"), 0);
  EXPECT_EQ(Read("[Sprache]\r\nSprache=1\r\n"), 1);
  // Several rules are shown together here: section and key names match regardless of case, spaces
  // around the key and the '=' are ignored, a ';' line is skipped, and bare LF line ends work as
  // well as CRLF.
  EXPECT_EQ(Read("; chosen by the installer\n[sprache]\n  SPRACHE = 2\n"), 2);
}

// Every reading that does not yield a valid index gives 0 (German): a missing file, an empty file,
// the wrong key, the wrong section, an index of 3 or -1, and a non-numeric value.
TEST_F(LanguageFile, AnythingElseMeansGerman) {
  // The file is read directly without Read, so it never exists.
  EXPECT_EQ(ReadLanguageIndex(Dir.filePath("fehlt.ini")), 0);
  EXPECT_EQ(Read(""), 0);
  EXPECT_EQ(Read("[Sprache]\r\nLanguage=1\r\n"), 0);
  EXPECT_EQ(Read("[Andere]\r\nSprache=1\r\n"), 0);
  EXPECT_EQ(Read("[Sprache]\r\nSprache=3\r\n"), 0);
  EXPECT_EQ(Read("[Sprache]\r\nSprache=-1\r\n"), 0);
  EXPECT_EQ(Read("[Sprache]\r\nSprache=Englisch\r\n"), 0);
}
} // namespace
