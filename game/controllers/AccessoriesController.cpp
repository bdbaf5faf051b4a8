/*
 * Runs the accessories of the current client: it unlocks them by milestone, takes payment in
 * diamonds or videos, and puts them on or off. The catalogue holds the live status and price,
 * while the level's save list holds the stored copy. The start of play copies the save list into
 * the catalogue, and the handlers that change an accessory copy it back. Status moves from Locked
 * to Unclaimed, or straight to NotEquipped when the price is 0, then between NotEquipped and
 * Equipped. The milestone check on each second waits until the copy into the catalogue has been
 * announced.
 */
#include "game/controllers/AccessoriesController.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/IdleCardioBodyScoreData.hpp"
#include "game/data/MusicData.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Data::AccessoriesPaymentType;
using Data::AccessoriesTracker;
using Data::AccessoriesType;
using Data::Accessory;
using Data::AccessoryMode;
using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using Dovrak::Utilities::D;
namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleCurrency;
using Idle::IdleUnitType;

namespace {

// Null when there is no idle data or no current level, so callers test the result before using it.
Idle::IdleLevel* CurrentLevel() {
    auto* idle = Dovrak::Engine::Core::GameElement::App()->GetIdleData();
    return idle != nullptr ? idle->GetCurrentLevel() : nullptr;
}

// The entry of that type in the current client's save list, or null.
Idle::AccessorySaveData* SaveEntry(AccessoriesType type) {
    Idle::IdleLevel* level = CurrentLevel();
    if (level == nullptr) {
        return nullptr;
    }
    // The pointer goes into the level's own list and is good only while that list does not grow.
    // The handlers below use it just to ask whether this client has the accessory.
    for (auto& entry : level->accessoriesData) {
        if (entry.type == type) {
            return &entry;
        }
    }
    return nullptr;
}

std::string Name(AccessoriesType type) {
    return "accessory " + std::to_string(static_cast<int>(type));
}

// The accessory type a view or the video protocol sent as intData[0].
bool TypeFrom(const NotificationParam* param, const char* what, AccessoriesType& type) {
    // On false the output is left untouched, so a handler must return without reading it.
    if (param == nullptr || !param->intData.IsPresent() || param->intData.empty()) {
        D::LogWarning(std::string(what) + " without an accessory type; ignored");
        return false;
    }
    // Any number passes the cast. That is why handlers still check the catalogue and the save list
    // before changing an accessory.
    type = static_cast<AccessoriesType>(param->intData[0]);
    return true;
}

void SendWithType(Notification n, AccessoriesType type) {
    NotificationParam param(0);
    // The type goes in the list where TypeFrom looks for it, so both directions use the same
    // layout.
    param.intData.Add(static_cast<std::int32_t>(type));
    Dovrak::Engine::Core::GameElement::App()->Notify(n, &param);
}

// a ÷ b, or 0 when b is 0 or the quotient is not a finite number: a broken
// threshold must read as no progress, never as a finished milestone.
float Quotient(float a, float b) {
    if (b == 0) {
        return 0;
    }
    const float q = a / b;
    // Catches an overflowing quotient as well as an input that was already infinite or not a
    // number.
    return std::isfinite(q) ? q : 0;
}

// A ratio of idle amounts as a plain number, 0 where it is not a finite float.
float Quotient(const IdleCurrency& a, const IdleCurrency& b, IdleCurrency& exact) {
    // Cleared first, so the early returns below leave zero here and not the ratio of an earlier
    // call.
    exact = IdleCurrency();
    if (IdleCurrency::Compare(b, IdleCurrency()) == 0) {
        return 0;
    }
    try {
        exact = a / b;
    } catch (const std::exception&) {  // an exponent beyond the amount's range
        return 0;
    }
    const double real = exact.RealValue();
    // The range is tested before the cast because converting a double too large for a float is
    // undefined. A ratio of 1e40 fits a double but not a float: the function returns 0 while the
    // exact amount keeps the true value.
    if (!std::isfinite(real) || std::abs(real) > std::numeric_limits<float>::max()) {
        return 0;
    }
    return static_cast<float>(real);
}

// Reads the speed from the table row the client has reached in cross training. The result is 0
// when the holder, the table or the entry is missing, or when the index is outside the table.
float CrossTrainingSpeed(const Idle::IdleLevel& level) {
    const auto* holder = Dovrak::Engine::Core::GameElement::App()->GetIdleHolderData();
    if (holder == nullptr) {
        return 0;
    }
    const Idle::IdleInfoData* table = holder->GetCorrectInfoData(IdleUnitType::CrossTraining);
    for (const Idle::IdleInfo& info : level.idleInfos) {
        if (info.unitType == IdleUnitType::CrossTraining && table != nullptr &&
            info.currentIndex >= 0 &&
            static_cast<std::size_t>(info.currentIndex) < table->idleInfoDataList.size()) {
            return table->idleInfoDataList[static_cast<std::size_t>(info.currentIndex)].speed;
        }
    }
    return 0;
}

}  // namespace

