// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsPages.h"

#include "SettingsTexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Builds five of the settings pages: general switches, working folders, grid, scale and backup.
// Every page keeps to the same pair of calls: Fill copies a settings struct into the controls, and
// Read builds a new struct from them, so the dialog can fill every page, let the user edit, and
// then read all of them back. Check adds a labelled check box to a column; Note makes a
// word-wrapped label.
QCheckBox* Check(QWidget* parent, QVBoxLayout* layout, const TUiText& text, int language) {
  auto* box = new QCheckBox(UiText(text, language), parent);
  layout->addWidget(box);
  return box;
}

QLabel* Note(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

// The entries follow the order of ScaleUnitFactors: the scale page indexes that table with the
// list index in both Fill and Read.
const char* const UnitNames[] = {"mm", "cm", "m", "km"};
} // namespace

// QFileDialog gives an empty string when the user cancels.
QString BrowseFolderDialog(QWidget* parent, const QString& title, const QString& start) {
  return QFileDialog::getExistingDirectory(parent, title, start);
}

TGeneralPage::TGeneralPage(int language, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  // The boxes are shown in the order they are created here.
  CB_BlattNummern = Check(this, column, txSetPageTabNumbers, language);
  CB_BauteilNummern = Check(this, column, txSetComponentPageNumbers, language);
  column->addSpacing(8);
  CB_TextGlaetten = Check(this, column, txSetTextSmoothing, language);
  CB_Lineale = Check(this, column, txSetRulers, language);
  CB_LinealeWeiss = Check(this, column, txSetWhiteRulers, language);
  column->addSpacing(8);
  CB_RasterFang = Check(this, column, txSetGridSnap, language);
  CB_Gummiband = Check(this, column, txSetRubberBand, language);
  CB_AnschlussFang = Check(this, column, txSetConnectionSnap, language);
  column->addSpacing(8);
  CB_BmpKomprimiert = Check(this, column, txSetCompressBitmaps, language);
  CB_Dateiinfo = Check(this, column, txSetKeepFileInfo, language);
  column->addStretch(1);
}

void TGeneralPage::Fill(const TGeneralSwitches& s) {
  CB_BlattNummern->setChecked(s.PageTabNumbers);
  CB_BauteilNummern->setChecked(s.ComponentPageNumbers);
  CB_TextGlaetten->setChecked(s.TextAntiAliasing);
  CB_Lineale->setChecked(s.Rulers);
  CB_LinealeWeiss->setChecked(s.WhiteRulers);
  CB_RasterFang->setChecked(s.GridSnap);
  CB_Gummiband->setChecked(s.RubberBand);
  CB_AnschlussFang->setChecked(s.ConnectionSnap);
  CB_BmpKomprimiert->setChecked(s.CompressBitmaps);
  CB_Dateiinfo->setChecked(s.KeepFileInfo);
}

TGeneralSwitches TGeneralPage::Read() const {
  // Aggregate initialisation is positional, so this order has to follow TGeneralSwitches' members.
  // Moving one entry would silently swap two settings.
  return {CB_BlattNummern->isChecked(),   CB_BauteilNummern->isChecked(),
          CB_TextGlaetten->isChecked(),   CB_Lineale->isChecked(),
          CB_LinealeWeiss->isChecked(),   CB_RasterFang->isChecked(),
          CB_Gummiband->isChecked(),      CB_AnschlussFang->isChecked(),
          CB_BmpKomprimiert->isChecked(), CB_Dateiinfo->isChecked()};
}

