#include "engine/core/FileIO.hpp"

#include <filesystem>
#include <system_error>

#include "idle_engine/DateTimeUtility.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Storage.hpp"

namespace Dovrak::Engine::Core {
namespace {

std::string Folder() {
    Platform::Runtime* runtime = Platform::Runtime::Current();
    return runtime != nullptr ? runtime->GetStorage().PersistentDataPath() : std::string(".");
}

}  // namespace

std::string FileIO::GetSavePath() {
    return Folder() + "/gameData.zvk";
}

std::string FileIO::GetBackupPath() {
    return GetSavePath() + ".bak";
}

bool FileIO::WriteData(const std::string& text) {
    return WriteData(text, GetSavePath());
}

bool FileIO::WriteData(const std::string& text, const std::string& path) {
    if (Platform::Storage::Exists(path)) {
        std::error_code ec;
        std::filesystem::copy_file(path, path + ".bak",
                                   std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) {
            Platform::Log::Warning("cannot keep a backup of the save: " + ec.message());
        }
    }
    return Platform::Storage::WriteAllText(path, text);
}

std::string FileIO::ReadData() {
    return Platform::Storage::ReadAllText(GetSavePath()).value_or("");
}

bool FileIO::FileExists() {
    return Platform::Storage::Exists(GetSavePath());
}

std::optional<std::string> FileIO::ReadBackup() {
    return Platform::Storage::ReadAllText(GetBackupPath());
}

std::optional<std::string> FileIO::SetAsideBrokenSave() {
    // The date in the name tells when the loss was found; a counter keeps names unique.
    std::string stamp = IdleGameEngine::DateTimeUtility::NowText();
    for (char& c : stamp) {
        if (c == '/' || c == ':' || c == ' ') {
            c = '-';
        }
    }
    const std::string base = GetSavePath() + ".broken-" + stamp;
    std::string target = base;
    for (int n = 1; Platform::Storage::Exists(target); ++n) {
        target = base + "-" + std::to_string(n);
    }
    std::error_code ec;
    std::filesystem::rename(GetSavePath(), target, ec);
    if (ec) {
        Platform::Log::Error("cannot set the broken save aside: " + ec.message());
        return std::nullopt;
    }
    return target;
}

}  // namespace Dovrak::Engine::Core
