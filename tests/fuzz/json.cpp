// The JSON reader and writer: whatever the reader takes, the writer writes so that it reads back the same.

#include "platform/system/json.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz/scratch_folder.h"

using namespace plumora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto value = decodeJson({reinterpret_cast<const char*>(data), size});
    if (!value) return 0;
    const std::string text = encodeJson(*value);
    if (text.size() > maxJsonBytes) return 0;  // Escapes may lengthen a text beyond what is read back.
    const auto again = decodeJson(text);
    if (!again) fail("what was written cannot be read");
    if (encodeJson(*again) != text) fail("what was written reads back differently");
    return 0;
}
