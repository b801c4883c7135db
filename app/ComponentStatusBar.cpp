// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComponentStatusBar.h"

#include "HoverLabel.h"

#include <QBoxLayout>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

namespace {
// Every section but the last has a fixed width. The last gets its width only as a minimum plus
// stretch 1, so it takes the remaining room. The cast requires the strip's layout to be a
// QBoxLayout, which the constructor sets before building sections.
QFrame* Section(QWidget& strip, int width, bool last) {
  auto* frame = new QFrame(&strip);
  frame->setFrameShape(QFrame::Panel);
  frame->setFrameShadow(QFrame::Sunken);
  if (last)
    frame->setMinimumWidth(width);
  else
    frame->setFixedWidth(width);
  static_cast<QBoxLayout*>(strip.layout())->addWidget(frame, last ? 1 : 0);
  return frame;
}

// A section of two lines of text.
template <class TLabel> void TwoLines(QFrame* section, TLabel*& first, TLabel*& second) {
  // The two labels are stacked with no spacing and no vertical margins, so both lines fit the
  // bar's fixed height.
  auto* layout = new QVBoxLayout(section);
  layout->setContentsMargins(2, 0, 2, 0);
  layout->setSpacing(0);
  first = new TLabel(section);
  second = new TLabel(section);
  layout->addWidget(first);
  layout->addWidget(second);
}

QToolButton* Button(QWidget* parent, QBoxLayout* layout, int width) {
  auto* button = new QToolButton(parent);
  // Four pixels less than the bar's height, so the button fits inside the sunken frame.
  button->setFixedSize(width, TComponentStatusBar::Height - 4);
  button->setAutoRaise(true);
  layout->addWidget(button);
  return button;
}

QHBoxLayout* Row(QFrame* section) {
  auto* layout = new QHBoxLayout(section);
  layout->setContentsMargins(1, 0, 1, 0);
  layout->setSpacing(0);
  return layout;
}
} // namespace

TComponentStatusBar::TComponentStatusBar(QWidget* parent) : QStatusBar(parent) {
  setFixedHeight(Height);
  setSizeGripEnabled(false);
  // Two lines of text share each section.
  QFont small = font();
  // An 11-pixel font lets two lines share a section within the fixed height.
  small.setPixelSize(11);
  setFont(small);

  // The sections keep their widths; a narrow window cuts them off at the right instead of
  // growing to fit them.
  auto* strip = new QWidget(this);
  // The Ignored horizontal policy keeps the strip's width from setting the bar's minimum width.
  strip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* layout = new QHBoxLayout(strip);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  addWidget(strip, 1);
  QFrame* sections[8];
  // Eight sections take their widths from SectionWidths in order; index 7, the help lines,
  // stretches.
  for (int i = 0; i < 8; ++i)
    sections[i] = Section(*strip, SectionWidths[i], i == 7);

  TwoLines(sections[0], L_X, L_Y);
  TwoLines(sections[1], L_DX, L_DY);
  // The distance labels are drawn in dark red to set them apart from the pointer position.
  QPalette maroon = L_DX->palette();
  maroon.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
  L_DX->setPalette(maroon);
  L_DY->setPalette(maroon);
  TwoLines(sections[2], L_Massstab, L_Einheit);
  TwoLines(sections[3], L_Raster, L_Zoom);

  QHBoxLayout* snaps = Row(sections[4]);
  SB_RasterFang = Button(sections[4], snaps, 26);
  SB_Gummiband = Button(sections[4], snaps, 26);
  SB_AnschlussFang = Button(sections[4], snaps, 26);
  // The three snap toggles are checkable; SetSnaps sets their states and pictures.
  for (QToolButton* button : {SB_RasterFang, SB_Gummiband, SB_AnschlussFang}) {
    button->setCheckable(true);
    button->setIconSize({20, 20});
  }
  SB_Winkelfang = Button(sections[4], snaps, 48);
  SB_DrehWinkelfang = Button(sections[4], snaps, 48);
  // With InstantPopup, a click opens the button's menu at once instead of triggering an action.
  for (QToolButton* button : {SB_Winkelfang, SB_DrehWinkelfang})
    button->setPopupMode(QToolButton::InstantPopup);

  QHBoxLayout* presets = Row(sections[5]);
  SB_LinienVorgabe = Button(sections[5], presets, 40);
  SB_FlaechenVorgabe = Button(sections[5], presets, 40);

  TwoLines(sections[6], L_Bez, L_Wert);
  TwoLines(sections[7], L_Hilfe1, L_Hilfe2);
}

