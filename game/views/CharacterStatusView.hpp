// Which client the gym shows: each client's own objects (hair, name tag) and
// colours (skin, shirt), chosen by the level that is current.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameElement.hpp"
#include "game/views/ViewBinder.hpp"
#include "platform/core/view/Color.hpp"

namespace Brawnex::Scripts::ViewRelated {

class CharacterStatusView : public Dovrak::Engine::Core::GameElement {
public:
    // An image of the shared figure and the colour it takes for one client.
    struct Paint {
        ObjRef image;
        Platform::Color color;
    };
    struct CharacterStatus {
        std::int32_t levelIndex = 0;
        ObjRefs objects;  // shown for this level only
        std::vector<Paint> paints;
    };
    std::vector<CharacterStatus> characterStatus;

    // Hides the objects of every entry, then shows (and paints) those of the
    // entries whose level is the current one.
    void StatusChanged();
};

}  // namespace Brawnex::Scripts::ViewRelated
