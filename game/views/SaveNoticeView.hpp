// Tells the player, on the screen and once, what happened to the save: it
// could not be read and was set aside, the backup was restored (with its
// date), or progress could not be written. A log line alone reaches nobody
// who plays. The text comes from the save controller through the level data.
#pragma once

#include <cstdint>

#include "engine/core/GameElement.hpp"
#include "game/views/ViewOps.hpp"

namespace Brawnex::Scripts::ViewRelated {

class ViewBinder;

class SaveNoticeView : public Dovrak::Engine::Core::GameElement {
public:
    // Seconds of real time a notice stays up: long enough to read twice.
    static constexpr float kShowSeconds = 8;

    ObjRef panel;  // shown with a notice
    ObjRef text;   // the notice

    // "Notice" and its "Text" below the screen's root.
    void Bind(const ViewBinder& binder);
    bool IsShowing() const { return IsActive(panel); }

protected:
    void Update() override;

private:
    std::uint32_t shownCount_ = 0;
    float shownFor_ = 0;
};

}  // namespace Brawnex::Scripts::ViewRelated