void TComponentStatusBar::SetPointer(const QString& x, const QString& y) {
  L_X->setText(x);
  L_Y->setText(y);
}

void TComponentStatusBar::SetDistance(const QString& dx, const QString& dy) {
  L_DX->setText(dx);
  L_DY->setText(dy);
}

void TComponentStatusBar::SetScale(const QString& scale, const QString& unit) {
  L_Massstab->setText(scale);
  L_Einheit->setText(unit);
}

void TComponentStatusBar::SetGridAndZoom(const QString& grid, const QString& zoom) {
  L_Raster->setText(grid);
  L_Zoom->setText(zoom);
}

void TComponentStatusBar::SetSnaps(bool grid, bool rubberBand, bool connections) {
  // Each button shows the picture of its state.
  const struct {
    QToolButton* Button;
    bool On;
    const char* Name;
  } snaps[] = {{SB_RasterFang, grid, "gridsnap"},
               {SB_Gummiband, rubberBand, "rubberband"},
               {SB_AnschlussFang, connections, "connectionsnap"}};
  for (const auto& snap : snaps) {
    snap.Button->setChecked(snap.On);
    // For example, grid snap switched on loads ":/icons/gridsnap_on.svg".
    snap.Button->setIcon(QIcon(QStringLiteral(":/icons/%1_%2.svg")
                                   .arg(QLatin1String(snap.Name),
                                        snap.On ? QStringLiteral("on") : QStringLiteral("off"))));
  }
}

void TComponentStatusBar::SetAngleSnapCaptions(const QString& angle, const QString& rotation) {
  SB_Winkelfang->setText(angle);
  SB_DrehWinkelfang->setText(rotation);
}

QSize TComponentStatusBar::LinePresetSize() const {
  // Leaves a margin inside the button. For example, a 40-wide line button gives a 34-wide image,
  // and the fill button's 10 pixels less gives 30.
  return SB_LinienVorgabe->size() - QSize(6, 6);
}

QSize TComponentStatusBar::FillPresetSize() const {
  return SB_FlaechenVorgabe->size() - QSize(10, 8);
}

void TComponentStatusBar::SetPresetImages(const QImage& line, const QImage& fill) {
  // The icon size uses the image's device-independent size, so an image with a device pixel ratio
  // of 2 and width 68 shows 34 wide.
  SB_LinienVorgabe->setIconSize(line.deviceIndependentSize().toSize());
  SB_LinienVorgabe->setIcon(QIcon(QPixmap::fromImage(line)));
  SB_FlaechenVorgabe->setIconSize(fill.deviceIndependentSize().toSize());
  SB_FlaechenVorgabe->setIcon(QIcon(QPixmap::fromImage(fill)));
}

void TComponentStatusBar::SetComponentLabels(const QString& first, TColor color,
                                             const QString& second) {
  // Both component labels take the same colour before their texts are set.
  for (QLabel* label : {L_Bez, L_Wert}) {
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, ToQColor(color));
    label->setPalette(colours);
  }
  L_Bez->setText(first);
  L_Wert->setText(second);
}

void TComponentStatusBar::SetHelpLines(const QString& first, const QString& second) {
  L_Hilfe1->setText(first);
  L_Hilfe2->setText(second);
}
