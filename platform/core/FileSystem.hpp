// The few file operations a durable save needs, behind one interface, so the
// save can run on the real disk or on a disk that fails on purpose in tests.
// Paths are used as given; errors carry an errno value and a message.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct IoError {
    int code = 0;  // an errno value (EEXIST, ENOSPC, ...)
    std::string message;
};

// What reading a whole file found.
struct FileRead {
    enum class Status { Read, Missing, Unreadable };
    Status status = Status::Missing;
    std::string text;    // the content when Read
    std::string reason;  // why not, when Unreadable
};

// A file being written; closed (unsynced) when dropped.
class WritableFile {
public:
    virtual ~WritableFile() = default;
    virtual bool Write(std::string_view data, IoError& error) = 0;
    // Returns once the bytes written so far are on the disk.
    virtual bool Sync(IoError& error) = 0;
    virtual bool Close(IoError& error) = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The whole content of a regular file (a link to one is followed).
    // Anything else at the path, and a file over `limit` bytes, is Unreadable.
    virtual FileRead ReadRegular(const std::filesystem::path& path, std::size_t limit) = 0;
    // A new, empty file. Fails with EEXIST when anything is at the path, a
    // link included: nothing is ever written through a link.
    virtual std::unique_ptr<WritableFile> CreateNew(const std::filesystem::path& path,
                                                    IoError& error) = 0;
    // With `replace` false, fails with EEXIST rather than replace what is at `to`.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                        bool replace, IoError& error) = 0;
    // Returns once the folder's entries (creations, renames, removals) are on the disk.
    virtual bool SyncFolder(const std::filesystem::path& folder, IoError& error) = 0;
    // Removes the entry itself; a link is removed, never what it points to.
    virtual bool Remove(const std::filesystem::path& path, IoError& error) = 0;
    virtual bool CreateFolders(const std::filesystem::path& folder, IoError& error) = 0;
    // Whether anything (a dangling link too) is at the path.
    virtual bool Has(const std::filesystem::path& path) = 0;
    // The names in a folder; empty when it cannot be listed.
    virtual std::vector<std::string> List(const std::filesystem::path& folder) = 0;
};

}  // namespace Platform
