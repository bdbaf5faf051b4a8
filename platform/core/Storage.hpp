// The app's persistent-data folder and whole-file text access. Writes replace
// the file atomically and durably: a crash or a power loss mid-write leaves
// the old file or the new one, never half a file, and never writes through a
// link. Reads take only regular files up to a size cap, so a pipe, a device
// or a huge file planted in the folder can neither block nor exhaust memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/FileSystem.hpp"

namespace Platform {

class Storage {
public:
    // Far above any save or scene file, far below what would hurt the machine.
    static constexpr std::size_t kReadLimit = std::size_t{16} << 20;

    // The folder is created on first write if it does not exist. Files go
    // through `files` (the real disk when empty).
    explicit Storage(std::filesystem::path folder, std::shared_ptr<FileSystem> files = nullptr);

    // The folder as text, without a trailing separator, so "<folder>" + "/name" is a path.
    std::string PersistentDataPath() const;
    const std::filesystem::path& Folder() const { return folder_; }
    FileSystem& Files() const { return *files_; }

    // Through this storage's file system. Nothing is logged here; callers
    // say what the file was for.
    FileRead Read(const std::filesystem::path& path, std::size_t limit = kReadLimit) const;
    // Writes a temporary file of a fresh name beside the target (created
    // exclusively, so a link planted there is never followed), syncs it,
    // renames it over the target and syncs the folder. False (logged) when
    // any step failed; no temporary is left, and the old file is untouched,
    // unless only the folder sync failed: the file is then replaced but may
    // not survive a power loss.
    bool Replace(const std::filesystem::path& path, std::string_view text) const;
    // Renames `from` to `to` unless something is already at `to`, and syncs the folder.
    bool MoveAside(const std::filesystem::path& from, const std::filesystem::path& to,
                   IoError& error) const;
    bool Has(const std::filesystem::path& path) const { return files_->Has(path); }
    // Removes the temporaries that Replace(path) left behind when the
    // process died mid-write.
    void RemoveLeftoverTemporaries(const std::filesystem::path& path) const;

    // What this game last wrote to or read correctly from a file. A file that
    // still holds it is known to be good.
    void SetKnownGood(const std::filesystem::path& path, std::string text);
    const std::string* KnownGood(const std::filesystem::path& path) const;
    void ForgetKnownGood(const std::filesystem::path& path) { knownGood_.erase(path.string()); }

    // On the real disk, for scene data and small files of other services.
    // Nothing when the file is missing or unreadable (a read error is logged).
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    // False (and a log message) when the file could not be written; the old file is kept.
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);
    static bool Exists(const std::filesystem::path& path);
    static bool Delete(const std::filesystem::path& path);

private:
    std::filesystem::path folder_;
    std::shared_ptr<FileSystem> files_;
    std::map<std::string, std::string> knownGood_;
};

}  // namespace Platform
