// The tapper buttons: usable (with the supply left as a fill) or cooling down
// (with the watch-a-video offer and the cool-down progress), rings hidden for
// a tapper bought for good; and the text of the cool-down pop-up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameElement.hpp"
#include "game/views/ViewBinder.hpp"
#include "idle_engine/IdleEnums.hpp"

namespace Brawnex::Scripts::ViewRelated {

class TapperView : public Dovrak::Engine::Core::GameElement {
public:
    struct TapperProperties {
        Dovrak::IdleGameEngine::TapperType type{};
        ObjRefs rings;
        ObjRefs videoElements;   // shown while cooling down
        ObjRefs tapperElements;  // shown while usable
        ObjRef tapperTapCounter;
        ObjRef tapperCoolDown;
    };
    std::vector<TapperProperties> tapperProperties;
    ObjRef coolDownPopUpText;
    ObjRef coolDownDiamondPrice;  // what the diamond refill costs

    void UpdateTapper();
    void PrepareTapperCooldownPopUp();
    void Bind(const ViewBinder& binder);

    // "<coloured name> is <color=#28B711>Cooling Down</color>"; empty name for other types.
    static std::string CoolDownText(Dovrak::IdleGameEngine::TapperType type);
};

}  // namespace Brawnex::Scripts::ViewRelated
