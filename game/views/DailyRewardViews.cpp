// The daily-reward cards, their buttons and the gym's gift button.
#include "game/views/DailyRewardViews.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/DailyRewardData.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/ButtonListen.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Button.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace {

using Data::RewardBonusType;
using Data::RewardStatus;
using Data::RewardType;
using Dovrak::Engine::Core::Notification;
using Dovrak::IdleGameEngine::IdleLevelType;
using Dovrak::Utilities::D;

// Cuts toward zero, so 2.9 gives "2". The value must be finite and fit a long long, as the cast is
// undefined otherwise.
std::string WholeNumber(float value) {
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

// With no current level the mode falls back to FatBurning, so the cardio pictures are chosen.
IdleLevelType CurrentMode(Dovrak::Engine::Core::ApplicationGame& app) {
    const auto* level = app.GetIdleData()->GetCurrentLevel();
    return level == nullptr ? IdleLevelType::FatBurning : level->mode;
}

// The layout's node of each picture, in the order of the view types, and
// whether it shows a duration (an immediate reward has none; an unlimited
// tapper's label already says how long).
struct Picture {
    RewardViewType type;
    const char* name;
    bool timed;
};
// Bind makes one view from each row, so a type that ViewTypeOf can return needs a row here to have
// a picture.
constexpr std::array<Picture, 12> kPictures{{
    {RewardViewType::Hydration, "Hydration", true},
    {RewardViewType::Diamond, "Diamond", false},
    {RewardViewType::TimeTravel, "TimeTravel", false},
    {RewardViewType::Speed, "Speed", true},
    {RewardViewType::Power, "Power", true},
    {RewardViewType::Stamina, "Stamina", true},
    {RewardViewType::Energy, "Energy", true},
    {RewardViewType::Popularity, "Popularity", false},
    {RewardViewType::UnlimitedSpeedTapper, "UnlimitedSpeed", false},
    {RewardViewType::UnlimitedStaminaTapper, "UnlimitedStamina", false},
    {RewardViewType::UnlimitedEnergyTapper, "UnlimitedEnergy", false},
    {RewardViewType::UnlimitedPowerTapper, "UnlimitedPower", false},
}};

}  // namespace

// Two reward types depend on the mode: Stamina_Energy with xBonus is Stamina in FatBurning and
// Energy in any other mode, and Speed_Power splits the same way. With a bonus type other than
// xBonus or TapperUnlimited they give None, which has no row in kPictures, so the card shows no
// picture.
RewardViewType ViewTypeOf(const Data::RewardData& reward, IdleLevelType mode) {
    const bool cardio = mode == IdleLevelType::FatBurning;
    switch (reward.rewardType) {
        case RewardType::Hydration:
            return RewardViewType::Hydration;
        case RewardType::Diamond:
            return RewardViewType::Diamond;
        case RewardType::TimeTravel:
            return RewardViewType::TimeTravel;
        case RewardType::Popularity:
            return RewardViewType::Popularity;
        case RewardType::Speed_Power:
            if (reward.bonusType == RewardBonusType::xBonus) {
                return cardio ? RewardViewType::Speed : RewardViewType::Power;
            }
            if (reward.bonusType == RewardBonusType::TapperUnlimited) {
                return cardio ? RewardViewType::UnlimitedSpeedTapper
                              : RewardViewType::UnlimitedPowerTapper;
            }
            return RewardViewType::None;
        case RewardType::Stamina_Energy:
            if (reward.bonusType == RewardBonusType::xBonus) {
                return cardio ? RewardViewType::Stamina : RewardViewType::Energy;
            }
            if (reward.bonusType == RewardBonusType::TapperUnlimited) {
                return cardio ? RewardViewType::UnlimitedStaminaTapper
                              : RewardViewType::UnlimitedEnergyTapper;
            }
            return RewardViewType::None;
        default:
            return RewardViewType::None;
    }
}

