// Loads the save at boot (or starts a new game and saves it at once) and
// saves when the app goes to the background with something changed.
//
// A save that exists but cannot be read is never overwritten: it is set
// aside under a new name, the backup is tried next, and only then a new
// game starts. A save missing beside a backup (a crash between two writes)
// loads the backup too. A backup that loads is written back as the save at
// once, so a crash before the next save cannot start a new game over it. A
// broken backup is set aside as well, never replaced. Every loss and
// recovery is logged and kept in the level data.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Controller.hpp"

namespace Brawnex::Scripts::Data {
struct SaveGame;
}
namespace Dovrak::Engine::Editable {
class LevelCommonData;
}

namespace Dovrak::Engine::Core {

class SaveLoadController : public Controller {
public:
    SaveLoadController() { type = ControllerType::SaveLoadController; }

    void OnNotificationReceived(Notification notification, const NotificationParam* param) override;

    void LoadData();
    // False when the file could not be written.
    bool SaveData();

protected:
    void OnApplicationPause(bool paused) override;

private:
    // The record in `text`, or nothing (with the reason) when it is not a save.
    static std::optional<Brawnex::Scripts::Data::SaveGame> Parse(const std::string& text,
                                                                 std::string& reason);
    // The record to play, from the save or else the backup; nothing for a new game.
    static std::optional<Brawnex::Scripts::Data::SaveGame> LoadSaveOrBackup(
        Editable::LevelCommonData& level);
    // Sets an unreadable backup aside while the save itself is fine.
    static void SetAsideBrokenBackupBesideAGoodSave();
};

}  // namespace Dovrak::Engine::Core
