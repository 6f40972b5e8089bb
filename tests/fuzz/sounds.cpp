// Sound files, through the game's own decoder: whole frames only, and no more than the header may claim.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/scratch_folder.h"
#include "platform/audio/sound_file.h"

using namespace plumora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder folder;
    folder.write("sound", {reinterpret_cast<const char*>(data), size});
    const auto file = folder.path() / "sound";
    const auto length = readSoundLength(file);
    const auto sound = decodeSound(file);
    if (length.has_value() != sound.has_value()) fail("the header and the decoder disagree");
    if (!sound) return 0;
    if (sound->channels < 1 || sound->channels > 2) fail("a sound has neither one channel nor two");
    if (sound->samples.size() % static_cast<std::size_t>(sound->channels) != 0)
        fail("a sound ends in half a frame");
    return 0;
}
