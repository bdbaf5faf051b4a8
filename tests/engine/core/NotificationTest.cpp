// The notification numbers are fixed: data and analytics refer to them by number.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Notification.hpp"

namespace {

using namespace Dovrak::Engine::Core;

TEST(Notification, VocabularyHasItsFixedNumbers) {
    std::size_t count = 0;
    // The call fills count and returns the first element of an array of that length.
    const Notification* all = AllNotifications(count);
    // The ranges checked below add up to it: 392 + 22 + 4 + 4 + 1 + 28 = 451. A new notification
    // changes this total and one of the ranges.
    EXPECT_EQ(count, 451u);

    // Dense from 0 to 391, then the blocks.
    std::set<int> numbers;
    for (std::size_t i = 0; i < count; ++i) {
        // The set drops duplicates. Since the ranges hold 451 different numbers and the array has
        // 451 entries, finding them all also rules out repeats and strays.
        numbers.insert(static_cast<int>(all[i]));
        EXPECT_FALSE(NotificationName(all[i]).empty());
    }
    for (int n = 0; n <= 391; ++n) {
        EXPECT_TRUE(numbers.count(n)) << n;
    }
    // Both ends are included, so 4000 to 4000 is a block of one.
    for (auto [first, last] :
         {std::pair{1000, 1021}, {2000, 2003}, {3000, 3003}, {4000, 4000}, {10000, 10027}}) {
        for (int n = first; n <= last; ++n) {
            EXPECT_TRUE(numbers.count(n)) << n;
        }
    }

    struct Row {
        Notification value;
        int number;
        const char* name;
    };
    // Each row is checked three ways: value to number, value to name, and name back to value.
    for (const Row& r :
         {Row{Notification::SecondTick, 25, "SecondTick"}, Row{Notification::Update, 27, "Update"},
          Row{Notification::ButtonPressed, 43, "ButtonPressed"},
          Row{Notification::PlayGame, 86, "PlayGame"},
          Row{Notification::x1Pressed, 145, "x1Pressed"},
          Row{Notification::ATTApproved, 391, "ATTApproved"},
          Row{Notification::RaiseBottomSection, 1021, "RaiseBottomSection"},
          Row{Notification::TimeTravelDiamond4, 2003, "TimeTravelDiamond4"},
          Row{Notification::StairClimbingUnlock, 3003, "StairClimbingUnlock"},
          Row{Notification::TutorialToStartTappingStamina, 4000, "TutorialToStartTappingStamina"},
          Row{Notification::TriviaAnsweredWrong, 10027, "TriviaAnsweredWrong"}}) {
        EXPECT_EQ(static_cast<int>(r.value), r.number);
        EXPECT_EQ(NotificationName(r.value), r.name);
        EXPECT_EQ(NotificationFromName(r.name), r.value);
    }
    // 392 is the first number after the dense part.
    EXPECT_TRUE(NotificationName(static_cast<Notification>(392)).empty());
    // The lookup is case-sensitive.
    EXPECT_FALSE(NotificationFromName("secondtick").has_value());
}

}  // namespace
