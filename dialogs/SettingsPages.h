// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SettingsDialogData.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;

// The small pages of the settings dialog, each filling and reading its part of
// TSettingsDialogData.

class TGeneralPage : public QWidget {
public:
  explicit TGeneralPage(int language, QWidget* parent = nullptr);
  void Fill(const TGeneralSwitches& switches);
  TGeneralSwitches Read() const;

  QCheckBox* CB_BlattNummern;
  QCheckBox* CB_BauteilNummern;
  QCheckBox* CB_TextGlaetten;
  QCheckBox* CB_Lineale;
  QCheckBox* CB_LinealeWeiss;
  QCheckBox* CB_RasterFang;
  QCheckBox* CB_Gummiband;
  QCheckBox* CB_AnschlussFang;
  QCheckBox* CB_BmpKomprimiert;
  QCheckBox* CB_Dateiinfo;
};

class TFoldersPage : public QWidget {
public:
  explicit TFoldersPage(int language, QWidget* parent = nullptr);
  void Fill(const TWorkingFolders& folders);
  TWorkingFolders Read() const;

  // Asks for a folder under the title, starting at `start`; empty when cancelled. Unset, the
  // platform's folder dialog asks.
  std::function<QString(const QString& title, const QString& start)> BrowseFolder;

  QLineEdit* E_Zeichnungen;
  QLineEdit* E_Formblaetter;
  QLineEdit* E_Export;

private:
  void Browse(QLineEdit* field, const QString& label);
  int Language;
};

class TGridPage : public QWidget {
public:
  explicit TGridPage(int language, QWidget* parent = nullptr);
  void Fill(const TGridChoice& grid);
  TGridChoice Read() const;

  QSpinBox* SE_Rasterweite;
  QComboBox* CB_Kontrast;
  QComboBox* CB_Markierung;
  QRadioButton* RB_Linienraster;
  QRadioButton* RB_Punktraster;
};

class TScalePage : public QWidget {
public:
  explicit TScalePage(int language, QWidget* parent = nullptr);
  void Fill(const TScaleChoice& scale);
  TScaleChoice Read() const;

  QLineEdit* E_Massstab;
  QComboBox* CB_Einheit;

private:
  // A unit factor the list lacks (from an old file) stays as it was.
  int OtherFactor = 1;
};

class TBackupPage : public QWidget {
public:
  explicit TBackupPage(int language, QWidget* parent = nullptr);
  void Fill(const TBackupChoice& backup);
  TBackupChoice Read() const;

  QCheckBox* CB_Autospeichern;
  QSpinBox* SE_Minuten;
};

// The platform's folder dialog.
QString BrowseFolderDialog(QWidget* parent, const QString& title, const QString& start);
