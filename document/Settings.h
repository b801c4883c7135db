// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"
#include "DefaultStyles.h"
#include "FileMessages.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class TIniFile;
struct TDataFolder;

// The program-wide settings kept in "VELTO70.INI". Fields carry the names of their keys;
// the defaults are those of a first run. Lengths are in 0.1 mm, angles in 0.1 degree unless
// a field says otherwise; colours are 0x00BBGGRR.

// Section "General".
struct TGeneralSettings {
  bool WindowMax = true;
  int WindowX = 10, WindowY = 10; // the rectangle counts only when not maximised
  int WindowW = 600, WindowH = 400;
  bool Lineale = true;       // rulers shown
  bool LinealeWeiss = false; // rulers with a white background
  int Kontrast = 2;          // grid: 0 invisible, 1 light, 2 medium, 3 strong
  int Markierung = 2;        // emphasised grid lines: 0 none, every 4th, 5th, 10th
  bool Punktraster = true;   // grid of dots, not of lines
  bool Autospeichern = false;
  int AutospeichernMin = 300000; // backup interval in milliseconds despite the name
  bool FontMerken = false;       // text presets follow the fonts last used
  QString VLT_Verz_Vorgabe;      // default folders; empty: the last one used
  QString Export_Verz_Vorgabe;
  QString Formblatt_Verz_Vorgabe;
  QString VLT_Verz; // last folders used
  QString Export_Verz;
  QString Formblatt_Verz;
  QString Bitmap_Verz;
  int WinkelFang = 450;     // angle snap, 0 off
  int DrehWinkelFang = 150; // rotation angle snap, 0 off
  bool RasterFang = true;
  bool Gummiband = true;
  bool AnschlussFang = true;
  bool TextAntiAliasing = true;
  bool Dateiinfo = false; // keep file info when saving
  bool BMPZLib = true;    // embedded bitmaps compressed
  bool ShowParentChild = false;
};

// A library folder entry.
struct TBiboEintrag {
  QString Name; // at most BiboNameMax characters
  QString Folder;
  bool operator==(const TBiboEintrag&) const = default;
};
constexpr int BiboNameMax = 30;

// Section "BIBO".
struct TBiboSettings {
  int BiboW = 190; // width of the library panel in pixels
  std::vector<TBiboEintrag> Entries;
  int BIBOEINTRAGAKTIV = 0; // the active entry; always an index into Entries when read
  int BIBOAKTIV = 0;        // the library page selected; one beyond the pages means the first
  int BiboSpalten = 2;      // columns of the library view
  bool BiboHint = false;    // component descriptions only as hover hints
};

// The font preset of each kind of new text, one section each.
enum TTextPresetKind { tpText, tpTextRect, tpKontakt, tpWert, tpBez, TextPresetCount };
struct TTextPreset {
  QString Name = QStringLiteral("Arial"); // at most 255 characters
  int Height = 40;
  bool Bold = false;
  bool Italic = false;
  TColor Color = clBlack;
  bool operator==(const TTextPreset&) const = default;
};
using TTextPresets = std::array<TTextPreset, TextPresetCount>;
TTextPresets DefaultTextPresets();

// Section "Bemassung": presets of new dimensions.
struct TDimensionPresets {
  int Pfeilwinkel = 15; // arrow angle in degrees
  int Pfeillaenge = 28;
  int NK = 10; // decimal places as a power of ten: 1, 10, 100 or 1000
  bool Dezimalpunkt = true;
  TColor Col_Hilfslinie = 0x808080;
  TColor Col_Masslinie = 0x808080;
  TColor Col_Text = 0x808080;
  QString Fontname = QStringLiteral("ARIAL");
  int Fonthoehe = 32;
  bool Font_Bold = false;
  bool Font_Italic = false;
  bool operator==(const TDimensionPresets&) const = default;
};

struct TSettings {
  TGeneralSettings General;
  QStringList Mru; // recently used files, newest first
  TBiboSettings Bibo;
  TLineStyleDefaults LinePreset = DefaultLinePreset(); // section "Default", keys LD_...
  TShapeStyleDefaults ShapePreset;                     // section "Default", keys FD_...
  TTextPresets TextPresets = DefaultTextPresets();
  TDimensionPresets Dimensions;

  static TLineStyleDefaults DefaultLinePreset();
};

// The settings of a first run: the fields above and what depends on the data folder and the
// language (the form-sheet and drawing folders, the two library folders).
TSettings DefaultSettings(const TDataFolder& folder);

// Reads every key over `settings`. A missing key, or a value that is not a number where one
// belongs or lies outside its range, leaves the field as it was.
void ReadSettings(const TIniFile& ini, TSettings& settings);
// Writes every key; sections "MRU" and "BIBO" are rebuilt from scratch, the text presets are
// written only when they follow the fonts last used (General.FontMerken).
void WriteSettings(TIniFile& ini, const TSettings& settings);
void WriteTextPresets(TIniFile& ini, const TTextPresets& presets);

// The settings file: read once at start over the defaults (a missing file leaves them),
// written once at exit over the file as it is then, so that lines of other programs survive.
TSettings LoadSettingsFile(const QString& path, const TSettings& defaults);
// With `atStart`, the settings as this run read them, only what this run changed is written,
// since another editor on the same data folder may have written the file meanwhile: a key
// keeps what the file holds unless this run changed it (or the file lacks it), the files
// this run opened go on top of the file's recently used files, and the library folders are
// written when this run changed them.
TFileError SaveSettingsFile(const QString& path, const TSettings& settings,
                            const TSettings* atStart = nullptr);
// The recently used files of the file, with what this run did to its own list from `start`
// to `now`: the files it opened go on top, in its order, and the files it dropped because
// they are gone leave.
QStringList MergeRecentFiles(const QStringList& file, const QStringList& start,
                             const QStringList& now);
// Writes the text presets at once (the settings dialog does when they are fixed presets).
bool SaveTextPresetsFile(const QString& path, const TTextPresets& presets);

// The language index of "SPRACHE.INI": section "Sprache", key "Sprache". A missing file or
// key, or any value other than 0, 1 or 2, means German (0).
int ReadLanguageIndex(const QString& languageFile);
