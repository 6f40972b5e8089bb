#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plumora {

/// A folder of the harness's own for a whole run, in memory where the system has room for it: the game syncs
/// each file it writes, which on a disk would take longer than all else.
class ScratchFolder {
public:
    ScratchFolder() {
        const std::filesystem::path memory = "/dev/shm";
        const auto parent =
            std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
        std::string name = parent / "plumora-fuzz-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error{"cannot make a scratch folder"};
        path_ = name;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

    void write(const std::string& name, std::string_view content) const {
        std::ofstream{path_ / name, std::ios::binary | std::ios::trunc} << content;
    }

    /// Empty when there is no such file.
    std::string read(const std::string& name) const {
        std::ifstream file{path_ / name, std::ios::binary};
        return {std::istreambuf_iterator<char>{file}, {}};
    }

    /// Leaves it empty for the next input.
    void clear() const {
        for (const auto& entry : std::filesystem::directory_iterator{path_})
            std::filesystem::remove_all(entry);
    }

private:
    std::filesystem::path path_;
};

/// Stops the run as a failure that libFuzzer reports with the input that caused it.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace plumora
