// The rewarded-video protocol on the booted game: every placement's request
// reaches its completion notification once, and only after a reward; the
// purpose survives a video closed early; the count and its analytics; a
// reward reported after the close never pays the next video.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/NotificationParam.hpp"
#include "game/GameFixture.hpp"
#include "game/data/AccessoryEnums.hpp"
#include "game/data/RewardEnums.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
namespace Data = Brawnex::Scripts::Data;
using P = Data::RewardPlacementType;
using RV = Data::RVType;
using N = Notification;

// The day and the accessory are planted in the level by BootAndWatch, and the ClaimReward and
// ClaimAccessoryVideo completions must hand them back: a ClaimReward video has to end in a
// completion whose ints are exactly {4}.
constexpr std::int32_t kRewardDay = 4;
constexpr auto kAccessory = Data::AccessoriesType::Earphone;

// What a completion carries: nothing, the day claimed or the accessory claimed.
enum class Carries { Nothing, Day, Accessory };

// One row drives both EveryPlacement tests. The placement says where the video was offered, the
// purpose what it pays for, and the two are checked separately.
struct Placement {
    const char* name;
    P placement;
    RV purpose;
    N completion;  // None: counted, but nothing is paid
    Carries carries = Carries::Nothing;
};

// Row order matters: the single tests at the end of the suite pick FreeDiamonds as row 1 and
// ClaimRRV as row 11, so a new row belongs after those. Dehydration and EnergyExhausted share
// purpose and completion and differ in placement alone.
const Placement kPlacements[] = {
    {"OfflineEarning", P::OfflineEarning, RV::StaminaOfflineRV, N::OfflineRVComplete},
    {"FreeDiamonds", P::FreeDiamonds, RV::FreeDiamonds, N::DiamondsRVComplete},
    {"FreeTimeTravel", P::FreeTimeTravel, RV::FreeTimeTravel, N::TimeTravelStarted},
    {"Dehydration", P::Dehydration, RV::HydrationFill, N::HydrationRefilled},
    {"EnergyExhausted", P::EnergyExhausted, RV::HydrationFill, N::HydrationRefilled},
    {"MuscleGameUnlock", P::MuscleGameUnlock, RV::UnlockMuscleGame, N::MuscleGameAdViewed},
    {"ClaimWeek5x", P::ClaimWeek5x, RV::ClaimWeekRV, N::WeekClaimed5x},
    {"TapperCoolDown", P::TapperCoolDown, RV::TapperCoolDown, N::TapperCoolDownComplete},
    {"RefreshObjectives", P::RefreshObjectives, RV::RefreshObjectives, N::RefreshObjectives},
    {"ClaimObjective", P::ClaimObjective, RV::ClaimObjective, N::ObjectiveClaimed},
    {"ClaimMusic", P::ClaimMusic, RV::ClaimMusic, N::MusicAcquired},
    {"ClaimRRV", P::ClaimRRV, RV::ClaimRRV, N::RRVClaimed},
    {"ClaimReward", P::ClaimReward, RV::ClaimRewardVideo, N::ClaimRewardWatchedVideo, Carries::Day},
    {"ClaimAccessoryVideo", P::ClaimAccessoryVideo, RV::ClaimAccessoryVideo,
     N::AccessoryClaimVideoSuccessful, Carries::Accessory},
    {"TriviaRewardVideo", P::TriviaRewardVideo, RV::MultiplyTriviaVideo,
     N::RewardMultiplyForTrivia},
    // No requester: the plain video button, and purposes nothing asks for.
    {"PlainVideo", P::None, RV::None, N::None},
    {"Stamina2x", P::GameplayScreen, RV::Stamina2x, N::None},
    {"RefreshDailyMission", P::RefreshDailyMission, RV::RefreshDailyMission, N::None},
};

// A copy of one delivery, taken while it happens. The ints are copied out of the parameter, so a
// record doesn't depend on how long the sender keeps it.
struct Sent {
    N notification;
    // 0 is what the test itself sends; 1 is what is sent while such a notification is being
    // handled.
    int depth;
    std::vector<std::int32_t> ints;
    P placementThen;  // the placement while it was delivered
};

