// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintPreview.h"

#include "PageData.h"
#include "PageSelection.h"
#include "PrintPrompts.h"
#include "PrintTexts.h"
#include "SheetArea.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// A spin box limited to min to max.
QSpinBox* SpinBox(int min, int max, QWidget* parent) {
  auto* spin = new QSpinBox(parent);
  spin->setRange(min, max);
  return spin;
}
} // namespace

// The dialog starts with no pages; Open fills and shows it.
TDruckVorschau::TDruckVorschau(TPrintPrompts& prompts, int language, QWidget* parent)
    : QDialog(parent), Prompts(prompts), Language(language) {
  setObjectName(QStringLiteral("DruckVorschau"));
  setWindowTitle(UiText(txPreviewCaption, language));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
  setSizeGripEnabled(true);
  // Without a printer the sheets are those of the PDF printer, which has paper but no
  // margins of its own.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    DevicePrinter.setOutputFormat(QPrinter::PdfFormat);
    DevicePrinter.setPageLayout(DefaultPdfOptions().Layout);
  }

  PB_Blaetter = new TSheetArea(this);
  Blatt_Tabs = new QTabBar(this);
  Blatt_Tabs->setObjectName(QStringLiteral("Blatt_Tabs"));
  Blatt_Tabs->setShape(QTabBar::RoundedSouth);
  Blatt_Tabs->setExpanding(false);
  auto* sheets = new QVBoxLayout;
  sheets->setSpacing(0);
  sheets->addWidget(PB_Blaetter, 1);
  sheets->addWidget(Blatt_Tabs);
  auto* layout = new QHBoxLayout(this);
  // The controls are built before they are connected, because ConnectControls uses every widget
  // pointer BuildControls sets.
  layout->addWidget(BuildControls());
  layout->addLayout(sheets, 1);
  ConnectControls();
  resize(1000, 700);
}

TDruckVorschau::~TDruckVorschau() = default;

QWidget* TDruckVorschau::BuildControls() {
  const int l = Language;
  auto* panel = new QWidget(this);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);

  auto* scale = new QGroupBox(UiText(txPreviewScale, l), panel);
  RB_1zu1 = new QRadioButton(UiText(txPreviewTrueSize, l), scale);
  RB_Frei = new QRadioButton(UiText(txPreviewFreeScale, l), scale);
  // The spin box, the slider and Clamped share the 10 to 400 range. The banner boxes below match
  // Clamped's 1 to 6 and 0 to 20.
  SE_Prozent = SpinBox(10, 400, scale);
  TB_Prozent = new QSlider(Qt::Horizontal, scale);
  TB_Prozent->setRange(10, 400);
  auto* scaleGrid = new QGridLayout(scale);
  scaleGrid->addWidget(RB_1zu1, 0, 0);
  scaleGrid->addWidget(RB_Frei, 1, 0);
  scaleGrid->addWidget(SE_Prozent, 1, 1);
  scaleGrid->addWidget(new QLabel(UiText(txPreviewPercent, l), scale), 1, 2);
  scaleGrid->addWidget(TB_Prozent, 2, 0, 1, 3);
  column->addWidget(scale);

  auto* orientation = new QGroupBox(UiText(txPreviewOrientation, l), panel);
  RB_Hoch = new QRadioButton(UiText(txPreviewPortrait, l), orientation);
  RB_Quer = new QRadioButton(UiText(txPreviewLandscape, l), orientation);
  auto* orientationColumn = new QVBoxLayout(orientation);
  orientationColumn->addWidget(RB_Hoch);
  orientationColumn->addWidget(RB_Quer);
  column->addWidget(orientation);

  auto* banner = new QGroupBox(UiText(txPreviewBanner, l), panel);
  SE_X = SpinBox(1, 6, banner);
  SE_Y = SpinBox(1, 6, banner);
  SE_Ueberlappung = SpinBox(0, 20, banner);
  auto* bannerGrid = new QGridLayout(banner);
  bannerGrid->addWidget(new QLabel(UiText(txPreviewColumns, l), banner), 0, 0);
  bannerGrid->addWidget(SE_X, 0, 1);
  bannerGrid->addWidget(new QLabel(UiText(txPreviewRows, l), banner), 0, 2);
  bannerGrid->addWidget(SE_Y, 0, 3);
  bannerGrid->addWidget(new QLabel(UiText(txPreviewOverlap, l), banner), 1, 0, 1, 2);
  bannerGrid->addWidget(SE_Ueberlappung, 1, 2, 1, 2);
  column->addWidget(banner);

  CB_Blatt = new QCheckBox(UiText(txPreviewShowPaper, l), panel);
  column->addWidget(CB_Blatt);

  auto* range = new QGroupBox(UiText(txPreviewPages, l), panel);
  RB_Aktuell = new QRadioButton(UiText(txPreviewCurrentPage, l), range);
  RB_Alle = new QRadioButton(UiText(txPreviewAllPages, l), range);
  RB_Auswahl = new QRadioButton(UiText(txPreviewSelection, l), range);
  E_Auswahl = new QLineEdit(range);
  B_Auswahl = new QPushButton(UiText(txPreviewChoosePages, l), range);
  B_Auswahl->setMaximumWidth(32);
  RB_Aktuell->setChecked(true);
  auto* rangeGrid = new QGridLayout(range);
  rangeGrid->addWidget(RB_Aktuell, 0, 0, 1, 3);
  rangeGrid->addWidget(RB_Alle, 1, 0, 1, 3);
  rangeGrid->addWidget(RB_Auswahl, 2, 0);
  rangeGrid->addWidget(E_Auswahl, 2, 1);
  rangeGrid->addWidget(B_Auswahl, 2, 2);
  column->addWidget(range);

  B_Anpassen = new QPushButton(UiText(txPreviewFit, l), panel);
  B_Zentrieren = new QPushButton(UiText(txPreviewCentre, l), panel);
  B_Uebernehmen = new QPushButton(UiText(txPreviewApply, l), panel);
  B_Setup = new QPushButton(UiText(txPreviewSetup, l), panel);
  B_Drucken = new QPushButton(UiText(txPreviewPrint, l), panel);
  B_Pdf = new QPushButton(UiText(txPreviewPdf, l), panel);
  B_Schliessen = new QPushButton(UiText(txPreviewClose, l), panel);
  for (QPushButton* button : {B_Anpassen, B_Zentrieren, B_Uebernehmen, B_Setup})
    column->addWidget(button);
  column->addStretch(1);
  for (QPushButton* button : {B_Drucken, B_Pdf, B_Schliessen})
    column->addWidget(button);
  // With autoDefault off, none of these buttons becomes the default button that Enter presses, so
  // Enter in a spin box or the page field starts no job.
  for (QPushButton* button :
       {B_Auswahl, B_Anpassen, B_Zentrieren, B_Uebernehmen, B_Setup, B_Drucken, B_Pdf})
    button->setAutoDefault(false);
  B_Schliessen->setAutoDefault(false);
  panel->setFixedWidth(panel->sizeHint().width() + 20);
  return panel;
}

