#pragma once

#include <string>

namespace plumora {

/// Minutes or seconds as a clock shows them, with a leading zero.
inline std::string twoDigits(int number) {
    return std::string(number < 10 ? 1 : 0, '0').append(std::to_string(number));
}

}  // namespace plumora