TFoldersPage::TFoldersPage(int language, QWidget* parent) : QWidget(parent), Language(language) {
  auto* grid = new QGridLayout;
  // Makes one grid row: label, field and browse button. `field` is a reference, so the page member
  // gets the new edit, and the button's lambda captures that pointer after it has been set.
  const auto row = [&](int index, const TUiText& label, QLineEdit*& field) {
    const QString caption = UiText(label, language);
    field = new QLineEdit(this);
    auto* browse = new QToolButton(this);
    browse->setText(UiText(txSetBrowse, language));
    grid->addWidget(new QLabel(caption, this), index, 0);
    grid->addWidget(field, index, 1);
    grid->addWidget(browse, index, 2);
    connect(browse, &QToolButton::clicked, this,
            [this, field, caption] { Browse(field, caption); });
  };
  row(0, txSetDrawingsFolder, E_Zeichnungen);
  row(1, txSetFormSheetsFolder, E_Formblaetter);
  row(2, txSetExportFolder, E_Export);
  // Column 1 holds the fields, so they take up any spare width.
  grid->setColumnStretch(1, 1);
  auto* column = new QVBoxLayout(this);
  column->addLayout(grid);
  column->addSpacing(12);
  column->addWidget(Note(UiText(txSetFoldersNote, language), this));
  column->addStretch(1);
}

// The paths are shown as they are: the file systems here tell letter cases apart.
void TFoldersPage::Fill(const TWorkingFolders& folders) {
  E_Zeichnungen->setText(QDir::toNativeSeparators(folders.Drawings));
  E_Formblaetter->setText(QDir::toNativeSeparators(folders.FormSheets));
  E_Export->setText(QDir::toNativeSeparators(folders.Exports));
}

TWorkingFolders TFoldersPage::Read() const {
  const auto folder = [](const QLineEdit* field) {
    // Trims the text and turns separators back to forward slashes; for example, " docs\plans "
    // becomes "docs/plans".
    return QDir::fromNativeSeparators(field->text().trimmed());
  };
  return {folder(E_Zeichnungen), folder(E_Formblaetter), folder(E_Export)};
}

void TFoldersPage::Browse(QLineEdit* field, const QString& label) {
  const QString title = UiText(txSetChooseWorkingFolder, Language, label);
  const QString start = field->text();
  // When the BrowseFolder hook is set it is used instead of the file dialog. The search starts
  // from the text that is shown.
  const QString chosen =
      BrowseFolder ? BrowseFolder(title, start) : BrowseFolderDialog(this, title, start);
  // An empty answer means cancel, and the field keeps its text.
  if (!chosen.isEmpty()) field->setText(QDir::toNativeSeparators(chosen));
}

TGridPage::TGridPage(int language, QWidget* parent) : QWidget(parent) {
  SE_Rasterweite = new QSpinBox(this);
  SE_Rasterweite->setRange(1, 10000);
  CB_Kontrast = new QComboBox(this);
  for (const TUiText* text :
       {&txSetContrastNone, &txSetContrastLight, &txSetContrastMedium, &txSetContrastStrong})
    CB_Kontrast->addItem(UiText(*text, language));
  CB_Markierung = new QComboBox(this);
  // Entry 0 switches the marking off. Fill and Read use the entry's index, not the number it
  // shows.
  CB_Markierung->addItems({UiText(txSetMarkingOff, language), QStringLiteral("4"),
                           QStringLiteral("5"), QStringLiteral("10")});
  RB_Linienraster = new QRadioButton(UiText(txSetLineGrid, language), this);
  RB_Punktraster = new QRadioButton(UiText(txSetDotGrid, language), this);
  auto* kinds = new QButtonGroup(this);
  kinds->addButton(RB_Linienraster);
  kinds->addButton(RB_Punktraster);

  auto* pitch = new QHBoxLayout;
  pitch->addWidget(SE_Rasterweite);
  pitch->addWidget(new QLabel(UiText(txSetGridUnit, language), this));
  pitch->addStretch(1);
  auto* form = new QFormLayout;
  form->addRow(UiText(txSetGridPitch, language), pitch);
  form->addRow(UiText(txSetContrast, language), CB_Kontrast);
  form->addRow(UiText(txSetGridMarking, language), CB_Markierung);
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(RB_Linienraster);
  column->addWidget(RB_Punktraster);
  column->addStretch(1);
}

void TGridPage::Fill(const TGridChoice& grid) {
  SE_Rasterweite->setValue(grid.Pitch);
  // Read turns an index of -1, which means no entry is current, into 0 through std::max.
  CB_Kontrast->setCurrentIndex(grid.Contrast);
  CB_Markierung->setCurrentIndex(grid.Marking);
  (grid.DotGrid ? RB_Punktraster : RB_Linienraster)->setChecked(true);
}

