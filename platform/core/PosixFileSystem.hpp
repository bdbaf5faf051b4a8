// The real disk, through POSIX calls.
#pragma once

#include "platform/core/FileSystem.hpp"

namespace Platform {

// Implements the FileSystem interface with no fields of its own, so one instance can serve every
// caller through Shared. Calls that create, rename, sync or remove take an IoError out-parameter
// for failures, while ReadRegular puts its whole outcome in the returned FileRead, and Has and
// List have no error channel.
class PosixFileSystem : public FileSystem {
public:
    // One shared instance: it holds no state.
    static const std::shared_ptr<PosixFileSystem>& Shared();

    FileRead ReadRegular(const std::filesystem::path& path, std::size_t limit) override;
    std::unique_ptr<WritableFile> CreateNew(const std::filesystem::path& path,
                                            IoError& error) override;
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, bool replace,
                IoError& error) override;
    bool SyncFolder(const std::filesystem::path& folder, IoError& error) override;
    bool Remove(const std::filesystem::path& path, IoError& error) override;
    bool CreateFolders(const std::filesystem::path& folder, IoError& error) override;
    bool Has(const std::filesystem::path& path) override;
    std::vector<std::string> List(const std::filesystem::path& folder) override;
};

}  // namespace Platform
