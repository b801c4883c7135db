// SPDX-License-Identifier: GPL-3.0-or-later
#include "BTFontDlg.h"

#include "Color.h"

#include "ComponentTexts.h"
#include "EditTexts.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

namespace {
// The range of the height spin edits, in the same units as TTextFont::Height.
constexpr int MinHeight = 1;
constexpr int MaxHeight = 10000;
// The font dialog shows every font at this size: the height is the spin edit's.
constexpr int FontDialogSize = 24;

// setPixelSize needs a positive size, hence the floor of 1; AskFont passes 0 and then replaces it
// with a point size.
QFont QtFont(const TTextFont& font, int pixels) {
  QFont qt(font.Name);
  qt.setPixelSize(std::max(1, pixels));
  // Each style bit of the font maps to one QFont flag.
  qt.setBold(font.Style & fsBold);
  qt.setItalic(font.Style & fsItalic);
  qt.setUnderline(font.Style & fsUnderline);
  qt.setStrikeOut(font.Style & fsStrikeOut);
  return qt;
}

// A resistor with its identifier above, its value inside and its contact numbers above the
// leads, each label in the font and height the dialog holds.
class TInscriptionPreview : public QWidget {
public:
  // The fonts are asked for through the callback at each paint, so the preview follows the dialog
  // without a copy of its state.
  explicit TInscriptionPreview(const std::function<TInscriptionFonts()>& fonts, QWidget* parent)
      : QWidget(parent), Fonts(fonts) {
    setMinimumSize(260, 170);
    setAutoFillBackground(true);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, Qt::white);
    setPalette(shade);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    const TInscriptionFonts fonts = Fonts();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int midY = height() / 2;
    // The resistor body is 90 x 24 pixels, centred, with leads drawn out to 10 pixels from each
    // side.
    const QRect body(width() / 2 - 45, midY - 12, 90, 24);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(body);
    painter.drawLine(10, midY, body.left(), midY);
    painter.drawLine(body.right(), midY, width() - 10, midY);
    // Each label's top stands this far above the line it belongs to.
    const auto label = [&](const TTextFont& font, const QString& text, int left, int line,
                           int extra) {
      const int pixels = TBTFontDlg::PreviewPixels(font.Height);
      painter.setFont(QtFont(font, pixels));
      painter.setPen(ToQColor(font.Color));
      // With 13 pixels the top is 14 above the line, and with extra 4 the identifier's top is 18
      // pixels above the body.
      const int top = line - int(std::lround(1.1 * pixels)) - extra;
      painter.drawText(QRect(left, top, width(), 2 * pixels), Qt::AlignLeft | Qt::AlignTop, text);
    };
    label(fonts.Identifier, QStringLiteral("R1"), body.left(), body.top(), 4);
    // The value stands below the symbol, where a tall identifier does not reach it.
    const int valuePixels = TBTFontDlg::PreviewPixels(fonts.Value.Height);
    // The line passed is 4 + 1.1 x pixels under the body's bottom; the label subtracts 1.1 x
    // pixels again, so the value's top lands 4 pixels below the body.
    label(fonts.Value, QStringLiteral("4k7"), body.left(),
          body.bottom() + 4 + int(std::lround(1.1 * valuePixels)), 0);
    // The contact numbers sit above the leads, 20 pixels from the left and 30 from the right edge.
    label(fonts.Contact, QStringLiteral("1"), 20, midY, 0);
    label(fonts.Contact, QStringLiteral("2"), width() - 30, midY, 0);
  }

private:
  std::function<TInscriptionFonts()> Fonts;
};

// A start height outside the range is clamped so the edit can show it.
QSpinBox* HeightEdit(int value, QWidget* parent) {
  auto* edit = new QSpinBox(parent);
  edit->setRange(MinHeight, MaxHeight);
  edit->setValue(std::clamp(value, MinHeight, MaxHeight));
  return edit;
}
} // namespace

// Height 30 gives 30 / 10 / 3 x 39 = 39 pixels; height 10 gives 13.
int TBTFontDlg::PreviewPixels(int height) {
  return int(std::lround(height / 10.0 / 3.0 * 39.0));
}

