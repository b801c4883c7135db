// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct TDocument;

// How menus, lists and tabs name a page: its name, with its number (from 1) and ": " in front
// while the document numbers its page tabs.
QString PageCaption(const TDocument& document, int index);
// The caption of its tab: the same followed by a blank.
QString PageTabCaption(const TDocument& document, int index);
