// Loads the save at boot (or starts a new game and saves it at once) and
// saves whenever what it would write differs from what it last wrote: on
// every trip to the background (and so on quitting), every `autosaveSeconds`
// of real play, and at the frame after a lasting gain (a purchase, an
// unlock, a claimed reward). Comparing the text, not a change flag, is what
// keeps the file following play, which changes the live clients directly.
//
// A save that exists but cannot be read is never overwritten: it is set
// aside under a new name, the backup is tried next, and only then a new
// game starts. The loss is logged, kept in the level data and told to the
// player once, as is a save that cannot be written.
#pragma once

#include <cstdint>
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
    // Writes the live state. False when the file could not be written.
    bool SaveData();
    // Writes the live state only if its text differs from the last one
    // written (or read at boot). False only when a write was needed and failed.
    bool SaveIfChanged();
    // Whether the live state's text differs from the last one written.
    bool HasUnsavedChanges();

    // The record in `text` with its values checked (and mended where that
    // loses nothing), or nothing with the reason naming the key path.
    static std::optional<Brawnex::Scripts::Data::SaveGame> Parse(const std::string& text,
                                                                 std::string& reason);

protected:
    void OnApplicationPause(bool paused) override;

private:
    bool Write(std::string text);
    void Tell(std::string notice);

    std::string lastWritten_;  // the text on disk as far as this game knows
    std::int32_t secondsSinceSave_ = 0;
    bool lastingGainPending_ = false;  // save at the next frame
    bool isWriteFailing_ = false;      // the player has been told; tell again after a success
};

}  // namespace Dovrak::Engine::Core
