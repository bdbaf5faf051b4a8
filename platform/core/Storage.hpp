// The app's persistent-data folder and whole-file text access. Writes replace
// the file atomically: a crash mid-write leaves the old file, never half a file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class Storage {
public:
    // The folder is created on first write if it does not exist.
    explicit Storage(std::filesystem::path folder);

    // The folder as text, without a trailing separator, so "<folder>" + "/name" is a path.
    std::string PersistentDataPath() const;
    const std::filesystem::path& Folder() const { return folder_; }

    // Nothing when the file is missing or unreadable (a read error is logged).
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    // False (and a log message) when the file could not be written; the old file is kept.
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);
    static bool Exists(const std::filesystem::path& path);
    static bool Delete(const std::filesystem::path& path);

private:
    std::filesystem::path folder_;
};

}  // namespace Platform
