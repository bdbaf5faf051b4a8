// The heart-rate monitor of the gym: the beat shapes follow the heart rate
// by its bounds, the trace scrolls on without a break and without piling up
// beats, and a paused game (time scale 0) holds the trace instead of
// computing a beat time by dividing by zero.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "game/PlayScreenFixture.hpp"
#include "game/views/HeartbeatView.hpp"
#include "platform/core/view/Image.hpp"

namespace {

using namespace TestSupport;
using Brawnex::Scripts::ViewRelated::HeartbeatView;
using Group = HeartbeatView::BeatGroup;
using Dovrak::Engine::Core::Notification;

// The pure rules come first, as tables that call the static GroupFor and BeatSeconds with no
// screen built; HeartbeatMonitor then builds the play screen and watches the same rules at work in
// the live trace. The live tests set a heart rate or a time scale, call ResetSlate so that no beat
// from before the change is left to mislead them, and let frames or seconds pass before they look
// at the beats under the view's holder.
struct GroupCase {
    float h;
    Group group;
};
class HeartbeatGroup : public ::testing::TestWithParam<GroupCase> {};

TEST_P(HeartbeatGroup, FollowsTheRateWithTheBoundsInTheLowerGroup) {
    constexpr float kMin = 80, kMax = 150;
    EXPECT_EQ(HeartbeatView::GroupFor(GetParam().h, kMin, kMax), GetParam().group)
        << "h = " << GetParam().h;
}

// Each bound is tried with a value just above it: 80 is still Low and 80.01 is Mid, 150 is still
// Mid and 150.01 is High. Zero and a negative rate fall into Low as well.
INSTANTIATE_TEST_SUITE_P(Rows, HeartbeatGroup,
                         ::testing::Values(GroupCase{150, Group::Mid},
                                           GroupCase{150.01f, Group::High},
                                           GroupCase{200, Group::High}, GroupCase{80, Group::Low},
                                           GroupCase{80.01f, Group::Mid},
                                           GroupCase{120, Group::Mid}, GroupCase{0, Group::Low},
                                           GroupCase{-5, Group::Low}));

struct SecondsCase {
    float h, playerHeartBeatMin, timeScale;
    // Empty means that no beat time can be given and the trace holds.
    std::optional<float> seconds;
};
class HeartbeatSeconds : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(HeartbeatSeconds, IsTheRateOverTheMinimumOverATenthOfTheTimeScaleOrHolds) {
    const SecondsCase& c = GetParam();
    // The expected time is (h / playerHeartBeatMin) / (0.1 * timeScale). For 140, 70 and 2 that is
    // 2 / 0.2 = 10 s; for 70, 70 and 4 it is 1 / 0.4 = 2.5 s.
    const std::optional<float> got =
        HeartbeatView::BeatSeconds(c.h, c.playerHeartBeatMin, c.timeScale);
    // A fatal check, because the comparison below reads both optionals and may do so only when
    // both hold a value.
    ASSERT_EQ(got.has_value(), c.seconds.has_value());
    if (got) {
        EXPECT_NEAR(*got, *c.seconds, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HeartbeatSeconds,
    ::testing::Values(SecondsCase{70, 70, 1, 10.0f}, SecondsCase{140, 70, 1, 20.0f},
                      SecondsCase{140, 70, 2, 10.0f}, SecondsCase{70, 70, 4, 2.5f},
                      // a paused game, a minimum or a rate of 0: held, never infinite or NaN
                      SecondsCase{70, 70, 0, std::nullopt}, SecondsCase{70, 0, 1, std::nullopt},
                      SecondsCase{0, 70, 1, std::nullopt}, SecondsCase{0, 0, 0, std::nullopt},
                      SecondsCase{NAN, 70, 1, std::nullopt}));

class HeartbeatMonitor : public PlayScreenFixture {
protected:
    void SetUp() override {
        PlayScreenFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests use view without
        // a null check.
        ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
        Frames(2);
        auto* object = Object("Gym/Heartbeat");
        ASSERT_NE(object, nullptr);
        view = object->GetComponent<HeartbeatView>();
        ASSERT_NE(view, nullptr);
    }
    // A destroyed beat can stay among the children for a while, marked as pending, so it is
    // skipped here; otherwise a test could read a beat that ResetSlate has already dropped. Null
    // when no live beat is left.
    Platform::SceneObject* FirstBeat() const {
        for (const auto& beat : view->holder->GetChildren()) {
            if (!beat->IsPendingDestroy()) {
                return beat.get();
            }
        }
        return nullptr;
    }
    static Platform::Color BaseColour(const Platform::SceneObject& beat) {
        return beat.Find("Base")->GetComponent<Platform::Image>()->color;
    }
    HeartbeatView* view = nullptr;
};

TEST_F(HeartbeatMonitor, StartsWithTheScreenAndItsSound) {
    EXPECT_TRUE(Delivered(Notification::StartHeartBeatSound));
    EXPECT_GE(view->BeatCount(), 1u);
    EXPECT_EQ(MissingObjects(), 0);
}

TEST_F(HeartbeatMonitor, TheTraceGoesOnWithoutPilingUpBeats) {
    Current().playerHeartBeat = Idle().playerHeartBeatMin;  // 10 s a beat from end to end
    view->ResetSlate();
    std::size_t most = 0;
    // At 10 s from end to end, 40 s is time for four full crossings. Were finished beats kept, the
    // count would climb past the upper limit below; checking each second also catches a gap that
    // closes again.
    for (int s = 0; s < 40; ++s) {
        Seconds(1);
        most = std::max(most, view->BeatCount());
        ASSERT_GE(view->BeatCount(), 1u) << "after " << s + 1 << " s";
    }
    // The screen is a few beats wide: the beats that reached the end are gone.
    EXPECT_GE(most, 3u);
    EXPECT_LE(most, 6u);
}

struct RateCase {
    const char* name;
    // A function rather than a number, because the table is built before any fixture exists and
    // the bounds can be read only from the running game's data.
    float (*rate)(const Dovrak::IdleGameEngine::IdleCommonData&);
    const char* templates;
};
class HeartbeatTemplates : public HeartbeatMonitor,
                           public ::testing::WithParamInterface<RateCase> {};

TEST_P(HeartbeatTemplates, TheNextBeatLooksLikeItsGroup) {
    Current().playerHeartBeat = GetParam().rate(Idle());
    // Without the reset the first beat could be one made at the earlier rate, with that group's
    // colour.
    view->ResetSlate();
    Frames(2);
    Platform::SceneObject* beat = FirstBeat();
    ASSERT_NE(beat, nullptr);
    const Platform::SceneObject* sample =
        Object(std::string("Gym/Heartbeat/Templates/") + GetParam().templates + "/A");
    EXPECT_EQ(BaseColour(*beat), BaseColour(*sample));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HeartbeatTemplates,
    ::testing::Values(RateCase{"AtMax", [](const auto& i) { return i.maxHeartBeat; }, "Mid"},
                      RateCase{"AtMin", [](const auto& i) { return i.minHeartBeat; }, "Low"},
                      RateCase{"AboveMax", [](const auto& i) { return i.maxHeartBeat + 1; },
                               "High"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(HeartbeatMonitor, APausedGameHoldsTheTraceAndItMovesOnAfter) {
    runtime->SetTimeScale(0);
    view->ResetSlate();
    // With the time scale already 0 at the reset, the one new beat appears but never moves, so no
    // second beat follows it and the count stays at 1.
    Frames(3);
    Platform::SceneObject* beat = FirstBeat();
    ASSERT_NE(beat, nullptr);
    const Platform::Vector3 held = beat->localPosition;
    Seconds(2);
    EXPECT_EQ(beat->localPosition, held);
    EXPECT_FALSE(std::isnan(beat->localPosition.x));
    EXPECT_EQ(view->BeatCount(), 1u);

    runtime->SetTimeScale(1);
    Seconds(1);
    // The trace runs towards smaller x. The pointer taken during the pause is read again, so this
    // beat must still be alive after the second.
    EXPECT_LT(beat->localPosition.x, held.x);

    // Paused again part way: the beat under way stops where it is.
    runtime->SetTimeScale(0);
    // Lets the pause take hold before the resting position is noted.
    Frames(2);
    const Platform::Vector3 stopped = beat->localPosition;
    Seconds(1);
    EXPECT_EQ(beat->localPosition, stopped);
    runtime->SetTimeScale(1);
}

TEST_F(HeartbeatMonitor, ResetSlateClearsTheTrace) {
    // Long enough for several beats to be on the trace, so a count of 1 afterwards means that the
    // old ones went and a single fresh one began.
    Seconds(30);
    view->ResetSlate();
    Frames(1);
    EXPECT_EQ(view->BeatCount(), 1u);
}

}  // namespace
