#include "platform/core/Storage.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Log.hpp"

namespace Platform {
namespace {

std::string Describe(const std::filesystem::path& path, const char* what) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteFully(int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

Storage::Storage(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::string Storage::PersistentDataPath() const {
    std::string text = folder_.string();
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

std::optional<std::string> Storage::ReadAllText(const std::filesystem::path& path) {
    // A folder opens as a stream and reads as empty text; it is no file.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        Log::Error("cannot read " + path.string() + ": it is a folder");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (Exists(path)) {
            Log::Error(Describe(path, "cannot open"));
        }
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        Log::Error(Describe(path, "cannot read"));
        return std::nullopt;
    }
    return std::move(content).str();
}

bool Storage::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) {
            Log::Error("cannot create folder " + path.parent_path().string() + ": " + ec.message());
            return false;
        }
    }
    // Write beside the target, flush to disk, then rename over it.
    const std::filesystem::path temp = path.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error(Describe(temp, "cannot create"));
        return false;
    }
    const bool written = WriteFully(fd, text) && ::fsync(fd) == 0;
    if (!written) {
        Log::Error(Describe(temp, "cannot write"));
    }
    ::close(fd);
    if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
        if (written) {
            Log::Error(Describe(path, "cannot replace"));
        }
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool Storage::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool Storage::Delete(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::remove(path, ec);
}

}  // namespace Platform
