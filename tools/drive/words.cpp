/*
 * Cuts a command line into checked arguments, left to right. Reads all go through take, which
 * shortens unread_ and trims it again, so an empty unread_ means no words are left. unread_ only
 * views the caller's line, which must outlive the object.
 */
#include "drive/words.h"

#include <algorithm>
#include <charconv>
#include <type_traits>

namespace plumora {
namespace {

constexpr std::string_view blanks = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    // For blanks alone the search gives npos, which min caps at the size; below, npos + 1 wraps to
    // 0.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

}  // namespace

Words::Words(std::string_view line) : unread_(trimmed(line)) {}

std::string Words::word(std::string_view what) {
    return take(what, unread_.find_first_of(blanks));
}

double Words::number(std::string_view what, int lowest, int highest) {
    return read<double>(what, lowest, highest);
}

int Words::integer(std::string_view what, int lowest, int highest) {
    return read<int>(what, lowest, highest);
}

std::string Words::rest(std::string_view what) {
    return take(what, unread_.size());
}

void Words::expectEnd() const {
    if (!unread_.empty()) throw BadCommand{"too many words"};
}

template <class Number>
Number Words::read(std::string_view what, int lowest, int highest) {
    const std::string text = word(what);
    const char* end = text.data() + text.size();
    Number value{};
    const auto result = std::from_chars(text.data(), end, value);
    // The ptr check refuses leftovers: as an integer, "1.5" stops at the point. A NaN fails both
    // comparisons.
    if (result.ec == std::errc{} && result.ptr == end && value >= lowest && value <= highest) return value;
    throw BadCommand{std::string{what} + " must be a " + (std::is_integral_v<Number> ? "whole " : "") +
                     "number from " + std::to_string(lowest) + " to " + std::to_string(highest)};
}

std::string Words::take(std::string_view what, std::size_t length) {
    if (unread_.empty()) throw BadCommand{std::string{what} + " is missing"};
    std::string text{unread_.substr(0, length)};
    if (text.find('\0') != std::string::npos) throw BadCommand{std::string{what} + " holds a null character"};
    // Uses text.size() because length may be npos, which substr would reject as a start.
    unread_ = trimmed(unread_.substr(text.size()));
    return text;
}

}  // namespace plumora