void TDruckVorschau::ConnectControls() {
  // This wraps a handler so that values set by LoadControls while Loading is true are not taken as
  // edits. Each real edit changes Settings and then repaints the sheets.
  auto changed = [this](auto&& apply) {
    return [this, apply](auto value) {
      if (Loading) return;
      apply(value);
      Refresh();
    };
  };
  connect(RB_Frei, &QRadioButton::toggled, this, changed([this](bool on) {
            Settings.FreeScale = on;
            SE_Prozent->setEnabled(on);
            TB_Prozent->setEnabled(on);
          }));
  connect(SE_Prozent, &QSpinBox::valueChanged, this, changed([this](int percent) {
            Settings.Percent = percent;
            // Without the blocker, the slider's valueChanged would set the spin box back to the
            // value it came from.
            const QSignalBlocker quiet(TB_Prozent);
            TB_Prozent->setValue(percent);
          }));
  // The slider passes its value to the spin box, so a slider move goes through the spin box's
  // handler once.
  connect(TB_Prozent, &QSlider::valueChanged, SE_Prozent, &QSpinBox::setValue);
  connect(RB_Hoch, &QRadioButton::toggled, this, changed([this](bool portrait) {
            // While a job runs, the orientation is not taken from the button.
            if (!Printing) Settings.Portrait = portrait;
          }));
  connect(SE_X, &QSpinBox::valueChanged, this,
          changed([this](int columns) { Settings.BannerColumns = columns; }));
  connect(SE_Y, &QSpinBox::valueChanged, this,
          changed([this](int rows) { Settings.BannerRows = rows; }));
  connect(SE_Ueberlappung, &QSpinBox::valueChanged, this,
          changed([this](int mm) { Settings.Overlap = mm; }));
  // The paper frame is only a way of painting, so it is not stored in Settings and needs no
  // Loading guard.
  connect(CB_Blatt, &QCheckBox::toggled, this, [this] { Refresh(); });
  // Tabs change by hand or by code. Open and ShowPage set Loading around their own changes, so
  // only a click on a tab calls ShowPage here.
  connect(Blatt_Tabs, &QTabBar::currentChanged, this, [this](int index) {
    if (!Loading) ShowPage(index);
  });
  // delta is in widget pixels and scale is pixels per unit, so the offset moves in drawing units.
  // Example: at 0.25 pixels per unit a drag of 10 pixels to the right takes 40 from OffsetX. A
  // smaller origin moves the drawing right, so it follows the mouse.
  PB_Blaetter->OnDrag = [this](QPoint delta) {
    const TPrintScale scale = PB_Blaetter->Scale();
    if (!scale.Usable()) return;
    Settings.OffsetX -= delta.x() / scale.X;
    Settings.OffsetY -= delta.y() / scale.Y;
    Refresh();
  };
  connect(B_Auswahl, &QPushButton::clicked, this, [this] { ChoosePages(); });
  connect(B_Anpassen, &QPushButton::clicked, this, [this] { FitToPage(); });
  connect(B_Zentrieren, &QPushButton::clicked, this, [this] { CentreDrawing(); });
  connect(B_Uebernehmen, &QPushButton::clicked, this, [this] { ApplyToAllPages(); });
  connect(B_Setup, &QPushButton::clicked, this, [this] { PrinterSetup(); });
  connect(B_Drucken, &QPushButton::clicked, this, [this] { Print(); });
  connect(B_Pdf, &QPushButton::clicked, this, [this] { PrintToPdf(); });
  connect(B_Schliessen, &QPushButton::clicked, this, &QDialog::reject);
}

