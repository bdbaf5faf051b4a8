// The store pop-up (assets/ui/store.json, built under the play screen's
// pop-ups): StoreView opens and closes it, fills its offers and plays the
// hint that the list goes on; ShowHideNonConsumables hides what the player
// owns and what the current game does not sell, and stacks the rows left.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Controller.hpp"
#include "game/views/ViewBinder.hpp"
#include "platform/core/Subscription.hpp"

namespace Dovrak::Engine::Core {
class ApplicationGame;
}
namespace Platform {
class ScrollView;
struct UiLayoutHooks;
}  // namespace Platform

namespace Brawnex::Scripts::ViewRelated {

class StoreView : public Dovrak::Engine::Core::Controller {
public:
    // Real seconds of the opening animation; OnStoreShow runs when it ends.
    static constexpr float kOpeningSeconds = 0.3f;

    ObjRefs bgs;           // the pop-up and its backdrop
    ObjRef store;          // the panel that scales in ("out")
    ObjRef contentHolder;  // the scrolled list
    Platform::Ref<Platform::ScrollView> scrollRect;
    ObjRef freeDiamondsValue;  // "+5"
    ObjRef storeAnimation;     // the "more below" hint
    ObjRef storeAnimationOriginalPosition;
    ObjRef balance;

    Dovrak::Engine::Core::HandlerTable Handlers() const override;
    void Bind(const ViewBinder& binder);
    void ShowStore();
    void HideStore();
    // The end of the opening: back to the top unless opened from the time
    // machine (the flag is cleared then), and the list shows.
    void OnStoreShow();

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnOpen(Param) { ShowStore(); }
    void OnClose(Param) { HideStore(); }
    void OnDiamondsChanged(Param);
    void OnUpdate(Param);
    void OnScrolled(float vertical);
    void FillOffers();

    ViewBinder binder_{nullptr};
    float opening_ = -1;  // real seconds into the opening; below 0 when not opening
    Platform::Subscription scrolled_;
};

class ShowHideNonConsumables : public Dovrak::Engine::Core::Controller {
public:
    ObjRef removeAds, hydration, hydrationEnergy, noWeightGain;
    ObjRef cardioTappers, staminaTapper, speedTapper;
    ObjRef muscleTappers, energyTapper, powerTapper;
    ObjRef content;  // its active rows are stacked top to bottom

    Dovrak::Engine::Core::HandlerTable Handlers() const override;
    void Bind(const ViewBinder& binder);
    void ShowAsPerStatus();

private:
    void OnStatus(const Dovrak::Engine::Core::NotificationParam*) { ShowAsPerStatus(); }
};

// The layout file in `assetsFolder` (the build's assets when empty).
std::filesystem::path StoreLayout(const std::filesystem::path& assetsFolder = {});

// Loads the store under the play screen's pop-ups and binds its views (and
// the notes of what a purchase ended in). Returns why it could not, or "".
std::string BuildStore(Dovrak::Engine::Core::ApplicationGame& app, Platform::SceneObject& playRoot,
                       const std::filesystem::path& assetsFolder,
                       const Platform::UiLayoutHooks& hooks);

}  // namespace Brawnex::Scripts::ViewRelated