// Records what the notification center delivers and plays both the requesting part and the ad side
// by hand. A test boots, requests, calls Forget() to drop the traffic so far, then watches and
// reads sent_.
class RewardVideos : public GameFixture {
protected:
    void BootAndWatch() {
        Boot();
        Level().claimRewardDay = kRewardDay;
        Level().currentRelevantAccessory = kAccessory;
        // Installed after Boot(), so the traffic of the boot isn't recorded.
        scene.notificationCenter->SetDeliveryObserver(
            [this](N n, const NotificationParam* param, int depth) {
                Sent sent{n, depth, {}, Level().rvPlacementType};
                // A notification without a payload arrives with a null param and is recorded with
                // empty ints.
                if (param != nullptr) {
                    sent.ints.assign(param->intData.begin(), param->intData.end());
                }
                sent_.push_back(std::move(sent));
            });
    }
    // What the requesting part does.
    void Request(const Placement& row) {
        // Purpose and placement are set before the notification, so they are in place when
        // ShowRewardVideo is handled.
        Level().rvType = row.purpose;
        Level().rvPlacementType = row.placement;
        scene.app->Notify(N::ShowRewardVideo);
    }
    // What the ad side reports for a video watched to the end, or closed early.
    void Watch(bool rewarded) {
        // The reward comes between the showing and the close. A test that needs another order,
        // such as a late reward, sends the three notifications itself.
        scene.app->Notify(N::ShowingRewardAd);
        if (rewarded) {
            scene.app->Notify(N::AdRewarded);
        }
        scene.app->Notify(N::RewardAdClosed);
    }
    // Counts at every depth, so it also catches a repeat sent from a nested handler, which
    // SentByTheClose leaves out.
    std::size_t Count(N n) const {
        return static_cast<std::size_t>(std::count_if(
            sent_.begin(), sent_.end(), [n](const Sent& s) { return s.notification == n; }));
    }
    // Gives the first match or null. The pointer goes into sent_, so the next delivery or Forget()
    // may invalidate it: read it before notifying again.
    const Sent* Find(N n) const {
        const auto it = std::find_if(sent_.begin(), sent_.end(),
                                     [n](const Sent& s) { return s.notification == n; });
        return it != sent_.end() ? &*it : nullptr;
    }
    // What the close itself sent, in order (DataChanged is the count's write).
    std::vector<N> SentByTheClose() const {
        std::vector<N> direct;
        for (const Sent& s : sent_) {
            // The filter is depth, not sender: a direct send while ShowingRewardAd or AdRewarded
            // is handled would be listed too, and would fail the exact comparisons.
            if (s.depth == 1 && s.notification != N::DataChanged) {
                direct.push_back(s.notification);
            }
        }
        return direct;
    }
    void Forget() { sent_.clear(); }

    std::vector<Sent> sent_;
};

class EveryPlacement : public RewardVideos, public ::testing::WithParamInterface<Placement> {};

TEST_P(EveryPlacement, AWatchedVideoSendsItsCompletionOnceAndClearsThePurpose) {
    const Placement& row = GetParam();
    BootAndWatch();
    // Counts are compared with the value after boot, not with an assumed zero.
    const std::int32_t seen = Level().NumberOfRewardedVideoSeen();
    Request(row);
    Forget();
    Watch(true);

    // A ClaimRRV video is reported by its own analytics event, which replaces the general one.
    const bool rrv = row.placement == P::ClaimRRV;
    const N seenEvent = rrv ? N::RRVSeenAnalytics : N::RewardVideoSeenAnalytics;
    std::vector<N> expected;
    if (row.completion != N::None) {
        expected.push_back(row.completion);
    }
    expected.push_back(seenEvent);
    // Compares the whole list, so the completion must come before the analytics and nothing else
    // may be sent directly. For FreeDiamonds that is DiamondsRVComplete, then
    // RewardVideoSeenAnalytics; for PlainVideo just the latter.
    EXPECT_EQ(SentByTheClose(), expected);
    if (row.completion != N::None) {
        EXPECT_EQ(Count(row.completion), 1U);
        const Sent* completion = Find(row.completion);
        ASSERT_NE(completion, nullptr);
        if (row.carries == Carries::Day) {
            EXPECT_EQ(completion->ints, std::vector<std::int32_t>{kRewardDay});
        } else if (row.carries == Carries::Accessory) {
            EXPECT_EQ(completion->ints,
                      std::vector<std::int32_t>{static_cast<std::int32_t>(kAccessory)});
        }
    }
    // The analytics still see where the video was offered.
    const Sent* seenSent = Find(seenEvent);
    ASSERT_NE(seenSent, nullptr);
    // Together with the check for None below, this fixes the order inside the close: the placement
    // may be cleared only after the analytics went out.
    EXPECT_EQ(seenSent->placementThen, row.placement);
    EXPECT_EQ(Level().NumberOfRewardedVideoSeen(), seen + 1);
    EXPECT_EQ(Level().rvType, RV::None);
    EXPECT_EQ(Level().rvPlacementType, P::None);
    EXPECT_FALSE(Level().isAdRewarded);

    // A second close with no new video pays nothing.
    Forget();
    // No Request and no AdRewarded precede this close, so a reward flag or purpose left over from
    // the first video would show up here.
    scene.app->Notify(N::RewardAdClosed);
    EXPECT_TRUE(SentByTheClose().empty());
}

