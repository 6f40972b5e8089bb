#include "platform/system/json.h"

#include <nlohmann/json.hpp>

namespace plumora {
namespace {

/// Copying and encoding a value recurse, so one nested without bound would overflow the stack. The parser can
/// report depths to a callback, but then takes quadratic time over a long list of objects.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size() && depth <= maxJsonDepth; ++at) {
        const char character = text[at];
        if (character == '\\') ++at;
        if (character == '"') inString = !inString;
        if (inString) continue;
        if (character == '[' || character == '{') ++depth;
        if (character == ']' || character == '}') --depth;
    }
    return depth > maxJsonDepth;
}

}  // namespace

std::optional<nlohmann::json> decodeJson(std::string_view text) {
    if (text.size() > maxJsonBytes || nestsTooDeep(text)) return std::nullopt;
    auto value = nlohmann::json::parse(text, /*cb=*/nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string encodeJson(const nlohmann::json& value) {
    return value.dump(/*indent=*/-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

}  // namespace plumora
