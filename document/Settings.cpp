// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include "DataFolder.h"
#include "IniFile.h"
#include "NativeNames.h"
#include "UiText.h"

#include <algorithm>
#include <limits>

namespace {
// The full int range, used for fields that accept any value.
constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();
// Widths and heights of drawings in 0.1 mm: the range of the size fields of the dialogs.
constexpr int LengthMax = 5000;
// Number of MRU keys read from the file; a merged recent-file list is also cut to this length.
constexpr int MruRead = 4;

// Indexed like TTextPresets; DefaultTextPresets lists its heights in the same order.
const char* const TextPresetSections[TextPresetCount] = {"Text-Default", "TextRect-Default",
                                                         "TextKontakt-Default", "TextWert-Default",
                                                         "TextBez-Default"};

// Every key of the file is listed once, in the order the file is written, and serves both
// reading and writing: a TReader takes each valid value into its field, a TWriter writes
// the field.
class TReader {
public:
  // Every reading method leaves the field's current value in place when the key is missing or its
  // value is rejected.
  explicit TReader(const TIniFile& ini) : Ini(ini) {}
  void Section(const char* name) { Current = QString::fromLatin1(name); }

  void Bool(const char* key, bool& field) { field = Ini.ReadBool(Current, Key(key), field); }
  // A value outside min..max is ignored: Kontrast=5 against 0..3 keeps the value the field had
  // before.
  template <class TInt> void Int(const char* key, TInt& field, int min, int max) {
    const std::optional<int> value = Ini.IntValue(Current, Key(key));
    if (value && *value >= min && *value <= max) field = static_cast<TInt>(*value);
  }
  // Only values from 0 to 0xFFFFFF are taken.
  void Color(const char* key, TColor& field) { Int(key, field, 0, 0xFFFFFF); }
  // The value must equal one of `allowed` exactly; anything else is ignored.
  void OneOf(const char* key, int& field, std::initializer_list<int> allowed) {
    const std::optional<int> value = Ini.IntValue(Current, Key(key));
    if (value && std::find(allowed.begin(), allowed.end(), *value) != allowed.end()) field = *value;
  }
  // A negative maxLength takes the whole value; otherwise the string is cut to that many
  // characters.
  void String(const char* key, QString& field, int maxLength = -1) {
    if (const std::optional<QString> value = Ini.Value(Current, Key(key)))
      field = maxLength < 0 ? *value : value->left(maxLength);
  }

private:
  static QString Key(const char* key) { return QString::fromLatin1(key); }
  const TIniFile& Ini;
  QString Current;
};

class TWriter {
public:
  explicit TWriter(TIniFile& ini) : Ini(ini) {}
  void Section(const char* name) { Current = QString::fromLatin1(name); }

