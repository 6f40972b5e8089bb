// The command line: arguments one to a line. Every mistake ends in a message, never in another failure.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/options.h"

using namespace plumora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (const char character : std::string_view{reinterpret_cast<const char*>(data), size}) {
        if (character == '\n') {
            arguments.emplace_back();
        } else {
            arguments.back() += character;
        }
    }
    for (const HostKind host : {HostKind::Window, HostKind::Headless}) {
        try {
            parseOptions(arguments, host);
        } catch (const EarlyExit& exit) {
            if (std::string_view{exit.what()}.empty()) std::abort();
        }
    }
    return 0;
}
