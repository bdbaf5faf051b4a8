// One game per data folder: two games writing the same save would each
// replace the other's progress. An advisory lock on a file in the folder is
// held while the game runs; the system drops it when the process ends in
// any way, so the lock of a process that died is simply taken over.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Platform {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "brawnex.lock";

    // Takes the lock of `folder` (creating the folder), or returns nothing
    // with the reason in `error`, naming the folder and the process holding it.
    static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder,
                                                   std::string& error);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace Platform