  void Bool(const char* key, bool field) { Ini.WriteBool(Current, Key(key), field); }
  // The range is used only when reading; the writer stores whatever the field holds.
  template <class TInt> void Int(const char* key, TInt field, int, int) {
    Ini.WriteInteger(Current, Key(key), static_cast<int>(field));
  }
  void Color(const char* key, TColor field) { Ini.WriteInteger(Current, Key(key), field); }
  // The allowed values are used only when reading.
  void OneOf(const char* key, int field, std::initializer_list<int>) {
    Ini.WriteInteger(Current, Key(key), field);
  }
  void String(const char* key, const QString& field, int = -1) {
    Ini.WriteString(Current, Key(key), field);
  }

private:
  static QString Key(const char* key) { return QString::fromLatin1(key); }
  TIniFile& Ini;
  QString Current;
};

// TSettings for a TReader, const TSettings for a TWriter.
template <class TVisitor, class TGeneral> void VisitSwitches(TVisitor& v, TGeneral& g) {
  // Reading and writing go through this same list, so a key added here is both loaded and saved.
  v.Section("General");
  v.Int("WindowX", g.WindowX, IntMin, IntMax);
  v.Int("WindowY", g.WindowY, IntMin, IntMax);
  v.Int("WindowW", g.WindowW, 1, IntMax);
  v.Int("WindowH", g.WindowH, 1, IntMax);
  v.Bool("WindowMax", g.WindowMax);
  v.Bool("Lineale", g.Lineale);
  v.Bool("LinealeWeiss", g.LinealeWeiss);
  v.Int("Kontrast", g.Kontrast, 0, 3);
  v.Int("Markierung", g.Markierung, 0, 3);
  v.Bool("Punktraster", g.Punktraster);
  v.Bool("Autospeichern", g.Autospeichern);
  v.Bool("Dateiinfo", g.Dateiinfo);
  v.Bool("BMPZLib", g.BMPZLib);
  // The settings dialog offers 1 to 60 minutes.
  v.Int("AutospeichernMin", g.AutospeichernMin, 60000, 3600000);
  // The angle menus offer 0 to 90 degrees.
  v.Int("WinkelFang", g.WinkelFang, 0, 900);
  // This uses the same 0 to 900 range as WinkelFang, with 90 degrees stored as 900.
  v.Int("DrehWinkelFang", g.DrehWinkelFang, 0, 900);
  v.Bool("RasterFang", g.RasterFang);
  v.Bool("Gummiband", g.Gummiband);
  v.Bool("AnschlussFang", g.AnschlussFang);
  v.Bool("TextAntiAliasing", g.TextAntiAliasing);
  v.Bool("ShowParentChild", g.ShowParentChild);
  v.Bool("FontMerken", g.FontMerken);
}

template <class TVisitor, class TGeneral> void VisitFolders(TVisitor& v, TGeneral& g) {
  v.Section("General");
  v.String("VLT_Verz_Vorgabe", g.VLT_Verz_Vorgabe);
  v.String("Export_Verz_Vorgabe", g.Export_Verz_Vorgabe);
  v.String("Formblatt_Verz_Vorgabe", g.Formblatt_Verz_Vorgabe);
  v.String("VLT_Verz", g.VLT_Verz);
  v.String("Export_Verz", g.Export_Verz);
  v.String("Formblatt_Verz", g.Formblatt_Verz);
  v.String("Bitmap_Verz", g.Bitmap_Verz);
}

template <class TVisitor, class TPresets> void VisitTextPresets(TVisitor& v, TPresets& presets) {
  for (int i = 0; i < TextPresetCount; ++i) {
    auto& preset = presets[i];
    v.Section(TextPresetSections[i]);
    // Font names longer than 255 characters are cut when read.
    v.String("Name", preset.Name, 255);
    v.Int("Height", preset.Height, 1, LengthMax);
    v.Bool("Bold", preset.Bold);
    v.Bool("Italic", preset.Italic);
    v.Color("Color", preset.Color);
  }
}

// The library entries and the MRU list are indexed keys; they are handled apart.
template <class TVisitor, class TBibo> void VisitBiboValues(TVisitor& v, TBibo& b) {
  v.Section("BIBO");
  // This is checked against the number of library entries in ReadBibo, once they are known.
  v.Int("BIBOEINTRAGAKTIV", b.BIBOEINTRAGAKTIV, 0, IntMax);
  v.Int("BIBOAKTIV", b.BIBOAKTIV, 0, IntMax);
  v.Int("BiboSpalten", b.BiboSpalten, 1, 100);
  v.Bool("BiboHint", b.BiboHint);
  v.Int("BiboW", b.BiboW, 1, IntMax);
}

template <class TVisitor, class TSettingsT> void VisitPresets(TVisitor& v, TSettingsT& s) {
  auto& line = s.LinePreset;
  v.Section("Default");
  v.Color("LD_C1", line.PenColor);
  v.Color("LD_C2", line.SecondColor);
  v.Int("LD_Breite", line.PenWidth, 0, LengthMax);
  v.Int("LD_Stil", line.LineStyle, 0, 6);
  v.Bool("LD_Zweifarbig", line.TwoColored);
  v.Int("LD_StartStyle", line.StartEnd, 0, 10);
  v.Int("LD_EndStyle", line.EndEnd, 0, 10);
  v.Int("LD_PfeilGroesse", line.EndSize, 0, 2);
  auto& shape = s.ShapePreset;
  v.Color("FD_LC", shape.PenColor);
  v.Color("FD_FC", shape.FillColor);
  v.Int("FD_Breite", shape.PenWidth, 0, LengthMax);
  v.Int("FD_Stil", shape.FillStyle, 0, 7);
  v.Int("FD_Penstyle", shape.Pattern, 0, 6);
  v.Bool("FD_Zweifarbig", shape.TwoColored);
  v.Color("FD_PenColor2", shape.SecondColor);
  v.Bool("FD_NoLine", shape.NoPen);
  v.Bool("FD_NoFill", shape.NoFill);

  auto& d = s.Dimensions;
  v.Section("Bemassung");
  v.Int("Pfeilwinkel", d.Pfeilwinkel, 5, 90);
  v.Int("Pfeillaenge", d.Pfeillaenge, 1, 99);
  // Only these four values are accepted; any other number keeps the current one.
  v.OneOf("NK", d.NK, {1, 10, 100, 1000});
  v.Bool("Dezimalpunkt", d.Dezimalpunkt);
  v.Color("Col_Hilfslinie", d.Col_Hilfslinie);
  v.Color("Col_Masslinie", d.Col_Masslinie);
  v.Color("Col_Text", d.Col_Text);
  v.String("Fontname", d.Fontname, 255);
  v.Int("Fonthoehe", d.Fonthoehe, 1, LengthMax);
  v.Bool("Font_Bold", d.Font_Bold);
  v.Bool("Font_Italic", d.Font_Italic);
}

// IndexedKey("MRU", 2) gives "MRU2".
QString IndexedKey(const char* prefix, int index) {
  return QString::fromLatin1(prefix) + QString::number(index);
}

void ReadMru(const TIniFile& ini, QStringList& mru) {
  // From the oldest to the newest, each to the top, as the list's own "add" does.
  mru.clear();
  // Keys are read from MRU3 down to MRU0 and each is prepended, so MRU0 ends up first. A duplicate
  // keeps its lower-index place: MRU0=a, MRU1=b, MRU2=a gives [a, b]. Empty entries are skipped.
  for (int i = MruRead - 1; i >= 0; --i) {
    const QString file = ini.ReadString(QStringLiteral("MRU"), IndexedKey("MRU", i), {});
    if (file.isEmpty()) continue;
    mru.removeAll(file);
    mru.prepend(file);
  }
}

void ReadBibo(const TIniFile& ini, TBiboSettings& bibo) {
  const QString section = QStringLiteral("BIBO");
  std::vector<TBiboEintrag> entries;
  // Pairs are read until the first index that lacks a name or a folder, so a gap ends the list.
  for (int i = 0;; ++i) {
    const std::optional<QString> name = ini.Value(section, IndexedKey("BIBONAME", i));
    const std::optional<QString> folder = ini.Value(section, IndexedKey("BIBOPATH", i));
    if (!name || !folder) break;
    entries.push_back({name->left(BiboNameMax), *folder});
  }
  // A file without entries keeps the entries already in `bibo`, such as those from
  // DefaultSettings.
  if (!entries.empty()) bibo.Entries = std::move(entries);
  TReader reader(ini);
  VisitBiboValues(reader, bibo);
  // An active index past the end of the list, whether the list came from the file or was kept,
  // falls back to 0.
  if (bibo.BIBOEINTRAGAKTIV >= int(bibo.Entries.size())) bibo.BIBOEINTRAGAKTIV = 0;
}

void WriteMruAndBibo(TIniFile& ini, const TSettings& settings) {
  const QString mru = QStringLiteral("MRU");
  // The section is erased first, so keys from a longer earlier list, such as MRU3 after shrinking
  // to two, do not remain.
  ini.EraseSection(mru);
  for (int i = 0; i < settings.Mru.size(); ++i)
    ini.WriteString(mru, IndexedKey("MRU", i), settings.Mru[i]);

  const QString bibo = QStringLiteral("BIBO");
  // Erasing also drops the section's plain values, which the writer below writes back.
  ini.EraseSection(bibo);
  for (size_t i = 0; i < settings.Bibo.Entries.size(); ++i) {
    const TBiboEintrag& entry = settings.Bibo.Entries[i];
    ini.WriteString(bibo, IndexedKey("BIBONAME", int(i)), entry.Name);
    ini.WriteString(bibo, IndexedKey("BIBOPATH", int(i)), entry.Folder);
  }
  TWriter writer(ini);
  VisitBiboValues(writer, settings.Bibo);
}
} // namespace

