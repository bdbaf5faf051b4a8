#include "engine/core/SaveLoadController.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/FileIO.hpp"
#include "engine/core/JsonRecord.hpp"
#include "engine/core/RecordHash.hpp"
#include "engine/core/SaveValidator.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/SaveGame.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Storage.hpp"

namespace Dovrak::Engine::Core {

using Brawnex::Scripts::Data::SaveGame;

SaveLoadController::SaveLoadController() : writer_(std::make_unique<SaveWriter>()) {
    type = ControllerType::SaveLoadController;
}

SaveLoadController::~SaveLoadController() = default;

HandlerTable SaveLoadController::Handlers() const {
    using C = SaveLoadController;
    using N = Notification;
    // The lasting gains: something granted or paid for (diamonds spent or
    // bought, a purchase, an unlock, a client chosen or unlocked, a claimed
    // reward). Losing one of these to a crash costs the player more than
    // seconds of stamina.
    static constexpr auto kRows = HandlerRows<C>({
        {N::LoadGame, Handle<&C::OnLoadGame>},
        {N::SaveGame, Handle<&C::OnSaveGame>},
        {N::Update, Handle<&C::OnUpdate>},
        {N::SecondTick, Handle<&C::OnSecondTick>},
        {N::DiamondsChanged, Handle<&C::OnLastingGain>},
        {N::PurchaseSuccessful, Handle<&C::OnLastingGain>},
        {N::PurchaseNonConsumable, Handle<&C::OnLastingGain>},
        {N::RestorePurchaseSuccessful, Handle<&C::OnLastingGain>},
        {N::ExerciseUnlocked, Handle<&C::OnLastingGain>},
        {N::MuscleGameUnlocked, Handle<&C::OnLastingGain>},
        {N::LegsUnlocked, Handle<&C::OnLastingGain>},
        {N::ChestUnlocked, Handle<&C::OnLastingGain>},
        {N::AbsUnlocked, Handle<&C::OnLastingGain>},
        {N::BackUnlocked, Handle<&C::OnLastingGain>},
        {N::ShoulderUnlocked, Handle<&C::OnLastingGain>},
        {N::LevelChanged, Handle<&C::OnLastingGain>},
        {N::ObjectiveClaimed, Handle<&C::OnLastingGain>},
        {N::MusicAcquired, Handle<&C::OnLastingGain>},
        {N::RRVClaimed, Handle<&C::OnLastingGain>},
        {N::RewardClaimedAnalytics, Handle<&C::OnLastingGain>},
        // Accessory claims and equipment; not AccessoriesStatusUpdated, which
        // also comes every second with the milestones' progress.
        {N::AccessoriesUnlocked, Handle<&C::OnLastingGain>},
        {N::AccessoryClaimVideoSuccessful, Handle<&C::OnLastingGain>},
        {N::AccessoriesEquip, Handle<&C::OnLastingGain>},
        {N::AccessoriesUnequip, Handle<&C::OnLastingGain>},
    });
    return kRows;
}

void SaveLoadController::OnLoadGame(const NotificationParam*) {
    LoadData();
}

void SaveLoadController::OnSaveGame(const NotificationParam*) {
    SaveData();
}

void SaveLoadController::OnUpdate(const NotificationParam*) {
    // After the whole chain that granted it has run, not in its middle.
    if (lastingGainPending_) {
        lastingGainPending_ = false;
        SaveInBackground();
    }
}

void SaveLoadController::OnSecondTick(const NotificationParam*) {
    Collect();
    const Editable::LevelCommonData* level = App()->GetLevelData();
    if (level != nullptr && level->isLoaded && level->autosaveSeconds > 0 &&
        ++secondsSinceSave_ >= level->autosaveSeconds) {
        SaveInBackground();
        secondsSinceSave_ = 0;
    }
}

void SaveLoadController::OnLastingGain(const NotificationParam*) {
    lastingGainPending_ = true;
}

Platform::Result<SaveGame> SaveLoadController::Parse(const std::string& text) {
    if (auto shape = CheckJsonShape(text)) {
        return Platform::Error{{}, std::move(*shape)};
    }
    SaveGame record;
    try {
        FromJsonText(text, record);
    } catch (const std::exception& e) {
        return Platform::Error{{}, e.what()};
    }
    if (auto refused = ValidateSave(record)) {
        return Platform::Error{{}, std::move(*refused)};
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
    // Nothing is known to be on disk: the first chance writes.
    lastWritten_.reset();
    // Nothing is known about the files until they are read.
    FileIO::SetSaveKnownGood(std::nullopt);
    FileIO::RemoveLeftovers();
    if (std::optional<SaveGame> record = LoadSaveOrBackup(*level)) {
        if (level->wasSaveRestoredFromBackup) {
            const std::string& when = level->restoredSaveDate;
            Tell(when.empty()
                     ? "Your save could not be read; the last backup was restored."
                     : "Your save could not be read; the backup from " + when + " was restored.");
        }
        level->LoadData(std::move(*record));
    } else {
        if (level->wasSaveLost) {
            Tell("Your save could not be read and was set aside; a new game has started.");
        }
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
        Platform::Result<SaveGame> record = Parse(save.text);
        if (record) {
            FileIO::SetSaveKnownGood(save.text);
            SetAsideBrokenBackupBesideAGoodSave();
            return std::move(record).value();
        }
        reason = record.error().Text();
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
        if (Platform::Result<SaveGame> parsed = Parse(backup.text)) {
            record = std::move(parsed).value();
        } else {
            backupReason = parsed.error().Text();
        }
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
    if (backup.status == Status::Missing) {
        return;
    }
    std::string reason = backup.reason;
    if (backup.status == Status::Read) {
        const auto parsed = Parse(backup.text);
        if (parsed) {
            return;
        }
        reason = parsed.error().Text();
    }
    const auto asideAt = FileIO::SetAsideBrokenBackup();
    Platform::Log::Warning("the backup " + FileIO::GetBackupPath() + " cannot be read (" + reason +
                           ")" + (asideAt ? "; kept as " + *asideAt : std::string()) +
                           "; the save itself is fine");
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
    // The storage is taken here: the writer's thread has no runtime to ask.
    // It outlives the writer (the runtime destroys its scene first), and
    // only one save write runs at a time: the main thread waits for the
    // writer before it writes itself.
    Platform::Runtime* runtime = Platform::Runtime::Current();
    if (runtime == nullptr) {
        SaveIfChanged();
        return;
    }
    Platform::Storage* storage = &runtime->GetStorage();
    writer_->Post(ToJsonText(App()->GetLevelData()->Record()),
                  [storage](const std::string& text) { return FileIO::WriteData(text, *storage); });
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
