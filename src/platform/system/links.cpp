/*
 * Lets a link through only when its scheme is on a short list and no space or control character
 * occurs in it. A refused link is neither journalled nor handed to the opener.
 */
#include "platform/system/links.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace plumora {
namespace {

constexpr auto safeSchemes = std::to_array<std::string_view>(
    {"https", "http", "market", "amzn", "samsungapps", "ouya", "itms-apps", "macappstore"});
constexpr std::string_view schemeEnd = "://";

bool isSafeScheme(std::string scheme) {
    // The cast matters because `std::tolower` is undefined for negative values other than EOF.
    for (char& letter : scheme) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return std::ranges::find(safeSchemes, scheme) != safeSchemes.end();
}

/// The desktop's launcher is a script, which might split a link at such a character.
bool isBlankOrControl(unsigned char character) {
    return character == ' ' || std::iscntrl(character);
}

}  // namespace

bool isSafeLink(std::string_view url) {
    const std::size_t schemeLength = url.find(schemeEnd);
    if (schemeLength == std::string_view::npos || schemeLength + schemeEnd.size() == url.size()) return false;
    return isSafeScheme(std::string{url.substr(0, schemeLength)}) &&
           std::ranges::none_of(url, isBlankOrControl);
}

void Links::open(const std::string& url) {
    if (!isSafeLink(url)) return;
    journal_.emit({JournalEntry::Kind::Open, url});
    if (opener_) opener_(url);
}

}  // namespace plumora