TTextPresets DefaultTextPresets() {
  TTextPresets presets;
  // Heights follow the order of TextPresetSections.
  const int heights[TextPresetCount] = {40, 40, 18, 24, 24};
  for (int i = 0; i < TextPresetCount; ++i)
    presets[i].Height = heights[i];
  return presets;
}

TLineStyleDefaults TSettings::DefaultLinePreset() {
  TLineStyleDefaults line;
  // Only the end size differs from the type's own defaults.
  line.EndSize = 1;
  return line;
}

TSettings DefaultSettings(const TDataFolder& folder) {
  TSettings settings;
  settings.General.Formblatt_Verz_Vorgabe = folder.FilesFolder();
  settings.General.VLT_Verz = folder.FilesFolder();
  settings.Bibo.Entries = {{QStringLiteral("Standard"), folder.LibraryRoot()},
                           {QStringLiteral("User"), folder.UserLibrary()}};
  return settings;
}

void ReadSettings(const TIniFile& ini, TSettings& settings) {
  TReader reader(ini);
  TGeneralSettings& general = settings.General;
  // A copy is kept so that, for a maximized window, the geometry read from the file is replaced by
  // the values held before reading.
  const TGeneralSettings before = general;
  VisitSwitches(reader, general);
  if (general.WindowMax) {
    general.WindowX = before.WindowX;
    general.WindowY = before.WindowY;
    general.WindowW = before.WindowW;
    general.WindowH = before.WindowH;
  }
  VisitFolders(reader, general);
  // The MRU list and the library entries use indexed keys, so they are read by their own functions
  // rather than by the visitors.
  ReadMru(ini, settings.Mru);
  ReadBibo(ini, settings.Bibo);
  VisitPresets(reader, settings);
  VisitTextPresets(reader, settings.TextPresets);
}

