#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace plumora {

inline constexpr std::size_t maxJsonBytes = std::size_t{1} << 20;
inline constexpr int maxJsonDepth = 32;

/// Decodes text from outside. Nothing when it is not JSON, or is longer or nested deeper than the limits.
std::optional<nlohmann::json> decodeJson(std::string_view text);
/// Never throws, whatever the value's strings hold.
std::string encodeJson(const nlohmann::json& value);

}  // namespace plumora
