#include "platform/core/DataFolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Log.hpp"

namespace Platform {
namespace {

// The holder's own words: "<pid> <program>", written by the holder.
std::string ReadHolder(int fd) {
    char buffer[256] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    std::string text(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\0')) {
        text.pop_back();
    }
    return text;
}

std::string ProgramName() {
    std::ifstream comm("/proc/self/comm");
    std::string name;
    std::getline(comm, name);
    return name.empty() ? "brawnex" : name;
}

std::string DescribeHolder(const std::string& holder) {
    std::istringstream words(holder);
    long pid = 0;
    std::string program;
    if (!(words >> pid) || pid <= 0) {
        return "another process";
    }
    std::getline(words >> std::ws, program);
    return "process " + std::to_string(pid) + (program.empty() ? "" : " (" + program + ")");
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                        std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / kFileName;
    // Never through a link: the lock file is ours to write.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        error = "cannot lock the data folder " + folder.string() + ": " + file.string() + ": " +
                std::strerror(errno);
        return nullptr;
    }
    // flock, not fcntl: its lock belongs to this open file, so a second open
    // in the same process is refused too, and closing another descriptor of
    // the file elsewhere does not drop it.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        const int code = errno;
        const std::string holder = ReadHolder(fd);
        ::close(fd);
        if (code == EWOULDBLOCK) {
            error = "the data folder " + folder.string() + " is in use by another game, " +
                    DescribeHolder(holder) + "; close it first or choose another folder";
        } else {
            error = "cannot lock the data folder " + folder.string() + ": " + std::strerror(code);
        }
        return nullptr;
    }
    if (const std::string stale = ReadHolder(fd); !stale.empty()) {
        Log::Info("the data folder " + folder.string() + " was left locked by " +
                  DescribeHolder(stale) + ", which has ended; taking it over");
    }
    const std::string mine = std::to_string(::getpid()) + " " + ProgramName() + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, mine.data(), mine.size(), 0) < 0) {
        Log::Warning("cannot write the lock holder into " + file.string() + ": " +
                     std::strerror(errno));
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
    // Emptied first, so the next game does not report a stale holder.
    if (::ftruncate(fd_, 0) != 0) {
        Log::Warning(std::string("cannot clear the data folder lock: ") + std::strerror(errno));
    }
    ::close(fd_);
}

}  // namespace Platform
