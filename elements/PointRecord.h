// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

#include <vector>

class TStreamReader;
class TStreamWriter;

// The point list of an element record: the last index (-1 for none), then X and Y of each
// point. The count is checked against the bytes left before anything is allocated.
std::vector<TFloatPoint> ReadPointList(TStreamReader& stream);
void WritePointList(TStreamWriter& stream, const std::vector<TFloatPoint>& points);
