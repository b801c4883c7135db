// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PrintJob.h"
#include "PrintLayout.h"

#include <QDialog>
#include <QPrinter>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabBar;
class TPrintPrompts;
class TSheetArea;

// A page as the preview shows and prints it.
struct TPreviewPage {
  QString Caption; // as its tab shows it
  const TPageData* Page = nullptr;
  // The page's print settings, kept by its canvas; the preview stores its choices there.
  TPrintSettings* Settings = nullptr;
  TPaintOnCanvas Paint;
};

// Which pages "Drucken" prints.
enum class TPrintRange { CurrentPage, AllPages, Selection };

// The print preview: the sheets the shown page prints on, the controls for scale,
// orientation, banner and which pages to print, and the page tabs. Every page keeps its own
// settings; changing the tab stores those of the page left and loads those of the page
// shown. Printing goes to the printer chosen in the print dialog or into a PDF file; with no
// printer installed the preview lays the sheets out for the PDF printer.
class TDruckVorschau : public QDialog {
public:
  TDruckVorschau(TPrintPrompts& prompts, int language, QWidget* parent = nullptr);
  ~TDruckVorschau() override;

  // Shows the pages, `current` on top, maximised and modal. `documentPath` names the print
  // job. Pages printed on one sheet take their own orientation.
  void Open(std::vector<TPreviewPage> pages, int current, const QString& documentPath);
  // After the preview has been closed and the shown page's settings were stored.
  std::function<void()> OnClosed;

  // Shows another page's tab, storing and loading the settings.
  void ShowPage(int index);
  int ShownPage() const { return Shown; }
  const TPrintSettings& ShownSettings() const { return Settings; }
  const TPrinterMetrics& Metrics() const { return PrinterMetrics; }
  TSheetArea& SheetArea() const { return *PB_Blaetter; }
  QPrinter& Printer() { return DevicePrinter; }
  // The pages "Drucken" prints now, indices from 0; empty when the selection names none.
  std::vector<int> PagesToPrint() const;

  // The buttons' work.
  void FitToPage();
  void CentreDrawing();
  void ApplyToAllPages();
  void PrinterSetup();
  void ChoosePages();
  void Print();
  void PrintToPdf();

  QRadioButton* RB_1zu1;
  QRadioButton* RB_Frei;
  QSpinBox* SE_Prozent;
  QSlider* TB_Prozent;
  QRadioButton* RB_Hoch;
  QRadioButton* RB_Quer;
  QSpinBox* SE_X;
  QSpinBox* SE_Y;
  QSpinBox* SE_Ueberlappung;
  QCheckBox* CB_Blatt;
  QRadioButton* RB_Aktuell;
  QRadioButton* RB_Alle;
  QRadioButton* RB_Auswahl;
  QLineEdit* E_Auswahl;
  QPushButton* B_Auswahl;
  QPushButton* B_Anpassen;
  QPushButton* B_Zentrieren;
  QPushButton* B_Uebernehmen;
  QPushButton* B_Setup;
  QPushButton* B_Drucken;
  QPushButton* B_Pdf;
  QPushButton* B_Schliessen;
  QTabBar* Blatt_Tabs;
  TSheetArea* PB_Blaetter;

protected:
  void done(int result) override;

private:
  QWidget* BuildControls();
  void ConnectControls();
  void StoreShown();
  // Fills the controls from the settings without a repaint between them.
  void LoadControls();
  // Reads the printer again, lays the sheets out and repaints them.
  void Refresh();
  // A page printed on one sheet turns the paper its own way.
  void TakePageOrientation();
  void SetOrientation(bool portrait);
  TPrintRange Range() const;
  std::vector<TPrintPage> PrintList() const;
  // Runs a job with a progress window that can cancel it.
  TPrintOutcome RunJob(const std::function<TPrintOutcome(const TPrintProgress&)>& job);

  TPrintPrompts& Prompts;
  int Language;
  QPrinter DevicePrinter{QPrinter::HighResolution};
  std::vector<TPreviewPage> Pages;
  int Shown = -1;
  TPrintSettings Settings;
  std::optional<TFloatRect> Box;
  TPrinterMetrics PrinterMetrics;
  QString DocumentPath;
  QString JobTitle;
  bool Loading = false;
  bool Printing = false;
};