// An empty list leaves the dialog as it was and does not show it.
void TDruckVorschau::Open(std::vector<TPreviewPage> pages, int current,
                          const QString& documentPath) {
  if (pages.empty()) return;
  Pages = std::move(pages);
  // Shown is -1 until ShowPage runs, so StoreShown does not write the previous list's working
  // settings into the new pages.
  Shown = -1;
  DocumentPath = documentPath;
  JobTitle = UiText(txPrintJobTitle, Language, documentPath);
  // Each page's Settings points to settings held outside the dialog, and the clamped values are
  // written back there.
  for (TPreviewPage& page : Pages) {
    *page.Settings = Clamped(*page.Settings);
    // What prints on one sheet comes out the way the page itself is turned.
    if (page.Settings->BannerColumns == 1 && page.Settings->BannerRows == 1)
      page.Settings->Portrait = page.Page->Portrait != 0;
  }
  {
    // Removing and adding tabs raises currentChanged. Loading keeps those signals from calling
    // ShowPage before the first page is chosen.
    Loading = true;
    while (Blatt_Tabs->count() > 0)
      Blatt_Tabs->removeTab(0);
    for (const TPreviewPage& page : Pages)
      Blatt_Tabs->addTab(page.Caption.trimmed() + u' ');
    Loading = false;
  }
  const bool several = Pages.size() > 1;
  // With one page only, the current page is printed, and the range, page choice and apply controls
  // are disabled.
  if (!several) RB_Aktuell->setChecked(true);
  for (QWidget* control : std::initializer_list<QWidget*>{RB_Aktuell, RB_Alle, RB_Auswahl,
                                                          E_Auswahl, B_Auswahl, B_Uebernehmen})
    control->setEnabled(several);
  // A current index out of range is pulled to the first or last page.
  ShowPage(std::clamp(current, 0, int(Pages.size()) - 1));
  setWindowModality(Qt::ApplicationModal);
  showMaximized();
  raise();
  activateWindow();
}

// The shown page's edits go back to its stored settings before the dialog closes, and OnClosed
// runs only after QDialog::done.
void TDruckVorschau::done(int result) {
  StoreShown();
  QDialog::done(result);
  if (OnClosed) OnClosed();
}

void TDruckVorschau::StoreShown() {
  if (Shown >= 0 && Shown < int(Pages.size())) *Pages[Shown].Settings = Settings;
}

// The page shown so far keeps its edits, and the new page's settings become the working copy. Its
// drawing box is measured once here, for fitting and centring.
void TDruckVorschau::ShowPage(int index) {
  if (index < 0 || index >= int(Pages.size())) return;
  StoreShown();
  Shown = index;
  Settings = Clamped(*Pages[index].Settings);
  Box = DrawingBox(*Pages[index].Page);
  {
    Loading = true;
    Blatt_Tabs->setCurrentIndex(index);
    Loading = false;
  }
  LoadControls();
  Refresh();
}

