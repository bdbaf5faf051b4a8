// The save file: the persistent-data folder followed by "/gameData.zvk".
// Writes are atomic and keep the previous save as a backup beside it.
#pragma once

#include <optional>
#include <string>

namespace Dovrak::Engine::Core {

class FileIO {
public:
    // On the current runtime's storage; the folder of each runtime is its own.
    static std::string GetSavePath();
    static std::string GetBackupPath();

    // Replaces the whole file (write beside it, flush, rename over it), after
    // copying the old file to the backup. False when the write failed; the old
    // file is then untouched.
    static bool WriteData(const std::string& text);
    // The same at a path taken beforehand: it needs no runtime, so the save
    // writer's thread can call it.
    static bool WriteData(const std::string& text, const std::string& savePath);
    // The whole file, or the empty text when it does not exist.
    static std::string ReadData();
    static bool FileExists();

    // The backup's text, when there is one.
    static std::optional<std::string> ReadBackup();
    // Moves an unreadable save aside under a new name (never overwriting
    // anything) and returns that name, or nothing if it could not be moved.
    static std::optional<std::string> SetAsideBrokenSave();
};

}  // namespace Dovrak::Engine::Core
