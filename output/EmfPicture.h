// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QString>
#include <memory>

class TEmfPaintEngine;

// A picture recorded as an enhanced metafile (EMF): what a QPainter draws on it becomes EMF
// records, so that the page canvas's own drawing code records the picture. One device unit
// is a hundredth of a millimetre.
//
// Paths are recorded as paths with their pens and brushes (hatches as EMF hatch brushes),
// texts as the outlines their drawing gives, pictures as device-independent bitmaps.
// Gradients and transparency are not part of drawings and are recorded solid.
class TEmfPicture : public QPaintDevice {
public:
  // `size` in hundredths of a millimetre; the title goes into the file's description.
  TEmfPicture(QSize size, const QString& title);
  ~TEmfPicture() override;
  TEmfPicture(const TEmfPicture&) = delete;
  TEmfPicture& operator=(const TEmfPicture&) = delete;

  QPaintEngine* paintEngine() const override;
  // The whole file, once the painter has ended.
  QByteArray Bytes() const;

  static constexpr int UnitsPerMillimetre = 100;

protected:
  int metric(PaintDeviceMetric metric) const override;

private:
  QSize Size;
  std::unique_ptr<TEmfPaintEngine> Engine;
};
