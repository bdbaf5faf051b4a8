// The gym's speed selector turns the floor: each press moves it on to the
// next speed (x1, x2, x3, stopped, x1 ...), the floor's stripes slide by
// that factor, and the label says what it turns. Play itself is not sped up
// by it (the speed tapper does that).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/PlayScreenFixture.hpp"

namespace {

using namespace TestSupport;

class SpeedSelector : public PlayScreenFixture {
protected:
    void SetUp() override {
        PlayScreenFixture::SetUp();
        ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
        Frames(2);
    }
    // The one state button shown, by name.
    std::string Shown() const {
        for (const char* name : {"X1", "X2", "X3", "Pause"}) {
            if (Object(std::string("Gym/SpeedSelector/") + name)->IsActiveSelf()) {
                return name;
            }
        }
        return "none";
    }
    // Canvas pixels the floor's stripes slide in `frames` frames.
    float Slide(int frames) {
        Platform::SceneObject* stripes = Object("Gym/Floor/Stripes");
        const float period = 120;
        const float before = stripes->localPosition.x;
        Frames(frames);
        return std::fmod(before - stripes->localPosition.x + period, period);
    }
    // Stamina earned in `seconds` whole seconds of play.
    double Earned(int seconds) {
        const double before = Current().unit.RealValue();
        Seconds(seconds);
        return Current().unit.RealValue() - before;
    }
};

TEST_F(SpeedSelector, EachSettingTurnsTheFloorByItsFactorAndLeavesPlayAlone) {
    // A new player's floor stands until the first exercise starts.
    EXPECT_EQ(Shown(), "Pause");
    EXPECT_NEAR(Slide(10), 0, 1e-3);
    EXPECT_EQ(Text("Gym/SpeedSelector/Pause/Label"), "FLOOR");
    EXPECT_EQ(Text("Gym/SpeedSelector/Pause/Caption"), "OFF");

    Current().unitPerSecond = Dovrak::IdleGameEngine::IdleCurrency(7);
    const double stoppedEarning = Earned(3);
    const float perSecondAtX1 = 60;  // canvas pixels the stripes slide at factor 1
    struct Case {
        const char* pressed;
        const char* next;
        std::int32_t factor;
        const char* caption;
    };
    const auto& data = Level();
    for (const Case& c :
         {Case{"Pause", "X1", data.x1Spin, "x1"}, Case{"X1", "X2", data.x2Spin, "x2"},
          Case{"X2", "X3", data.x3Spin, "x3"}, Case{"X3", "Pause", 0, "OFF"}}) {
        ASSERT_EQ(Shown(), c.pressed);
        ASSERT_TRUE(Press(std::string("Gym/SpeedSelector/") + c.pressed));
        Frames(1);
        EXPECT_EQ(Shown(), c.next);
        EXPECT_EQ(Text(std::string("Gym/SpeedSelector/") + c.next + "/Caption"), c.caption);
        EXPECT_NEAR(Slide(10), perSecondAtX1 * static_cast<float>(c.factor) * 10 / 30, 0.5)
            << "after " << c.pressed;
        EXPECT_NEAR(Earned(3), stoppedEarning, 1e-6) << "production is the game's own";
    }
    EXPECT_EQ(data.x1Spin, 1);
    EXPECT_EQ(data.x2Spin, 2);
    EXPECT_EQ(data.x3Spin, 3);
}

}  // namespace
