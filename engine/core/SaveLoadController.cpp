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

namespace {

// When the restored record was last played: the current client's last trip to the background.
std::string PlayedAt(const SaveGame& record) {
    if (record.currentLevel >= 0 &&
        static_cast<std::size_t>(record.currentLevel) < record.idleLevels.size()) {
        return record.idleLevels[static_cast<std::size_t>(record.currentLevel)].lastDateTime;
    }
    return {};
}

void ReportLoss(Editable::LevelCommonData& level, const std::string& message) {
    Platform::Log::Error(message);
    level.wasSaveLost = true;
    level.saveLossReason = message;
}

}  // namespace

void SaveLoadController::LoadData() {
    Editable::LevelCommonData* level = App()->GetLevelData();
    // Nothing is known about the files until they are read.
    FileIO::SetSaveKnownGood(std::nullopt);
    FileIO::RemoveLeftovers();
    if (std::optional<SaveGame> record = LoadSaveOrBackup(*level)) {
        level->LoadData(std::move(*record));
    } else {
        level->SetDefault();
        SaveData();
    }
    level->isLoaded = true;
    App()->Notify(Notification::GameLoaded);
}

std::optional<SaveGame> SaveLoadController::LoadSaveOrBackup(Editable::LevelCommonData& level) {
    using Status = Platform::FileRead::Status;
    const std::string path = FileIO::GetSavePath();
    const Platform::FileRead save = FileIO::ReadSave();
    std::string reason = save.reason;
    if (save.status == Status::Read) {
        if (std::optional<SaveGame> record = Parse(save.text, reason)) {
            FileIO::SetSaveKnownGood(save.text);
            SetAsideBrokenBackupBesideAGoodSave();
            return record;
        }
    }
    const bool saveMissing = save.status == Status::Missing;
    std::string message;
    if (saveMissing) {
        message = "the save " + path + " is missing";
    } else {
        const auto asideAt = FileIO::SetAsideBrokenSave();
        message = "the save " + path + " cannot be read (" + reason + ")" +
                  (asideAt ? "; kept as " + *asideAt : "; it could not be set aside");
    }

    const Platform::FileRead backup = FileIO::ReadBackupFile();
    if (backup.status == Status::Missing) {
        if (!saveMissing) {  // a missing save without a backup is the first launch
            ReportLoss(level, message + "; there is no backup; starting a new game");
        }
        return std::nullopt;
    }
    std::string backupReason = backup.reason;
    std::optional<SaveGame> record;
    if (backup.status == Status::Read) {
        record = Parse(backup.text, backupReason);
    }
    if (!record) {
        // Both are kept: neither is ever overwritten by the new game.
        const auto asideAt = FileIO::SetAsideBrokenBackup();
        ReportLoss(level, message + "; the backup cannot be read either (" + backupReason + ")" +
                              (asideAt ? "; kept as " + *asideAt : std::string()) +
                              "; starting a new game");
        return std::nullopt;
    }
    // Written back at once: the backup is then only ever replaced by this
    // save or a later one, never by a new game after another crash.
    const bool written = FileIO::WriteData(backup.text);
    const std::string playedAt = PlayedAt(*record);
    ReportLoss(level,
               message + "; loading the backup" +
                   (playedAt.empty() ? std::string() : " of " + playedAt) +
                   (written ? ", now the save again" : ", which could not be written back yet"));
    level.wasSaveRestoredFromBackup = true;
    level.restoredSaveDate = playedAt;
    return record;
}

void SaveLoadController::SetAsideBrokenBackupBesideAGoodSave() {
    using Status = Platform::FileRead::Status;
    const Platform::FileRead backup = FileIO::ReadBackupFile();
    std::string reason = backup.reason;
    if (backup.status == Status::Missing ||
        (backup.status == Status::Read && Parse(backup.text, reason))) {
        return;
    }
    const auto asideAt = FileIO::SetAsideBrokenBackup();
    Platform::Log::Warning("the backup " + FileIO::GetBackupPath() + " cannot be read (" + reason +
                           ")" + (asideAt ? "; kept as " + *asideAt : std::string()) +
                           "; the save itself is fine");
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
