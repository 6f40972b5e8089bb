#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace plumora {

enum class Folder { Resources, Documents };

/// The system calls through which `Files::write` reaches the disk, each with the arguments, result and errno
/// of the call of its name. The system's own are the default; a test may stand between them and the disk.
class DiskCalls {
public:
    static DiskCalls& system();
    virtual ~DiskCalls() = default;

    virtual int open(const char* path, int flags, mode_t mode) = 0;
    virtual ssize_t write(int file, const void* bytes, std::size_t count) = 0;
    virtual int fsync(int file) = 0;
    virtual int rename(const char* from, const char* to) = 0;
    virtual int close(int file) = 0;
};

/// The two folders of the game: the resources it ships with, and the documents it may write. Files are named
/// relative to their folder, and a name that would lead outside it counts as a file that is not there.
class Files {
public:
    Files(std::filesystem::path resources, std::filesystem::path documents,
          DiskCalls& disk = DiskCalls::system());

    std::optional<std::filesystem::path> path(Folder folder, std::string_view name) const;
    /// Whether there is a regular file of that name that can be opened for reading.
    bool exists(Folder folder, std::string_view name) const;
    /// The files in a sub-folder of the resources, sorted, each named like "Audio/flip.mp3".
    std::vector<std::string> listResources(std::string_view subFolder) const;

    /// Whether anything at all lies at that document's name: a file of any kind, a folder or a link, even one
    /// that leads nowhere.
    bool occupied(std::string_view name) const;
    /// The size of a regular file; 0 when there is none.
    std::uintmax_t size(Folder folder, std::string_view name) const;
    /// How much of the disk a regular document takes: its blocks, and at least one, as even an empty file
    /// takes room. 0 when there is none, also for a link to one.
    std::uintmax_t diskBytes(std::string_view name) const;
    /// The smallest part of the disk that a document can take, where the documents are kept.
    std::uintmax_t blockBytes() const;
    /// The whole file; nothing when it cannot be read or is longer than `maxBytes`.
    std::optional<std::string> read(Folder folder, std::string_view name, std::size_t maxBytes) const;
    /// Replaces a document atomically, and says true only once the new content would outlast a power cut.
    /// After a crash, a cut or a failure the document is whole: old, or new when only making it outlast a cut
    /// failed.
    bool write(std::string_view name, std::string_view content) const;
    /// Removes a regular document. Anything else at that name, such as a link or a folder, stays: the game
    /// made none of them. False when nothing was removed.
    bool remove(std::string_view name) const;
    /// Renames a document to a name that is not taken, so that nothing overwrites it.
    bool moveAside(std::string_view name) const;
    /// Whether `moveAside` gives names like this one, whatever document it was.
    static bool isNameAside(std::string_view name);

private:
    std::filesystem::path resources_;
    std::filesystem::path documents_;
    DiskCalls* disk_;
};

/// The resource folder that belongs to the running program, in the build tree or installed.
std::optional<std::filesystem::path> findResourceFolder();
/// The game's folder in the user's XDG data folder. It is created by the first write.
std::filesystem::path defaultDocumentsFolder();

}  // namespace plumora
