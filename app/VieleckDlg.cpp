// SPDX-License-Identifier: GPL-3.0-or-later
#include "VieleckDlg.h"

#include "DialogButtons.h"
#include "EditTexts.h"
#include "GeneratedShapeTexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
using TLimits = TSpecialFormLimits;

// The parent owns the new box; the range is inclusive, and the default empty suffix shows no unit.
QSpinBox* Spin(QWidget* parent, int min, int max, const QString& suffix = {}) {
  auto* box = new QSpinBox(parent);
  box->setRange(min, max);
  box->setSuffix(suffix);
  return box;
}

// A tab's index equals its enum value only because the pages are added below in the enum's order;
// Form() casts the index back the same way.
constexpr int PageIndex(TSpecialFormPage page) {
  return static_cast<int>(page);
}
} // namespace

TVieleckDlg::TVieleckDlg(int language, const TSpecialForm& start, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(UiText(txSpecialFormCaption, language));
  PageControl = new QTabWidget(this);
  // All four pages' tabs in sight: the dialog grows to hold them.
  PageControl->setUsesScrollButtons(false);
  // The leading space puts a gap between number and unit, so a value reads as "45 °".
  const QString degrees = QStringLiteral(" \u00B0");
  const QString percent = QStringLiteral(" %");

  // Each page's radio buttons share the page as parent and so exclude each other, keeping the
  // polygon's line/polygon choice apart from the star's.
  auto* polygon = new QWidget(PageControl);
  SE_Ecken = Spin(polygon, TLimits::MinCorners, TLimits::MaxCorners);
  SE_VieleckOffset = Spin(polygon, 0, TLimits::MaxOffset, degrees);
  RB_VieleckLinie = new QRadioButton(UiText(txSpecialFormAsLine, language), polygon);
  RB_VieleckPolygon = new QRadioButton(UiText(txSpecialFormAsPolygon, language), polygon);
  auto* polygonLayout = new QFormLayout(polygon);
  polygonLayout->addRow(UiText(txSpecialFormCorners, language), SE_Ecken);
  polygonLayout->addRow(UiText(txSpecialFormOffset, language), SE_VieleckOffset);
  polygonLayout->addRow(RB_VieleckLinie);
  polygonLayout->addRow(RB_VieleckPolygon);

  auto* star = new QWidget(PageControl);
  SE_Zacken = Spin(star, TLimits::MinCorners, TLimits::MaxCorners);
  SE_Zackentiefe = Spin(star, 0, TLimits::MaxSpikeDepth, percent);
  SE_SternOffset = Spin(star, 0, TLimits::MaxOffset, degrees);
  RB_SternLinie = new QRadioButton(UiText(txSpecialFormAsLine, language), star);
  RB_SternPolygon = new QRadioButton(UiText(txSpecialFormAsPolygon, language), star);
  auto* starLayout = new QFormLayout(star);
  starLayout->addRow(UiText(txSpecialFormSpikes, language), SE_Zacken);
  starLayout->addRow(UiText(txSpecialFormDepth, language), SE_Zackentiefe);
  starLayout->addRow(UiText(txSpecialFormOffset, language), SE_SternOffset);
  starLayout->addRow(RB_SternLinie);
  starLayout->addRow(RB_SternPolygon);

  auto* table = new QWidget(PageControl);
  // Columns and rows start at 1, so a table always has at least one cell.
  SE_Spalten = Spin(table, 1, TLimits::MaxCells);
  SE_Zeilen = Spin(table, 1, TLimits::MaxCells);
  CB_Rahmen = new QCheckBox(UiText(txSpecialFormFrame, language), table);
  CB_Textfelder = new QCheckBox(UiText(txSpecialFormTextLabels, language), table);
  L_Texthoehe = new QLabel(UiText(txSpecialFormTextHeight, language), table);
  SE_Texthoehe = Spin(table, TLimits::MinTextHeight, TLimits::MaxTextHeight);
  L_Prozent = new QLabel(UiText(txSpecialFormCellPercent, language), table);
  auto* tableLayout = new QGridLayout(table);
  tableLayout->addWidget(new QLabel(UiText(txSpecialFormColumns, language), table), 0, 0);
  tableLayout->addWidget(SE_Spalten, 0, 1);
  tableLayout->addWidget(new QLabel(UiText(txSpecialFormRows, language), table), 1, 0);
  tableLayout->addWidget(SE_Zeilen, 1, 1);
  tableLayout->addWidget(CB_Rahmen, 2, 0, 1, 3);
  tableLayout->addWidget(CB_Textfelder, 3, 0, 1, 3);
  // Row 4 holds the text height with the label before it and the percent label after it; the
  // stretch on row 5 keeps all rows packed at the top.
  tableLayout->addWidget(L_Texthoehe, 4, 0);
  tableLayout->addWidget(SE_Texthoehe, 4, 1);
  tableLayout->addWidget(L_Prozent, 4, 2);
  tableLayout->setRowStretch(5, 1);

  auto* sine = new QWidget(PageControl);
  SE_Schwingungen = Spin(sine, 1, TLimits::MaxWaves);
  auto* sineLayout = new QFormLayout(sine);
  sineLayout->addRow(UiText(txSpecialFormWaves, language), SE_Schwingungen);

  // In the order of TSpecialFormPage.
  PageControl->addTab(polygon, UiText(txSpecialFormPolygon, language));
  PageControl->addTab(star, UiText(txSpecialFormStar, language));
  PageControl->addTab(table, UiText(txSpecialFormTable, language));
  PageControl->addTab(sine, UiText(txSpecialFormSine, language));

  QDialogButtonBox* buttons = AddDialogButtons(*this, language).Box;
  // Without an OnHelp handler the help button does nothing; with one, it gets HelpContext.
  AddHelpButton(*buttons, language, [this] {
    if (OnHelp) OnHelp(HelpContext);
  });
  // Keeps the text height fields in step whenever the user ticks or clears the text labels box.
  connect(CB_Textfelder, &QCheckBox::toggled, this, [this] { EnableTextHeight(); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl);
  layout->addWidget(buttons);
  // Runs last, once every widget exists and the toggled connection is made, and fills from
  // Limited(start) instead of start.
  Fill(Limited(start));
}

void TVieleckDlg::Fill(const TSpecialForm& form) {
  // Every page's fields are filled, not only the one shown, so switching tabs shows the start
  // values too.
  PageControl->setCurrentIndex(PageIndex(form.Page));
  SE_Ecken->setValue(form.Corners);
  SE_VieleckOffset->setValue(form.PolygonOffset);
  (form.PolygonAsLine ? RB_VieleckLinie : RB_VieleckPolygon)->setChecked(true);
  SE_Zacken->setValue(form.Spikes);
  SE_Zackentiefe->setValue(form.SpikeDepth);
  SE_SternOffset->setValue(form.StarOffset);
  (form.StarAsLine ? RB_SternLinie : RB_SternPolygon)->setChecked(true);
  SE_Spalten->setValue(form.Columns);
  SE_Zeilen->setValue(form.Rows);
  CB_Rahmen->setChecked(form.Frame);
  // setChecked emits toggled only when the state changes, so an unchecked box that stays unchecked
  // sends nothing; the explicit call below covers that case.
  CB_Textfelder->setChecked(form.TextLabels);
  SE_Texthoehe->setValue(form.TextHeight);
  SE_Schwingungen->setValue(form.Waves);
  EnableTextHeight();
}

void TVieleckDlg::EnableTextHeight() {
  const bool on = CB_Textfelder->isChecked();
  // The casts give the initializer list a single element type, QWidget*.
  for (QWidget* field : {static_cast<QWidget*>(L_Texthoehe), static_cast<QWidget*>(SE_Texthoehe),
                         static_cast<QWidget*>(L_Prozent)})
    field->setEnabled(on);
}

// Every field is read whatever tab is shown, so the values of the other pages come back as well.
TSpecialForm TVieleckDlg::Form() const {
  TSpecialForm form;
  form.Page = static_cast<TSpecialFormPage>(PageControl->currentIndex());
  form.Corners = SE_Ecken->value();
  form.PolygonOffset = SE_VieleckOffset->value();
  // The two radio buttons exclude each other, so "not line" stands for the polygon button.
  form.PolygonAsLine = RB_VieleckLinie->isChecked();
  form.Spikes = SE_Zacken->value();
  form.SpikeDepth = SE_Zackentiefe->value();
  form.StarOffset = SE_SternOffset->value();
  form.StarAsLine = RB_SternLinie->isChecked();
  form.Columns = SE_Spalten->value();
  form.Rows = SE_Zeilen->value();
  form.Frame = CB_Rahmen->isChecked();
  form.TextLabels = CB_Textfelder->isChecked();
  form.TextHeight = SE_Texthoehe->value();
  form.Waves = SE_Schwingungen->value();
  return form;
}
