// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

// The raster files of the picture export, each as the bytes of the whole file; empty when the
// picture cannot be encoded. The resolution goes into the file's header where the format has
// room for it, so that other programs place the picture at its size on paper.

// A Windows bitmap: 24 bits per pixel, or 1 bit (black and white) for a mono picture.
QByteArray EncodeBmpPicture(const QImage& picture, int dpi);
// A JPEG file of quality 90 with a JFIF header.
QByteArray EncodeJpegPicture(const QImage& picture, int dpi);
// A PNG file, 1 bit per pixel for a mono picture.
QByteArray EncodePngPicture(const QImage& picture, int dpi);
// A GIF file of version 87a: one image of at most 256 colours, LZW compressed. A picture of
// no more colours keeps them exactly; others are reduced to a fixed palette.
QByteArray EncodeGifPicture(const QImage& picture);
