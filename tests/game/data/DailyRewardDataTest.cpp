// The daily-reward tables: their labels, and a saved calendar laid over the
// authored one when the save and the tables no longer agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/D.hpp"
#include "game/data/DailyRewardData.hpp"
#include "platform/core/Random.hpp"

namespace {

namespace Data = Brawnex::Scripts::Data;
using Data::RewardApplicationType;
using Data::RewardBonusType;
using Data::RewardStatus;
using Data::RewardType;
using Dovrak::Utilities::D;

// Builds one catalogue entry. Labels print f first as the amount and, for a timed reward, t last
// in parentheses. Callers pass 0 for a value that does not apply.
Data::RewardData Reward(RewardType type, RewardApplicationType how, RewardBonusType bonus, float f,
                        float t) {
    Data::RewardData r;
    r.rewardType = type;
    r.applicationType = how;
    r.bonusType = bonus;
    r.fData = f;
    r.tData = t;
    return r;
}

constexpr auto Now = RewardApplicationType::Immediate;
constexpr auto Timed = RewardApplicationType::TimeBased;

TEST(DailyRewardLabels, EachPartOfARewardShowsInItsPlace) {
    struct Row {
        Data::RewardData reward;
        const char* label;
    };
    // The bonus decides how a label starts: xBonus turns 2 into "2x", while the two tapper bonuses
    // put a word there, leave out the amount and add "tapper" after the type. Fractions keep their
    // digits, as in 60.5, and whole numbers get no decimal point. An amount of 0 without a bonus
    // prints nothing, which leaves the leading space in " None".
    const Row rows[] = {
        {Reward(RewardType::Diamond, Now, RewardBonusType::None, 50, 0), "50 Diamond"},
        {Reward(RewardType::Speed_Power, Timed, RewardBonusType::xBonus, 2, 300),
         "2x Speed_Power (300)"},
        {Reward(RewardType::Stamina_Energy, Timed, RewardBonusType::TapperUnlimited, 0, 300),
         "Unlimited Stamina_Energy tapper (300)"},
        {Reward(RewardType::Stamina_Energy, Timed, RewardBonusType::TapperAuto, 0, 60.5f),
         "Automatic Stamina_Energy tapper (60.5)"},
        {Reward(RewardType::Hydration, Timed, RewardBonusType::None, 100, 600),
         "100% Hydration (600)"},
        {Reward(RewardType::TimeTravel, Now, RewardBonusType::None, 3600, 0), "3600 TimeTravel"},
        {Reward(RewardType::Popularity, Now, RewardBonusType::None, 0.5f, 0), "0.5 Popularity"},
        {Reward(RewardType::None, Now, RewardBonusType::None, 0, 0), " None"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Data::DailyRewardData::RewardLabel(row.reward), row.label);
    }
}

class DailyRewardTables : public ::testing::Test {
protected:
    void SetUp() override {
        data.rewardsHolder = {
            Reward(RewardType::Diamond, Now, RewardBonusType::None, 50, 0),
            Reward(RewardType::Speed_Power, Timed, RewardBonusType::xBonus, 2, 300),
            Reward(RewardType::Popularity, Now, RewardBonusType::None, 10, 0),
        };
        // Each day lists the positions in rewardsHolder that it may draw from. The second day has
        // a single candidate, so a test can expect an exact result when that day is drawn again.
        data.dailyRewardsHolder.resize(3);
        data.dailyRewardsHolder[0].indicesOfRewards = {0, 1};
        data.dailyRewardsHolder[1].indicesOfRewards = {2};
        data.dailyRewardsHolder[2].indicesOfRewards = {1, 2};
        data.dailyRewardsHolder[2].day = 7;  // rewritten from its place
        // Check returns an empty text on success and also prepares the data: it writes the day
        // numbers and labels and fills actualDailyRewards. The tests start from that state.
        ASSERT_EQ(data.Check(), "");
        // Installed after Check, so the log holds only what the test itself causes. Each message
        // is copied into a string, because the view may not outlive the call.
        previous = D::SetSink([this](Dovrak::Utilities::DebugLevel, std::string_view m,
                                     std::string_view) { log.emplace_back(m); });
    }
    // The sink holds a pointer to this fixture, so the earlier one must be back in place before
    // the fixture is destroyed.
    void TearDown() override { D::SetSink(std::move(previous)); }

