#pragma once

#include <QByteArray>
#include <QImage>

// libjpeg on its own: the least any JPEG snapshot of the same pixels can cost, with the
// snapshot's settings (baseline JFIF, quality 90, floating-point DCT) and nothing else.
namespace BareJpeg {

// rgb: Format_RGB888, the layout libjpeg reads directly.
QByteArray encode(const QImage &rgb, int quality);

} // namespace BareJpeg
