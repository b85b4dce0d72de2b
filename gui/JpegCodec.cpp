#include "JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// libjpeg reports fatal errors through a callback that must not return.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onFatalError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

void onMessage(j_common_ptr) {}

ErrorManager *installErrorManager(ErrorManager &manager)
{
    jpeg_std_error(&manager.base);
    manager.base.error_exit = onFatalError;
    manager.base.output_message = onMessage;
    return &manager;
}

} // namespace

namespace JpegCodec {

QImage decode(const QByteArray &jpegData)
{
    jpeg_decompress_struct info{};
    ErrorManager errors;
    info.err = &installErrorManager(errors)->base;
    QImage image; // declared before setjmp so a jump leaves it in a defined state
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(jpegData.constData()),
                 static_cast<unsigned long>(jpegData.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);

    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

QByteArray encode(const QImage &source, int quality)
{
    // libjpeg reads 32-bit pixels as they are, so those skip a converted copy of the whole
    // picture; the result is the same to the byte.
    const bool direct = source.format() == QImage::Format_RGB32;
    const QImage image = direct ? source : source.convertToFormat(QImage::Format_RGB888);
    if (image.isNull())
        return {};

    jpeg_compress_struct info{};
    ErrorManager errors;
    info.err = &installErrorManager(errors)->base;
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = direct ? 4 : 3;
    info.in_color_space = direct ? (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB) : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.dct_method = JDCT_FLOAT;

    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto row = const_cast<JSAMPROW>(image.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray result(reinterpret_cast<const char *>(buffer), qsizetype(size));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return result;
}

} // namespace JpegCodec
