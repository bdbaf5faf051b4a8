// The coin burst of a collected reward: the screen darkens, the coins spread
// out from the reward and then fly to the stamina (or energy) counter. Each
// arrival pulses the counter and sends StaminaReached; the end of the burst
// hides the burst and sends CoinsCollected, so the economy can credit the
// reward in step with what the player sees. It starts each time its object
// turns from hidden to shown; showing it again while it runs starts nothing.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/GameElement.hpp"
#include "game/views/ViewBinder.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Random.hpp"

namespace Brawnex::Scripts::ViewRelated {

class AnimateFlyingObjects : public Dovrak::Engine::Core::GameElement {
public:
    static constexpr float kBackdropAlpha = 0.67f;  // how dark the screen goes at the start
    static constexpr float kPause = 0.2f;           // game seconds before the take-off and after

    ObjRef positionToReach;  // the counter
    ObjRef positionToStart;  // the centre of the burst
    ObjRef bg;               // the darkening backdrop (an image)
    ObjRef goal;             // the counter icon: its "out" animation pulses on each arrival
    ObjRefs objects;         // the coins
    std::vector<Platform::Vector3> startPositions;  // the coins' local positions at the start
    Platform::Vector2 multiplier{60, 220};          // range of the sideways spread, canvas pixels
    Platform::Vector2 timeRandom{0.35f, 0.65f};     // range of each leg's seconds
    std::int32_t count = 0;                         // coins arrived
    std::int32_t count2 = 0;                        // coins through their first leg

    // The burst under `path`: "Backdrop", "Centre", "Coins/*"; the counter
    // and its icon are the screen's. A burst without coins logs an error.
    void Bind(const ViewBinder& binder, std::string_view path, std::string_view counter,
              std::string_view counterIcon);

    // The backdrop's alpha once `taken` of `coins` coins have finished their
    // first leg: 1 − taken / coins, and 0 when there are no coins.
    static float BackdropAlpha(std::int32_t taken, std::size_t coins);

protected:
    void Update() override;

private:
    void Begin();
    void Launch();
    void FirstLegDone(std::size_t coin);
    void Arrived(std::size_t coin);
    void SetBackdropAlpha(float alpha);

    // The cosmetic spread draws from a stream of its own, so a burst never
    // shifts the game's own draws (objectives, rewards) of a seeded run.
    Platform::Random random_{0x5EED'C014u};
    std::uint64_t lastFrame_ = 0;
    bool updatedBefore_ = false;
    std::uint32_t burst_ = 0;  // tells the legs of an old burst from the current one's
    float launchIn_ = -1;      // game seconds to the take-off; below 0: not waiting
    float finishIn_ = -1;      // game seconds to the end; below 0: not waiting
};

}  // namespace Brawnex::Scripts::ViewRelated
