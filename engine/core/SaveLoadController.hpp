// Loads the save at boot (or starts a new game and saves it at once) and
// saves whenever what it would write differs from what it last wrote: on
// every trip to the background (and so on quitting), every `autosaveSeconds`
// of real play, and at the frame after a lasting gain (a purchase, an
// unlock, a claimed reward). Comparing the state (a hash of the values the
// text is written from), not a change flag, is what keeps the file following
// play, which changes the live clients directly. Saves while playing put the
// disk write on the save writer's thread; the trip to the background writes
// on the main thread, as the process may end right after it.
//
// A save that exists but cannot be read is never overwritten: it is set
// aside under a new name, the backup is tried next, and only then a new
// game starts. A save missing beside a backup (a crash between two writes)
// loads the backup too. A backup that loads is written back as the save at
// once, so a crash before the next save cannot start a new game over it. A
// broken backup is set aside as well, never replaced. Every loss and
// recovery is logged, kept in the level data and told to the player once,
// as is a save that cannot be written.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Controller.hpp"
#include "engine/core/SaveWriter.hpp"
#include "platform/core/Result.hpp"

namespace Brawnex::Scripts::Data {
struct SaveGame;
}
namespace Dovrak::Engine::Editable {
class LevelCommonData;
}

namespace Dovrak::Engine::Core {

class SaveLoadController : public Controller {
public:
    SaveLoadController();
    ~SaveLoadController() override;

    HandlerTable Handlers() const override;

    void LoadData();
    // Writes the live state now. False when the file could not be written.
    bool SaveData();
    // Writes the live state now, only if it differs from the last one
    // written. False only when a write was needed and failed.
    bool SaveIfChanged();
    // The same, with the disk write on the save writer's thread (while
    // playing); a failure is collected later.
    void SaveInBackground();
    // Returns once the writer's thread is idle, its outcomes collected.
    void WaitForWrites();

    // The record in `text` with its values checked (and mended where that
    // loses nothing), or the reason naming the key path.
    static Platform::Result<Brawnex::Scripts::Data::SaveGame> Parse(const std::string& text);

protected:
    void OnApplicationPause(bool paused) override;

private:
    void OnLoadGame(const NotificationParam*);
    void OnSaveGame(const NotificationParam*);
    void OnUpdate(const NotificationParam*);
    void OnSecondTick(const NotificationParam*);
    void OnLastingGain(const NotificationParam*);

    // The hash of the live state when it differs from the last one written.
    std::optional<std::uint64_t> ChangedHash();
    bool Write(const std::string& text, std::uint64_t hash);
    void Collect();
    void WriteFailed();
    void Tell(std::string notice);

    std::optional<std::uint64_t> lastWritten_;  // hash of the state last written (or posted)
    std::int32_t secondsSinceSave_ = 0;
    bool lastingGainPending_ = false;  // save at the next frame
    bool isWriteFailing_ = false;      // the player has been told; tell again after a success
    std::unique_ptr<SaveWriter> writer_;

    // The record to play, from the save or else the backup; nothing for a new game.
    static std::optional<Brawnex::Scripts::Data::SaveGame> LoadSaveOrBackup(
        Editable::LevelCommonData& level);
    // Sets an unreadable backup aside while the save itself is fine.
    static void SetAsideBrokenBackupBesideAGoodSave();
};

}  // namespace Dovrak::Engine::Core