Dovrak::Engine::Core::HandlerTable AccessoriesController::Handlers() const {
    using C = AccessoriesController;
    using Dovrak::Engine::Core::Handle;
    // AccessoryEquipmentStatusUpdated is both received here and sent by the two Map methods below.
    // Its handler must therefore not call either of them, or they would set each other off without
    // end.
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::SecondTick, Handle<&C::OnSecondTick>},
        {Notification::PlayGame, Handle<&C::OnPlayStarted>},
        {Notification::LevelChanged, Handle<&C::OnPlayStarted>},
        {Notification::AccessoryEquipmentStatusUpdated, Handle<&C::OnEquipmentStatusUpdated>},
        {Notification::ClaimAccessory, Handle<&C::OnClaimAccessory>},
        {Notification::EquipAccessory, Handle<&C::OnEquipAccessory>},
        {Notification::UnEquipAccessory, Handle<&C::OnUnEquipAccessory>},
        {Notification::AccessoryClaimVideoSuccessful, Handle<&C::OnClaimVideoSuccessful>},
    });
    return kRows;
}

// Tells whether the milestone is met and how far along it is, as a fraction that may fall outside
// 0 to 1; OnSecondTick clamps it. Status is left to the caller: only the exact treadmill ratio is
// written to the accessory.
AccessoriesController::Progress AccessoriesController::EvaluateTracker(Accessory& accessory) {
    auto* app = App();
    const Idle::IdleLevel* level = CurrentLevel();
    const auto* idle = app->GetIdleData();
    const float threshold = accessory.fValue;
    if (level == nullptr || idle == nullptr) {
        // With no data to judge by, the last known progress is handed back so that the shown value
        // does not jump.
        return {false, accessory.currentPercentage};
    }
    switch (accessory.tracker) {
        case AccessoriesTracker::None:
            return {false, accessory.currentPercentage};
        case AccessoriesTracker::TreadmillRun: {
            IdleCurrency lifetime;
            for (const Idle::IdleInfo& info : level->idleInfos) {
                if (info.unitType == IdleUnitType::Treadmill) {
                    lifetime = info.currentLifeTimeValue;
                    break;
                }
            }
            const IdleCurrency goal(threshold);
            accessory.hasCurrentPercentageIC = true;
            const float progress = Quotient(lifetime, goal, accessory.currentPercentageIC);
            // Met is decided on the amounts themselves, not on the ratio, which reads 0 when it is
            // too large for a float.
            return {IdleCurrency::Compare(lifetime, goal) >= 0, progress};
        }
        case AccessoriesTracker::SpeedOnStepper: {
            const float speed = CrossTrainingSpeed(*level);
            return {speed >= threshold, Quotient(speed, threshold)};
        }
        case AccessoriesTracker::BodyFatPercentage: {
            const auto* cardio = app->GetBodyScoreData();
            if (cardio == nullptr) {
                return {false, 0};
            }
            const float fat = cardio->maleBodyFat.currentValue;
            // Body fat has to fall, so progress runs from 50 down to the threshold. With a
            // threshold of 20 and fat at 35 it is (50 - 35) / (50 - 20) = 0.5.
            return {fat <= threshold, Quotient(50 - fat, 50 - threshold)};
        }
        case AccessoriesTracker::BodyScoreLevel: {
            const auto* cardio = app->GetBodyScoreData();
            if (cardio == nullptr) {
                return {false, 0};
            }
            const float score = cardio->maleBodyScoreData.currentValue;
            return {threshold <= score, Quotient(score, threshold)};
        }
        case AccessoriesTracker::ObjectiveCount: {
            const auto completed = static_cast<float>(app->GetLevelData()->ObjectivesCompleted());
            return {threshold <= completed, Quotient(completed, threshold)};
        }
        case AccessoriesTracker::BodyWeight: {
            const float weight = level->weightOfPlayer;
            // Also a falling value, measured from the maximum weight. With a maximum of 200, a
            // threshold of 100 and a weight of 150, progress is 50 / 100 = 0.5.
            return {weight <= threshold,
                    Quotient(idle->maxWeight - weight, idle->maxWeight - threshold)};
        }
        case AccessoriesTracker::Music: {
            const auto* music = app->GetMusicData();
            if (music == nullptr) {
                return {false, 0};
            }
            const auto& tracks = music->musicData;
            const auto acquired = std::count_if(tracks.begin(), tracks.end(),
                                                [](const Data::Music& m) { return m.isAcquired; });
            // The goal is the whole track list and the threshold is not used: 3 of 12 tracks give
            // 0.25.
            return {static_cast<std::size_t>(acquired) == tracks.size(),
                    Quotient(static_cast<float>(acquired), static_cast<float>(tracks.size()))};
        }
        case AccessoriesTracker::ArmsMusclePercentage: {
            // The threshold is in percent, so the share is scaled by 100 first. Arms at 3 of a
            // maximum 12 are 25 percent, which is half way to a threshold of 50.
            const float percent =
                Quotient(level->armsMuscle, idle->maxMuscleIndividualWeight) * 100;
            return {threshold <= percent, Quotient(percent, threshold)};
        }
        case AccessoriesTracker::TotalMuscleMass:
            return {threshold <= level->muscleOfPlayer, Quotient(level->muscleOfPlayer, threshold)};
        case AccessoriesTracker::TimeTravel: {
            const auto count = static_cast<float>(level->numberOfTimeTravels);
            return {threshold <= count, Quotient(count, threshold)};
        }
        case AccessoriesTracker::UnlockAllMuscleTraining: {
            int all = 0;
            int unlocked = 0;
            // Only entries of the muscle building mode count, on both sides of the ratio; the
            // threshold plays no part.
            for (const Idle::IdleInfo& info : level->idleInfos) {
                if (info.mode == Idle::IdleLevelType::MuscleBuilding) {
                    ++all;
                    unlocked += info.isUnlocked ? 1 : 0;
                }
            }
            return {unlocked == all,
                    Quotient(static_cast<float>(unlocked), static_cast<float>(all))};
        }
        case AccessoriesTracker::CompletePercentageOfBodyParts: {
            const float percent = Quotient(level->muscleOfPlayer, idle->maxMuscleWeight) * 100;
            return {threshold <= percent, Quotient(percent, threshold)};
        }
    }
    // Reached for a tracker value that no case above names: it is never met and its progress stays
    // as it was.
    return {false, accessory.currentPercentage};
}

