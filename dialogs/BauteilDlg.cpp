// SPDX-License-Identifier: GPL-3.0-or-later
#include "BauteilDlg.h"

#include "Bauteil.h"
#include "ComponentTexts.h"
#include "EditTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QValidator>

namespace {
// The colour of a field changed in a multiple edit.
const QColor SkyBlue(0xA6, 0xCA, 0xF0);

// Limits typing to a number of characters while a longer text set by the program (from the
// extended text entry) may stay and be shortened.
class TTypingLimit : public QValidator {
public:
  // Before is set after each text change, so while validating it still holds the length prior to
  // the change. With a limit of 10 and 14 characters already in the edit, typing one more gives 15
  // and is refused, deleting one gives 13 and is accepted, and Before then becomes 13.
  TTypingLimit(int limit, QLineEdit* edit) : QValidator(edit), Limit(limit) {
    // The edit holds the new text already while it asks; the length before comes from here.
    connect(edit, &QLineEdit::textChanged, this,
            [this](const QString& text) { Before = text.size(); });
  }
  State validate(QString& input, int&) const override {
    // The second test lets a too-long text be shortened or have characters replaced at the same
    // length.
    if (input.size() <= Limit || input.size() <= Before) return Acceptable;
    return Invalid;
  }

private:
  int Limit;
  // Starting at 0 leaves an empty edit bound by Limit alone.
  qsizetype Before = 0;
};

// Without autoDefault, Enter in the dialog goes to the OK button rather than to this button; the
// width is the width of the three dots plus 16 pixels.
QPushButton* EllipsisButton(QWidget* parent) {
  auto* button = new QPushButton(QStringLiteral("..."), parent);
  button->setAutoDefault(false);
  button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
  return button;
}

QTableWidgetItem* Cell(const QString& text) {
  return new QTableWidgetItem(text);
}
} // namespace

