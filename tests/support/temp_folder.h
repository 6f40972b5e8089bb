/*
 * Gives a test a folder of its own on disk, with helpers that take names relative to it. The
 * constructor creates the folder and the destructor deletes it with all it holds, so paths into it
 * must not be used after the object is gone.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plumora {

/// A new, empty folder that goes away with the test.
class TempFolder {
public:
    TempFolder() : TempFolder(std::filesystem::temp_directory_path()) {}
    /// Inside `parent`.
    explicit TempFolder(const std::filesystem::path& parent) {
        // `mkdtemp` overwrites the six X's in place, so it needs a string that it can change.
        std::string name = parent / "plumora-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error{"cannot make a temporary folder"};
        path_ = name;
    }
    // Two copies would both delete the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // The overload with an error code does not throw for a failed removal, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

    void write(const std::string& name, std::string_view content) const {
        // Lets a name such as `documents/bait.png` work before `documents` exists.
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream{path_ / name, std::ios::binary} << content;
    }

    std::string read(const std::string& name) const {
        std::ifstream file{path_ / name, std::ios::binary};
        // A missing file reads as empty.
        return {std::istreambuf_iterator<char>{file}, {}};
    }

    /// Leaves it empty, as it began.
    void clear() const {
        for (const auto& entry : std::filesystem::directory_iterator{path_})
            std::filesystem::remove_all(entry);
    }

    /// Every file in it, at any depth, named relative to it.
    std::set<std::string> list() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator{path_}) {
            // Folders are left out, so an empty one goes unnoticed.
            if (!entry.is_directory()) names.insert(entry.path().lexically_relative(path_));
        }
        return names;
    }

private:
    std::filesystem::path path_;
};

}  // namespace plumora