void AccessoriesController::OnSecondTick(Param) {
    Idle::IdleLevel* level = CurrentLevel();
    auto* catalogue = App()->GetAccessoriesData();
    if (!isSetUp || level == nullptr || catalogue == nullptr) {
        return;
    }
    // By index: a handler of the map-out below may not grow the list, but
    // nothing here relies on that.
    for (std::size_t i = 0; i < level->accessoriesData.size(); ++i) {
        Accessory* accessory = catalogue->GetCorrectAccessory(level->accessoriesData[i].type);
        if (accessory == nullptr) {
            continue;
        }
        // Only locked accessories are judged, so a milestone once met is not taken back when the
        // value later slips, for instance when weight is regained.
        if (accessory->status == AccessoryMode::Locked) {
            Progress progress = EvaluateTracker(*accessory);
            // Fat at 55 with a threshold of 20 gives -5 / 30, which shows as 0; a value past its
            // goal shows as 1.
            accessory->currentPercentage = std::clamp(progress.percentage, 0.0f, 1.0f);
            if (progress.met) {
                // Set outright because the ratio can read 0 for a met milestone, as with a
                // treadmill ratio beyond the float range.
                accessory->currentPercentage = 1;
                // A free accessory is owned at once; one with a price waits for a claim.
                accessory->status =
                    accessory->price == 0 ? AccessoryMode::NotEquipped : AccessoryMode::Unclaimed;
            }
        }
        // Must follow the status change: an unlock left only in the catalogue would be overwritten
        // by the stored Locked status at the next start of play.
        MapDataToSaveData();
    }
    App()->Notify(Notification::AccessoriesStatusUpdated);
}

