#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "support/temp_folder.h"

namespace plumora {

/// A folder of the harness's own for a whole run, in memory where the system has room for it: the game syncs
/// each file it writes, which on a disk would take longer than all else. `clear` empties it for the next
/// input.
class ScratchFolder : public TempFolder {
public:
    ScratchFolder() : TempFolder(inMemory()) {}

private:
    static std::filesystem::path inMemory() {
        const std::filesystem::path memory = "/dev/shm";
        return std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
    }
};

/// Stops the run as a failure that libFuzzer reports with the input that caused it.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace plumora
