// SPDX-License-Identifier: GPL-3.0-or-later
// Cut, copy, paste and duplicate through the system clipboard.
#include "Editor.h"

#include "Bauteil.h"
#include "ClipboardElements.h"
#include "ClipboardTexts.h"
#include "ComponentNumbers.h"
#include "DocumentModel.h"
#include "ElementHit.h"
#include "ElementSettings.h"
#include "ElementWalk.h"
#include "Kontakt.h"
#include "PageData.h"
#include "PastedText.h"
#include "PixelBitmap.h"
#include "Stream.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void TEditor::Copy() {
  if (LeftDown || LabelGrabbed()) return;
  QByteArray block = WriteClipboardElements(PageData->Elements);
  // Nothing selected keeps what the clipboard holds.
  if (block.size() < MinClipboardBlock) return;
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(VeltoClipboardMime), block);
  QGuiApplication::clipboard()->setMimeData(data);
  FireChange();
}

void TEditor::Cut() {
  if (LeftDown) return;
  Copy();
  EditCommands.DeleteSelection();
}

void TEditor::Duplicate() {
  // Without a selection the copy would keep the clipboard, and the paste bring back whatever
  // was on it.
  if (LeftDown || LabelGrabbed() || !HasSelection()) return;
  Copy();
  Paste();
}

bool TEditor::ClipboardOffersPaste() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && (data->hasFormat(QString::fromLatin1(VeltoClipboardMime)) || data->hasText() ||
                  data->hasImage());
}

void TEditor::Paste() {
  // Repeated placing pastes from the press that dropped the previous copy.
  if ((LeftDown && !RepeatPlacing) || Building || LabelGrabbed()) return;
  CapturePending();
  HideSizeHandles();
  HideNodeHandles();
  const size_t first = PageData->Elements.size();
  DeselectAll();

  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  const QString veltoFormat = QString::fromLatin1(VeltoClipboardMime);
  if (data && data->hasFormat(veltoFormat)) {
    const QByteArray block = data->data(veltoFormat);
    if (block.size() < MinClipboardBlock) {
      ClearPending();
      return;
    }
    // Anything may be on the clipboard under our name: it is read aside, and the page takes
    // the elements only when all of them could be read.
    TDocumentChange arrived;
    arrived.Page = PageData;
    // Nothing is kept before the elements are placed, which records the change.
    arrived.Modified = false;
    TElementReadContext context = ReadContext();
    context.LoadedComponents = &arrived.Arrived;
    TElementList pasted;
    try {
      pasted = ReadClipboardElements(block, context);
    } catch (const TReadError& error) {
      ClearPending();
      if (Events.OnMessage)
        Events.OnMessage(*this, UiText(txClipboardCannotRead, ElementSettings().Language) + u' ' +
                                    error.Message(ElementSettings().Language));
      return;
    }
    for (TElementPtr& element : pasted) {
      ConnectElement(*element);
      PageData->Elements.push_back(std::move(element));
    }
    DocumentModel->AfterChange(std::move(arrived));
    if (Events.OnLinksChanged) Events.OnLinksChanged(*this);
  } else if (data && data->hasText()) {
    PushUndo();
    TElementPtr text =
        MakePastedText(data->text(), ElementSettings().TextFont.Height, ReadContext());
    PageData->Elements.push_back(std::move(text));
  } else if (data && data->hasImage()) {
    PushUndo();
    auto bitmap = std::make_unique<TPixelBitmap>();
    if (bitmap->LoadFromImage(qvariant_cast<QImage>(data->imageData()))) {
      ConnectElement(*bitmap);
      PageData->Elements.push_back(std::move(bitmap));
    }
  }

  AdoptPasted(first);
  FireChange();
  StartPlacing();
}

void TEditor::AdoptPasted(size_t first) {
  TElementList& elements = PageData->Elements;
  for (size_t i = first; i < elements.size(); ++i)
    elements[i]->SetFormSheet(Layer == 1);
  NumberPlacedComponents(*PageData, first, DocumentModel->NumberingLists(*PageData));
  // The component editor shows its contacts framed, and so pasted ones join them framed.
  if (ReferencePointMode)
    for (size_t i = first; i < elements.size(); ++i)
      if (elements[i]->Kind == ekKontakt) static_cast<TKontakt&>(*elements[i]).Framed = true;
  for (size_t i = first; i < elements.size(); ++i)
    if (OnEditLayer(*elements[i], Layer)) Select(*elements[i], true);
}
