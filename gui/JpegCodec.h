#pragma once

#include <QByteArray>
#include <QImage>

// JPEG through libjpeg directly.
namespace JpegCodec {

// A null image when the data is not a JPEG libjpeg can read.
QImage decode(const QByteArray &jpegData);

// Baseline JFIF in colour from 24-bit RGB, libjpeg's defaults otherwise, with the
// floating-point DCT. An empty result means the encoder failed.
QByteArray encode(const QImage &image, int quality);

} // namespace JpegCodec
