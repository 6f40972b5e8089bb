/*
 * Builds JPEG files in memory for tests: an ordinary progressive one, and one lengthened by
 * copying its last scan.
 */
#include "support/jpeg_files.h"

#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace plumora {

std::string progressiveJpeg(PixelSize size, Pixel colour) {
    constexpr int quality = 90;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // Has to be set before the compressor is created, which may already report errors. This
    // standard handler ends the program on a fatal one.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // Null makes the library allocate the buffer, which this function then has to free.
    unsigned char* buffer = nullptr;
    unsigned long bytes = 0;
    jpeg_mem_dest(&info, &buffer, &bytes);
    info.image_width = static_cast<JDIMENSION>(size.width);
    info.image_height = static_cast<JDIMENSION>(size.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row;
    for (int x = 0; x < size.width; ++x) row.insert(row.end(), {colour.r, colour.g, colour.b});
    for (int y = 0; y < size.height; ++y) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string file(reinterpret_cast<const char*>(buffer), bytes);
    std::free(buffer);  // NOLINT(cppcoreguidelines-no-malloc): the library allocates it so.
    return file;
}

std::string withLastScanRepeated(const std::string& jpeg, int times) {
    // Compressed data follows each FF byte with a zero, so these markers cannot occur inside it. A
    // scan from 900 to an end marker at 1000, repeated 3 times, adds 300 bytes.
    const std::size_t lastScan = jpeg.rfind("\xff\xda");
    const std::size_t end = jpeg.rfind("\xff\xd9");
    const std::string scan = jpeg.substr(lastScan, end - lastScan);
    std::string repeated = jpeg.substr(0, end);
    for (int i = 0; i < times; ++i) repeated += scan;
    return repeated + jpeg.substr(end);
}

}  // namespace plumora
