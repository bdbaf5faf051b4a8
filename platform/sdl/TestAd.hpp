// The window's stand-in for an ad: while the simulated network has an ad on
// screen, a full-screen "test ad" covers the game with a countdown. A
// rewarded one pays when the countdown ends; its close button ends it early
// for nothing. Built from scene objects, so the window and the offscreen
// screenshots draw it alike.
#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Button.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Subscription.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/services/SimulatedAdNetwork.hpp"

namespace Platform {

class TestAdView : public Component {
public:
    static constexpr const char* kObjectName = "TestAd";

    // Builds the ad's objects under this component's object, hidden.
    void Build(std::shared_ptr<SimulatedAdNetwork> network);

protected:
    void Update() override;

private:
    void Refresh();

    std::shared_ptr<SimulatedAdNetwork> network_;
    Ref<SceneObject> screen_;
    Ref<TextLabel> kind_;
    Ref<TextLabel> countdown_;
    Ref<TextLabel> hint_;
    Ref<TextLabel> closeText_;
    Subscription close_;
};

// A new top-level object, above every object made so far, that shows the
// network's ads. Make it after the screens.
TestAdView& AddTestAd(Scene& scene, std::shared_ptr<SimulatedAdNetwork> network);

// Puts the top-level object `notice` (the notice that an ad is coming) above
// the screens built so far, and the test ad above all (a network that is not
// the simulated one shows none).
void BringAdsToFront(Scene& scene, std::string_view notice,
                     const std::shared_ptr<SimulatedAdNetwork>& network);

// The window's settings for the network: a person answers, so ads end only
// at their end or at the close button, never by a draw.
SimulatedAdConfig ForAPerson(SimulatedAdConfig config);

}  // namespace Platform
