// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsDlg.h"

#include "DialogButtons.h"
#include "DimensionPage.h"
#include "EditTexts.h"
#include "FontPresetsPage.h"
#include "SettingsPages.h"
#include "SettingsTexts.h"
#include "TextTablesPage.h"
#include "TextVariableTexts.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Builds the settings dialog: a tree of page titles on the left, a stack holding one page per
// title on the right, and the chosen title in bold above it. PageTitles, the tree items and the
// stack pages are all in the same order, so one index names the same page in all three. Pages
// chosen from code go through SelectPage, which sets Selecting so the tree handler stays out.
// Pages chosen by the user go through the handler, which first asks MayLeave of the page being
// left. accept checks the user variables and the scale before closing.
const TUiText* const PageTitles[SettingsPageCount] = {
    &txSettingsPageGeneral, &txSettingsPageFolders,       &txSettingsPageLibraries,
    &txSettingsPageFonts,   &txSettingsPageTextConstants, &txSettingsPageUserVariables,
    &txSettingsPageGrid,    &txSettingsPageDimensions,    &txSettingsPageScale,
    &txSettingsPageBackup};
} // namespace

TSettingsDlg::TSettingsDlg(int language, QWidget* parent) : QDialog(parent), Language(language) {
  setWindowTitle(UiText(txSettingsTitle, language));
  TV_Seiten = new QTreeWidget(this);
  TV_Seiten->setHeaderHidden(true);
  TV_Seiten->setRootIsDecorated(false);
  TV_Seiten->setFixedWidth(180);
  // The items are added in PageTitles order, so an item's index is its page number.
  for (const TUiText* title : PageTitles)
    new QTreeWidgetItem(TV_Seiten, {UiText(*title, language)});

  L_Titel = new QLabel(this);
  QFont bold = L_Titel->font();
  bold.setBold(true);
  // The title is 1.2 times the label font; for example, 9 pt becomes 10.8 pt.
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  L_Titel->setFont(bold);
  L_Titel->setAutoFillBackground(true);
  L_Titel->setBackgroundRole(QPalette::Dark);
  L_Titel->setForegroundRole(QPalette::BrightText);
  L_Titel->setContentsMargins(6, 4, 6, 4);

  Seiten = new QStackedWidget(this);
  General = new TGeneralPage(language, Seiten);
  Folders = new TFoldersPage(language, Seiten);
  // An empty holder that SetLibraryPage fills later. Its zero margins let the inserted page fill
  // it as if it were a page itself.
  LibraryHolder = new QWidget(Seiten);
  auto* library = new QVBoxLayout(LibraryHolder);
  library->setContentsMargins(0, 0, 0, 0);
  Fonts = new TFontPresetsPage(language, Seiten);
  TextConstants = new TTextTablePage(language, false, Seiten);
  UserVariables = new TTextTablePage(language, true, Seiten);
  Grid = new TGridPage(language, Seiten);
  Dimensions = new TDimensionPage(language, Seiten);
  Scale = new TScalePage(language, Seiten);
  Backup = new TBackupPage(language, Seiten);
  // This order has to match PageTitles, or the tree, the title and the shown page would disagree.
  for (QWidget* page :
       std::initializer_list<QWidget*>{General, Folders, LibraryHolder, Fonts, TextConstants,
                                       UserVariables, Grid, Dimensions, Scale, Backup})
    Seiten->addWidget(page);
  UserVariables->OnDuplicate = [this](const QString& name) {
    Tell(UiText(txVariableDefinedTwice, Language, name));
  };

  const TDialogButtons buttons = AddDialogButtons(*this, language);
  B_OK = buttons.Ok;
  B_Abbrechen = buttons.Cancel;
  B_Hilfe = AddHelpButton(*buttons.Box, language, [this] {
    // The help topic follows the page that is shown when Help is pressed.
    if (OnHelp) OnHelp(SettingsPageHelpContext(CurrentPage()));
  });
  connect(TV_Seiten, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item, QTreeWidgetItem* previous) {
            // Changes made by SelectPage are skipped here, since SelectPage shows the page itself
            // and changes from code need no leave check. A null item means nothing is current any
            // more.
            if (Selecting || !item) return;
            // The first selection has no previous item and gives -1, so there is nothing to check.
            const int from = previous ? TV_Seiten->indexOfTopLevelItem(previous) : -1;
            if (from >= 0 && !MayLeave(from)) {
              // Back to the page that may not be left, once the tree has finished its change.
              QMetaObject::invokeMethod(
                  this, [this, from] { SelectPage(from); }, Qt::QueuedConnection);
              return;
            }
            ShowPage(TV_Seiten->indexOfTopLevelItem(item));
          });

  auto* right = new QVBoxLayout;
  right->addWidget(L_Titel);
  right->addWidget(Seiten, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(TV_Seiten);
  row->addLayout(right, 1);
  auto* column = new QVBoxLayout(this);
  column->addLayout(row, 1);
  column->addWidget(buttons.Box);
  resize(640, 460);
  SelectPage(spGeneral);
}