TGridChoice TGridPage::Read() const {
  // Positional, as in TGridChoice: pitch, contrast, marking, dot grid.
  return {SE_Rasterweite->value(), std::max(0, CB_Kontrast->currentIndex()),
          std::max(0, CB_Markierung->currentIndex()), RB_Punktraster->isChecked()};
}

TScalePage::TScalePage(int language, QWidget* parent) : QWidget(parent) {
  E_Massstab = new QLineEdit(this);
  E_Massstab->setToolTip(UiText(txSetScaleHint, language));
  E_Massstab->setPlaceholderText(UiText(txSetScaleHint, language));
  CB_Einheit = new QComboBox(this);
  for (const char* unit : UnitNames)
    CB_Einheit->addItem(QString::fromLatin1(unit));
  auto* reset = new QPushButton(UiText(txSetScaleReset, language), this);
  // Not auto-default, so it never becomes the button that Enter presses.
  reset->setAutoDefault(false);
  connect(reset, &QPushButton::clicked, this, [this] {
    // Resets the field to "1" and the unit to entry 0, "mm".
    E_Massstab->setText(QStringLiteral("1"));
    CB_Einheit->setCurrentIndex(0);
  });
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(UiText(txSetScaleLabel, language), this));
  row->addWidget(E_Massstab);
  row->addWidget(CB_Einheit);
  row->addStretch(1);
  auto* column = new QVBoxLayout(this);
  column->addLayout(row);
  column->addWidget(reset, 0, Qt::AlignLeft);
  column->addStretch(1);
}

void TScalePage::Fill(const TScaleChoice& scale) {
  E_Massstab->setText(scale.Value);
  const int* found =
      std::find(std::begin(ScaleUnitFactors), std::end(ScaleUnitFactors), scale.UnitFactor);
  // The factor is always kept. If ScaleUnitFactors does not hold it, the list shows no unit (index
  // -1).
  OtherFactor = scale.UnitFactor;
  CB_Einheit->setCurrentIndex(
      found == std::end(ScaleUnitFactors) ? -1 : int(found - std::begin(ScaleUnitFactors)));
}

TScaleChoice TScalePage::Read() const {
  const int unit = CB_Einheit->currentIndex();
  // With no unit chosen, the factor kept by Fill is returned. A factor missing from
  // ScaleUnitFactors therefore comes back unchanged unless the user picks a unit.
  return {E_Massstab->text(), unit >= 0 ? ScaleUnitFactors[unit] : OtherFactor};
}

TBackupPage::TBackupPage(int language, QWidget* parent) : QWidget(parent) {
  CB_Autospeichern = new QCheckBox(UiText(txSetBackupOn, language), this);
  SE_Minuten = new QSpinBox(this);
  SE_Minuten->setRange(1, 60);
  SE_Minuten->setSuffix(UiText(txSetMinutesSuffix, language));
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(UiText(txSetBackupInterval, language), this));
  row->addWidget(SE_Minuten);
  row->addStretch(1);
  auto* column = new QVBoxLayout(this);
  column->addWidget(CB_Autospeichern);
  column->addWidget(Note(UiText(txSetBackupNote, language), this));
  column->addLayout(row);
  column->addStretch(1);
  // Keeps the interval box enabled only while saving is switched on.
  connect(CB_Autospeichern, &QCheckBox::toggled, SE_Minuten, &QSpinBox::setEnabled);
}

void TBackupPage::Fill(const TBackupChoice& backup) {
  CB_Autospeichern->setChecked(backup.Enabled);
  SE_Minuten->setValue(backup.Minutes);
  // Set here as well, because setChecked emits toggled only when the state actually changes.
  SE_Minuten->setEnabled(backup.Enabled);
}

TBackupChoice TBackupPage::Read() const {
  return {CB_Autospeichern->isChecked(), SE_Minuten->value()};
}