// Multi stays false while the fields are filled, so Mark ignores anything that happens then.
TBauteilDlg::TBauteilDlg(int language, const TComponentFields& fields, bool multiEdit,
                         bool parentEnabled, QWidget* parent)
    : QDialog(parent), Language(language), Multi(false) {
  const auto text = [language](const TUiText& row) { return UiText(row, language); };
  setWindowTitle(text(txComponentDlgCaption));

  E_Bezeichner = new QLineEdit(this);
  // The identifier gets the soft typing limit, while the parts-list text and the caption get a
  // hard maximum length; the value edit has no limit.
  E_Bezeichner->setValidator(new TTypingLimit(IdentifierTyped, E_Bezeichner));
  B_Bezeichner = EllipsisButton(this);
  CB_BezeichnerSichtbar = new QCheckBox(text(txComponentShowIdentifier), this);
  CB_AutoNummer = new QCheckBox(text(txComponentAutoNumber), this);
  E_Wert = new QLineEdit(this);
  B_Wert = EllipsisButton(this);
  CB_WertSichtbar = new QCheckBox(text(txComponentShowValue), this);
  CB_Nachfragen = new QCheckBox(text(txComponentAskValue), this);
  CB_Parent = new QCheckBox(text(txComponentAcceptsChildren), this);
  CB_Stueckliste = new QCheckBox(text(txComponentInPartsList), this);
  E_Stuecklistentext = new QLineEdit(this);
  E_Stuecklistentext->setMaxLength(TBauteil::MaxFieldChars);
  E_Unterschrift = new QLineEdit(this);
  E_Unterschrift->setMaxLength(TBauteil::MaxFieldChars);
  // The identifier edit is at least 28 average characters wide.
  E_Bezeichner->setMinimumWidth(E_Bezeichner->fontMetrics().averageCharWidth() * 28);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(text(txComponentIdentifier), this), 0, 0);
  grid->addWidget(E_Bezeichner, 0, 1);
  grid->addWidget(B_Bezeichner, 0, 2);
  grid->addWidget(CB_BezeichnerSichtbar, 0, 3);
  grid->addWidget(CB_AutoNummer, 0, 4);
  grid->addWidget(new QLabel(text(txComponentValue), this), 1, 0);
  grid->addWidget(E_Wert, 1, 1);
  grid->addWidget(B_Wert, 1, 2);
  grid->addWidget(CB_WertSichtbar, 1, 3);
  grid->addWidget(CB_Nachfragen, 1, 4);
  grid->addWidget(CB_Parent, 2, 1, 1, 4);
  grid->addWidget(CB_Stueckliste, 3, 1, 1, 4);
  grid->addWidget(new QLabel(text(txComponentPartsListText), this), 4, 0, 1, 5);
  grid->addWidget(E_Stuecklistentext, 5, 0, 1, 5);
  grid->addWidget(new QLabel(text(txComponentLibraryCaption), this), 6, 0, 1, 5);
  grid->addWidget(E_Unterschrift, 7, 0, 1, 5);
  grid->setColumnStretch(1, 1);

  B_Editor = new QPushButton(text(txComponentEditorButton), this);
  B_Editor->setAutoDefault(false);
  B_Kontakte = new QToolButton(this);
  B_Kontakte->setText(text(txComponentContacts));
  B_Kontakte->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  B_Kontakte->setCheckable(true);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(text(txDialogOk), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(text(txDialogCancel), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(B_Editor);
  bottom->addWidget(B_Kontakte);
  bottom->addStretch(1);
  bottom->addWidget(buttons);

  auto* left = new QVBoxLayout;
  left->addLayout(grid);
  left->addStretch(1);
  left->addLayout(bottom);

  ContactPanel = new QWidget(this);
  // Two columns, contact name and shown text, with one row per contact filled by Fill.
  SG_Kontakte = new QTableWidget(0, 2, ContactPanel);
  SG_Kontakte->setHorizontalHeaderLabels(
      {text(txComponentContactName), text(txComponentContactText)});
  SG_Kontakte->horizontalHeader()->setStretchLastSection(true);
  SG_Kontakte->verticalHeader()->setDefaultSectionSize(SG_Kontakte->fontMetrics().height() + 6);
  SG_Kontakte->setSelectionMode(QAbstractItemView::SingleSelection);
  B_Edit = new QPushButton(text(txComponentEditCell), ContactPanel);
  B_Zwischenablage = new QPushButton(text(txComponentClipboard), ContactPanel);
  for (QPushButton* button : {B_Edit, B_Zwischenablage})
    button->setAutoDefault(false);
  auto* contactButtons = new QHBoxLayout;
  contactButtons->addWidget(B_Edit);
  contactButtons->addWidget(B_Zwischenablage);
  contactButtons->addStretch(1);
  auto* contactColumn = new QVBoxLayout(ContactPanel);
  contactColumn->setContentsMargins(0, 0, 0, 0);
  contactColumn->addWidget(SG_Kontakte, 1);
  contactColumn->addLayout(contactButtons);
  ContactPanel->setMinimumWidth(SG_Kontakte->fontMetrics().averageCharWidth() * 40);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addWidget(ContactPanel);
  // With a fixed size the dialog grows and shrinks as the contact panel is shown or hidden.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  Fill(fields);
  CB_Parent->setEnabled(parentEnabled);
  // Without contacts the grid, its toggle and its buttons are disabled, and ShowContacts then
  // keeps the panel hidden.
  const bool hasContacts = !fields.Contacts.empty();
  SG_Kontakte->setEnabled(hasContacts);
  B_Kontakte->setEnabled(hasContacts);
  B_Edit->setEnabled(hasContacts);
  B_Zwischenablage->setEnabled(hasContacts);
  ShowContacts(false);
  // Filling marks nothing; from here on the user's changes count.
  Multi = multiEdit;
  ConnectMarks();

  connect(B_Bezeichner, &QPushButton::clicked, this,
          [this] { EditExtended(E_Bezeichner, cfIdentifier); });
  connect(B_Wert, &QPushButton::clicked, this, [this] { EditExtended(E_Wert, cfValue); });
  connect(B_Kontakte, &QToolButton::clicked, this, [this](bool shown) { ShowContacts(shown); });
  connect(B_Edit, &QPushButton::clicked, this, [this] { EditCell(); });
  connect(B_Zwischenablage, &QPushButton::clicked, this, [this] { CopyContacts(); });
  connect(B_Editor, &QPushButton::clicked, this, [this] { OpenEditor(); });
}

// Copies every field into the controls; the grid gets one row per contact.
void TBauteilDlg::Fill(const TComponentFields& fields) {
  E_Bezeichner->setText(fields.Identifier);
  CB_BezeichnerSichtbar->setChecked(fields.ShowIdentifier);
  CB_AutoNummer->setChecked(fields.AutoNumber);
  E_Wert->setText(fields.Value);
  CB_WertSichtbar->setChecked(fields.ShowValue);
  CB_Nachfragen->setChecked(fields.AskValue);
  CB_Parent->setChecked(fields.AcceptsChildren);
  CB_Stueckliste->setChecked(fields.InPartsList);
  E_Stuecklistentext->setText(fields.PartsListText);
  E_Unterschrift->setText(fields.LibraryCaption);
  SG_Kontakte->setRowCount(int(fields.Contacts.size()));
  for (int row = 0; row < int(fields.Contacts.size()); ++row) {
    SG_Kontakte->setItem(row, 0, Cell(fields.Contacts[row].Name));
    SG_Kontakte->setItem(row, 1, Cell(fields.Contacts[row].Text));
  }
}

// Reads every control back, with one contact per grid row; a row without an item in a cell reads
// as an empty string there.
TComponentFields TBauteilDlg::Fields() const {
  TComponentFields fields;
  fields.Identifier = E_Bezeichner->text();
  fields.ShowIdentifier = CB_BezeichnerSichtbar->isChecked();
  fields.AutoNumber = CB_AutoNummer->isChecked();
  fields.Value = E_Wert->text();
  fields.ShowValue = CB_WertSichtbar->isChecked();
  fields.AskValue = CB_Nachfragen->isChecked();
  fields.AcceptsChildren = CB_Parent->isChecked();
  fields.InPartsList = CB_Stueckliste->isChecked();
  fields.PartsListText = E_Stuecklistentext->text();
  fields.LibraryCaption = E_Unterschrift->text();
  for (int row = 0; row < SG_Kontakte->rowCount(); ++row) {
    const QTableWidgetItem* name = SG_Kontakte->item(row, 0);
    const QTableWidgetItem* shown = SG_Kontakte->item(row, 1);
    fields.Contacts.push_back({name ? name->text() : QString(), shown ? shown->text() : QString()});
  }
  return fields;
}

bool TBauteilDlg::ContactsShown() const {
  // isVisibleTo answers for this dialog, so the result holds even before the dialog itself is
  // shown.
  return ContactPanel->isVisibleTo(this);
}

void TBauteilDlg::ShowContacts(bool shown) {
  // A disabled grid is never shown, and the toggle is unchecked to match.
  shown = shown && SG_Kontakte->isEnabled();
  ContactPanel->setVisible(shown);
  B_Kontakte->setChecked(shown);
  // The arrow points the way the dialog goes when the button is pressed.
  B_Kontakte->setArrowType(shown ? Qt::LeftArrow : Qt::RightArrow);
}

void TBauteilDlg::showEvent(QShowEvent* event) {
  // The editor button is shown only when an OnEditor hook is set at the time the dialog appears.
  B_Editor->setVisible(bool(OnEditor));
  QDialog::showEvent(event);
  // The value edit takes the focus after the base class has shown the dialog.
  E_Wert->setFocus();
}

void TBauteilDlg::Mark(TComponentField field, QWidget* control) {
  // Outside a multiple edit nothing is recorded or coloured.
  if (!Multi) return;
  // The field's bit is added to Changed and stays there for the life of the dialog.
  Changed |= field;
  QPalette palette = control->palette();
  palette.setColor(QPalette::Base, SkyBlue);
  palette.setColor(QPalette::Window, SkyBlue);
  // Base colours the edits, while Window and Button colour check boxes and the grid;
  // autoFillBackground lets the Window colour be painted.
  palette.setColor(QPalette::Button, SkyBlue);
  control->setPalette(palette);
  control->setAutoFillBackground(true);
}

void TBauteilDlg::ConnectMarks() {
  // textEdited and clicked are sent only for the user's own actions, not for setText or
  // setChecked, so text set by the program is marked separately, as in EditExtended.
  const auto onEdit = [this](QLineEdit* edit, TComponentField field) {
    connect(edit, &QLineEdit::textEdited, this, [this, edit, field] { Mark(field, edit); });
  };
  const auto onClick = [this](QCheckBox* box, TComponentField field) {
    connect(box, &QCheckBox::clicked, this, [this, box, field] { Mark(field, box); });
  };
  onEdit(E_Bezeichner, cfIdentifier);
  onEdit(E_Wert, cfValue);
  onEdit(E_Stuecklistentext, cfPartsListText);
  onEdit(E_Unterschrift, cfLibraryCaption);
  onClick(CB_BezeichnerSichtbar, cfShowIdentifier);
  onClick(CB_AutoNummer, cfAutoNumber);
  onClick(CB_WertSichtbar, cfShowValue);
  onClick(CB_Nachfragen, cfAskValue);
  onClick(CB_Parent, cfAcceptsChildren);
  onClick(CB_Stueckliste, cfInPartsList);
  // itemChanged also fires when EditCell changes a cell's text, so cells changed through the
  // extended entry are marked as well.
  connect(SG_Kontakte, &QTableWidget::itemChanged, this, [this] { Mark(cfContacts, SG_Kontakte); });
}

void TBauteilDlg::EditExtended(QLineEdit* edit, TComponentField field) {
  if (!OnExtendedText) return;
  // For "R12" with "12" selected, start is 1 and length is 2; with no selection, length is 0 at
  // the cursor.
  const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
  const int length = int(edit->selectedText().size());
  const std::optional<QString> text = OnExtendedText(edit->text(), start, length);
  // The focus returns to the edit even when the entry is cancelled.
  edit->setFocus();
  // A cancelled entry or an unchanged text marks nothing.
  if (!text || *text == edit->text()) return;
  edit->setText(*text);
  Mark(field, edit);
}

void TBauteilDlg::EditCell() {
  QTableWidgetItem* item = SG_Kontakte->currentItem();
  // Only the current cell is edited, and only when an extended-text hook is set.
  if (!item || !OnExtendedText) return;
  const QString before = item->text();
  // The whole cell text is passed, with the cursor at 0 and no selection.
  if (const std::optional<QString> text = OnExtendedText(before, 0, 0); text && *text != before)
    item->setText(*text);
}

void TBauteilDlg::CopyContacts() {
  // Fields() is read at the time of the click, so cell edits made in the grid are included in the
  // copy.
  QApplication::clipboard()->setText(ContactsClipboardText(Fields().Contacts));
  Tell(UiText(txComponentContactsCopied, Language));
}

void TBauteilDlg::OpenEditor() {
  if (!OnEditor) return;
  // The dialog closes either way: with EditedInEditor when the editor hook reports success,
  // rejected otherwise.
  if (OnEditor(Fields()))
    done(EditedInEditor);
  else
    reject();
}

void TBauteilDlg::Tell(const QString& text) {
  // An OnTell hook, when set, takes the message in place of the message box.
  if (OnTell) {
    OnTell(text);
    return;
  }
  QMessageBox box(QMessageBox::Information, QStringLiteral("Velto"), text, QMessageBox::Ok, this);
  box.exec();
}
