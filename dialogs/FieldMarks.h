// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <functional>
#include <vector>

class QWidget;

// The changed marks of a property dialog that edits several elements at once: each control
// the user changes gets its field's mark and turns sky blue, so the user sees what will be
// passed on to the other elements. While several elements are not edited, nothing is marked.
class TFieldMarks {
public:
  // The tint of a changed control.
  static const QColor Tint;

  // Edits several elements: from now on changes are marked.
  void SetMultiEdit(bool multiEdit) { MultiEdit = multiEdit; }
  bool Multi() const { return MultiEdit; }

  // The control that edits `field`, tinted when the field is marked. A control without a
  // background of its own (a colour swatch) is given with `tint` unset and only marked;
  // `repaint` then shows the mark in its own way.
  void Add(unsigned field, QWidget* control, bool tint = true);
  // The user changed the field: marked and tinted while several elements are edited.
  void Changed(unsigned field);
  // Marks every field at once ("&Defaultwerte").
  void ChangedAll();
  // Every mark cleared and every control back to its own colour.
  void Clear();
  unsigned Marks() const { return Bits; }
  bool AnyMarked() const { return Bits != 0; }
  bool Marked(unsigned field) const { return (Bits & field) != 0; }

private:
  struct TControl {
    unsigned Field;
    QWidget* Widget;
    bool Tint;
  };
  void Paint(const TControl& control) const;

  std::vector<TControl> Controls;
  unsigned Bits = 0;
  bool MultiEdit = false;
};
