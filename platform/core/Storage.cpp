/*
 * Reads and writes whole text files so that a failed or interrupted write does not leave a
 * half-written file under the real name. ReplaceOn does the work: it writes a temporary file
 * beside the target, syncs it, renames it over the target and syncs the folder. Replace runs this
 * on the file system given to the constructor, while WriteAllText and ReadAllText go to the shared
 * POSIX one. Paths are used as given and not joined to folder_.
 */
#include "platform/core/Storage.hpp"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

#include "platform/core/Log.hpp"
#include "platform/core/PosixFileSystem.hpp"

namespace Platform {
namespace {

// Ties TemporaryFor to RemoveLeftoverTemporaries, which finds old files by this mark.
constexpr const char* kTemporaryMark = ".tmp-";

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    // A bare "save.json" has an empty parent path, which could not be created or synced as a
    // folder.
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Fresh in this process; the process id keeps two processes apart.
std::filesystem::path TemporaryFor(const std::filesystem::path& path) {
    // Atomic, so threads writing at the same time get different numbers. Process 4121 might use
    // "save.json.tmp-4121-7", in the target's own folder, because a rename does not work across
    // file systems.
    static std::atomic<unsigned long> counter{0};
    return path.string() + kTemporaryMark + std::to_string(::getpid()) + "-" +
           std::to_string(++counter);
}

bool ReplaceOn(FileSystem& files, const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path folder = FolderOf(path);
    IoError error;
    if (!files.CreateFolders(folder, error)) {
        Log::Error(error.message);
        return false;
    }
    // A name already taken (a leftover, or a link someone planted) is skipped, never opened.
    std::filesystem::path temp;
    std::unique_ptr<WritableFile> file;
    for (int attempt = 0; attempt < 100 && !file; ++attempt) {
        temp = TemporaryFor(path);
        file = files.CreateNew(temp, error);
        // Only a taken name is worth another try; a full disk or a missing permission would fail
        // the same way again.
        if (!file && error.code != EEXIST) {
            break;
        }
    }
    if (!file) {
        Log::Error(error.message);
        return false;
    }
    // The data must reach the disk before the rename, or a power loss could leave the real name on
    // an incomplete file. The chain stops at the first failure, so error describes that one.
    const bool written = file->Write(text, error) && file->Sync(error) && file->Close(error);
    file.reset();
    if (!written || !files.Rename(temp, path, true, error)) {
        Log::Error(error.message + "; " + path.string() + " is left as it was");
        IoError ignored;
        // Uses its own error, as the real one is already logged. If this fails too,
        // RemoveLeftoverTemporaries can clear the file later.
        files.Remove(temp, ignored);
        return false;
    }
    // Without this the rename itself may not survive a power loss, so the
    // write does not count as done.
    if (!files.SyncFolder(folder, error)) {
        Log::Error(error.message + "; " + path.string() +
                   " is replaced but may not survive a power loss");
        // Here false comes with the new text already in place, so a caller must not take false to
        // mean that the old text is still there.
        return false;
    }
    return true;
}

}  // namespace

Storage::Storage(std::filesystem::path folder, std::shared_ptr<FileSystem> files)
    : folder_(std::move(folder)),
      files_(files ? std::move(files) : std::shared_ptr<FileSystem>(PosixFileSystem::Shared())) {}

std::string Storage::PersistentDataPath() const {
    std::string text = folder_.string();
    // "/data/game//" becomes "/data/game", while the root "/" is kept.
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

FileRead Storage::Read(const std::filesystem::path& path, std::size_t limit) const {
    return files_->ReadRegular(path, limit);
}

bool Storage::Replace(const std::filesystem::path& path, std::string_view text) const {
    return ReplaceOn(*files_, path, text);
}

bool Storage::MoveAside(const std::filesystem::path& from, const std::filesystem::path& to,
                        IoError& error) const {
    if (!files_->Rename(from, to, false, error)) {
        return false;
    }
    // The move has already happened, so a failed sync is only a warning and the result stays true,
    // unlike in ReplaceOn.
    if (IoError ignored; !files_->SyncFolder(FolderOf(to), ignored)) {
        Log::Warning(ignored.message);
    }
    return true;
}

void Storage::RemoveLeftoverTemporaries(const std::filesystem::path& path) const {
    const std::string prefix = path.filename().string() + kTemporaryMark;
    const std::filesystem::path folder = FolderOf(path);
    for (const std::string& name : files_->List(folder)) {
        // Matches temporaries of any process: for "save.json" it takes "save.json.tmp-4121-7" but
        // not "save.json.bak". Call it only while nothing is writing this path, since a temporary
        // in use would match too.
        if (name.compare(0, prefix.size(), prefix) == 0) {
            IoError error;
            if (!files_->Remove(folder / name, error)) {
                Log::Warning(error.message);
            }
        }
    }
}

void Storage::SetKnownGood(const std::filesystem::path& path, std::string text) {
    // Keyed by the path as spelled, so "a.json" and "./a.json" are separate entries. A second call
    // for the same path replaces the text.
    knownGood_[path.string()] = std::move(text);
}

const std::string* Storage::KnownGood(const std::filesystem::path& path) const {
    const auto it = knownGood_.find(path.string());
    return it != knownGood_.end() ? &it->second : nullptr;
}

std::optional<std::string> Storage::ReadAllText(const std::filesystem::path& path) {
    FileRead read = PosixFileSystem::Shared()->ReadRegular(path, kReadLimit);
    if (read.status == FileRead::Status::Unreadable) {
        Log::Error(read.reason);
    }
    // Every status but Read ends as nullopt; only Unreadable is logged, so the caller cannot tell
    // the cases apart from the result.
    if (read.status != FileRead::Status::Read) {
        return std::nullopt;
    }
    return std::move(read.text);
}

bool Storage::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    return ReplaceOn(*PosixFileSystem::Shared(), path, text);
}

bool Storage::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool Storage::Delete(const std::filesystem::path& path) {
    std::error_code ec;
    // The error code keeps this from throwing. False means either that nothing was there or that
    // the removal failed.
    return std::filesystem::remove(path, ec);
}

}  // namespace Platform
