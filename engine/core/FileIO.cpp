/*
 * Writes, reads and sets aside the save file and its backup through a storage, by default that of
 * the current runtime. Writing depends on the known-good text the storage keeps for the save path:
 * WriteData compares the disk with it before renewing the backup, and sets it again once the new
 * save has read back. SetSaveKnownGood sets or clears that text from outside, and so decides
 * whether the next write may touch the backup.
 */
#include "engine/core/FileIO.hpp"

#include <cerrno>

#include "idle_engine/DateTimeUtility.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Storage.hpp"

namespace Dovrak::Engine::Core {
namespace {

// The fallback is created once per thread and reused, so the returned reference outlives the call.
Platform::Storage& CurrentStorage() {
    Platform::Runtime* runtime = Platform::Runtime::Current();
    if (runtime != nullptr) {
        return runtime->GetStorage();
    }
    // Outside a running game (tools): the working folder on the real disk.
    thread_local Platform::Storage working(".");
    return working;
}

std::optional<std::string> SetAside(const std::string& path) {
    // The date in the name tells when the loss was found; a counter keeps names unique.
    std::string stamp = IdleGameEngine::DateTimeUtility::NowText();
    // A slash would be taken as a folder separator, and some systems do not allow colons in file
    // names.
    for (char& c : stamp) {
        if (c == '/' || c == ':' || c == ' ') {
            c = '-';
        }
    }
    Platform::Storage& storage = CurrentStorage();
    const std::string base = path + ".broken-" + stamp;
    Platform::IoError error;
    // Only a name already taken is worth another try: the suffixes run from none through -1 to
    // -999, and any other error ends the loop.
    for (int n = 0; n < 1000; ++n) {
        const std::string target = n == 0 ? base : base + "-" + std::to_string(n);
        if (storage.MoveAside(path, target, error)) {
            return target;
        }
        if (error.code != EEXIST) {
            break;
        }
    }
    Platform::Log::Error("cannot set " + path + " aside: " + error.message);
    return std::nullopt;
}

}  // namespace

std::string FileIO::GetSavePath() {
    return CurrentStorage().PersistentDataPath() + "/gameData.zvk";
}

std::string FileIO::GetBackupPath() {
    return GetSavePath() + ".bak";
}

bool FileIO::WriteData(const std::string& text) {
    return WriteData(text, CurrentStorage());
}

bool FileIO::WriteData(const std::string& text, Platform::Storage& storage) {
    const std::string path = storage.PersistentDataPath() + "/gameData.zvk";
    // Without a known-good text there is nothing to compare the disk with, so the backup stays
    // untouched.
    if (const std::string* known = storage.KnownGood(path)) {
        const Platform::FileRead current = storage.Read(path);
        if (current.status == Platform::FileRead::Status::Read && current.text == *known) {
            // Writes the text just compared instead of reading the file again, so a change in
            // between cannot reach the backup. A failure here does not stop the save.
            if (!storage.Replace(path + ".bak", current.text)) {
                Platform::Log::Warning(
                    "the backup of the save could not be renewed; "
                    "the older backup is kept");
            }
        } else if (current.status != Platform::FileRead::Status::Missing) {
            Platform::Log::Warning("the save " + path +
                                   " no longer holds what was last written; the backup is kept "
                                   "as it is");
        }
    }
    if (!storage.Replace(path, text)) {
        // Replaced but not surely durable: the file is still ours to keep as the next backup.
        if (const Platform::FileRead now = storage.Read(path);
            now.status == Platform::FileRead::Status::Read && now.text == text) {
            storage.SetKnownGood(path, text);
        }
        return false;
    }
    const Platform::FileRead back = storage.Read(path);
    if (back.status != Platform::FileRead::Status::Read || back.text != text) {
        Platform::Log::Error("the save " + path + " did not read back as written" +
                             (back.reason.empty() ? std::string() : " (" + back.reason + ")"));
        // With the known text forgotten, the next WriteData does not copy this doubtful file over
        // the backup.
        storage.ForgetKnownGood(path);
        return false;
    }
    storage.SetKnownGood(path, text);
    return true;
}

Platform::FileRead FileIO::ReadSave() {
    return CurrentStorage().Read(GetSavePath());
}

Platform::FileRead FileIO::ReadBackupFile() {
    return CurrentStorage().Read(GetBackupPath());
}

std::string FileIO::ReadData() {
    Platform::FileRead read = ReadSave();
    // A missing, an unreadable and an empty save look the same here; the status from ReadSave
    // tells them apart.
    return read.status == Platform::FileRead::Status::Read ? std::move(read.text) : std::string();
}

void FileIO::SetSaveKnownGood(std::optional<std::string> text) {
    Platform::Storage& storage = CurrentStorage();
    if (text) {
        storage.SetKnownGood(GetSavePath(), std::move(*text));
    } else {
        storage.ForgetKnownGood(GetSavePath());
    }
}

void FileIO::RemoveLeftovers() {
    CurrentStorage().RemoveLeftoverTemporaries(GetSavePath());
    CurrentStorage().RemoveLeftoverTemporaries(GetBackupPath());
}

std::optional<std::string> FileIO::SetAsideBrokenSave() {
    return SetAside(GetSavePath());
}

std::optional<std::string> FileIO::SetAsideBrokenBackup() {
    return SetAside(GetBackupPath());
}

}  // namespace Dovrak::Engine::Core
