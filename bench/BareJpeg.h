#pragma once

#include <QByteArray>
#include <QImage>

#include <cstdio>

#include <jpeglib.h>

// libjpeg on its own: the least any JPEG snapshot of the same pixels can cost, with the
// snapshot's settings (baseline JFIF, quality 90, floating-point DCT) and nothing else.
namespace BareJpeg {

// rgb: Format_RGB888, the layout libjpeg reads directly. Another DCT than the snapshot's
// shows, where the picture is checked byte for byte, that only the right one matches.
QByteArray encode(const QImage &rgb, int quality, J_DCT_METHOD method = JDCT_FLOAT);

} // namespace BareJpeg