// An amount of zero or less shows the reward's id instead. Otherwise 30 gives "30s" for Hydration
// and TimeTravel, whose amounts are times, and "30" for the other views.
std::string AmountText(const Data::RewardData& reward, RewardViewType view) {
    if (reward.fData <= 0) {
        return reward.id;
    }
    const bool seconds = view == RewardViewType::Hydration || view == RewardViewType::TimeTravel;
    return WholeNumber(reward.fData) + (seconds ? "s" : "");
}

std::string DurationText(const Data::RewardData& reward) {
    return reward.tData > 0 ? WholeNumber(reward.tData) + "s" : "s";
}

void DailyRewardClicker::Listen() {
    ListenToButton(*this, click_, "a daily-reward card's clicker");
}

void DailyRewardClicker::OnClick() {
    if (DailyRewardsView* card = view.Get()) {
        card->OnClick(buttonType);
    }
}

// Gives each clicker its meaning and its way back to this card, so the five button references must
// be set before this runs. Absent buttons are passed over, so a layout need not have them all.
void DailyRewardsView::WireClickers() {
    const std::pair<DailyRewardClicker*, RewardButtonType> wiring[] = {
        {claimButton.Get(), RewardButtonType::Claim},
        {videoClaimButton.Get(), RewardButtonType::VideoClaim},
        {diamondClaimButton.Get(), RewardButtonType::DiamondClaim},
        {unlockButton.Get(), RewardButtonType::Unlock},
        {lockedButton.Get(), RewardButtonType::Locked},
    };
    for (const auto& [clicker, type] : wiring) {
        if (clicker != nullptr) {
            clicker->buttonType = type;
            clicker->view = this;
        }
    }
}

// Can be run again on the same card, since every picture is hidden and currentView cleared before
// the new day is applied. dayIndex is what a later press reports, so it is set even when the
// reward is null.
void DailyRewardsView::SetUp(std::int32_t day, const Data::RewardData* reward,
                             RewardStatus status) {
    for (const ElementsView& v : views) {
        HideAll(v.elements);
    }
    dayIndex = day;
    currentView.reset();
    if (reward == nullptr) {
        // A day whose reward is not in the catalogue shows its status without a picture.
        D::LogError("the reward of day " + std::to_string(day) + " is not in the catalogue");
        id.clear();
    } else {
        id = reward->id;
        // The picture depends on the mode at this moment; after a change of mode the card needs
        // SetUp again to follow it.
        const RewardViewType type = ViewTypeOf(*reward, CurrentMode(*App()));
        for (std::size_t i = 0; i < views.size(); ++i) {
            ElementsView& v = views[i];
            if (v.rewardType != type) {
                continue;
            }
            SetTexts(v.textsForFData, AmountText(*reward, type));
            SetTexts(v.textsForTData, DurationText(*reward));
            ShowAll(v.elements);
            currentView = i;
            break;
        }
    }
    // What a late claim costs, as the controller charges it.
    SetTexts(diamondPrice, std::to_string(App()->GetLevelData()->rewardClaimDiamondValue));
    ApplyStatus(status);
}

// Hides all five groups before showing the one for the status, so no buttons of the former status
// remain. It leaves the reward pictures alone, so a status can change without SetUp choosing the
// picture again.
void DailyRewardsView::ApplyStatus(RewardStatus status) {
    rewardStatus = status;
    for (const ObjRefs* group :
         {&lockedElements, &claimElements, &unlockElements, &claimLateElements, &claimedElements}) {
        HideAll(*group);
    }
    switch (status) {
        case RewardStatus::Locked:
            ShowAll(lockedElements);
            break;
        case RewardStatus::Claim:
            ShowAll(claimElements);
            break;
        case RewardStatus::Unlock:
            ShowAll(unlockElements);
            break;
        case RewardStatus::ClaimLate:
            ShowAll(claimLateElements);
            break;
        case RewardStatus::Claimed:
            ShowAll(claimedElements);
            break;
    }
}

// The card decides nothing about a claim: it hands its day to the holder, which sends the
// notification. Without a holder the press is dropped.
void DailyRewardsView::OnClick(RewardButtonType type) {
    if (DailyRewardsViewHolder* h = holder.Get()) {
        h->Clicked(dayIndex, type);
    }
}