void WriteTextPresets(TIniFile& ini, const TTextPresets& presets) {
  TWriter writer(ini);
  VisitTextPresets(writer, presets);
}

void WriteSettings(TIniFile& ini, const TSettings& settings) {
  TWriter writer(ini);
  VisitSwitches(writer, settings.General);
  // Without FontMerken the text preset sections are not written, so a file loaded before writing
  // keeps the ones it had.
  if (settings.General.FontMerken) VisitTextPresets(writer, settings.TextPresets);
  VisitFolders(writer, settings.General);
  WriteMruAndBibo(ini, settings);
  VisitPresets(writer, settings);
}

TSettings LoadSettingsFile(const QString& path, const TSettings& defaults) {
  TSettings settings = defaults;
  TIniFile ini;
  // When the file cannot be loaded, the defaults are returned unchanged.
  if (ini.Load(path)) ReadSettings(ini, settings);
  return settings;
}

QStringList MergeRecentFiles(const QStringList& file, const QStringList& start,
                             const QStringList& now) {
  // The files this run did not touch keep their order from the start at the end of its list;
  // the ones before them it opened, the first most recently.
  qsizetype untouched = now.size();
  // Walks `now` from its end and matches it against `start` in order. Example: start=[a,b,c],
  // now=[d,a,c]: c matches at 2 and a at 0, so untouched=1 and only d counts as opened. With
  // file=[x,a,b,c] and b missing, the result is [d,x,a,c].
  qsizetype inStart = start.size();
  while (untouched > 0 && inStart > 0) {
    const qsizetype at = start.lastIndexOf(now[untouched - 1], inStart - 1);
    if (at < 0) break;
    inStart = at;
    --untouched;
  }
  QStringList merged = file;
  for (const QString& path : start)
    if (!now.contains(path) && !IsExistingFile(path)) merged.removeAll(path);
  // The opened files are prepended from the last to the first, so now[0] ends up on top.
  for (qsizetype i = untouched - 1; i >= 0; --i) {
    merged.removeAll(now[i]);
    merged.prepend(now[i]);
  }
  // The list is cut to MruRead entries.
  while (merged.size() > MruRead)
    merged.removeLast();
  return merged;
}

