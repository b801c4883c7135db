// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsDialogData.h"

#include "DimensionPresets.h"
#include "DocumentModel.h"
#include "PageData.h"
#include "SettingsBridge.h"
#include "UserTexts.h"

#include <QDir>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {
// AutospeichernMin is stored in milliseconds; the dialog shows minutes.
constexpr int MsPerMinute = 60000;
// Upper bound of the backup interval in minutes; the lower bound is 1.
constexpr int BackupMinutesMax = 60;

// One help topic per TSettingsPage value, indexed in enum order, SettingsPageCount entries in all.
const int HelpContexts[SettingsPageCount] = {7670, 7550, 6900, 7555, 6740,
                                             6750, 1500, 7650, 7450, 6200};

// Takes a switch and tells whether it changed.
template <class T> bool Take(T& field, const T& value) {
  // Equal values are neither written nor reported, so change flags are raised only by real
  // changes.
  if (field == value) return false;
  field = value;
  return true;
}

void TakeDefaultFolder(const QString& preset, QString& setting, QString& last) {
  // The preset is always stored, even when empty.
  setting = preset;
  // The last-used folder is replaced only by a non-empty preset that exists. A preset naming a
  // missing folder is kept, but the last-used folder stays as it was.
  if (!preset.isEmpty() && QDir(preset).exists()) last = preset;
}
} // namespace

int SettingsPageHelpContext(int page) {
  // Indices outside the enum give 0.
  return page >= 0 && page < SettingsPageCount ? HelpContexts[page] : 0;
}

std::optional<double> ParseScale(const QString& text) {
  // Both separators are taken in every locale: a scale is no place for thousands.
  QString number = text.trimmed();
  // The comma becomes a dot and the C locale parses the result: "2,5" gives 2.5. "1,000" gives 1,
  // not a thousand.
  number.replace(u',', u'.');
  bool ok = false;
  const double value = QLocale::c().toDouble(number, &ok);
  // Results that are not finite are refused like text that does not parse.
  if (!ok || !std::isfinite(value)) return std::nullopt;
  // Out-of-range numbers are limited, not refused: "0" gives 0.1 and "5000" gives 999.
  return std::clamp(value, ScaleMin, ScaleMax);
}

QString ScaleValueText(double scale) {
  // The user's locale is used with six significant digits, e.g. 2.5 shows as "2,5" in a comma
  // locale; ParseScale reads both forms back.
  return QLocale().toString(scale, 'g', 6);
}

TUserVariables CleanedVariables(TUserVariables variables) {
  variables.TrimNames();
  variables.Sort();
  return variables;
}

TSettingsDialogData SettingsDialogDataOf(TSettingsTarget& target) {
  // Settings are brought up to date with what the program runs with before they are read into the
  // pages.
  CollectSettings(target.Settings);
  const TSettings& s = target.Settings;
  const TGeneralSettings& g = s.General;
  TSettingsDialogData data;
  const TDocument& document = target.Model.Document();
  data.General = {document.PageTabNumbers,
                  document.ComponentPageNumbers,
                  g.TextAntiAliasing,
                  g.Lineale,
                  g.LinealeWeiss,
                  g.RasterFang,
                  g.Gummiband,
                  g.AnschlussFang,
                  g.BMPZLib,
                  g.Dateiinfo};
  data.Folders = {g.VLT_Verz_Vorgabe, g.Formblatt_Verz_Vorgabe, g.Export_Verz_Vorgabe};
  data.Fonts = {g.FontMerken, s.TextPresets};
  data.TextConstants = target.TextConstants.Texts();
  data.Variables = document.UserVariables;
  data.Grid.Contrast = g.Kontrast;
  data.Grid.Marking = g.Markierung;
  data.Grid.DotGrid = g.Punktraster;
  // Without a current page, pitch and scale keep their struct defaults.
  if (target.Page) {
    data.Grid.Pitch = target.Page->GridPitch;
    data.Scale = {ScaleValueText(target.Page->Scale), target.Page->UnitFactor};
  }
  data.Dimensions = s.Dimensions;
  // Milliseconds are divided into whole minutes and then clamped, e.g. 300000 gives 5 and 30000
  // gives 0, raised to 1.
  data.Backup = {g.Autospeichern,
                 std::clamp(g.AutospeichernMin / MsPerMinute, 1, BackupMinutesMax)};
  return data;
}

