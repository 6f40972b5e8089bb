// Pictures from outside, through the game's own decoders: a decoded one has the size that its header gave.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/scratch_folder.h"
#include "platform/render/picture_codec.h"

using namespace plumora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};
    const auto header = peekPictureSize(bytes);
    hasEndMarker(bytes);
    const Bitmap bitmap = decodePicture(bytes, outsidePictureTimeLimit);
    if (bitmap.empty()) return 0;
    if (!header || bitmap.width() != header->width || bitmap.height() != header->height) {
        fail("a picture decoded to another size than its header gave");
    }
    return 0;
}
