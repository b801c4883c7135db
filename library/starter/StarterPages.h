// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StarterSymbols.h"

// The pages of the starter library, one file each, in the order they are written.
TStarterPage ProtectionPage(int language);
TStarterPage SwitchPage(int language);
TStarterPage RelayPage(int language);
TStarterPage MotorPage(int language);
TStarterPage DistributionPage(int language);
TStarterPage SensorPage(int language);
TStarterPage SignallingPage(int language);
TStarterPage PassivePage(int language);
TStarterPage SemiconductorPage(int language);
TStarterPage IntegratedCircuitPage(int language);
TStarterPage SourcePage(int language);
