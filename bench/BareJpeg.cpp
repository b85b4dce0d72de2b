/*
 * Compresses an RGB image in memory with plain libjpeg calls, one scanline at a time, and returns
 * the JPEG bytes as a QByteArray.
 */
#include "BareJpeg.h"

#include <cstdlib>

namespace BareJpeg {

QByteArray encode(const QImage &rgb, int quality, J_DCT_METHOD method)
{
    Q_ASSERT(rgb.format() == QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors); // a failure ends the benchmark
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Has to follow jpeg_set_defaults, which sets the DCT method as well and would undo the
    // choice.
    info.dct_method = method;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // Copies the bytes out first, because libjpeg allocated the buffer and leaves freeing it to
    // the caller.
    QByteArray result(reinterpret_cast<const char *>(buffer), qsizetype(size));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return result;
}

} // namespace BareJpeg
