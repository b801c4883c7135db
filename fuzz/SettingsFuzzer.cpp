// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as another program or a hand edit may leave it: read, applied to every
// setting, and written back.
#include "FuzzSupport.h"
#include "IniFile.h"
#include "Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnsureApplication();
  TIniFile ini = TIniFile::FromBytes(FuzzBytes(data, size));
  TSettings settings;
  ReadSettings(ini, settings);
  ini.WriteString(QStringLiteral("General"), QStringLiteral("Probe"), QStringLiteral("1"));
  (void)ini.ToBytes();
  return 0;
}
