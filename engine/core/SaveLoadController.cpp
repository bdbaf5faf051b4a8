#include "engine/core/SaveLoadController.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/FileIO.hpp"
#include "engine/core/JsonRecord.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/SaveGame.hpp"
#include "platform/core/Log.hpp"

namespace Dovrak::Engine::Core {

using Brawnex::Scripts::Data::SaveGame;

void SaveLoadController::OnNotificationReceived(Notification notification,
                                                const NotificationParam* /*param*/) {
    switch (notification) {
        case Notification::LoadGame:
            LoadData();
            break;
        case Notification::SaveGame:
            SaveData();
            break;
        default:
            break;
    }
}

std::optional<SaveGame> SaveLoadController::Parse(const std::string& text, std::string& reason) {
    SaveGame record;
    try {
        FromJsonText(text, record);
    } catch (const std::exception& e) {
        reason = e.what();
        return std::nullopt;
    }
    return record;
}

void SaveLoadController::LoadData() {
    Editable::LevelCommonData* level = App()->GetLevelData();
    if (FileIO::FileExists()) {
        std::string reason;
        std::optional<SaveGame> record = Parse(FileIO::ReadData(), reason);
        if (!record) {
            const auto asideAt = FileIO::SetAsideBrokenSave();
            std::string message = "the save " + FileIO::GetSavePath() + " cannot be read (" +
                                  reason + ")" +
                                  (asideAt ? "; kept as " + *asideAt : std::string());
            if (const auto backup = FileIO::ReadBackup(); backup) {
                std::string backupReason;
                record = Parse(*backup, backupReason);
                message += record ? "; loading the backup"
                                  : "; the backup cannot be read either (" + backupReason + ")";
            }
            if (!record) {
                message += "; starting a new game";
            }
            Platform::Log::Error(message);
            level->wasSaveLost = true;
            level->saveLossReason = message;
        }
        if (record) {
            level->LoadData(std::move(*record));
        } else {
            level->SetDefault();
            SaveData();
        }
    } else {
        level->SetDefault();
        SaveData();
    }
    level->isLoaded = true;
    App()->Notify(Notification::GameLoaded);
}

bool SaveLoadController::SaveData() {
    Editable::LevelCommonData* level = App()->GetLevelData();
    const bool written = FileIO::WriteData(ToJsonText(level->GetCurrentData()));
    if (!written) {
        Platform::Log::Error("the save could not be written; trying again next time");
    }
    return written;
}

void SaveLoadController::OnApplicationPause(bool paused) {
    if (!paused) {
        return;
    }
    Editable::LevelCommonData* level = App()->GetLevelData();
    // A failed write leaves the flag set, so the next trip to the background tries again.
    if (level != nullptr && level->isDataChanged && SaveData()) {
        level->isDataChanged = false;
    }
}

}  // namespace Dovrak::Engine::Core