void AccessoriesController::OnPlayStarted(Param) {
    // Cleared before the copy, because the copy ends by sending the notification that sets it
    // again. While it is false, a tick cannot write the previous client's statuses into the new
    // client's save list.
    isSetUp = false;
    MapSaveDataToData();
}

void AccessoriesController::OnEquipmentStatusUpdated(Param) {
    isSetUp = true;
}

void AccessoriesController::OnClaimAccessory(Param param) {
    AccessoriesType which{};
    if (!TypeFrom(param, "ClaimAccessory", which)) {
        return;
    }
    auto* app = App();
    auto* data = app->GetLevelData();
    // Recorded before the checks, so it names the last accessory asked for even when the claim is
    // refused.
    data->currentRelevantAccessory = which;
    Accessory* accessory = app->GetAccessoriesData()->GetCorrectAccessory(which);
    // A second press, or a press on a locked card, must not charge again nor
    // skip the milestone; an accessory this client does not have is not sold.
    if (accessory == nullptr || SaveEntry(which) == nullptr ||
        accessory->status != AccessoryMode::Unclaimed) {
        D::LogWarning(Name(which) + " is not waiting to be claimed; the claim is ignored", this);
        MapDataToSaveData();
        return;
    }
    switch (accessory->priceType) {
        case AccessoriesPaymentType::RVs:
            // Nothing is paid yet and the status stays Unclaimed; OnClaimVideoSuccessful lowers
            // the price. The request carries no parameter, so what the video is for has to be in
            // the level data before it is sent.
            data->rvType = Data::RVType::ClaimAccessoryVideo;
            data->rvPlacementType = Data::RewardPlacementType::ClaimAccessoryVideo;
            app->Notify(Notification::ShowRewardVideo);
            break;
        case AccessoriesPaymentType::Diamonds: {
            const IdleCurrency price(accessory->price);
            // A balance equal to the price is enough: 50 diamonds buy an accessory priced at 50.
            if (IdleCurrency::Compare(data->Diamonds(), price) < 0) {
                app->Notify(Notification::NotEnoughDiamondsShow);
                break;
            }
            // The balance and the status change before the notifications below go out, so a
            // handler that reads them finds the accessory paid for, and a repeated claim is
            // refused by the status check above.
            data->SetDiamonds(data->Diamonds() - price);
            accessory->status = AccessoryMode::NotEquipped;
            NotificationParam spend(Mode::stringData);
            spend.stringData.Add(std::to_string(accessory->price));
            spend.stringData.Add("Accessories Claimed Diamonds");
            app->Notify(Notification::HardCurrencyAnalytics, &spend);
            SendWithType(Notification::AccessoriesUnlocked, which);
            app->Notify(Notification::DiamondsChanged);
            break;
        }
        case AccessoriesPaymentType::None:
            break;
    }
    MapDataToSaveData();
}

void AccessoriesController::OnClaimVideoSuccessful(Param param) {
    AccessoriesType which{};
    if (!TypeFrom(param, "AccessoryClaimVideoSuccessful", which)) {
        return;
    }
    App()->GetLevelData()->currentRelevantAccessory = which;
    Accessory* accessory = App()->GetAccessoriesData()->GetCorrectAccessory(which);
    if (accessory == nullptr || SaveEntry(which) == nullptr ||
        accessory->status != AccessoryMode::Unclaimed) {
        D::LogWarning(Name(which) + " is not waiting to be claimed; the video pays nothing", this);
        MapDataToSaveData();
        return;
    }
    // Each video pays one unit of the price, so a price of 3 takes three videos. The floor keeps
    // the price from going below 0.
    accessory->price = std::max(0, accessory->price - 1);
    if (accessory->price == 0) {
        accessory->status = AccessoryMode::NotEquipped;
        SendWithType(Notification::AccessoriesUnlocked, which);
    }
    // Stores the lowered price after every video, so a partly paid accessory goes on from there
    // when the save is read back.
    MapDataToSaveData();
}

