// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtfReader.h"

#include "RtfUnits.h"
#include "Windows1252.h"

#include <QHash>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace {
// Deeper nesting than word processors ever write is a damaged or hostile file.
constexpr int MaxDepth = 256;
// At most this many tab stops are kept per paragraph.
constexpr int MaxTabStops = 64;
// Indents are clamped to between minus and plus this many twips, tab stops to between 0 and it.
constexpr int MaxTwips = 31680; // 22 inches, wider than any paper

// Where a group's text goes: into the paragraphs, nowhere, into font names or into the colour
// list.
enum class TDestination { Text, Skip, FontTable, ColourTable };

// One per open brace; a new group starts from a copy of its parent's state, so closing it restores
// what held before.
struct TGroupState {
  TDestination Destination = TDestination::Text;
  bool Bold = false, Italic = false, Underline = false;
  int Font = -1; // -1: the default font
  // Size in half points, so 24 is 12 pt.
  int HalfPoints = 24;
  int Colour = 0;
  int UnicodeSkip = 1;
  // Indents and tab stops in twips, turned into layout pixels only when a paragraph ends.
  int LeftIndent = 0, FirstIndent = 0;
  std::vector<int> Tabs;
};

// What decides a run's character format; comparing it is cheaper than building the format
// for every character.
struct TCharKey {
  bool Bold, Italic, Underline;
  int Font, HalfPoints, Colour;
  friend bool operator==(const TCharKey&, const TCharKey&) = default;
};

// A stretch of text in one format; its QTextCharFormat is built once, when the run starts.
struct TRun {
  QString Text;
  QTextCharFormat Format;
  TCharKey Key;
};

class TRtfParser {
public:
  // Holds a reference to the bytes, so they must outlive the parser; ReadRtf keeps them alive
  // through both Parse and Fill.
  explicit TRtfParser(const QByteArray& bytes) : Bytes(bytes) {}

  // Parse must succeed before Fill; Fill writes only what Parse collected.
  bool Parse(QString& why);
  void Fill(QTextDocument& document) const;

private:
  struct TParagraph {
    std::vector<TRun> Runs;
    QTextBlockFormat Format;
  };

  void ControlWord(const QByteArray& word, bool hasParameter, int parameter);
  void ControlSymbol(char symbol);
  void AddText(const QString& text);
  void AddByte(uchar byte);
  void EndParagraph();
  QTextCharFormat CurrentFormat() const;
  QTextBlockFormat CurrentParagraph() const;
  // Needs a non-empty stack; Parse reaches the handlers only while a group is open.
  TGroupState& State() { return Stack.back(); }

  const QByteArray& Bytes;
  // Read position in Bytes; the \' and \bin handlers move it on themselves.
  qsizetype Pos = 0;
  std::vector<TGroupState> Stack;
  // Set by \*, cleared by the next opening brace or control word.
  bool StarPending = false;
  int SkipChars = 0; // fallback characters after a Unicode escape still to pass over
  // Font used by groups that name none, from \deff.
  int DefaultFont = 0;
  // Font table entry whose name FontNameSoFar is collecting.
  int CurrentFontNumber = 0;
  QHash<int, QString> Fonts;
  QString FontNameSoFar;
  std::vector<QColor> Colours; // entry 0, the automatic colour, is what \cf0 means
  // Components of the colour entry being read, reset after each ';'.
  int Red = 0, Green = 0, Blue = 0;
  std::vector<TParagraph> Paragraphs;
  // Runs of the paragraph still open; EndParagraph moves them into Paragraphs.
  std::vector<TRun> Runs;
};

// ASCII letters only; anything else after a backslash is a control symbol.
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Groups introduced by any of these words hold nothing for the list; all their text is dropped.
const QByteArray SkippedDestinations[] = {"author",       "bkmkend",
                                          "bkmkstart",    "comment",
                                          "datastore",    "fldinst",
                                          "footer",       "footerf",
                                          "footerl",      "footerr",
                                          "footnote",     "generator",
                                          "header",       "headerf",
                                          "headerl",      "headerr",
                                          "info",         "keywords",
                                          "latentstyles", "listoverridetable",
                                          "listtable",    "listtext",
                                          "nonshppict",   "object",
                                          "objdata",      "operator",
                                          "pgdsctbl",     "pict",
                                          "pntext",       "pntxta",
                                          "pntxtb",       "private",
                                          "revtbl",       "rsidtbl",
                                          "shp",          "shpinst",
                                          "stylesheet",   "subject",
                                          "themedata",    "title",
                                          "xmlnstbl",     "colorschememapping",
                                          "filetbl",      "doccomm",
                                          "company",      "manager",
                                          "category"};

