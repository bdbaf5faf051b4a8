// Loads the save at boot (or starts a new game and saves it at once) and
// saves when the app goes to the background with something changed.
//
// A save that exists but cannot be read is never overwritten: it is set
// aside under a new name, the backup is tried next, and only then a new
// game starts. The loss is logged and kept in the level data.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Controller.hpp"

namespace Brawnex::Scripts::Data {
struct SaveGame;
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
};

}  // namespace Dovrak::Engine::Core
