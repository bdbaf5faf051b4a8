/*
 * Carries out the file operations with POSIX and Linux calls, turning failures into an errno value
 * and a message that names the path. Reading checks the file type both before and after opening,
 * since the path may change in between. A durable save writes, syncs and closes the object
 * CreateNew returns, renames it, then syncs the folder, because syncing a file does not cover its
 * folder entry.
 */
#include "platform/core/PosixFileSystem.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

namespace Platform {
namespace {

IoError LastError(const std::filesystem::path& path, const char* what) {
    // Copied first, because building the strings below may change errno. Callers must likewise
    // call this straight after the failed call.
    const int code = errno;
    return IoError{code, std::string(what) + " " + path.string() + ": " + std::strerror(code)};
}

// Why a file of this type is not read as text, or nothing for a regular file.
const char* NotRegular(mode_t mode) {
    if (S_ISREG(mode)) {
        return nullptr;
    }
    if (S_ISDIR(mode)) {
        return "it is a folder";
    }
    if (S_ISFIFO(mode)) {
        return "it is a pipe, not a regular file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "it is a device, not a regular file";
    }
    return "it is not a regular file";
}

// Owns a descriptor so that every early return closes it; a negative value, as from a failed open,
// is left alone.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

class PosixWritableFile : public WritableFile {
public:
    PosixWritableFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
    ~PosixWritableFile() override {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    bool Write(std::string_view data, IoError& error) override {
        // The system may accept fewer bytes than asked, so the loop drops what was taken and
        // offers the rest: of 10 bytes with 4 accepted, 6 remain. An interrupted call wrote
        // nothing and is simply repeated. On failure, earlier parts may already be in the file.
        while (!data.empty()) {
            const ssize_t n = ::write(fd_, data.data(), data.size());
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                error = LastError(path_, "cannot write");
                return false;
            }
            data.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }
    bool Sync(IoError& error) override {
        if (::fsync(fd_) != 0) {
            error = LastError(path_, "cannot sync");
            return false;
        }
        return true;
    }
    bool Close(IoError& error) override {
        // Forgotten before closing, so the destructor cannot close the number again, even when
        // close fails; by then it could belong to another file.
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0) {
            error = LastError(path_, "cannot close");
            return false;
        }
        return true;
    }

private:
    int fd_;
    std::filesystem::path path_;
};

}  // namespace

const std::shared_ptr<PosixFileSystem>& PosixFileSystem::Shared() {
    // Built on the first call; the language makes this initialisation safe when several threads
    // arrive together.
    static const auto shared = std::make_shared<PosixFileSystem>();
    return shared;
}

FileRead PosixFileSystem::ReadRegular(const std::filesystem::path& path, std::size_t limit) {
    FileRead result;
    const auto unreadable = [&result](std::string reason) {
        result.status = FileRead::Status::Unreadable;
        result.reason = std::move(reason);
        return result;
    };
    // Look before opening: opening a device or a pipe may block or have effects.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // Nothing at the path, or a parent that is not a folder, counts as missing: result still
        // has its default status. Other errors, such as a denied permission, are reported as
        // unreadable.
        if (errno == ENOENT || errno == ENOTDIR) {
            return result;
        }
        return unreadable(LastError(path, "cannot open").message);
    }
    if (const char* why = NotRegular(info.st_mode)) {
        return unreadable("cannot read " + path.string() + ": " + why);
    }
    // Non-blocking, so a pipe swapped in since the look cannot hang the game.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.Get() < 0) {
        // The file may have been removed since the stat above; that is missing too, not an error.
        if (errno == ENOENT) {
            return result;
        }
        return unreadable(LastError(path, "cannot open").message);
    }
    // Asks the open descriptor, not the path, so type and size belong to the very file that will
    // be read.
    if (::fstat(fd.Get(), &info) != 0) {
        return unreadable(LastError(path, "cannot read").message);
    }
    if (const char* why = NotRegular(info.st_mode)) {
        return unreadable("cannot read " + path.string() + ": " + why);
    }
    const auto tooLarge = [&] {
        return unreadable("cannot read " + path.string() + ": it is larger than " +
                          std::to_string(limit) + " bytes, too large to be read");
    };
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > limit) {
        return tooLarge();
    }
    std::string text;
    // The size is only a hint for the allocation; the loop reads until end of file, so a file that
    // shrank or grew is still handled.
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return unreadable(LastError(path, "cannot read").message);
        }
        if (n == 0) {
            break;
        }
        // The file may grow while it is read.
        if (text.size() + static_cast<std::size_t>(n) > limit) {
            return tooLarge();
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    result.status = FileRead::Status::Read;
    result.text = std::move(text);
    return result;
}

std::unique_ptr<WritableFile> PosixFileSystem::CreateNew(const std::filesystem::path& path,
                                                         IoError& error) {
    // O_EXCL makes the existence check and the creation one atomic step, failing with EEXIST even
    // for a dangling link. O_CLOEXEC keeps the descriptor out of programs started later. The umask
    // may narrow the 0644 permissions.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        error = LastError(path, "cannot create");
        return nullptr;
    }
    return std::make_unique<PosixWritableFile>(fd, path);
}

bool PosixFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                             bool replace, IoError& error) {
    if (replace) {
        // Replaces the target atomically: another process opening it sees the old file or the new
        // one, not a mixture.
        if (::rename(from.c_str(), to.c_str()) != 0) {
            error = LastError(to, "cannot rename onto");
            return false;
        }
        return true;
    }
    // The kernel checks and renames in one step here, so an existing target gives EEXIST and stays
    // untouched.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        error = LastError(to, "cannot rename to");
        return false;
    }
    // A file system without the no-replace rename: look, then rename.
    if (Has(to)) {
        // Set by hand so that callers get the same code as from the no-replace rename above.
        errno = EEXIST;
        error = LastError(to, "cannot rename to");
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) != 0) {
        error = LastError(to, "cannot rename to");
        return false;
    }
    return true;
}

bool PosixFileSystem::SyncFolder(const std::filesystem::path& folder, IoError& error) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) {
        error = LastError(folder, "cannot open folder");
        return false;
    }
    // Some file systems cannot sync a folder and say so; their renames are as durable as they get.
    if (::fsync(fd.Get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        error = LastError(folder, "cannot sync folder");
        return false;
    }
    return true;
}

bool PosixFileSystem::Remove(const std::filesystem::path& path, IoError& error) {
    // Acts on the entry itself, so a link goes and its target stays; a folder is refused with an
    // error.
    if (::unlink(path.c_str()) != 0) {
        error = LastError(path, "cannot remove");
        return false;
    }
    return true;
}

bool PosixFileSystem::CreateFolders(const std::filesystem::path& folder, IoError& error) {
    std::error_code ec;
    // Makes missing parents as well, and a folder that already exists is not an error. Passing ec
    // reports system errors without an exception.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error =
            IoError{ec.value(), "cannot create folder " + folder.string() + ": " + ec.message()};
        return false;
    }
    return true;
}

bool PosixFileSystem::Has(const std::filesystem::path& path) {
    struct stat info {};
    // lstat does not follow links, so a dangling one counts as present. Any failure, a denied
    // permission included, reads as absent.
    return ::lstat(path.c_str(), &info) == 0;
}

std::vector<std::string> PosixFileSystem::List(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened sets ec and skips the loop; an error part way ends it,
    // keeping the names gathered so far. The order is unspecified, so callers needing one must
    // sort.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    return names;
}

}  // namespace Platform
