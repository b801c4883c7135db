// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Settings.h"

#include <QColor>
#include <QImage>
#include <QSize>

// The previews of the settings pages: a text in a font preset and a dimension in the
// dimension presets, drawn by the elements themselves as a page would draw them.
QImage TextPresetPreview(QSize size, const TTextPreset& preset, const QString& sample,
                         QColor background, qreal pixelRatio);
QImage DimensionPreview(QSize size, const TDimensionPresets& presets, QColor background,
                        qreal pixelRatio);