namespace {
// The prefix test is case-insensitive and matches every index, e.g. "bibopath12".
bool IsFolderKey(const QString& key) {
  return key.startsWith(QStringLiteral("BIBONAME"), Qt::CaseInsensitive) ||
         key.startsWith(QStringLiteral("BIBOPATH"), Qt::CaseInsensitive);
}

bool IsSection(const QString& section, const char* name) {
  return section.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Both states are written to scratch files, and only keys that changed during this run, or that
// the file lacks, overwrite the file. Keys this run left alone keep the value the file holds now.
void MergeSettings(TIniFile& file, const TSettings& now, const TSettings& start) {
  TIniFile before, after;
  WriteSettings(before, start);
  WriteSettings(after, now);
  for (const TIniFile::TEntry& entry : after.Entries()) {
    // The MRU list and the library folder list are merged below as whole lists rather than key by
    // key.
    if (IsSection(entry.Section, "MRU")) continue;
    if (IsSection(entry.Section, "BIBO") && IsFolderKey(entry.Key)) continue;
    if (!file.ValueExists(entry.Section, entry.Key) ||
        before.Value(entry.Section, entry.Key) != entry.Value)
      file.WriteString(entry.Section, entry.Key, entry.Value);
  }

  const QString mru = QStringLiteral("MRU");
  // The MRU section is rewritten only when this run changed the list or the file has none.
  if (now.Mru != start.Mru || !file.SectionExists(mru)) {
    QStringList onFile;
    ReadMru(file, onFile);
    const QStringList merged = MergeRecentFiles(onFile, start.Mru, now.Mru);
    file.EraseSection(mru);
    for (int i = 0; i < merged.size(); ++i)
      file.WriteString(mru, IndexedKey("MRU", i), merged[i]);
  }

  const QString bibo = QStringLiteral("BIBO");
  // The folder list is replaced when this run changed it or the file has no first entry.
  if (now.Bibo.Entries != start.Bibo.Entries ||
      !file.ValueExists(bibo, IndexedKey("BIBONAME", 0))) {
    // The folder list is written whole, the section's other keys as the file holds them now.
    std::vector<TIniFile::TEntry> others;
    // The loop above has already merged these keys into `file`, so the values saved here are the
    // merged ones.
    for (const TIniFile::TEntry& entry : file.Entries())
      if (IsSection(entry.Section, "BIBO") && !IsFolderKey(entry.Key)) others.push_back(entry);
    file.EraseSection(bibo);
    for (size_t i = 0; i < now.Bibo.Entries.size(); ++i) {
      file.WriteString(bibo, IndexedKey("BIBONAME", int(i)), now.Bibo.Entries[i].Name);
      file.WriteString(bibo, IndexedKey("BIBOPATH", int(i)), now.Bibo.Entries[i].Folder);
    }
    for (const TIniFile::TEntry& entry : others)
      file.WriteString(bibo, entry.Key, entry.Value);
  }
}
} // namespace

TFileError SaveSettingsFile(const QString& path, const TSettings& settings,
                            const TSettings* atStart) {
  TIniFile ini;
  // A failed load leaves the file empty; otherwise keys outside the written sections are kept.
  ini.Load(path);
  // Without a start state every key is written outright, with no merging.
  if (atStart)
    MergeSettings(ini, settings, *atStart);
  else
    WriteSettings(ini, settings);
  QString why;
  // The reason from Save is passed on with the path.
  if (!ini.Save(path, &why)) return {TFileError::CannotWrite, path, why};
  return {};
}

bool SaveTextPresetsFile(const QString& path, const TTextPresets& presets) {
  TIniFile ini;
  // The file is loaded first, so its other sections survive the save.
  ini.Load(path);
  WriteTextPresets(ini, presets);
  return ini.Save(path);
}

int ReadLanguageIndex(const QString& languageFile) {
  TIniFile ini;
  ini.Load(languageFile);
  const std::optional<int> index =
      ini.IntValue(QStringLiteral("Sprache"), QStringLiteral("Sprache"));
  // A missing key gives lgGerman; any number read is passed through ValidLanguage.
  return index ? ValidLanguage(*index) : lgGerman;
}