TEST_P(EveryPlacement, AVideoClosedEarlyKeepsThePurposeForTheNextWatchedVideo) {
    const Placement& row = GetParam();
    BootAndWatch();
    const std::int32_t seen = Level().NumberOfRewardedVideoSeen();
    Request(row);
    Forget();
    Watch(false);
    EXPECT_TRUE(SentByTheClose().empty());
    EXPECT_EQ(Level().rvType, row.purpose);
    EXPECT_EQ(Level().rvPlacementType, row.placement);
    EXPECT_EQ(Level().NumberOfRewardedVideoSeen(), seen);

    // There is no new Request: the purpose kept from the first video has to be enough. Nor is
    // sent_ cleared, so the count of 1 spans both videos.
    Watch(true);
    if (row.completion != N::None) {
        EXPECT_EQ(Count(row.completion), 1U);
    }
    EXPECT_EQ(Level().NumberOfRewardedVideoSeen(), seen + 1);
    EXPECT_EQ(Level().rvType, RV::None);
}

INSTANTIATE_TEST_SUITE_P(Placements, EveryPlacement, ::testing::ValuesIn(kPlacements),
                         [](const ::testing::TestParamInfo<Placement>& p) {
                             // The row name becomes the test's suffix, so it must be unique and
                             // made of letters, digits or underscores.
                             return std::string(p.param.name);
                         });

// The expected counts are 0 or 1. With 19 seen before, the video is the 20th and rv20 is 1; with
// 20 seen before it is the 21st and both are 0, so a report from 20 upwards would fail.
struct Milestone {
    std::int32_t seenBefore;
    std::size_t rv20;
    std::size_t rv30;
};

class VideoCount : public RewardVideos, public ::testing::WithParamInterface<Milestone> {};

TEST_P(VideoCount, OnlyThe20thAndThe30thVideoAreReported) {
    const Milestone& row = GetParam();
    BootAndWatch();
    Level().SetNumberOfRewardedVideoSeen(row.seenBefore);
    Forget();
    // No purpose is requested: counting and the milestone reports don't depend on one.
    Watch(true);
    EXPECT_EQ(Level().NumberOfRewardedVideoSeen(), row.seenBefore + 1);
    EXPECT_EQ(Count(N::RV20Analytics), row.rv20);
    EXPECT_EQ(Count(N::RV30Analytics), row.rv30);
}

// The video watched is number seenBefore + 1.
INSTANTIATE_TEST_SUITE_P(Videos, VideoCount,
                         ::testing::Values(Milestone{18, 0, 0}, Milestone{19, 1, 0},
                                           Milestone{20, 0, 0}, Milestone{28, 0, 0},
                                           Milestone{29, 0, 1}, Milestone{30, 0, 0}),
                         [](const ::testing::TestParamInfo<Milestone>& p) {
                             return "Video" + std::to_string(p.param.seenBefore + 1);
                         });

TEST_F(RewardVideos, AFloatingOfferVideoReportsTheOfferType) {
    BootAndWatch();
    Level().currentRRV = Data::RRVType::Speed;
    // Picked by index, so this follows the order of kPlacements.
    Request(kPlacements[11]);  // ClaimRRV
    Forget();
    Watch(true);
    const Sent* seen = Find(N::RRVSeenAnalytics);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->ints,
              std::vector<std::int32_t>{static_cast<std::int32_t>(Data::RRVType::Speed)});
    // The offer's event stands in place of the general one; sending both would count the video
    // twice in the analytics.
    EXPECT_EQ(Count(N::RewardVideoSeenAnalytics), 0U);
}

// Sends the close before the reward, then checks that the stale reward is gone by the time the
// next video closes. Whether it is dropped on arrival or when the next video starts is left open.
TEST_F(RewardVideos, ARewardReportedAfterTheCloseNeverPaysTheNextVideo) {
    BootAndWatch();
    const Placement& diamonds = kPlacements[1];
    const auto balance = Level().Diamonds();
    Request(diamonds);
    scene.app->Notify(N::ShowingRewardAd);
    EXPECT_TRUE(Level().isAppBackFromRewardAd);
    scene.app->Notify(N::RewardAdClosed);
    scene.app->Notify(N::AdRewarded);  // late: that video is gone

    // The next video is closed early: it pays nothing.
    Forget();
    // Were the late reward still remembered, this early close would pay the diamonds.
    Watch(false);
    EXPECT_EQ(Count(N::DiamondsRVComplete), 0U);
    EXPECT_EQ(Level().Diamonds(), balance);
    // Two unpaid closes have passed and the request still stands, so the Watch(true) below needs
    // no new Request.
    EXPECT_EQ(Level().rvType, RV::FreeDiamonds);

    // Watched to the end, it pays once.
    Watch(true);
    EXPECT_EQ(Count(N::DiamondsRVComplete), 1U);
    // Exactly one payment of diamondFree on top of the balance read before the first video.
    EXPECT_EQ(Level().Diamonds(), balance + Level().diamondFree);
}

}  // namespace