void TSettingsDlg::SetLibraryPage(QWidget* page) {
  // The holder's layout is the one made in the constructor, so each call adds the page below any
  // earlier one.
  LibraryHolder->layout()->addWidget(page);
}

void TSettingsDlg::SetCustomColorFile(const QString& file) {
  Fonts->SetCustomColorFile(file);
  // The font presets page and the dimensions page both hold colour buttons, so each gets the file.
  Dimensions->SetCustomColorFile(file);
}

void TSettingsDlg::Fill(const TSettingsDialogData& data, int page) {
  General->Fill(data.General);
  Folders->Fill(data.Folders);
  Fonts->Fill(data.Fonts);
  TextConstants->FillTexts(data.TextConstants);
  UserVariables->FillVariables(data.Variables);
  Grid->Fill(data.Grid);
  Dimensions->Fill(data.Dimensions);
  Scale->Fill(data.Scale);
  Backup->Fill(data.Backup);
  // With the default -1, or with any number outside the pages, the current page stays as it is.
  if (page >= 0 && page < SettingsPageCount) SelectPage(page);
}

TSettingsDialogData TSettingsDlg::Read() const {
  TSettingsDialogData data;
  data.General = General->Read();
  data.Folders = Folders->Read();
  data.Fonts = Fonts->Read();
  data.TextConstants = TextConstants->ReadTexts();
  data.Variables = UserVariables->ReadVariables();
  data.Grid = Grid->Read();
  data.Dimensions = Dimensions->Read();
  data.Scale = Scale->Read();
  data.Backup = Backup->Read();
  return data;
}

void TSettingsDlg::SelectPage(int page) {
  // The guard keeps PageTitles and topLevelItem from being indexed out of range.
  if (page < 0 || page >= SettingsPageCount) return;
  Selecting = true;
  TV_Seiten->setCurrentItem(TV_Seiten->topLevelItem(page));
  Selecting = false;
  // Shown directly, because the tree handler returns early while Selecting is set; this also skips
  // the leave check.
  ShowPage(page);
}

void TSettingsDlg::ShowPage(int page) {
  Seiten->setCurrentIndex(page);
  L_Titel->setText(UiText(*PageTitles[page], Language));
}

int TSettingsDlg::CurrentPage() const {
  return Seiten->currentIndex();
}

void TSettingsDlg::SetTreeLocked(bool locked) {
  TV_Seiten->setEnabled(!locked);
}

bool TSettingsDlg::MayLeave(int page) {
  // Only the user variables page can refuse to be left, and it refuses when CheckDuplicates
  // reports a name defined twice.
  return page != spUserVariables || !UserVariables->CheckDuplicates();
}

void TSettingsDlg::accept() {
  // OK is checked the same way as leaving the user variables page, whichever page is current.
  if (!MayLeave(spUserVariables)) {
    SelectPage(spUserVariables);
    return;
  }
  const QString scale = Scale->E_Massstab->text();
  // If the scale text does not parse, the dialog stays open on the scale page, says why, and puts
  // the cursor in the field.
  if (!ParseScale(scale)) {
    SelectPage(spScale);
    Tell(UiText(txSetScaleNotANumber, Language, scale));
    Scale->E_Massstab->setFocus();
    return;
  }
  // The dialog closes only after both checks have passed.
  QDialog::accept();
}

void TSettingsDlg::Tell(const QString& text) {
  // A set OnTell takes the place of the message box.
  if (OnTell)
    OnTell(text);
  else
    QMessageBox::information(this, QStringLiteral("Velto"), text);
}
