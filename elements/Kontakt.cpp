// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kontakt.h"

#include "ElementSettings.h"
#include "Stream.h"
#include "ViewState.h"

#include <QPainter>

TKontakt::TKontakt()
    : TText(ekKontakt, ElementSettings().ContactFont, NewTextCaption(ElementSettings().Language)) {}

TKontakt::TKontakt(TForReading)
    : TText(ekKontakt, ElementSettings().ContactFont, NewTextCaption(ElementSettings().Language),
            TForReading()) {}

void TKontakt::ShowContactName() {
  // PlainText takes the current Text, so this must be called while the text, not the name, is
  // shown.
  PlainText = Text;
  Framed = true;
  Relayout(ContactName, Font, Alignment, TextHeight());
}

void TKontakt::ShowPlainText() {
  Relayout(PlainText, Font, Alignment, TextHeight());
  Framed = false;
}

void TKontakt::Draw(QPainter& canvas) const {
  TText::Draw(canvas);
  if (!Visible || !Framed) return;
  canvas.save();
  // Drawn in device pixels: the box corners are mapped through the view, and RestoreMapping sets
  // the element mapping again after restore.
  canvas.resetTransform();
  canvas.setPen(QPen(ToQColor(DrawFontColor()), 0));
  canvas.setBrush(Qt::NoBrush);
  QPolygon device;
  for (const TFloatPoint& p : Box.C)
    device << View().ToDevice(p);
  canvas.drawPolygon(device);
  canvas.restore();
  RestoreMapping(canvas);
}

void TKontakt::WriteToStream(TStreamWriter& stream) const {
  if (ElementSettings().ComponentEditorOpen) {
    // The file keeps the contact's text, not the name the editor shows in its place.
    auto* self = const_cast<TKontakt*>(this);
    const QString shown = Text;
    // While the editor is open Text holds the name, so the kept text is laid out for the record
    // and the name put back afterwards.
    self->Relayout(PlainText, Font, Alignment, TextHeight());
    WriteTextRecord(stream);
    self->Relayout(shown, Font, Alignment, TextHeight());
  } else {
    FollowVariables();
    WriteTextRecord(stream);
  }
  // The name follows the text record on either path, in the order ReadFromStream reads them.
  stream.WriteSizedString(ContactName);
}

void TKontakt::ReadFromStream(TStreamReader& stream) {
  ReadTextRecord(stream);
  ContactName = stream.ReadSizedString();
  // Read while the editor is open, a contact shows its name at once, like those already shown.
  if (ElementSettings().ComponentEditorOpen) ShowContactName();
}