namespace {
void ApplyTextTables(const TSettingsDialogData& data, TSettingsTarget& target,
                     TSettingsChanges& changes) {
  QString why;
  // A write failure only records the path and reason; the variables are applied regardless.
  if (!target.TextConstants.SetTexts(data.TextConstants, &why))
    changes.TextConstantsError = {TFileError::CannotWrite, target.TextConstants.Path, why};

  TDocument& document = target.Model.Document();
  // A table the user left as it was is not sorted behind his back.
  if (data.Variables.Rows == document.UserVariables.Rows) return;
  TUserVariables cleaned = CleanedVariables(data.Variables);
  // A table that differs only in what cleaning removes, such as spaces around names, equals the
  // document's after cleaning and is not counted as a change.
  if (cleaned.Rows == document.UserVariables.Rows) return;
  document.UserVariables = std::move(cleaned);
  changes.Variables = true;
}

// What follows for the document: texts expanded again, the modified flag.
void AfterDocumentChange(TSettingsTarget& target, const TSettingsChanges& changes,
                         bool pageChanged) {
  // Without a document change the model is not notified. TextsChanged asks for text expansion only
  // when the variables changed.
  if (!(changes.TabCaptions || changes.PageNumbers || changes.Variables || pageChanged)) return;
  TDocumentChange change;
  change.TextsChanged = changes.Variables;
  target.Model.AfterChange(std::move(change));
}

void ApplyGeneral(const TGeneralSwitches& s, TSettingsTarget& target, TSettingsChanges& changes) {
  TDocument& document = target.Model.Document();
  TGeneralSettings& g = target.Settings.General;
  changes.TabCaptions = Take(document.PageTabNumbers, s.PageTabNumbers);
  // The model shows the switch on every page and keeps it for the current page's undo.
  changes.PageNumbers = document.ComponentPageNumbers != s.ComponentPageNumbers;
  target.Model.SetComponentPageNumbers(s.ComponentPageNumbers);
  changes.Smoothing = Take(g.TextAntiAliasing, s.TextAntiAliasing);
  changes.RulersShown = Take(g.Lineale, s.Rulers);
  changes.RulersWhite = Take(g.LinealeWeiss, s.WhiteRulers);
  const bool grid = Take(g.RasterFang, s.GridSnap);
  const bool rubber = Take(g.Gummiband, s.RubberBand);
  const bool connections = Take(g.AnschlussFang, s.ConnectionSnap);
  changes.Snaps = grid || rubber || connections;
  // These two are stored without a change flag; nothing on screen shows them.
  g.Dateiinfo = s.KeepFileInfo;
  g.BMPZLib = s.CompressBitmaps;
}

void ApplyFolders(const TWorkingFolders& folders, TGeneralSettings& g) {
  TakeDefaultFolder(folders.Drawings, g.VLT_Verz_Vorgabe, g.VLT_Verz);
  TakeDefaultFolder(folders.FormSheets, g.Formblatt_Verz_Vorgabe, g.Formblatt_Verz);
  TakeDefaultFolder(folders.Exports, g.Export_Verz_Vorgabe, g.Export_Verz);
}

void ApplyFonts(const TFontPresetChoice& fonts, TSettingsTarget& target) {
  TSettings& s = target.Settings;
  s.TextPresets = fonts.Presets;
  for (TTextPreset& preset : s.TextPresets)
    preset.Height = std::clamp(preset.Height, MinTextHeight, MaxTextHeight);
  s.General.FontMerken = fonts.FollowLastUsed;
  // Fixed presets hold from the next start on too, whatever happens to this run.
  if (!fonts.FollowLastUsed && !target.SettingsFile.isEmpty())
    SaveTextPresetsFile(target.SettingsFile, s.TextPresets);
}

// True when the page's pitch changed, which is stored with the document.
bool ApplyGrid(const TGridChoice& grid, TSettingsTarget& target, TSettingsChanges& changes) {
  TGeneralSettings& g = target.Settings.General;
  // Contrast and marking are limited to 0 to 3.
  bool changed = Take(g.Kontrast, std::clamp(grid.Contrast, 0, 3));
  changed |= Take(g.Markierung, std::clamp(grid.Marking, 0, 3));
  changed |= Take(g.Punktraster, grid.DotGrid);
  // Without a page, the short-circuit leaves the pitch alone and reports no change. The pitch is
  // returned separately because it belongs to the document, not to the settings.
  const bool pitch = target.Page && Take(target.Page->GridPitch, std::max(1, grid.Pitch));
  changes.Grid = changed || pitch;
  return pitch;
}

void ApplyScale(const TScaleChoice& scale, TSettingsTarget& target, TSettingsChanges& changes) {
  TPageData* page = target.Page;
  const std::optional<double> value = ParseScale(scale.Value);
  // An unparsable value or a missing page leaves scale, unit and changes.Scale untouched.
  if (!page || !value) return;
  bool changed = Take(page->Scale, *value);
  // A unit factor that is not one of ScaleUnitFactors is ignored and the page keeps its unit.
  if (std::find(std::begin(ScaleUnitFactors), std::end(ScaleUnitFactors), scale.UnitFactor) !=
      std::end(ScaleUnitFactors))
    changed |= Take(page->UnitFactor, scale.UnitFactor);
  changes.Scale = changed;
}
} // namespace

TSettingsChanges ApplySettingsDialog(const TSettingsDialogData& data, TSettingsTarget& target,
                                     TApplyScope scope) {
  TSettingsChanges changes;
  // In this scope only the text tables are applied; the document is notified with pageChanged
  // false.
  if (scope == TApplyScope::TextTables) {
    ApplyTextTables(data, target, changes);
    AfterDocumentChange(target, changes, false);
    return changes;
  }
  TSettings& s = target.Settings;
  ApplyGeneral(data.General, target, changes);
  ApplyFolders(data.Folders, s.General);
  ApplyFonts(data.Fonts, target);
  ApplyTextTables(data, target, changes);
  const bool pitch = ApplyGrid(data.Grid, target, changes);
  s.Dimensions = data.Dimensions;
  // NK is normalised to a power of ten, e.g. 50 becomes 100.
  s.Dimensions.NK = DecimalFactorOf(DecimalPlacesOf(data.Dimensions.NK));
  ApplyScale(data.Scale, target, changes);
  s.General.Autospeichern = data.Backup.Enabled;
  // Minutes are clamped to 1 to 60, e.g. 90 gives 60, stored as 3600000 ms. Backup is flagged
  // every time, so the timer is always set up again.
  s.General.AutospeichernMin = std::clamp(data.Backup.Minutes, 1, BackupMinutesMax) * MsPerMinute;
  changes.Backup = true;
  // ApplySettings runs after every page has been taken, so the editor and elements receive the
  // clamped fonts and the new dimension presets.
  ApplySettings(s, target.Language);
  // A pitch or scale change counts as a document change, as both are stored with the page.
  AfterDocumentChange(target, changes, pitch || changes.Scale);
  return changes;
}