// Meant to run once per card: views is appended to and each button found gets a new
// DailyRewardClicker, so a second call would double them.
void DailyRewardsView::Bind(const ViewBinder& b, std::string_view path) {
    const std::string p(path);
    for (const Picture& picture : kPictures) {
        const std::string at = p + "/Rewards/" + picture.name;
        // The third member is the amount label and the fourth the time label; an untimed picture
        // gets an empty fourth list, so the duration SetUp writes lands nowhere.
        views.push_back({picture.type, b.Objects({at}), b.Objects({at + "/Amount"}),
                         picture.timed ? b.Objects({at + "/Time"}) : ObjRefs{}});
    }
    claimElements = b.Objects({p + "/Claim"});
    claimedElements = b.Objects({p + "/Claimed"});
    lockedElements = b.Objects({p + "/Locked"});
    unlockElements = b.Objects({p + "/Unlock"});
    claimLateElements = b.Objects({p + "/ClaimLate"});
    // Returns null for a button the layout lacks, which WireClickers then skips.
    const auto clicker = [&b](const std::string& at) -> Platform::Ref<DailyRewardClicker> {
        Platform::SceneObject* object = b.Object(at).Get();
        return object == nullptr ? nullptr : &object->AddComponent<DailyRewardClicker>();
    };
    diamondPrice = b.Objects({p + "/ClaimLate/Diamonds/Price"});
    claimButton = clicker(p + "/Claim/Button");
    videoClaimButton = clicker(p + "/ClaimLate/Video");
    diamondClaimButton = clicker(p + "/ClaimLate/Diamonds");
    unlockButton = clicker(p + "/Unlock/Button");
    lockedButton = clicker(p + "/Locked/Button");
    WireClickers();
}

void DailyRewardsViewHolder::SetUpRewards() {
    const auto* data = App()->GetDailyRewardsData();
    if (data == nullptr) {
        return;
    }
    const auto& days = data->actualDailyRewards;
    // A mismatch is logged but does not stop the work: with 7 days and 6 cards the loop below
    // fills 6, and with more cards than days the spare ones stay untouched.
    if (days.size() != rewardViews.size()) {
        D::LogError("the calendar has " + std::to_string(days.size()) + " days but the pop-up " +
                    std::to_string(rewardViews.size()) + " cards");
    }
    for (std::size_t i = 0; i < days.size() && i < rewardViews.size(); ++i) {
        if (DailyRewardsView* card = rewardViews[i].Get()) {
            // The position in the list is the day; indexOfReward is a separate number that
            // GetCorrectData turns into the reward, and SetUp copes with a null one.
            card->SetUp(static_cast<std::int32_t>(i), data->GetCorrectData(days[i].indexOfReward),
                        days[i].rewardStatus);
        }
    }
}

// The three claims carry the day as intData; Unlock and Locked go out without a parameter, so
// their handlers get no day. param lives on the stack and is valid only during Notify.
void DailyRewardsViewHolder::Clicked(std::int32_t day, RewardButtonType type) {
    auto* app = App();
    const auto withDay = [app, day](Notification n) {
        Dovrak::Engine::Core::NotificationParam param(Dovrak::Engine::Core::Mode::intData);
        param.intData.Add(day);
        app->Notify(n, &param);
    };
    switch (type) {
        case RewardButtonType::Claim:
            withDay(Notification::ClaimReward);
            break;
        case RewardButtonType::VideoClaim:
            withDay(Notification::ClaimRewardVideo);
            break;
        case RewardButtonType::DiamondClaim:
            withDay(Notification::ClaimRewardDiamond);
            break;
        case RewardButtonType::Unlock:
            app->Notify(Notification::ClaimRewardUnlock);
            break;
        case RewardButtonType::Locked:
            app->Notify(Notification::ClaimRewardLocked);
            break;
    }
}

// The cards are filled before the pop-up opens, so it opens with the present statuses.
void DailyRewardsPopUpView::ShowPopUp() {
    if (DailyRewardsViewHolder* cards = holder.Get()) {
        cards->SetUpRewards();
    }
    MiscellaneousPopUpView::ShowPopUp();
}