bool TRtfParser::Parse(QString& why) {
  // The header must stand at the very first byte.
  if (!Bytes.startsWith("{\\rtf")) {
    why = QStringLiteral("no rich text");
    return false;
  }
  while (Pos < Bytes.size()) {
    const char c = Bytes[Pos++];
    if (c == '{') {
      // Checked before pushing, so the stack never holds more than MaxDepth states.
      if (int(Stack.size()) >= MaxDepth) {
        why = QStringLiteral("nested too deeply");
        return false;
      }
      // The outermost group starts from defaults, every inner one from its parent's state.
      Stack.push_back(Stack.empty() ? TGroupState() : State());
      StarPending = false;
    } else if (c == '}') {
      if (Stack.empty()) break;
      // A font entry ended by its brace rather than by ';', as in {\f1 Arial}, is still recorded.
      if (State().Destination == TDestination::FontTable && !FontNameSoFar.trimmed().isEmpty()) {
        Fonts.insert(CurrentFontNumber, FontNameSoFar.trimmed());
        FontNameSoFar.clear();
      }
      // The last paragraph needs no \par; it takes the formats of the root group.
      if (Stack.size() == 1 && !Runs.empty()) EndParagraph();
      Stack.pop_back();
      // Anything after the root group's closing brace is ignored.
      if (Stack.empty()) break;
    } else if (Stack.empty()) {
      // Bytes before the first brace are passed over.
      continue;
    } else if (c == '\\') {
      // A trailing backslash ends the loop; with groups still open Parse then fails below.
      if (Pos >= Bytes.size()) break;
      if (!IsLetter(Bytes[Pos])) {
        ControlSymbol(Bytes[Pos++]);
        continue;
      }
      const qsizetype start = Pos;
      // A control word is at most 32 letters; a longer run of letters is read as a second word.
      while (Pos < Bytes.size() && IsLetter(Bytes[Pos]) && Pos - start < 32)
        ++Pos;
      const QByteArray word = Bytes.mid(start, Pos - start);
      bool negative = false, hasParameter = false;
      long long parameter = 0;
      if (Pos < Bytes.size() && Bytes[Pos] == '-') {
        negative = true;
        ++Pos;
      }
      // Only the first 10 digits count, keeping the value within long long; later digits are read
      // and dropped, so \fs12345678901 reads 1234567890.
      for (int digits = 0; Pos < Bytes.size() && Bytes[Pos] >= '0' && Bytes[Pos] <= '9'; ++Pos) {
        if (++digits <= 10) parameter = parameter * 10 + (Bytes[Pos] - '0');
        hasParameter = true;
      }
      // The one space that ends a control word belongs to it and is not text.
      if (Pos < Bytes.size() && Bytes[Pos] == ' ') ++Pos;
      parameter = std::clamp(negative ? -parameter : parameter, -2147483647LL, 2147483647LL);
      ControlWord(word, hasParameter, int(parameter));
    } else if (c == '\r' || c == '\n') {
      // Bare line breaks in RTF source are not text.
      continue;
    } else {
      AddByte(uchar(c));
    }
  }
  if (!Stack.empty()) {
    why = QStringLiteral("the text is cut off");
    return false;
  }
  return true;
}

void TRtfParser::ControlSymbol(char symbol) {
  switch (symbol) {
  case '\\':
  case '{':
  case '}':
    AddByte(uchar(symbol));
    break;
  case '~':
    AddText(QString(QChar::Nbsp));
    break;
  case '_':
    AddText(QStringLiteral("-"));
    break;
  case '*':
    StarPending = true;
    break;
  // \'hh gives one byte; if either digit is missing or not hex the escape gives nothing and what
  // follows it is read as ordinary text.
  case '\'': {
    const int high = Pos < Bytes.size() ? HexDigit(Bytes[Pos]) : -1;
    const int low = Pos + 1 < Bytes.size() ? HexDigit(Bytes[Pos + 1]) : -1;
    if (high < 0 || low < 0) break;
    Pos += 2;
    AddByte(uchar(high * 16 + low));
    break;
  }
  // A backslash before a line break ends the paragraph.
  case '\r':
  case '\n':
    ControlWord("par", false, 0);
    break;
  default:
    break; // optional hyphens and the like show nothing
  }
}

