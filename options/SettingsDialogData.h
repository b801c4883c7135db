// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileMessages.h"
#include "Settings.h"
#include "UserVariables.h"

#include <QString>
#include <QStringList>
#include <optional>

class TDocumentModel;
struct TPageData;
class TUserTexts;

// The pages of the settings dialog, in the order of its tree; the index opens it at a page.
enum TSettingsPage {
  spGeneral,
  spFolders,
  spLibraries,
  spFonts,
  spTextConstants,
  spUserVariables,
  spGrid,
  spDimensions,
  spScale,
  spBackup,
  SettingsPageCount
};
// The help topic of each page.
int SettingsPageHelpContext(int page);

// What the pages of the settings dialog show and the user edits. The library folders are not
// here: their page changes the library's list at once (TLibraryFolderList).
struct TGeneralSwitches {
  bool PageTabNumbers = true;
  bool ComponentPageNumbers = false;
  bool TextAntiAliasing = true;
  bool Rulers = true;
  bool WhiteRulers = false;
  bool GridSnap = true;
  bool RubberBand = true;
  bool ConnectionSnap = true;
  bool CompressBitmaps = true;
  bool KeepFileInfo = false;
  bool operator==(const TGeneralSwitches&) const = default;
};

// The default folders of drawings, form sheets and exports; empty: the folder last used.
struct TWorkingFolders {
  QString Drawings;
  QString FormSheets;
  QString Exports;
  bool operator==(const TWorkingFolders&) const = default;
};

struct TFontPresetChoice {
  // The presets follow the fonts last used; otherwise they are fixed here and written at once.
  bool FollowLastUsed = false;
  TTextPresets Presets = DefaultTextPresets();
  bool operator==(const TFontPresetChoice&) const = default;
};

// The current page's grid and the grid look all pages share.
struct TGridChoice {
  int Pitch = 10; // drawing units, at least 1
  int Contrast = 2;
  int Marking = 2;
  bool DotGrid = true;
  bool operator==(const TGridChoice&) const = default;
};

// The current page's scale as the user typed it and its unit.
struct TScaleChoice {
  QString Value = QStringLiteral("1");
  int UnitFactor = 1; // 1 mm, 10 cm, 1000 m, 1000000 km
  bool operator==(const TScaleChoice&) const = default;
};

struct TBackupChoice {
  bool Enabled = false;
  int Minutes = 5; // 1 to 60
  bool operator==(const TBackupChoice&) const = default;
};

struct TSettingsDialogData {
  TGeneralSwitches General;
  TWorkingFolders Folders;
  TFontPresetChoice Fonts;
  QStringList TextConstants;
  TUserVariables Variables;
  TGridChoice Grid;
  TDimensionPresets Dimensions;
  TScaleChoice Scale;
  TBackupChoice Backup;
};

// What the settings dialog reads and changes: the program's settings (kept in step with what
// the elements and the editor run with), the document, its current page and the text
// constants. What follows a change of the document is the model's to do.
struct TSettingsTarget {
  TSettings& Settings;
  TDocumentModel& Model;
  TPageData* Page = nullptr; // the current page; none leaves grid and scale alone
  TUserTexts& TextConstants;
  int Language = 0;
  // The settings file the fixed font presets are written to at once; empty: not written.
  QString SettingsFile;
};

// Fills the pages from the current state. The settings are first brought up to date with what
// the program runs with (the snap buttons and the fonts last used change them meanwhile).
TSettingsDialogData SettingsDialogDataOf(TSettingsTarget& target);

// The units of the scale page in their order, as unit factors.
inline constexpr int ScaleUnitFactors[] = {1, 10, 1000, 1000000};
// The value typed on the scale page: "2,5" and "2.5" both give 2.5, in any locale; limited
// to 0.1 ... 999. Nothing when it is no number.
std::optional<double> ParseScale(const QString& text);
QString ScaleValueText(double scale);
constexpr double ScaleMin = 0.1;
constexpr double ScaleMax = 999;

// The user-variable table as it is taken: names trimmed, trailing rows without a name gone,
// sorted by name; a table without variables keeps one empty row.
TUserVariables CleanedVariables(TUserVariables variables);

// What confirming the dialog changed, so that the window refreshes what shows it.
struct TSettingsChanges {
  bool TabCaptions = false;      // page numbers on the tabs switched
  bool PageNumbers = false;      // page numbers in identifiers switched; every text was refreshed
  bool Smoothing = false;        // text smoothing switched: the page and the library repaint
  bool RulersShown = false;      // the rulers are to be shown or hidden
  bool RulersWhite = false;      // the rulers' background changed
  bool Snaps = false;            // a snap switch changed: its button shows it
  bool Grid = false;             // the page's grid or the grid look changed
  bool Scale = false;            // the page's scale or unit changed
  bool Variables = false;        // the user variables changed; every text was refreshed
  bool Backup = false;           // the backup timer is to be set up again
  TFileError TextConstantsError; // "USERTEXT.DAT" could not be written
  // The page shows something else now: it is repainted with its rulers.
  bool Repaint() const { return Grid || Scale || PageNumbers || Variables || Smoothing; }
};

enum class TApplyScope {
  // Every page, in the order the dialog takes them.
  All,
  // Only the text constants and the user variables: the dialog was opened to define them from
  // the extended text entry.
  TextTables,
};

// Takes the pages into the target, in the order the settings dialog confirms them. A scale
// that is no number leaves the page's scale and unit alone (the dialog refuses it before).
TSettingsChanges ApplySettingsDialog(const TSettingsDialogData& data, TSettingsTarget& target,
                                     TApplyScope scope = TApplyScope::All);
