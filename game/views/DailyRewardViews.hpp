// The daily-reward calendar on screen: one card per calendar day in the
// rewards pop-up, the buttons on each card that claim it, and the gift
// button of the gym with the running reward's seconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameElement.hpp"
#include "game/data/DayReward.hpp"
#include "game/data/RewardData.hpp"
#include "game/views/PopUpViews.hpp"
#include "game/views/ViewBinder.hpp"
#include "idle_engine/IdleEnums.hpp"
#include "platform/core/Subscription.hpp"

namespace Dovrak::Engine::Core {
class ApplicationGame;
}

namespace Brawnex::Scripts::Data {
class UiElementsHolder;
}

namespace Brawnex::Scripts::ViewRelated {

// What a press on a card asks for.
enum class RewardButtonType : std::int32_t {
    Claim = 0,
    VideoClaim = 1,
    DiamondClaim = 2,
    Unlock = 3,
    Locked = 4
};

// Which picture a card shows for its reward.
enum class RewardViewType : std::int32_t {
    None = 0,
    Hydration = 1,
    Diamond = 2,
    TimeTravel = 3,
    Speed = 4,
    Power = 5,
    Stamina = 6,
    Energy = 7,
    Popularity = 8,
    UnlimitedSpeedTapper = 9,
    UnlimitedStaminaTapper = 10,
    UnlimitedEnergyTapper = 11,
    UnlimitedPowerTapper = 12,
};

// The picture of a reward: the speed and stamina rewards read as power and
// energy in the muscle game. None when the card has nothing for it.
RewardViewType ViewTypeOf(const Data::RewardData& reward,
                          Dovrak::IdleGameEngine::IdleLevelType mode);
// The amount as a card writes it: the whole number (seconds for a hydration
// or time-travel reward), or the reward's label when it has no amount.
std::string AmountText(const Data::RewardData& reward, RewardViewType view);
// How long a timed reward runs: "300s", or "s" for one without a duration.
std::string DurationText(const Data::RewardData& reward);

// One picture of a card, with the labels for the amount and the duration.
struct ElementsView {
    RewardViewType rewardType = RewardViewType::None;
    ObjRefs elements;
    ObjRefs textsForFData;
    ObjRefs textsForTData;
};

class DailyRewardsView;
class DailyRewardsViewHolder;

// On a card's button: reports a press to its card with what the button asks for.
class DailyRewardClicker : public Dovrak::Engine::Core::GameElement {
public:
    RewardButtonType buttonType = RewardButtonType::Claim;
    Platform::Ref<DailyRewardsView> view;

    // Listens to the button on its object (once).
    void Listen();
    void OnClick();

protected:
    void Init() override { Listen(); }

private:
    Platform::Subscription click_;
};

// One calendar day: its reward's picture and the buttons of its status.
class DailyRewardsView : public Dovrak::Engine::Core::GameElement {
public:
    Platform::Ref<DailyRewardClicker> claimButton, diamondClaimButton, videoClaimButton,
        unlockButton, lockedButton;
    ObjRefs claimElements, claimedElements, lockedElements, unlockElements, claimLateElements;
    ObjRefs diamondPrice;  // the late claim's price in diamonds
    Data::RewardStatus rewardStatus = Data::RewardStatus::Locked;
    std::int32_t dayIndex = 0;
    std::string id;
    std::vector<ElementsView> views;
    std::optional<std::size_t> currentView;  // index into views
    Platform::Ref<DailyRewardsViewHolder> holder;

    // Gives each clicker its button type and this card.
    void WireClickers();
    // Shows `reward` (none: no picture) and the buttons of `status`.
    void SetUp(std::int32_t day, const Data::RewardData* reward, Data::RewardStatus status);
    void ApplyStatus(Data::RewardStatus status);
    void OnClick(RewardButtonType type);
    // The card under "<path>": its day label, a picture per view type under
    // "Rewards", and its status groups with their buttons.
    void Bind(const ViewBinder& binder, std::string_view path);
};

class DailyRewardsViewHolder : public Dovrak::Engine::Core::GameElement {
public:
    std::vector<Platform::Ref<DailyRewardsView>> rewardViews;

    // Every card from the running calendar.
    void SetUpRewards();
    // A press on the card of `day`: the claim notifications.
    void Clicked(std::int32_t day, RewardButtonType type);
};

// The calendar pop-up. The calendar is evaluated on loading after the first
// screen set-up has drawn the cards, so they are drawn again as it opens:
// after a relaunch it shows the late and waiting days, not the last session's.
class DailyRewardsPopUpView : public MiscellaneousPopUpView {
public:
    Platform::Ref<DailyRewardsViewHolder> holder;

    void ShowPopUp() override;
};

// The gym's gift button: while a timed reward runs, its seconds and what it is.
class DailyRewardsButtonView : public Dovrak::Engine::Core::GameElement {
public:
    ObjRef rewardNotification;
    ObjRefs rewardButtonElements;
    ObjRefs rewardTimerElement;
    ObjRefs rewardTimerSecond;
    ObjRefs stamina, energy, power, speed, hydration_Water, hydration_Energy;

    void UpdateView();
};

// The calendar pop-up's cards and the gift button of the play screen.
void BindDailyRewards(const ViewBinder& binder, Data::UiElementsHolder& ui);
// A game's gift button at `path` joins the one reward-timer view; the muscle
// game's shows energy, power and the energy gauge's refill.
void BindDailyRewardButton(const ViewBinder& binder, Data::UiElementsHolder& ui,
                           std::string_view path, bool muscle);

}  // namespace Brawnex::Scripts::ViewRelated
