// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportDialog.h"

#include "ExportTexts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {
// The caption of a file type's radio button.
const TUiText& TypeCaption(TExportFileType type) {
  switch (type) {
  case TExportFileType::Gif:
    return txExportGif;
  case TExportFileType::Jpg:
    return txExportJpg;
  case TExportFileType::Bmp:
    return txExportBmp;
  case TExportFileType::Emf:
    return txExportEmf;
  case TExportFileType::Svg:
    return txExportSvg;
  case TExportFileType::Png:
    return txExportPng;
  case TExportFileType::Pdf:
    return txExportPdf;
  }
  // Reached only for a value outside the enumerators named in the switch.
  return txExportGif;
}
} // namespace

TExportDialog::TExportDialog(int language, const TExportSettings& start,
                             const TExportSubject& subject, QWidget* parent)
    : QDialog(parent), Subject(subject), Current(ExportDialogStart(start, subject.HasSelection)) {
  setWindowTitle(UiText(txExportTitle, language));

  auto* types = new QGroupBox(UiText(txExportTypeGroup, language), this);
  auto* typeLayout = new QVBoxLayout(types);
  for (size_t i = 0; i < std::size(ExportFileTypes); ++i) {
    RB_Type[i] = new QRadioButton(UiText(TypeCaption(ExportFileTypes[i]), language), types);
    typeLayout->addWidget(RB_Type[i]);
    // toggled fires for the button turned off as well as the one turned on. Acting only on `on`
    // updates Current once per change, and Showing ignores the toggles that Show itself causes.
    connect(RB_Type[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (Showing || !on) return;
      // WithType makes the new settings from the old ones and the chosen type, rather than setting
      // Type alone.
      Current = WithType(Current, ExportFileTypes[i]);
      Show();
    });
  }

  GB_Color = new QGroupBox(UiText(txExportColorGroup, language), this);
  RB_BlackWhite = new QRadioButton(UiText(txExportBlackWhite, language), GB_Color);
  RB_Colored = new QRadioButton(UiText(txExportColored, language), GB_Color);
  auto* colorLayout = new QVBoxLayout(GB_Color);
  colorLayout->addWidget(RB_BlackWhite);
  colorLayout->addWidget(RB_Colored);
  // One connection serves both colour buttons: checking black and white unchecks RB_Colored, which
  // arrives here with on false.
  connect(RB_Colored, &QRadioButton::toggled, this, [this](bool on) {
    if (Showing) return;
    Current.Colored = on;
    Show();
  });

  GB_Size = new QGroupBox(UiText(txExportSizeGroup, language), this);
  TB_Dpi = new QSlider(Qt::Horizontal, GB_Size);
  // MinExportDpi and MaxExportDpi bound the slider. Ticks and page steps come every 20 dpi.
  TB_Dpi->setRange(MinExportDpi, MaxExportDpi);
  TB_Dpi->setTickPosition(QSlider::TicksBelow);
  TB_Dpi->setTickInterval(20);
  TB_Dpi->setPageStep(20);
  L_Original = new QLabel(GB_Size);
  L_DpiCaption = new QLabel(UiText(txExportResolution, language), GB_Size);
  L_Dpi = new QLabel(GB_Size);
  L_PixelsCaption = new QLabel(UiText(txExportPixels, language), GB_Size);
  L_Pixels = new QLabel(GB_Size);
  auto* sizeLayout = new QGridLayout(GB_Size);
  sizeLayout->addWidget(TB_Dpi, 0, 0, 1, 2);
  sizeLayout->addWidget(new QLabel(UiText(txExportOriginal, language), GB_Size), 1, 0);
  sizeLayout->addWidget(L_Original, 1, 1);
  sizeLayout->addWidget(L_DpiCaption, 2, 0);
  sizeLayout->addWidget(L_Dpi, 2, 1);
  sizeLayout->addWidget(L_PixelsCaption, 3, 0);
  sizeLayout->addWidget(L_Pixels, 3, 1);
  // valueChanged fires for every step of a drag, so the pixel size label follows the slider as it
  // moves.
  connect(TB_Dpi, &QSlider::valueChanged, this, [this](int dpi) {
    if (Showing) return;
    Current.Dpi = dpi;
    Show();
  });

  auto* areas = new QGroupBox(UiText(txExportAreaGroup, language), this);
  RB_WholePage = new QRadioButton(UiText(txExportWholePage, language), areas);
  RB_AllElements = new QRadioButton(UiText(txExportAllElements, language), areas);
  RB_Selection = new QRadioButton(UiText(txExportSelectedElements, language), areas);
  auto* areaLayout = new QVBoxLayout(areas);
  // Each area button carries its enumerator into its handler, so one lambda serves all three.
  for (auto [button, area] : {std::pair{RB_WholePage, TExportArea::WholePage},
                              std::pair{RB_AllElements, TExportArea::AllElements},
                              std::pair{RB_Selection, TExportArea::SelectedElements}}) {
    areaLayout->addWidget(button);
    connect(button, &QRadioButton::toggled, this, [this, area](bool on) {
      if (Showing || !on) return;
      Current.Area = area;
      Show();
    });
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* right = new QVBoxLayout;
  right->addWidget(GB_Color);
  right->addWidget(GB_Size);
  right->addWidget(areas);
  auto* row = new QHBoxLayout;
  row->addWidget(types);
  row->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);
  // Show runs last because it sets every control, and each one must exist by then.
  Show();
}

// Show writes Current and the view made from it into the controls. Showing stays true throughout,
// so the signals these calls raise change nothing.
void TExportDialog::Show() {
  Showing = true;
  // ExportDialogView decides from Current and the subject which groups are enabled, which labels
  // are visible and what the size texts read.
  const TExportDialogView view = ExportDialogView(Current, Subject);
  for (size_t i = 0; i < std::size(ExportFileTypes); ++i)
    RB_Type[i]->setChecked(ExportFileTypes[i] == Current.Type);
  (view.Colored ? RB_Colored : RB_BlackWhite)->setChecked(true);
  GB_Color->setEnabled(view.ColorEnabled);
  GB_Size->setEnabled(view.ResolutionEnabled);
  // setValue raises valueChanged when the value moves. While Showing is true, that handler returns
  // before touching Current.
  TB_Dpi->setValue(Current.Dpi);
  L_Original->setText(view.Original);
  L_Dpi->setText(view.Resolution);
  L_Pixels->setText(view.Pixels);
  for (QLabel* label : {L_DpiCaption, L_Dpi, L_PixelsCaption, L_Pixels})
    label->setVisible(view.PixelLabelsVisible);
  // The selection button can be disabled while still checked, because the area checked below
  // follows Current.Area whatever the view offers.
  RB_Selection->setEnabled(view.SelectionOffered);
  const TExportArea area = Current.Area;
  (area == TExportArea::SelectedElements ? RB_Selection
   : area == TExportArea::AllElements    ? RB_AllElements
                                         : RB_WholePage)
      ->setChecked(true);
  Showing = false;
}
