// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementTestSupport.h"
#include "TextRecords.h"

#include "ElementListStream.h"
#include "Kontakt.h"
#include "ReferenceFont.h"
#include "Text.h"

#include <QFont>
#include <QFontMetricsF>

namespace {
using Texts = ElementTest;

template <typename T = TText>
std::unique_ptr<T> ReadAs(uint8_t kind, const QByteArray& record, int version,
                          const TElementReadContext& context = {}) {
  // The scope sets the file version the reader expects for as long as this read lasts.
  TFileVersionScope scope(version);
  const QByteArray bytes = Element(kind, record);
  TStreamReader stream(bytes);
  TElementPtr element = ReadElement(stream, context);
  // A read that stops early would leave bytes behind, so the whole record must be consumed.
  EXPECT_TRUE(stream.AtEnd()) << "record of version " << version << " not read to its end";
  auto* typed = dynamic_cast<T*>(element.get());
  EXPECT_NE(typed, nullptr);
  // The element gives up ownership so the typed pointer returned below is the only one that
  // deletes the object.
  element.release();
  return std::unique_ptr<T>(typed);
}

// The written bytes begin with the element's kind byte; callers strip it with mid(1) before
// reading the record back.
QByteArray Written(const TElement& element) {
  TStreamWriter out;
  WriteElement(out, element);
  return out.Data();
}

// The width a text of this font and content gets from measuring.
double MeasuredWidth(const TTextFont& font, const QString& text) {
  TText probe(font, text);
  return probe.Box.C[1].X - probe.Box.C[0].X;
}

TEST_F(Texts, VariablesAndWebAddresses) {
  struct TCase {
    const char* Text;
    bool Variables;
    bool Web;
  };
  const TCase cases[] = {
      {"<DATE>", true, false},
      {"Stand >x< ", true, false},
      {"a < b", false, false},
      {"a > b", false, false},
      {"www.velto.de", false, true},
      {"WWW.Velto.de", false, true},
      {"HTTP://x", false, true},
      {"Http", false, true},
      {"siehe www.velto.de", false, false},
      {"www-velto", false, false},
      {"", false, false},
  };
  for (const TCase& c : cases) {
    TText text(TTextFont{}, QString::fromLatin1(c.Text));
    EXPECT_EQ(text.HasVariables(), c.Variables) << c.Text;
    EXPECT_EQ(text.IsWebAddress(), c.Web) << c.Text;
  }
}

TEST_F(Texts, SetTextLetsTheHandlerExpandAndMarksChangedOutlines) {
  TText text(TTextFont{}, "Blatt");
  int calls = 0;
  // The handler runs once for each SetText and sets the shown text by replacing the page
  // placeholder.
  text.OnTextChanged = [&](TElement& e) {
    ++calls;
    auto& t = static_cast<TText&>(e);
    t.SetShownText(QString(t.Text).replace("<PAGENO>", "7"));
  };
  text.OutlinesDirty = false;
  text.SetText("Blatt <PAGENO>");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(text.ShownText, "Blatt 7");
  EXPECT_TRUE(text.OutlinesDirty);
  text.OutlinesDirty = false;
  // The handler turns this text into the same "Blatt 7" as before, so the outlines stay clean.
  // They are marked dirty only when the shown text changes.
  text.SetText("Blatt 7"); // another text, the same shown text
  EXPECT_FALSE(text.OutlinesDirty);
  text.OnTextChanged = nullptr;
  // Without a handler the shown text follows the text, and both are cut to 255 characters.
  text.SetText(QString(300, 'x'));
  EXPECT_EQ(text.Text.size(), 255);
  EXPECT_EQ(text.ShownText.size(), 255);
}

TEST_F(Texts, MeasuringFollowsTheFontsAdvancesAndHeight) {
  const TTextFont font{"Arial", 40};
  // An independent measure: the advances of the same face, scaled from a large size to the
  // size whose cell is 100 and on to the text's height of 40.
  QFont qfont(QStringLiteral("Liberation Sans"));
  qfont.setPixelSize(1000);
  qfont.setKerning(false);
  const QFontMetricsF big(qfont);
  const double expected =
      big.horizontalAdvance("Hallo") * 100 / (big.ascent() + big.descent()) * 0.4;
  EXPECT_NEAR(MeasuredWidth(font, "Hallo"), expected, 5 * 0.4);

  TText text(font, "Hallo");
  EXPECT_FLOAT_EQ(text.TextHeight(), 40);
  // The box's right edge, from corner 1 to corner 2, is as tall as the text height.
  EXPECT_NEAR(text.Box.C[2].Y - text.Box.C[1].Y, 40, 1e-4);
  // Measuring is done at one size and scaled, so the width grows in step with the height.
  EXPECT_NEAR(MeasuredWidth({"Arial", 400}, "Hallo"), 10 * MeasuredWidth(font, "Hallo"), 1e-2);
  // An empty text measures as a space.
  EXPECT_FLOAT_EQ(MeasuredWidth(font, ""), MeasuredWidth(font, " "));
  // A bold text measures wider than the regular one. A single dot at height 1 still gets a width
  // of at least 1.
  EXPECT_GT(MeasuredWidth({"Arial", 40, fsBold}, "Hallo"), MeasuredWidth(font, "Hallo"));
  EXPECT_GE(MeasuredWidth({"Arial", 1}, "."), 1);
}

TEST_F(Texts, RelayoutKeepsTheAlignedSide) {
  struct TCase {
    int Alignment;
    double KeptX; // of the side or middle that stays
  };
  // The text starts 120 wide at x 10 and is doubled in height about its left corner, spanning
  // 10..250. Alignment 0 keeps the left side at 10, 1 keeps the middle at 130, and 2 keeps the
  // right side at 250. KeptX is not used by the check; keptBefore supplies the expected values.
  for (const TCase& c : {TCase{0, 10}, TCase{1, 10 + 60}, TCase{2, 130}}) {
    TText text(TTextFont{"Arial", 40}, "Hallo");
    text.MoveBy({10, 20});
    const double oldWidth = text.Box.C[1].X - text.Box.C[0].X;
    text.Box.C[1].X = text.Box.C[2].X = 10 + 120; // stretched by the user to 120
    text.Relayout("Hallo Welt", text.Font, c.Alignment, 80);
    const double newWidth = MeasuredWidth(text.Font, "Hallo Welt");
    // Doubled in height about C0, then widened by the ratio of the measured widths.
    const double width = 240 * newWidth / (oldWidth * 2);
    EXPECT_NEAR(text.Box.C[1].X - text.Box.C[0].X, width, 0.01) << c.Alignment;
    const double kept = c.Alignment == 0   ? text.Box.C[0].X
                        : c.Alignment == 1 ? (text.Box.C[0].X + text.Box.C[1].X) / 2
                                           : text.Box.C[1].X;
    const double keptBefore = c.Alignment == 0 ? 10 : c.Alignment == 1 ? 10 + 120 : 10 + 240;
    EXPECT_NEAR(kept, keptBefore, 0.01) << c.Alignment;
    EXPECT_EQ(text.Font.Height, 80);
    EXPECT_NEAR(text.TextHeight(), 80, 1e-3);
  }
}

TEST_F(Texts, LinkTagsWidenTheBoxAndAnswerWhereTheyAre) {
  TText text(TTextFont{"Arial", 40}, "Ziel");
  // A box 100..200 by 100..140 gives plain bounds. A link target with an internal link adds a
  // 20-wide tag on each side, giving 80..220.
  text.Box.C = {TFloatPoint{100, 100}, {200, 100}, {200, 140}, {100, 140}};
  EXPECT_EQ(text.GetBounds(), (TFloatRect{100, 100, 200, 140}));
  text.LinkTarget = true;
  text.InternalLink = "Anderswo";
  EXPECT_EQ(text.GetBounds(), (TFloatRect{80, 100, 220, 140}));
  EXPECT_TRUE(text.HitTest(85, 105));   // inside the left tag
  // The link tag ends in an arrow whose point lies at mid height, y 120. At y 104, near the top, x
  // 215 is outside the arrow.
  EXPECT_TRUE(text.HitTest(215, 120));  // at the arrow point
  EXPECT_FALSE(text.HitTest(215, 104)); // beside the arrow

  EXPECT_EQ(text.LinkPartAt({85, 105}), lpTargetTag);
  // At (95,120) the notch cut into the target tag answers no part.
  EXPECT_EQ(text.LinkPartAt({95, 120}), lpNone); // the notch is cut out of the tag
  EXPECT_EQ(text.LinkPartAt({205, 120}), lpLinkTag);
  EXPECT_EQ(text.LinkPartAt({150, 137}), lpNone);
  text.ExternalLink = "C:\\Plan.pdf";
  // The bottom fifth of the 40-high box, y 132..140, is the external band once an external link is
  // set. At (199,139) the band takes precedence over the tags.
  EXPECT_EQ(text.LinkPartAt({150, 137}), lpExternalBand);
  EXPECT_EQ(text.LinkPartAt({150, 125}), lpNone);         // above the bottom fifth
  EXPECT_EQ(text.LinkPartAt({199, 139}), lpExternalBand); // the band wins over the tag
}

TEST_F(Texts, RecordOfEveryVersion) {
  struct TCase {
    int Version;
    int32_t StoredAlignment;
    int32_t Alignment;
    QByteArray External;
  };
  // Stored alignment reads back unchanged in every version shown. The external link is kept only
  // from version 70 on, so earlier cases expect an empty one.
  const TCase cases[] = {
      {60, 2, 2, ""}, {61, 0, 0, ""}, {62, 2, 2, ""},
      {63, 0, 0, ""}, {69, 2, 2, ""}, {70, 1, 1, "http://velto.de"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Version);
    TextFields f;
    f.Alignment = c.StoredAlignment;
    f.LinkTarget = true;
    f.InternalLink = "Blatt 2";
    f.ExternalLink = "http://velto.de";
    f.Style = fsBold | fsUnderline;
    f.FormSheet = true;
    const auto text = ReadAs(ekText, TextRecord(c.Version, f), c.Version);
    EXPECT_EQ(text->Text, "Hallo");
    EXPECT_EQ(text->ShownText, "Hallo");
    EXPECT_EQ(text->Alignment, c.Alignment);
    EXPECT_TRUE(text->LinkTarget);
    EXPECT_EQ(text->InternalLink, "Blatt 2");
    EXPECT_EQ(text->ExternalLink, c.External);
    EXPECT_EQ(text->Font.Style, fsBold | fsUnderline);
    EXPECT_EQ(text->Font.Color, 0x0000FF);
    EXPECT_EQ(text->Font.Height, 40);
    EXPECT_TRUE(text->FormSheet);
    EXPECT_EQ(text->Box.C[3].Y, 60);
  }
}

// Files before version 63 measured the first character's overhangs into the width; their
// boxes are narrowed or widened to today's measure, keeping the aligned side.
TEST_F(Texts, OlderBoxesAreMeasuredAgain) {
  const TTextFont font{"Arial", 40};
  const TReferenceFont& reference = TReferenceFont::For(font);
  // The ratio compares today's width of "Hallo" with the width that counted the first character's
  // overhangs. Below 1, it narrows the old box.
  const double ratio = reference.Measure("Hallo").Width / reference.OldStyleWidth("Hallo");
  ASSERT_LT(ratio, 0.999); // "H" stands off its cell, so the old width was larger
  for (int32_t alignment : {0, 2}) {
    TextFields f;
    f.Alignment = alignment;
    const auto v62 = ReadAs(ekText, TextRecord(62, f), 62);
    const auto v63 = ReadAs(ekText, TextRecord(63, f), 63);
    EXPECT_EQ(v63->Box.C, f.Box);
    // The stored box is 100 wide, and version 62 reads it as 100 * ratio on both the top and
    // bottom edges. Version 63 keeps the stored corners unchanged.
    EXPECT_NEAR(v62->Box.C[1].X - v62->Box.C[0].X, 100 * ratio, 1e-3);
    EXPECT_NEAR(v62->Box.C[2].X - v62->Box.C[3].X, 100 * ratio, 1e-3);
    // Left-aligned (0) keeps corner 0 and right-aligned (2) keeps corner 1, exactly as stored.
    const TFloatPoint kept = alignment == 2 ? v62->Box.C[1] : v62->Box.C[0];
    EXPECT_EQ(kept, alignment == 2 ? f.Box[1] : f.Box[0]);
  }
}

TEST_F(Texts, OldRecordsBuildTheBoxFromPositionAndDirection) {
  const TTextFont font{"Arial", 40};
  const float w = static_cast<float>(MeasuredWidth(font, "Hallo")), h = 40;
  struct TCase {
    int32_t Turns;
    bool Right;
    TFloatPoint C0, Along, Down;
  };
  // The position is rounded to (10, 21); right-aligned texts end there.
  const TCase cases[] = {
      {0, false, {10, 21}, {1, 0}, {0, 1}},      {1, false, {10, 21}, {0, -1}, {1, 0}},
      {2, false, {10, 21}, {-1, 0}, {0, -1}},    {3, false, {10, 21}, {0, 1}, {-1, 0}},
      {0, true, {10 - w, 21}, {1, 0}, {0, 1}},   {1, true, {10, 21 + w}, {0, -1}, {1, 0}},
      {2, true, {10 + w, 21}, {-1, 0}, {0, -1}}, {3, true, {10, 21 - w}, {0, 1}, {-1, 0}},
  };
  for (int version : {40, 50, 59}) {
    for (const TCase& c : cases) {
      // Right-aligned cases are skipped for version 40, which stores no alignment byte.
      if (version < 50 && c.Right) continue;
      SCOPED_TRACE(testing::Message() << version << " turns " << c.Turns << " right " << c.Right);
      TextFields f;
      f.QuarterTurns = c.Turns;
      f.Alignment = c.Right ? 2 : 0;
      f.LinkTarget = true; // not stored before version 60
      const auto text = ReadAs(ekText, TextRecord(version, f), version);
      EXPECT_EQ(text->Alignment, c.Right ? 2 : 0);
      // A link target set in the fields is not read from versions before 60.
      EXPECT_FALSE(text->LinkTarget);
      const TFloatPoint c1{c.C0.X + c.Along.X * w, c.C0.Y + c.Along.Y * w};
      const TFloatPoint c3{c.C0.X + c.Down.X * h, c.C0.Y + c.Down.Y * h};
      EXPECT_NEAR(text->Box.C[0].X, c.C0.X, 1e-3);
      EXPECT_NEAR(text->Box.C[0].Y, c.C0.Y, 1e-3);
      EXPECT_NEAR(text->Box.C[1].X, c1.X, 1e-3);
      EXPECT_NEAR(text->Box.C[1].Y, c1.Y, 1e-3);
      EXPECT_NEAR(text->Box.C[3].X, c3.X, 1e-3);
      EXPECT_NEAR(text->Box.C[3].Y, c3.Y, 1e-3);
    }
  }
  // Version 40 has no right-aligned byte: the record ends with the height.
  TextFields f;
  f.Alignment = 2;
  EXPECT_EQ(ReadAs(ekText, TextRecord(40, f), 40)->Alignment, 0);
}

TEST_F(Texts, ShownTextIsReadFromVersion62OnAndExpandedAnew) {
  TextFields f;
  f.Text = "Blatt <PAGENO>";
  f.WithShownText = true;
  f.ShownText = "Blatt 12";
  f.Box = {{{0, 0}, {100, 0}, {100, 40}, {0, 40}}};
  TElementReadContext expand;
  expand.OnTextChanged = [](TElement& e) {
    auto& t = static_cast<TText&>(e);
    t.SetShownText(QString(t.Text).replace("<PAGENO>", "3"));
  };
  // Version 61 stores no shown text even for a text with variables.
  const auto v61 = ReadAs(ekText, TextRecord(61, f), 61, expand);
  // Version 61 has no shown text, so the read-context handler expands the text to "Blatt 3".
  EXPECT_EQ(v61->ShownText, "Blatt 3");
  const auto v70 = ReadAs(ekText, TextRecord(70, f), 70, expand);
  // Version 70 stores "Blatt 12" as the shown text, but the handler expands the text anew.
  EXPECT_EQ(v70->ShownText, "Blatt 3");
  // The box was made for "Blatt 12" and now fits "Blatt 3".
  const TTextFont font{"Arial", 40};
  // The box starts at x 0 and was 100 wide, so its right edge scales to 100 times the ratio of the
  // new and old measured widths.
  EXPECT_NEAR(v70->Box.C[1].X,
              100 * MeasuredWidth(font, "Blatt 3") / MeasuredWidth(font, "Blatt 12"), 1e-3);
  // Without anyone to expand them the variables are shown as typed.
  EXPECT_EQ(ReadAs(ekText, TextRecord(70, f), 70)->ShownText, "Blatt <PAGENO>");
}

TEST_F(Texts, WritesTheNewestRecordAndReadsItBack) {
  TText text(TTextFont{"Times New Roman", 55, fsItalic, 0x123456}, "Netzteil 5 V");
  text.MoveBy({12.5f, -3});
  text.RotateAbout({0, 0}, 0.3);
  text.Alignment = 1;
  text.LinkTarget = true;
  text.InternalLink = "Ziel";
  text.ExternalLink = "www.velto.de";
  const QByteArray bytes = Written(text);
  EXPECT_EQ(bytes.size(),
            1 + 23 + 32 + (5 + 12) + (5 + 15) + 1 + 4 + 4 + 4 + 1 + (5 + 4) + (5 + 12));
  const auto read = ReadAs(ekText, bytes.mid(1), 70);
  EXPECT_EQ(read->Font, text.Font);
  EXPECT_EQ(read->Box.C, text.Box.C);
  EXPECT_EQ(Written(*read), bytes);

  // A text with variables and an identifier store their shown text as well.
  TText variable(TTextFont{}, "<DATE>");
  // Both texts are 6 characters long, but only "<DATE>" holds both '<' and '>'. Its record is
  // longer by 5 + 6 bytes, which is the stored shown text.
  EXPECT_EQ(Written(variable).size(), Written(TText(TTextFont{}, "DATE>x")).size() + 5 + 6);
}

TEST_F(Texts, FontsTheSystemLacksKeepTheirNameAndDrawWithTheStandardFace) {
  for (int version : {50, 70}) {
    TextFields f;
    for (const char* name : {"Keine Schrift", "Verdana", "DejaVu Sans", "Courier New"}) {
      f.FontName = name;
      const auto read = ReadAs(ekText, TextRecord(version, f), version);
      // Unknown and lacking font names are read back unchanged and written again as they stood, in
      // both versions.
      EXPECT_EQ(read->Font.Name, QString::fromLatin1(name)) << name << " version " << version;
      EXPECT_TRUE(Written(*read).contains(QByteArray(name))) << name;
    }
  }
  // A lacking font measures as the standard face does, so layouts stay as they were.
  TText missing(TTextFont{"Keine Schrift", 40}, "Widerstand");
  TText standard(TTextFont{"Arial", 40}, "Widerstand");
  // A lacking font measures exactly like the standard face, so a layout made with it keeps its
  // widths.
  EXPECT_EQ(missing.Measure().Width, standard.Measure().Width);
}

TEST_F(Texts, DamagedTextRecordsEndTheRead) {
  struct TCase {
    const char* What;
    qsizetype Offset;
    QByteArray Bytes;
  };
  // The text's character count follows the 23-byte lead and the 32 bytes after it. The font name's
  // count lies 10 bytes later, after the 4-byte count and 1 further byte of "Hallo" plus its 5
  // characters.
  const qsizetype textCount = 23 + 32;
  const TCase cases[] = {
      {"claims 300 characters", textCount, QByteArray::fromHex("2C010000")},
      {"claims -1 characters", textCount, QByteArray::fromHex("FFFFFFFF")},
      {"claims 256 characters", textCount + 10, QByteArray::fromHex("00010000")}, // font name
  };
  for (const TCase& c : cases) {
    QByteArray record = TextRecord(70, TextFields{});
    record.replace(c.Offset, c.Bytes.size(), c.Bytes);
    TFileVersionScope scope(70);
    const QByteArray bytes = Element(ekText, record);
    TStreamReader stream(bytes);
    try {
      ReadElement(stream, {});
      ADD_FAILURE() << c.What << ": no error";
    } catch (const TReadError& e) {
      EXPECT_TRUE(e.Message().contains(QLatin1String(c.What))) << e.what();
    }
  }
  // A contact record is a text record followed by the contact name. Every prefix from 1 byte up
  // must throw, whether the cut falls in the text part or the name.
  const QByteArray whole =
      Element(ekKontakt, TextRecord(70, TextFields{}) + RecordBuilder().Sized("X1").Bytes());
  for (qsizetype n = 1; n < whole.size(); ++n) {
    TStreamReader stream(whole.left(n));
    EXPECT_THROW(ReadElement(stream, {}), TReadError) << "cut at " << n;
  }
}

TEST_F(Texts, ContactsKeepTheirNameAndShowItInTheComponentEditor) {
  TKontakt contact;
  // A new contact has text height 18 and no frame.
  EXPECT_EQ(contact.Font.Height, 18);
  EXPECT_FALSE(contact.Framed);
  contact.SetText("GND");
  contact.ContactName = "Pin 1";
  const QByteArray bytes = Written(contact);
  EXPECT_TRUE(bytes.endsWith(RecordBuilder().Sized("Pin 1").Bytes()));

  ElementSettings().ComponentEditorOpen = true;
  // With the component editor open, reading shows the contact name as the text, keeps the stored
  // text in PlainText and draws a frame.
  const auto shown = ReadAs<TKontakt>(ekKontakt, bytes.mid(1), 70);
  EXPECT_EQ(shown->Text, "Pin 1");
  EXPECT_EQ(shown->PlainText, "GND");
  EXPECT_TRUE(shown->Framed);
  // Written in that state the contact still stores its text and box, and keeps showing its
  // name.
  const QByteArray again = Written(*shown);
  EXPECT_EQ(shown->Text, "Pin 1");
  ElementSettings().ComponentEditorOpen = false;
  // Read back with the editor closed, the text is "GND" and the box matches the original. So
  // writing in the editor state stored the plain text, not the shown name.
  const auto stored = ReadAs<TKontakt>(ekKontakt, again.mid(1), 70);
  EXPECT_EQ(stored->Text, "GND");
  EXPECT_EQ(stored->ContactName, "Pin 1");
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(stored->Box.C[i].X, contact.Box.C[i].X, 1e-3);
    EXPECT_NEAR(stored->Box.C[i].Y, contact.Box.C[i].Y, 1e-3);
  }
  // ShowPlainText puts the stored text back and removes the frame.
  shown->ShowPlainText();
  EXPECT_EQ(shown->Text, "GND");
  EXPECT_FALSE(shown->Framed);
}
} // namespace