TBTFontDlg::TBTFontDlg(int language, const TInscriptionFonts& start, QWidget* parent)
    : QDialog(parent), Chosen(start) {
  const auto text = [language](const TUiText& row) { return UiText(row, language); };
  setWindowTitle(text(txInscriptionCaption));
  SE_Bezeichner = HeightEdit(start.Identifier.Height, this);
  SE_Wert = HeightEdit(start.Value.Height, this);
  SE_Kontakt = HeightEdit(start.Contact.Height, this);
  B_Bezeichner = new QPushButton(text(txInscriptionFont), this);
  B_Wert = new QPushButton(text(txInscriptionFont), this);
  B_Kontakt = new QPushButton(text(txInscriptionFont), this);

  // The preview must exist before the group rows are built, since each height edit is connected to
  // its update.
  PB_Vorschau = new TInscriptionPreview([this] { return Fonts(); }, this);
  auto* groups = new QVBoxLayout;
  const auto group = [&](const TUiText& title, QSpinBox* height, QPushButton* font) {
    auto* box = new QGroupBox(text(title), this);
    auto* row = new QHBoxLayout(box);
    row->addWidget(new QLabel(text(txInscriptionHeight), box));
    row->addWidget(height);
    row->addWidget(font);
    row->addStretch(1);
    groups->addWidget(box);
    // Changing a height repaints the preview, which reads the new value through Fonts.
    connect(height, &QSpinBox::valueChanged, PB_Vorschau, [this] { PB_Vorschau->update(); });
  };
  group(txInscriptionIdentifier, SE_Bezeichner, B_Bezeichner);
  group(txInscriptionValue, SE_Wert, B_Wert);
  group(txInscriptionContact, SE_Kontakt, B_Kontakt);
  // Each font button changes its entry of Chosen in place; the height of that entry is kept.
  connect(B_Bezeichner, &QPushButton::clicked, this, [this] { ChooseFont(Chosen.Identifier); });
  connect(B_Wert, &QPushButton::clicked, this, [this] { ChooseFont(Chosen.Value); });
  connect(B_Kontakt, &QPushButton::clicked, this, [this] { ChooseFont(Chosen.Contact); });

  auto* scope = new QGroupBox(text(txInscriptionApplyTo), this);
  RB_Projekt = new QRadioButton(text(txInscriptionWholeProject), scope);
  RB_Seite = new QRadioButton(text(txInscriptionCurrentPage), scope);
  RB_Markiert = new QRadioButton(text(txInscriptionSelected), scope);
  // The selected components are the scope unless the user picks another.
  RB_Markiert->setChecked(true);
  auto* scopeColumn = new QVBoxLayout(scope);
  scopeColumn->addWidget(RB_Projekt);
  scopeColumn->addWidget(RB_Seite);
  scopeColumn->addWidget(RB_Markiert);

  auto* right = new QVBoxLayout;
  right->addWidget(PB_Vorschau, 1);
  right->addWidget(scope);
  auto* top = new QHBoxLayout;
  top->addLayout(groups);
  top->addLayout(right, 1);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(text(txDialogOk), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(text(txDialogCancel), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(buttons);
}

// Chosen gives names, styles and colours; the heights come from the spin edits at the time of the
// call.
TInscriptionFonts TBTFontDlg::Fonts() const {
  TInscriptionFonts fonts = Chosen;
  fonts.Identifier.Height = SE_Bezeichner->value();
  fonts.Value.Height = SE_Wert->value();
  fonts.Contact.Height = SE_Kontakt->value();
  return fonts;
}

// When neither of the first two buttons is checked, the selected components are the answer.
TInscriptionScope TBTFontDlg::Scope() const {
  if (RB_Projekt->isChecked()) return TInscriptionScope::WholeProject;
  if (RB_Seite->isChecked()) return TInscriptionScope::CurrentPage;
  return TInscriptionScope::SelectedComponents;
}

void TBTFontDlg::ChooseFont(TTextFont& font) {
  // The OnChooseFont hook, when set, replaces the font dialog; either returns nothing on cancel,
  // which leaves the font unchanged.
  const std::optional<TTextFont> chosen = OnChooseFont ? OnChooseFont(font) : AskFont(font);
  if (!chosen) return;
  // The height belongs to the spin edit, so it is kept across the font picked.
  const int32_t height = font.Height;
  font = *chosen;
  font.Height = height;
  PB_Vorschau->update();
}

std::optional<TTextFont> TBTFontDlg::AskFont(const TTextFont& start) {
  // The pixel size set by QtFont is overridden by a point size, so the dialog shows every font at
  // 24 points.
  QFont initial = QtFont(start, 0);
  initial.setPointSize(FontDialogSize);
  bool ok = false;
  // Only scalable fonts: the labels are stretched to any height on the page.
  const QFont font =
      QFontDialog::getFont(&ok, initial, this, QString(), QFontDialog::ScalableFonts);
  if (!ok) return std::nullopt;
  // Starting from the given font keeps its colour and height; only the family and style bits are
  // taken over.
  TTextFont chosen = start;
  chosen.Name = font.family();
  chosen.Style = (font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
                 (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0);
  return chosen;
}