// Loading is set for the whole method because every setter raises a signal that would otherwise
// write back into Settings and repaint.
void TDruckVorschau::LoadControls() {
  Loading = true;
  RB_1zu1->setChecked(!Settings.FreeScale);
  RB_Frei->setChecked(Settings.FreeScale);
  SE_Prozent->setValue(Settings.Percent);
  TB_Prozent->setValue(Settings.Percent);
  SE_Prozent->setEnabled(Settings.FreeScale);
  TB_Prozent->setEnabled(Settings.FreeScale);
  RB_Hoch->setChecked(Settings.Portrait);
  RB_Quer->setChecked(!Settings.Portrait);
  SE_X->setValue(Settings.BannerColumns);
  SE_Y->setValue(Settings.BannerRows);
  SE_Ueberlappung->setValue(Settings.Overlap);
  Loading = false;
}

// The printer is turned to the shown page's orientation before it is measured, so the sheets have
// that orientation's paper and margins. During a job the printer's orientation is left alone and
// only the metrics are read.
void TDruckVorschau::Refresh() {
  if (Shown < 0) return;
  if (!Printing)
    DevicePrinter.setPageOrientation(Settings.Portrait ? QPageLayout::Portrait
                                                       : QPageLayout::Landscape);
  PrinterMetrics = MetricsOf(DevicePrinter.pageLayout(), DevicePrinter.resolution());
  const QString printer = DevicePrinter.outputFormat() == QPrinter::NativeFormat
                              ? DevicePrinter.printerName()
                              : UiText(txPreviewPdfPrinter, Language);
  if (!printer.isEmpty()) setWindowTitle(printer);
  PB_Blaetter->Show(PrinterMetrics, Settings, Pages[Shown].Paint, CB_Blatt->isChecked());
}

// A page on one sheet takes its own orientation, the same rule Open applies. Banners keep the
// orientation chosen.
void TDruckVorschau::TakePageOrientation() {
  if (Printing || Shown < 0) return;
  if (Settings.BannerColumns == 1 && Settings.BannerRows == 1)
    Settings.Portrait = Pages[Shown].Page->Portrait != 0;
}

// The metrics are the ones the last Refresh measured. The controls are reloaded because the
// percent and the free-scale choice have changed.
void TDruckVorschau::FitToPage() {
  if (!Box || !::FitToPage(Settings, PrinterMetrics, *Box)) return;
  LoadControls();
  Refresh();
}

// Only the offsets change, so the controls need no reload. The preview's scale serves only as the
// usability check.
void TDruckVorschau::CentreDrawing() {
  if (!Box || !::CentreDrawing(Settings, PaperArea(PrinterMetrics), *Box, PB_Blaetter->Scale()))
    return;
  Refresh();
}

// Other pages' stored settings are written directly. The shown page keeps its placement in
// Settings until StoreShown.
void TDruckVorschau::ApplyToAllPages() {
  for (int i = 0; i < int(Pages.size()); ++i)
    if (i != Shown) CopyPlacement(Settings, *Pages[i].Settings);
}

// The orientation chosen in the printer setup becomes the page's orientation, unless
// TakePageOrientation finds a single-sheet page that takes its own.
void TDruckVorschau::PrinterSetup() {
  if (Printing || !Prompts.AskPrinterSetup(this, DevicePrinter)) return;
  Settings.Portrait = DevicePrinter.pageLayout().orientation() == QPageLayout::Portrait;
  TakePageOrientation();
  LoadControls();
  Refresh();
}

TPrintRange TDruckVorschau::Range() const {
  if (RB_Alle->isChecked()) return TPrintRange::AllPages;
  if (RB_Auswahl->isChecked()) return TPrintRange::Selection;
  return TPrintRange::CurrentPage;
}

// Page numbers come out in the order given. With the current page this is Shown, with all pages
// every index, and with a selection whatever ParsePageSelection makes of the text. Text it cannot
// read gives no pages, and numbers at or past the page count are dropped.
std::vector<int> TDruckVorschau::PagesToPrint() const {
  std::vector<int> pages;
  const int count = int(Pages.size());
  switch (Range()) {
  case TPrintRange::CurrentPage:
    if (Shown >= 0) pages.push_back(Shown);
    break;
  case TPrintRange::AllPages:
    for (int i = 0; i < count; ++i)
      pages.push_back(i);
    break;
  case TPrintRange::Selection:
    for (const int page : ParsePageSelection(E_Auswahl->text()).value_or(std::vector<int>{}))
      if (page < count) pages.push_back(page);
    break;
  }
  return pages;
}

