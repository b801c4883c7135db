// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipboardExportDialog.h"

#include "ExportTexts.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

TClipboardExportDialog::TClipboardExportDialog(int language, const TClipboardExportSettings& start,
                                               bool hasSelection, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(UiText(txClipboardExportTitle, language));
  // ClipboardDialogStart makes the starting choices from the stored settings and whether anything
  // is selected. The buttons show that result, not `start` itself.
  const TClipboardExportSettings shown = ClipboardDialogStart(start, hasSelection);

  auto* resolution = new QGroupBox(UiText(txClipboardExportResolution, language), this);
  auto* resolutionLayout = new QVBoxLayout(resolution);
  for (size_t i = 0; i < std::size(ClipboardDpis); ++i) {
    RB_Dpi[i] = new QRadioButton(
        UiText(txClipboardExportDpi, language, QString::number(ClipboardDpis[i])), resolution);
    // When shown.Dpi is none of ClipboardDpis, no resolution button starts checked. Settings then
    // keeps the default Dpi until the user picks one.
    RB_Dpi[i]->setChecked(ClipboardDpis[i] == shown.Dpi);
    resolutionLayout->addWidget(RB_Dpi[i]);
  }

  auto* area = new QGroupBox(UiText(txClipboardExportArea, language), this);
  RB_All = new QRadioButton(UiText(txClipboardExportAll, language), area);
  RB_Selection = new QRadioButton(UiText(txClipboardExportSelection, language), area);
  // Without a selection the button is disabled but still exists, so Settings can read it; it
  // reports unchecked unless it was checked here.
  RB_Selection->setEnabled(hasSelection);
  (shown.SelectionOnly ? RB_Selection : RB_All)->setChecked(true);
  auto* areaLayout = new QVBoxLayout(area);
  areaLayout->addWidget(RB_All);
  areaLayout->addWidget(RB_Selection);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addWidget(resolution);
  row->addWidget(area);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);
}

// The resolution buttons share one group box and so are exclusive: at most one matches. If none is
// checked, Dpi keeps the default of TClipboardExportSettings.
TClipboardExportSettings TClipboardExportDialog::Settings() const {
  TClipboardExportSettings settings;
  for (size_t i = 0; i < std::size(ClipboardDpis); ++i)
    if (RB_Dpi[i]->isChecked()) settings.Dpi = ClipboardDpis[i];
  settings.SelectionOnly = RB_Selection->isChecked();
  return settings;
}
