// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The format version every writer writes.
constexpr int CurrentFileVersion = 70;

// The version of the file being read; CurrentFileVersion at all other times. Element readers
// consult it for their older layouts.
extern int FileVersion;

// Sets FileVersion while a file is read and puts 70 back however the read ends.
class TFileVersionScope {
public:
  explicit TFileVersionScope(int version) { FileVersion = version; }
  ~TFileVersionScope() { FileVersion = CurrentFileVersion; }
  TFileVersionScope(const TFileVersionScope&) = delete;
  TFileVersionScope& operator=(const TFileVersionScope&) = delete;
};