// The pages choice starts from the current page, or from the selection typed in when that range is
// checked.
void TDruckVorschau::ChoosePages() {
  std::vector<int> chosen{Shown};
  if (RB_Auswahl->isChecked()) {
    chosen.clear();
    for (const int page : PagesToPrint())
      chosen.push_back(page);
  }
  QStringList captions;
  for (const TPreviewPage& page : Pages)
    captions << page.Caption.trimmed();
  const std::optional<std::vector<int>> answer = Prompts.AskPrintPages(this, captions, chosen);
  if (!answer) return;
  E_Auswahl->setText(PageSelectionText(*answer));
  RB_Auswahl->setChecked(true);
}

// The shown page prints with the working Settings, so edits not yet stored are included.
std::vector<TPrintPage> TDruckVorschau::PrintList() const {
  std::vector<TPrintPage> list;
  for (const int index : PagesToPrint()) {
    const TPreviewPage& page = Pages[index];
    list.push_back({page.Page, index == Shown ? Settings : *page.Settings, page.Paint});
  }
  return list;
}

// While the job runs, Printing keeps Refresh and the orientation button from turning the printer,
// and the sheet area is suspended. The progress window shows only after 500 ms. Step reports false
// once Cancel is pressed, and the job stops on that. The final Refresh sets the printer back to
// the shown page, since the job lays each sheet out in its own page's orientation.
TPrintOutcome
TDruckVorschau::RunJob(const std::function<TPrintOutcome(const TPrintProgress&)>& job) {
  Printing = true;
  PB_Blaetter->SetSuspended(true);
  QProgressDialog window(this);
  window.setWindowTitle(windowTitle());
  window.setCancelButtonText(UiText(txPrintCancel, Language));
  window.setWindowModality(Qt::WindowModal);
  window.setMinimumDuration(500);
  TPrintProgress progress;
  progress.Step = [this, &window](int sheet, int count) {
    window.setMaximum(count);
    window.setLabelText(UiText(txPrintProgress, Language,
                               QString::number(std::min(sheet + 1, count)),
                               QString::number(count)));
    window.setValue(sheet);
    return !window.wasCanceled();
  };
  const TPrintOutcome outcome = job(progress);
  window.reset();
  Printing = false;
  PB_Blaetter->SetSuspended(false);
  Refresh();
  return outcome;
}

void TDruckVorschau::Print() {
  // The shown page's edits are written back to its stored settings before the list is made.
  StoreShown();
  const std::vector<TPrintPage> pages = PrintList();
  if (pages.empty()) {
    Prompts.TellPrintError(this, UiText(txPrintNoPages, Language));
    return;
  }
  DevicePrinter.setDocName(JobTitle);
  // The print dialog can change the printer. Declining it ends the job before anything is sent.
  if (!Prompts.AskPrinter(this, DevicePrinter)) return;
  const TPrintOutcome outcome = RunJob([this, &pages](TPrintProgress progress) {
    // Abort makes the printer drop what it has been sent when the job is cancelled.
    progress.Abort = [this] { DevicePrinter.abort(); };
    return PrintPages(DevicePrinter, pages, progress);
  });
  // A cancelled job prints nothing and gets no message; only a failure is reported.
  if (outcome == TPrintOutcome::Failed)
    Prompts.TellPrintError(this, UiText(txPrintFailed, Language));
}

void TDruckVorschau::PrintToPdf() {
  StoreShown();
  const std::vector<TPrintPage> pages = PrintList();
  if (pages.empty()) {
    Prompts.TellPrintError(this, UiText(txPrintNoPages, Language));
    return;
  }
  const QString name = QFileInfo(DocumentPath).completeBaseName();
  // The file name offered is the document's base name with ".pdf", or "Velto.pdf" for a document
  // without a name.
  const QString path =
      Prompts.AskPdfFileName(this, (name.isEmpty() ? QStringLiteral("Velto") : name) + ".pdf");
  if (path.isEmpty()) return;
  // The paper and margins of the printer, so that the file prints as the preview shows;
  // the resolution of the PDF printer, whatever the printer's is.
  TPdfOptions options = DefaultPdfOptions();
  options.Layout = DevicePrinter.pageLayout();
  options.Title = JobTitle;
  QString why;
  const TPrintOutcome outcome = RunJob([&](const TPrintProgress& progress) {
    return PrintToPdfFile(path, pages, options, progress, &why);
  });
  // A failed PDF job reports the path and the reason PrintToPdfFile gave.
  if (outcome == TPrintOutcome::Failed)
    Prompts.TellPrintError(this, UiText(txPdfNotWritten, Language, path, why));
}
