// Tapper looks from the supplies and cool-downs the tapper logic keeps.
#include "game/views/TapperView.hpp"

#include <cmath>

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace Idle = Dovrak::IdleGameEngine;
using Dovrak::Engine::Core::Notification;
using Idle::TapperType;

namespace {

// Any type outside these four counts as not perpetual, so UpdateTapper keeps its rings showing.
bool IsPerpetual(const Dovrak::Engine::Editable::LevelCommonData& data, TapperType type) {
    switch (type) {
        case TapperType::Speed:
            return data.IsSpeedTapperPerpetual();
        case TapperType::Stamina:
            return data.IsStaminaTapperPerpetual();
        case TapperType::Energy:
            return data.IsEnergyTapperPerpetual();
        case TapperType::Power:
            return data.IsPowerTapperPerpetual();
        default:
            return false;
    }
}

}  // namespace

// Copies the state of the current level's tappers to their views, matched by type. It changes no
// tapper data, so it can run as often as needed; without a current level the views keep their last
// look.
void TapperView::UpdateTapper() {
    auto* app = App();
    const auto& data = *app->GetLevelData();
    const Idle::IdleLevel* level = app->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        return;
    }
    for (const Idle::TapperData& tapper : level->tapperData) {
        const TapperProperties* view = nullptr;
        // The first entry of a type wins, so a second one with the same type would never be
        // updated.
        for (const TapperProperties& p : tapperProperties) {
            if (p.type == tapper.tapperType) {
                view = &p;
                break;
            }
        }
        // A tapper without a bound view is skipped; after the Bind below, that means any type but
        // Stamina and Speed.
        if (view == nullptr) {
            continue;
        }
        SetActiveAll(view->tapperElements, !tapper.isCoolingDown);
        SetActiveAll(view->videoElements, tapper.isCoolingDown);
        const float refill = data.secondsToRefill;
        // The fill is the cool-down's share of the refill time, scaled by partialTapStart: 30 of
        // 60 seconds with a partialTapStart of 0.5 gives 0.25. A refill time of 0 gives an empty
        // bar instead of a division by zero.
        SetFill(view->tapperCoolDown,
                refill > 0 ? tapper.tapperCoolDownValue / refill * data.partialTapStart : 0);
        // The supply is cut to whole taps, so the bar moves in steps: 7.8 of 10 shows 0.7, and a
        // tap that is only partly refilled does not show yet.
        SetFill(view->tapperTapCounter,
                data.maxTaps > 0 ? std::trunc(tapper.tapperValue) / static_cast<float>(data.maxTaps)
                                 : 0);
        SetActiveAll(view->rings, !IsPerpetual(data, tapper.tapperType));
    }
}

// The colours are rich-text tags inside the string, so the text object has to interpret them;
// Speed then reads "Speed is Cooling Down".
std::string TapperView::CoolDownText(TapperType type) {
    const char* name = "";
    switch (type) {
        case TapperType::Speed:
            name = "<color=#3794CD>Speed</color>";
            break;
        case TapperType::Stamina:
            name = "<color=#2EA930>Stamina</color>";
            break;
        case TapperType::Energy:
            name = "<color=#00A5A9>Energy</color>";
            break;
        case TapperType::Power:
            name = "<color=#D55462>Power</color>";
            break;
        default:
            break;
    }
    return std::string(name) + " is <color=#28B711>Cooling Down</color>";
}

// Reads coolDownTapper, which must already name the tapper in question. The texts are set before
// OpenCoolDown goes out, so they are in place when its handlers run.
void TapperView::PrepareTapperCooldownPopUp() {
    auto* app = App();
    SetText(coolDownPopUpText, CoolDownText(app->GetLevelData()->coolDownTapper));
    // The diamond refill says what it takes before it is pressed.
    Dovrak::IdleGameEngine::IdleCurrency price = app->GetLevelData()->tapperDiamondValue;
    SetText(coolDownDiamondPrice, price.ToShortString("#.##"));
    app->Notify(Notification::OpenCoolDown);
}

void TapperView::Bind(const ViewBinder& b) {
    coolDownDiamondPrice = b.Object("PopUps/CoolDown/Panel/Diamonds/Price");
    // Emptied first, so binding again leaves one entry per type.
    tapperProperties.clear();
    for (const auto& [name, type] :
         {std::pair{"Stamina", TapperType::Stamina}, std::pair{"Speed", TapperType::Speed}}) {
        const std::string p = std::string("Tappers/") + name;
        // The values are matched to the fields of TapperProperties by position, so reordering that
        // struct means reordering this list too.
        tapperProperties.push_back({type, b.Objects({p + "/Rings"}), b.Objects({p + "/CoolDown"}),
                                    b.Objects({p + "/Tap"}), b.Object(p + "/Tap/Supply/Fill"),
                                    b.Object(p + "/CoolDown/Progress/Fill")});
    }
}

}  // namespace Brawnex::Scripts::ViewRelated