// Icons of both modes are hidden before the timer test, so a timer that is turned off leaves none
// behind. While it runs, one icon is chosen by reward type and mode: Speed_Power shows speed in
// FatBurning and power otherwise. A type without a case leaves just the timer.
void DailyRewardsButtonView::UpdateView() {
    for (const ObjRefs* group :
         {&stamina, &speed, &power, &energy, &hydration_Water, &hydration_Energy}) {
        HideAll(*group);
    }
    HideAll(rewardButtonElements);
    auto* app = App();
    const auto* data = app->GetLevelData();
    if (!data->isRewardTimerOn) {
        HideAll(rewardTimerElement);
        return;
    }
    ShowAll(rewardTimerElement);
    SetTexts(rewardTimerSecond, std::to_string(data->currentRewardTimer));
    const bool cardio = CurrentMode(*app) == IdleLevelType::FatBurning;
    switch (data->rewardType) {
        case RewardType::Hydration:
            ShowAll(cardio ? hydration_Water : hydration_Energy);
            break;
        case RewardType::Stamina_Energy:
            ShowAll(cardio ? stamina : energy);
            break;
        case RewardType::Speed_Power:
            ShowAll(cardio ? speed : power);
            break;
        default:
            break;
    }
}

void BindDailyRewards(const ViewBinder& b, Data::UiElementsHolder& ui) {
    const std::string pop = "PopUps/DailyRewards";
    auto& popUp = AddView<DailyRewardsPopUpView>(b, pop);
    popUp.Bind(b, pop);
    ui.dailyRewardsPopUp = &popUp;
    auto& holder = AddView<DailyRewardsViewHolder>(b, pop + "/Panel/Days");
    // The order of the children is the order of the days, because SetUpRewards matches cards to
    // days by position.
    for (const ObjRef& day : b.ChildrenOf(pop + "/Panel/Days")) {
        auto& card = day->AddComponent<DailyRewardsView>();
        card.Bind(b, pop + "/Panel/Days/" + day->name);
        card.holder = &holder;
        holder.rewardViews.emplace_back(&card);
    }
    ui.dailyRewardsViewHolder = &holder;
    popUp.holder = &holder;

    const std::string previous = "PopUps/CollectPreviousDay";
    auto& earlier = AddView<MiscellaneousPopUpView>(b, previous);
    earlier.Bind(b, previous);
    ui.collectPreviousDayPopUp = &earlier;

    BindDailyRewardButton(b, ui, "Gym/DailyReward", false);
}

void BindDailyRewardButton(const ViewBinder& b, Data::UiElementsHolder& ui, std::string_view path,
                           bool muscle) {
    // One DailyRewardsButtonView can serve several gift buttons: the first call creates it and
    // stores it in ui, and later calls append their objects to it, so UpdateView handles them
    // together. Calling this twice for one path would list the same objects twice.
    const std::string gift(path);
    DailyRewardsButtonView* button = ui.dailyRewardsButtonView.Get();
    if (button == nullptr) {
        button = &AddView<DailyRewardsButtonView>(b, gift);
        ui.dailyRewardsButtonView = button;
    }
    const auto add = [](ObjRefs& to, const ObjRefs& more) {
        to.insert(to.end(), more.begin(), more.end());
    };
    add(button->rewardTimerElement, b.Objects({gift + "/Timer"}));
    add(button->rewardTimerSecond, b.Objects({gift + "/Timer/Seconds"}));
    // The flag decides which lists are filled: the same Timer/Water node name goes to
    // hydration_Energy for the muscle gift and to hydration_Water for the other, which lets
    // UpdateView show just the one for the current mode.
    if (muscle) {
        add(button->energy, b.Objects({gift + "/Timer/Energy"}));
        add(button->power, b.Objects({gift + "/Timer/Power"}));
        add(button->hydration_Energy, b.Objects({gift + "/Timer/Water"}));
    } else {
        add(button->stamina, b.Objects({gift + "/Timer/Stamina"}));
        add(button->speed, b.Objects({gift + "/Timer/Speed"}));
        add(button->hydration_Water, b.Objects({gift + "/Timer/Water"}));
    }
}

}  // namespace Brawnex::Scripts::ViewRelated