void TRtfParser::ControlWord(const QByteArray& word, bool hasParameter, int parameter) {
  TGroupState& s = State();
  // A word with no parameter or a nonzero one switches on; \b0 switches off.
  const bool on = !hasParameter || parameter != 0;
  if (StarPending) {
    StarPending = false;
    // An ignorable destination this reader does not know: its text is no part of the list.
    if (word != "ud" && word != "upr") s.Destination = TDestination::Skip;
  }
  // \bin N passes over N raw bytes uninterpreted, never beyond the end; a negative N passes over
  // none.
  if (word == "bin") {
    Pos = std::min<qsizetype>(Bytes.size(), Pos + std::max(0, parameter));
  } else if (std::find(std::begin(SkippedDestinations), std::end(SkippedDestinations), word) !=
             std::end(SkippedDestinations)) {
    s.Destination = TDestination::Skip;
  } else if (word == "fonttbl") {
    s.Destination = TDestination::FontTable;
  } else if (word == "colortbl") {
    s.Destination = TDestination::ColourTable;
  } else if (word == "deff") {
    DefaultFont = parameter;
  } else if (word == "f") {
    if (s.Destination == TDestination::FontTable) {
      CurrentFontNumber = parameter;
      FontNameSoFar.clear();
    } else {
      s.Font = parameter;
    }
  } else if (word == "red") {
    Red = std::clamp(parameter, 0, 255);
  } else if (word == "green") {
    Green = std::clamp(parameter, 0, 255);
  } else if (word == "blue") {
    Blue = std::clamp(parameter, 0, 255);
  } else if (s.Destination != TDestination::Text) {
    return;
  } else if (word == "par" || word == "row") {
    EndParagraph();
  } else if (word == "line") {
    AddText(QString(QChar::LineSeparator));
  } else if (word == "tab" || word == "cell") {
    AddText(QStringLiteral("\t"));
  } else if (word == "u") {
    AddText(QString(QChar(char16_t(parameter < 0 ? parameter + 65536 : parameter))));
    // The next UnicodeSkip pieces of text that reach AddText are the fallback and are dropped.
    SkipChars = s.UnicodeSkip;
  } else if (word == "uc") {
    s.UnicodeSkip = std::clamp(parameter, 0, 8);
  } else if (word == "b") {
    s.Bold = on;
  } else if (word == "i") {
    s.Italic = on;
  } else if (word == "ul") {
    s.Underline = on;
  } else if (word == "ulnone") {
    s.Underline = false;
  } else if (word == "fs") {
    // Zero and negative sizes are ignored; the cap limits the size to 1638 pt.
    if (parameter > 0) s.HalfPoints = std::min(parameter, 3276);
  } else if (word == "cf") {
    // The index is checked only in CurrentFormat; out-of-range values give the default colour.
    s.Colour = parameter;
  } else if (word == "plain") {
    s.Bold = s.Italic = s.Underline = false;
    s.Font = -1;
    s.HalfPoints = 24;
    s.Colour = 0;
  } else if (word == "pard") {
    s.LeftIndent = s.FirstIndent = 0;
    s.Tabs.clear();
  } else if (word == "li") {
    s.LeftIndent = std::clamp(parameter, -MaxTwips, MaxTwips);
  } else if (word == "fi") {
    s.FirstIndent = std::clamp(parameter, -MaxTwips, MaxTwips);
  } else if (word == "tx") {
    if (int(s.Tabs.size()) < MaxTabStops) s.Tabs.push_back(std::clamp(parameter, 0, MaxTwips));
  } else if (word == "emdash") {
    AddText(QString(QChar(0x2014)));
  } else if (word == "endash") {
    AddText(QString(QChar(0x2013)));
  } else if (word == "bullet") {
    AddText(QString(QChar(0x2022)));
  } else if (word == "lquote" || word == "rquote") {
    AddText(QString(QChar(word == "lquote" ? 0x2018 : 0x2019)));
  } else if (word == "ldblquote" || word == "rdblquote") {
    AddText(QString(QChar(word == "ldblquote" ? 0x201C : 0x201D)));
  }
}

