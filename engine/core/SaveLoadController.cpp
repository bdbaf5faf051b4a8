#include "engine/core/SaveLoadController.hpp"

#include <algorithm>
#include <array>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/FileIO.hpp"
#include "engine/core/JsonRecord.hpp"
#include "engine/core/SaveValidator.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/SaveGame.hpp"
#include "platform/core/Log.hpp"

namespace Dovrak::Engine::Core {

using Brawnex::Scripts::Data::SaveGame;

namespace {

// Sent once something lasting has been granted or paid for: diamonds spent
// or bought, a purchase, an unlock, a claimed reward. Losing one of these to
// a crash costs the player more than seconds of stamina.
constexpr std::array kLastingGains = {
    Notification::DiamondsChanged,
    Notification::PurchaseSuccessful,
    Notification::PurchaseNonConsumable,
    Notification::RestorePurchaseSuccessful,
    Notification::ExerciseUnlocked,
    Notification::MuscleGameUnlocked,
    Notification::LegsUnlocked,
    Notification::ChestUnlocked,
    Notification::AbsUnlocked,
    Notification::BackUnlocked,
    Notification::ShoulderUnlocked,
    Notification::ClientUpdated,
    Notification::ObjectiveClaimed,
    Notification::MusicAcquired,
    Notification::RRVClaimed,
    Notification::RewardClaimedAnalytics,
    Notification::AccessoriesStatusUpdated,
};

bool IsLastingGain(Notification notification) {
    return std::find(kLastingGains.begin(), kLastingGains.end(), notification) !=
           kLastingGains.end();
}

}  // namespace

void SaveLoadController::OnNotificationReceived(Notification notification,
                                                const NotificationParam* /*param*/) {
    switch (notification) {
        case Notification::LoadGame:
            LoadData();
            return;
        case Notification::SaveGame:
            SaveData();
            return;
        case Notification::Update:
            // After the whole chain that granted it has run, not in its middle.
            if (lastingGainPending_) {
                lastingGainPending_ = false;
                SaveIfChanged();
            }
            return;
        case Notification::SecondTick: {
            const Editable::LevelCommonData* level = App()->GetLevelData();
            if (level != nullptr && level->isLoaded && level->autosaveSeconds > 0 &&
                ++secondsSinceSave_ >= level->autosaveSeconds) {
                SaveIfChanged();
                secondsSinceSave_ = 0;
            }
            return;
        }
        default:
            if (IsLastingGain(notification)) {
                lastingGainPending_ = true;
            }
            return;
    }
}

std::optional<SaveGame> SaveLoadController::Parse(const std::string& text, std::string& reason) {
    if (auto shape = CheckJsonShape(text)) {
        reason = std::move(*shape);
        return std::nullopt;
    }
    SaveGame record;
    try {
        FromJsonText(text, record);
    } catch (const std::exception& e) {
        reason = e.what();
        return std::nullopt;
    }
    if (auto refused = ValidateSave(record)) {
        reason = std::move(*refused);
        return std::nullopt;
    }
    return record;
}

void SaveLoadController::LoadData() {
    Editable::LevelCommonData* level = App()->GetLevelData();
    lastWritten_.clear();
    if (FileIO::FileExists()) {
        std::string reason;
        std::string text = FileIO::ReadData();
        std::optional<SaveGame> record = Parse(text, reason);
        bool fromBackup = false;
        if (!record) {
            const auto asideAt = FileIO::SetAsideBrokenSave();
            std::string message = "the save " + FileIO::GetSavePath() + " cannot be read (" +
                                  reason + ")" +
                                  (asideAt ? "; kept as " + *asideAt : std::string());
            if (auto backup = FileIO::ReadBackup(); backup) {
                std::string backupReason;
                record = Parse(*backup, backupReason);
                fromBackup = record.has_value();
                message += record ? "; loading the backup"
                                  : "; the backup cannot be read either (" + backupReason + ")";
            }
            if (!record) {
                message += "; starting a new game";
            }
            Platform::Log::Error(message);
            level->wasSaveLost = true;
            level->saveLossReason = message;
            text.clear();  // the file is gone; the next save writes one
        }
        if (record) {
            if (fromBackup) {
                const std::string& when =
                    record->idleLevels[static_cast<std::size_t>(record->currentLevel)].lastDateTime;
                Tell(when.empty() ? "Your save could not be read; the last backup was restored."
                                  : "Your save could not be read; the backup from " + when +
                                        " was restored.");
            }
            level->LoadData(std::move(*record));
            lastWritten_ = std::move(text);
        } else {
            Tell("Your save could not be read and was set aside; a new game has started.");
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
    return Write(ToJsonText(level->GetCurrentData()));
}

bool SaveLoadController::SaveIfChanged() {
    Editable::LevelCommonData* level = App()->GetLevelData();
    if (level == nullptr || !level->isLoaded) {
        return true;
    }
    std::string text = ToJsonText(level->GetCurrentData());
    if (text == lastWritten_) {
        return true;
    }
    return Write(std::move(text));
}

bool SaveLoadController::HasUnsavedChanges() {
    Editable::LevelCommonData* level = App()->GetLevelData();
    return level != nullptr && ToJsonText(level->GetCurrentData()) != lastWritten_;
}

bool SaveLoadController::Write(std::string text) {
    if (!FileIO::WriteData(text)) {
        Platform::Log::Error("the save could not be written; trying again next time");
        if (!isWriteFailing_) {
            isWriteFailing_ = true;
            Tell(
                "Your progress could not be saved (the disk may be full or read-only); the "
                "game keeps trying.");
        }
        return false;
    }
    isWriteFailing_ = false;
    lastWritten_ = std::move(text);
    secondsSinceSave_ = 0;
    return true;
}

void SaveLoadController::Tell(std::string notice) {
    if (Editable::LevelCommonData* level = App()->GetLevelData(); level != nullptr) {
        level->saveNotice = std::move(notice);
        ++level->saveNoticeCount;
    }
}

void SaveLoadController::OnApplicationPause(bool paused) {
    if (!paused) {
        return;
    }
    // Whatever play changed since the last write, flag or no flag; a failed
    // write leaves the flag set and is tried again at the next chance.
    Editable::LevelCommonData* level = App()->GetLevelData();
    if (level != nullptr && SaveIfChanged()) {
        level->isDataChanged = false;
    }
}

}  // namespace Dovrak::Engine::Core
