#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/temp_folder.h"

namespace plumora {

/// A folder of the harness's own for a whole run, in memory where the system lets it make one there: the
/// game syncs each file it writes, which on a disk would take longer than all else. Where /dev/shm cannot be
/// written, as in a root of its own that lacks one, it is in the temporary folder. `clear` empties it for the
/// next input.
class ScratchFolder : public TempFolder {
public:
    ScratchFolder() : TempFolder(parent()) {}

private:
    /// Found by making a folder there, as the folder itself is made.
    static std::filesystem::path parent() {
        const std::filesystem::path memory = "/dev/shm";
        std::string trial = memory / "plumora-XXXXXX";
        if (!mkdtemp(trial.data())) return std::filesystem::temp_directory_path();
        std::error_code ignored;
        std::filesystem::remove(trial, ignored);
        return memory;
    }
};

/// Stops the run as a failure that libFuzzer reports with the input that caused it.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace plumora