void TRtfParser::AddByte(uchar byte) {
  const char c = char(byte);
  // In the colour table only ';' counts: it closes an entry with the components read since the
  // last one, so an entry without any, such as a leading ';', is black.
  if (State().Destination == TDestination::ColourTable) {
    if (c == ';') {
      Colours.push_back(QColor(Red, Green, Blue));
      Red = Green = Blue = 0;
    }
    return;
  }
  // Each byte is decoded alone, one byte to one character.
  AddText(FromWindows1252(&c, 1));
}

void TRtfParser::AddText(const QString& text) {
  // Every piece of text counts as one fallback character, whether a plain byte, a \'hh escape or a
  // word such as \tab.
  if (SkipChars > 0) {
    --SkipChars;
    return;
  }
  TGroupState& s = State();
  if (s.Destination == TDestination::FontTable) {
    // Font names arrive one byte at a time; ';' closes the entry.
    if (text == u";") {
      Fonts.insert(CurrentFontNumber, FontNameSoFar.trimmed());
      FontNameSoFar.clear();
    } else {
      FontNameSoFar += text;
    }
    return;
  }
  if (s.Destination != TDestination::Text) return;
  const TCharKey key{s.Bold, s.Italic, s.Underline, s.Font, s.HalfPoints, s.Colour};
  // Text with the same key joins the last run, so a format is built only when the key changes.
  if (!Runs.empty() && Runs.back().Key == key)
    Runs.back().Text += text;
  else
    Runs.push_back({text, CurrentFormat(), key});
}

QTextCharFormat TRtfParser::CurrentFormat() const {
  const TGroupState& s = Stack.back();
  QTextCharFormat format;
  // -1 stands for DefaultFont; a number missing from the font table gives an empty family and no
  // family is set.
  const QString family = Fonts.value(s.Font >= 0 ? s.Font : DefaultFont);
  if (!family.isEmpty()) format.setFontFamilies({family});
  // 24 half points give 12 pt.
  format.setFontPointSize(s.HalfPoints / 2.0);
  if (s.Bold) format.setFontWeight(QFont::Bold);
  if (s.Italic) format.setFontItalic(true);
  if (s.Underline) format.setFontUnderline(true);
  // Index 0 and indices past the colour table leave the foreground unset.
  if (s.Colour > 0 && s.Colour < int(Colours.size())) format.setForeground(Colours[s.Colour]);
  return format;
}

QTextBlockFormat TRtfParser::CurrentParagraph() const {
  const TGroupState& s = Stack.back();
  QTextBlockFormat format;
  // Twips are converted with TwipsPerPixel to the units the layout uses.
  if (s.LeftIndent != 0) format.setLeftMargin(s.LeftIndent / TwipsPerPixel);
  if (s.FirstIndent != 0) format.setTextIndent(s.FirstIndent / TwipsPerPixel);
  QList<QTextOption::Tab> tabs;
  for (const int twips : s.Tabs)
    tabs.append(QTextOption::Tab(twips / TwipsPerPixel, QTextOption::LeftTab));
  if (!tabs.isEmpty()) format.setTabPositions(tabs);
  return format;
}

void TRtfParser::EndParagraph() {
  // The state at the paragraph's end decides its format, so \li or \tx anywhere in it applies to
  // the whole paragraph.
  Paragraphs.push_back({std::move(Runs), CurrentParagraph()});
  // Clearing after the move leaves Runs certainly empty for the next paragraph.
  Runs.clear();
}

void TRtfParser::Fill(QTextDocument& document) const {
  // After clear the document holds one empty block, which takes the first paragraph's format
  // instead of a new block being inserted; with no paragraphs it stays empty.
  document.clear();
  QTextCursor cursor(&document);
  bool first = true;
  for (const TParagraph& paragraph : Paragraphs) {
    if (first)
      cursor.setBlockFormat(paragraph.Format);
    else
      cursor.insertBlock(paragraph.Format);
    first = false;
    for (const TRun& run : paragraph.Runs)
      cursor.insertText(run.Text, run.Format);
  }
}
} // namespace

bool ReadRtf(const QByteArray& bytes, QTextDocument& document, QString* why) {
  QString reason;
  // Oversized input is refused before any parsing.
  if (bytes.size() > MaxRtfBytes) {
    reason = QStringLiteral("too large");
  } else {
    TRtfParser parser(bytes);
    if (parser.Parse(reason)) {
      // The document is changed only when parsing succeeded; on failure it keeps what it held.
      parser.Fill(document);
      return true;
    }
  }
  // why may be null when the caller needs no reason.
  if (why) *why = reason;
  return false;
}
