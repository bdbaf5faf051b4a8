#include "engine/core/SaveLoadController.hpp"

#include <algorithm>
#include <array>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/FileIO.hpp"
#include "engine/core/JsonRecord.hpp"
#include "engine/core/RecordHash.hpp"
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
    Notification::LevelChanged,  // a client chosen or unlocked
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

SaveLoadController::SaveLoadController() : writer_(std::make_unique<SaveWriter>()) {
    type = ControllerType::SaveLoadController;
}

SaveLoadController::~SaveLoadController() = default;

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
                SaveInBackground();
            }
            return;
        case Notification::SecondTick: {
            Collect();
            const Editable::LevelCommonData* level = App()->GetLevelData();
            if (level != nullptr && level->isLoaded && level->autosaveSeconds > 0 &&
                ++secondsSinceSave_ >= level->autosaveSeconds) {
                SaveInBackground();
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
    // Nothing is known to be on disk: the first chance writes.
    lastWritten_.reset();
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
    const Brawnex::Scripts::Data::SaveGame& record = level->GetCurrentData();
    return Write(ToJsonText(record), HashOfRecord(record));
}

std::optional<std::uint64_t> SaveLoadController::ChangedHash() {
    Editable::LevelCommonData* level = App()->GetLevelData();
    if (level == nullptr || !level->isLoaded) {
        return std::nullopt;
    }
    const std::uint64_t hash = HashOfRecord(level->GetCurrentData());
    if (lastWritten_ == hash) {
        return std::nullopt;
    }
    return hash;
}

bool SaveLoadController::SaveIfChanged() {
    const auto hash = ChangedHash();
    return !hash || Write(ToJsonText(App()->GetLevelData()->Record()), *hash);
}

void SaveLoadController::SaveInBackground() {
    Collect();
    const auto hash = ChangedHash();
    if (!hash) {
        return;
    }
    // The path is taken here: the writer's thread has no runtime to ask.
    writer_->Post(ToJsonText(App()->GetLevelData()->Record()),
                  [path = FileIO::GetSavePath()](const std::string& text) {
                      return FileIO::WriteData(text, path);
                  });
    lastWritten_ = *hash;  // a failure, collected later, forgets it
    secondsSinceSave_ = 0;
}

void SaveLoadController::WaitForWrites() {
    writer_->Wait();
    Collect();
}

bool SaveLoadController::Write(const std::string& text, std::uint64_t hash) {
    // An older text still on its way to disk must not land after this one.
    WaitForWrites();
    if (!FileIO::WriteData(text)) {
        WriteFailed();
        return false;
    }
    isWriteFailing_ = false;
    lastWritten_ = hash;
    secondsSinceSave_ = 0;
    return true;
}

void SaveLoadController::Collect() {
    const SaveWriter::Outcome outcome = writer_->TakeOutcome();
    if (outcome.failed > 0) {
        WriteFailed();
    } else if (outcome.written > 0) {
        isWriteFailing_ = false;
    }
}

void SaveLoadController::WriteFailed() {
    Platform::Log::Error("the save could not be written; trying again next time");
    lastWritten_.reset();
    if (!isWriteFailing_) {
        isWriteFailing_ = true;
        Tell(
            "Your progress could not be saved (the disk may be full or read-only); the "
            "game keeps trying.");
    }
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
    // Whatever play changed since the last write, flag or no flag, on this
    // thread and to the end: the process may not live past this call. A
    // failed write leaves the flag set and is tried again at the next chance.
    WaitForWrites();
    Editable::LevelCommonData* level = App()->GetLevelData();
    if (level != nullptr && SaveIfChanged()) {
        level->isDataChanged = false;
    }
}

}  // namespace Dovrak::Engine::Core