    // Matches part of a message, so tests depend on a key phrase and not on the full wording.
    bool Logged(const std::string& part) const {
        for (const std::string& line : log) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    Data::DailyRewardData data;
    // A fixed seed makes the draws the same on each run.
    Platform::Random random{7};
    std::vector<std::string> log;
    D::Sink previous;
};

// Days count from 0 in the data and from 1 in the labels, so position 2 reads "D3". The first
// calendar takes the first candidate of a day: the third day lists 1 and 2 and gets entry 1,
// Speed_Power. Day labels have two spaces after the number, calendar labels one.
TEST_F(DailyRewardTables, CheckingBuildsTheDayLabelsAndAFirstCalendar) {
    EXPECT_EQ(data.dailyRewardsHolder[0].id, "D1  50 Diamond, 2x Speed_Power (300)");
    EXPECT_EQ(data.dailyRewardsHolder[1].id, "D2  10 Popularity");
    EXPECT_EQ(data.dailyRewardsHolder[2].day, 2);
    ASSERT_EQ(data.actualDailyRewards.size(), 3u);
    EXPECT_EQ(data.actualDailyRewards[0].id, "D1 50 Diamond");
    EXPECT_EQ(data.actualDailyRewards[2].id, "D3 2x Speed_Power (300)");
    EXPECT_EQ(data.actualDailyRewards[2].rewardStatus, RewardStatus::Locked);
}

// The catalogue has three entries, so 2 is the last valid index. Both 3 and -1 give null rather
// than a neighbouring entry.
TEST_F(DailyRewardTables, TheCatalogueAnswersOnlyInsideIt) {
    EXPECT_NE(data.GetCorrectData(2), nullptr);
    EXPECT_EQ(data.GetCorrectData(3), nullptr);
    EXPECT_EQ(data.GetCorrectData(-1), nullptr);
}

// Fifty rounds give the days with two candidates many chances to draw a wrong one. The size check
// in each round also shows that a draw replaces the calendar and does not append to it.
TEST_F(DailyRewardTables, ADrawPicksOnlyTheDaysCandidates) {
    for (int round = 0; round < 50; ++round) {
        data.SetUpDailyRewards(random);
        ASSERT_EQ(data.actualDailyRewards.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& c = data.dailyRewardsHolder[i].indicesOfRewards;
            EXPECT_NE(std::find(c.begin(), c.end(), data.actualDailyRewards[i].indexOfReward),
                      c.end());
            EXPECT_EQ(data.actualDailyRewards[i].rewardStatus, RewardStatus::Locked);
            EXPECT_EQ(data.actualDailyRewards[i].day, static_cast<int>(i));
        }
    }
}

TEST_F(DailyRewardTables, SavedDaysBeyondTheCalendarAreDroppedWithALog) {
    std::vector<Data::DayReward> saved(5);
    for (std::size_t i = 0; i < saved.size(); ++i) {
        saved[i].day = static_cast<int>(i);
        // The modulo gives the two extra days, 3 and 4, indices that exist in the catalogue. The
        // number of days is then the only mismatch, and "dropped" can be put down to it.
        saved[i].indexOfReward = data.dailyRewardsHolder[i % 3].indicesOfRewards.back();
        saved[i].rewardStatus = RewardStatus::Claimed;
    }
    data.ApplySaved(saved, random);
    ASSERT_EQ(data.actualDailyRewards.size(), 3u);
    EXPECT_EQ(data.actualDailyRewards[2].rewardStatus, RewardStatus::Claimed);
    EXPECT_TRUE(Logged("dropped"));
}

// The saved entries leave day at its default, so they are matched to the calendar by position. An
// index outside the catalogue costs only the reward: the day draws a new one from its own
// candidates, keeps its saved status and gets a new label.
TEST_F(DailyRewardTables, ASavedRewardOutsideTheCatalogueIsDrawnAgainWithALog) {
    std::vector<Data::DayReward> saved(3);
    saved[0].indexOfReward = 1;
    saved[1].indexOfReward = 40;
    saved[1].rewardStatus = RewardStatus::ClaimLate;
    saved[2].indexOfReward = -3;
    data.ApplySaved(saved, random);
    EXPECT_EQ(data.actualDailyRewards[0].indexOfReward, 1);
    EXPECT_EQ(data.actualDailyRewards[1].indexOfReward, 2);  // its only candidate
    EXPECT_EQ(data.actualDailyRewards[1].rewardStatus, RewardStatus::ClaimLate);
    EXPECT_EQ(data.actualDailyRewards[1].id, "D2 10 Popularity");
    // The third day has two candidates, so either is a correct result of the new draw.
    const int third = data.actualDailyRewards[2].indexOfReward;
    EXPECT_TRUE(third == 1 || third == 2) << third;
    EXPECT_TRUE(Logged("not in the catalogue"));
    EXPECT_FALSE(Logged("dropped"));
}

}  // namespace