void AccessoriesController::OnEquipAccessory(Param param) {
    AccessoriesType which{};
    if (!TypeFrom(param, "EquipAccessory", which)) {
        return;
    }
    auto* catalogue = App()->GetAccessoriesData();
    Accessory* accessory = catalogue->GetCorrectAccessory(which);
    if (SaveEntry(which) != nullptr && accessory != nullptr) {
        if (accessory->status == AccessoryMode::NotEquipped) {
            // Whatever the new accessory excludes comes off first, so the two are not worn
            // together. Only the list of the accessory being put on is consulted, not the lists of
            // those already worn.
            for (Accessory& other : catalogue->accessories) {
                const auto& excluded = accessory->unequipAccessories;
                if (other.status == AccessoryMode::Equipped &&
                    std::find(excluded.begin(), excluded.end(), other.type) != excluded.end()) {
                    UnEquipAccessory(other.type);
                }
            }
            accessory->status = AccessoryMode::Equipped;
            SendWithType(Notification::AccessoriesEquip, which);
        } else if (accessory->status != AccessoryMode::Equipped) {
            // A request for something already worn passes without a warning; only a locked or
            // unclaimed accessory gets here.
            D::LogWarning(Name(which) + " is not owned; it cannot be put on", this);
        }
    }
    MapDataToSaveData();
    App()->Notify(Notification::AccessoriesStatusUpdated);
}

void AccessoriesController::OnUnEquipAccessory(Param param) {
    AccessoriesType which{};
    if (TypeFrom(param, "UnEquipAccessory", which)) {
        UnEquipAccessory(which);
    }
}

// Serves both the player's request and the exclusions in OnEquipAccessory. Taking off something
// not worn sends no AccessoriesUnequip, but the copy and the status update still go out.
void AccessoriesController::UnEquipAccessory(AccessoriesType which) {
    Accessory* accessory = App()->GetAccessoriesData()->GetCorrectAccessory(which);
    if (SaveEntry(which) != nullptr && accessory != nullptr &&
        accessory->status == AccessoryMode::Equipped) {
        accessory->status = AccessoryMode::NotEquipped;
        SendWithType(Notification::AccessoriesUnequip, which);
    }
    MapDataToSaveData();
    App()->Notify(Notification::AccessoriesStatusUpdated);
}

void AccessoriesController::MapSaveDataToData() {
    auto* catalogue = App()->GetAccessoriesData();
    if (Idle::IdleLevel* level = CurrentLevel(); level != nullptr && catalogue != nullptr) {
        // Catalogue entries this client has no save entry for keep the status and price they had.
        // This is why the handlers ask SaveEntry before trusting a catalogue status.
        for (const Idle::AccessorySaveData& entry : level->accessoriesData) {
            if (Accessory* accessory = catalogue->GetCorrectAccessory(entry.type)) {
                accessory->status = entry.status;
                accessory->price = entry.remainingPrice;
            }
        }
    }
    // Sent even when there was nothing to copy; OnSecondTick tests the level and the catalogue for
    // itself.
    App()->Notify(Notification::AccessoryEquipmentStatusUpdated);
}

void AccessoriesController::MapDataToSaveData() {
    auto* catalogue = App()->GetAccessoriesData();
    if (Idle::IdleLevel* level = CurrentLevel(); level != nullptr && catalogue != nullptr) {
        // Updates existing entries only and adds none, so the save list alone decides which
        // accessories the client has.
        for (Idle::AccessorySaveData& entry : level->accessoriesData) {
            if (const Accessory* accessory = catalogue->GetCorrectAccessory(entry.type)) {
                entry.status = accessory->status;
                entry.remainingPrice = accessory->price;
            }
        }
    }
    App()->Notify(Notification::AccessoryEquipmentStatusUpdated);
}

}  // namespace Brawnex::Scripts::ControllerRelated
