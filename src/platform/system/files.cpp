#include "platform/system/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace plumora {
namespace {

namespace fs = std::filesystem;

/// Every write goes through this one file, so crashes cannot pile them up. No document may have its name.
constexpr std::string_view draftName = ".unfinished-write";
constexpr mode_t documentMode = 0644;
constexpr int maxCopiesAside = 1000;
constexpr std::string_view asideMark = ".damaged-";
/// What `stat` counts its blocks in, whatever the file system's own blocks are.
constexpr std::uintmax_t statBlockBytes = 512;
/// The block of the common file systems, for a documents folder that has not been made yet.
constexpr std::uintmax_t usualBlockBytes = 4096;

/// An open file or folder. When it could not be opened, every operation on it fails.
class Descriptor {
public:
    Descriptor(DiskCalls& disk, const fs::path& path, int flags)
        : disk_(disk), id_(disk.open(path.c_str(), flags | O_CLOEXEC, documentMode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (id_ >= 0) disk_.close(id_);
    }

    bool isOpen() const { return id_ >= 0; }
    /// Holds until the descriptor is closed or the process dies.
    void lock() const { flock(id_, LOCK_EX); }
    bool sync() const { return disk_.fsync(id_) == 0; }

    bool write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = disk_.write(id_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

private:
    DiskCalls& disk_;
    int id_;
};

/// Writes a file that must not be there yet: whatever lies at its name is neither written into nor waited on.
bool writeDurably(DiskCalls& disk, const fs::path& path, std::string_view content) {
    const Descriptor file{disk, path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW};
    return file.write(content) && file.sync();
}

/// Makes the folder and any that it lies in, and syncs the folder that holds each new one, so that a power
/// cut cannot take away a new folder with the documents in it.
bool makeFolders(DiskCalls& disk, const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return true;
    const fs::path parent = folder.has_parent_path() ? folder.parent_path() : ".";
    if (parent == folder || !makeFolders(disk, parent)) return false;
    fs::create_directory(folder, error);  // Another game may have made it just now.
    return !error && Descriptor{disk, parent, O_RDONLY | O_DIRECTORY}.sync();
}

bool renameFile(DiskCalls& disk, const fs::path& from, const fs::path& to) {
    return disk.rename(from.c_str(), to.c_str()) == 0;
}

class SystemDiskCalls final : public DiskCalls {
public:
    int open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
    ssize_t write(int file, const void* bytes, std::size_t count) override {
        return ::write(file, bytes, count);
    }
    int fsync(int file) override { return ::fsync(file); }
    int rename(const char* from, const char* to) override { return ::rename(from, to); }
    int close(int file) override { return ::close(file); }
};

enum class Renamed { Yes, Taken, Failed };

/// Unlike `renameFile`, never replaces what lies at `to`, not even when another program puts it there first.
Renamed renameToFreeName(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return Renamed::Yes;
    return errno == EEXIST ? Renamed::Taken : Renamed::Failed;
}

/// Moves a file or folder to the first of `PATH.damaged-1`, `PATH.damaged-2`, ... that is free.
bool moveToFreeName(const fs::path& path) {
    for (int number = 1; number <= maxCopiesAside; ++number) {
        const Renamed renamed =
            renameToFreeName(path, path.string() + std::string{asideMark} + std::to_string(number));
        if (renamed != Renamed::Taken) return renamed == Renamed::Yes;
    }
    return false;
}

/// Leaves nothing at the draft's name. What lies there may be a crash's draft, or anything that another
/// program put there: a link to a file elsewhere, a second name of one, a pipe that would block whoever
/// opens it. Its name goes, and what it named stays. A folder may hold somebody's files, so unless it is
/// empty it is moved aside whole.
bool freeDraftName(const fs::path& draft) {
    if (unlink(draft.c_str()) == 0 || errno == ENOENT) return true;
    if (errno != EISDIR) return false;
    return rmdir(draft.c_str()) == 0 || moveToFreeName(draft);
}

/// What lies at that path itself, a link rather than what it leads to; nothing when nothing does.
std::optional<struct stat> statusOf(const fs::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return std::nullopt;
    return status;
}

/// The folder that an environment variable names. XDG asks that a relative one be ignored.
std::optional<fs::path> folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (value && fs::path{value}.is_absolute()) return value;
    return std::nullopt;
}

}  // namespace

DiskCalls& DiskCalls::system() {
    static SystemDiskCalls calls;
    return calls;
}

Files::Files(fs::path resources, fs::path documents, DiskCalls& disk)
    : resources_(std::move(resources)), documents_(std::move(documents)), disk_(&disk) {}

std::optional<fs::path> Files::path(Folder folder, std::string_view name) const {
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    const fs::path inside = fs::path{name}.lexically_normal();
    if (inside.is_absolute() || *inside.begin() == ".." || inside == "." || inside == draftName) {
        return std::nullopt;
    }
    return (folder == Folder::Resources ? resources_ : documents_) / inside;
}

bool Files::exists(Folder folder, std::string_view name) const {
    const auto file = path(folder, name);
    std::error_code ignored;
    return file && fs::is_regular_file(*file, ignored) && access(file->c_str(), R_OK) == 0;
}

std::vector<std::string> Files::listResources(std::string_view subFolder) const {
    const auto folder = path(Folder::Resources, subFolder);
    if (!folder) return {};
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator{*folder, ignored}) {
        if (entry.is_regular_file(ignored)) names.push_back(subFolder / entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool Files::occupied(std::string_view name) const {
    const auto document = path(Folder::Documents, name);
    std::error_code ignored;
    return document && fs::exists(fs::symlink_status(*document, ignored));
}

std::uintmax_t Files::size(Folder folder, std::string_view name) const {
    const auto file = path(folder, name);
    std::error_code error;
    if (!file || !fs::is_regular_file(*file, error)) return 0;
    const std::uintmax_t bytes = fs::file_size(*file, error);
    return error ? 0 : bytes;
}

std::optional<std::string> Files::read(Folder folder, std::string_view name, std::size_t maxBytes) const {
    if (!exists(folder, name)) return std::nullopt;
    std::ifstream file{*path(folder, name), std::ios::binary | std::ios::ate};
    const std::streamoff size = file.tellg();
    if (size < 0 || std::cmp_greater(size, maxBytes)) return std::nullopt;
    std::string content(static_cast<std::size_t>(size), '\0');
    if (!file.seekg(0).read(content.data(), size)) return std::nullopt;
    return content;
}

bool Files::write(std::string_view name, std::string_view content) const {
    const auto document = path(Folder::Documents, name);
    if (!document) return false;
    if (!makeFolders(*disk_, documents_)) return false;
    const Descriptor folder{*disk_, documents_, O_RDONLY | O_DIRECTORY};
    if (!folder.isOpen()) return false;  // It could be neither locked nor synced.
    folder.lock();                       // A second copy of the game would share the draft.

    // The draft's content is on the disk before its name replaces the document's, so no cut can leave the
    // name on a file whose content was lost.
    const fs::path draft = documents_ / draftName;
    if (!freeDraftName(draft)) return false;
    if (!writeDurably(*disk_, draft, content) || !renameFile(*disk_, draft, *document)) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        return false;
    }
    return folder.sync();  // Makes the rename outlast a power cut. The document is whole either way.
}

std::uintmax_t Files::diskBytes(std::string_view name) const {
    const auto document = path(Folder::Documents, name);
    const auto status = document ? statusOf(*document) : std::nullopt;
    if (!status || !S_ISREG(status->st_mode)) return 0;
    return std::max(static_cast<std::uintmax_t>(status->st_blocks) * statBlockBytes, blockBytes());
}

std::uintmax_t Files::blockBytes() const {
    struct statvfs disk {};
    if (statvfs(documents_.c_str(), &disk) != 0 || disk.f_frsize == 0) return usualBlockBytes;
    return disk.f_frsize;
}

bool Files::remove(std::string_view name) const {
    const auto document = path(Folder::Documents, name);
    const auto status = document ? statusOf(*document) : std::nullopt;
    return status && S_ISREG(status->st_mode) && unlink(document->c_str()) == 0;
}

bool Files::moveAside(std::string_view name) const {
    const auto document = path(Folder::Documents, name);
    return document && moveToFreeName(*document);
}

bool Files::isNameAside(std::string_view name) {
    const std::size_t mark = name.rfind(asideMark);
    if (mark == std::string_view::npos) return false;
    const std::string_view number = name.substr(mark + asideMark.size());
    return !number.empty() &&
           std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; });
}

std::optional<fs::path> findResourceFolder() {
    std::error_code error;
    const fs::path programs = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (error) return std::nullopt;
    for (const char* place : {"resources", "../share/plumora/resources"}) {
        const fs::path folder = (programs / place).lexically_normal();
        if (fs::is_directory(folder, error)) return folder;
    }
    return std::nullopt;
}

fs::path defaultDocumentsFolder() {
    const fs::path usualDataFolder = folderFromEnvironment("HOME").value_or(".") / ".local/share";
    return folderFromEnvironment("XDG_DATA_HOME").value_or(usualDataFolder) / "plumora";
}

}  // namespace plumora
