// The save file: the persistent-data folder followed by "/gameData.zvk", and
// beside it "gameData.zvk.bak", the save before the last one.
//
// Every write is atomic and durable (see Platform::Storage::Replace). Before
// the save is replaced, the save on disk becomes the backup, but only when it
// still holds what this game read from it correctly or wrote to it and read
// back: a save that may be damaged never replaces a good backup.
#pragma once

#include <optional>
#include <string>

#include "platform/core/FileSystem.hpp"

namespace Platform {
class Storage;
}

namespace Dovrak::Engine::Core {

class FileIO {
public:
    // On the current runtime's storage; the folder of each runtime is its own.
    static std::string GetSavePath();
    static std::string GetBackupPath();

    // Keeps the save on disk as the backup (see above), replaces the save
    // with `text` and reads it back. False when the save could not be
    // written or did not read back as written.
    static bool WriteData(const std::string& text);
    // The same in a storage taken beforehand: it needs no runtime, so the
    // save writer's thread can call it (one write at a time per storage).
    static bool WriteData(const std::string& text, Platform::Storage& storage);
    // The save and the backup as read (regular files only, up to a size cap).
    static Platform::FileRead ReadSave();
    static Platform::FileRead ReadBackupFile();
    // The whole save, or the empty text when it does not exist or cannot be read.
    static std::string ReadData();

    // The save on disk holds `text`, which loaded correctly; or, with no
    // text, nothing is known about it (at boot, before it is read).
    static void SetSaveKnownGood(std::optional<std::string> text);
    // Temporaries of writes that a crash interrupted.
    static void RemoveLeftovers();

    // Move an unreadable save or backup aside under a new name (never
    // overwriting anything) and return that name, or nothing if it could not be moved.
    static std::optional<std::string> SetAsideBrokenSave();
    static std::optional<std::string> SetAsideBrokenBackup();
};

}  // namespace Dovrak::Engine::Core
