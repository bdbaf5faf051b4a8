// The notice that an ad is coming: it slides in, marks itself showing, and
// is told to leave after its authored seconds even when no ad follows.
#include <gtest/gtest.h>

#include "game/monetisation/AdsFixture.hpp"

namespace {

using N = Dovrak::Engine::Core::Notification;

// Times the ad notice with the ad network left out, so no closing ad can cut its stay short. A
// test sets the wait after Boot, asks for the notice, lets it report itself showing, then counts
// second ticks until the hide is delivered.
struct NoticeRow {
    float seconds;  // secondsToWaitBeforeComplianceRemoval
};

class ComplianceNoticeTest : public TestSupport::AdsFixture,
                             public ::testing::WithParamInterface<NoticeRow> {};

TEST_P(ComplianceNoticeTest, TheNoticeIsToldToLeaveAfterItsSecondsAndNotBefore) {
    withNetwork = false;
    Boot();
    Level().secondsToWaitBeforeComplianceRemoval = GetParam().seconds;
    Notify(N::ShowAdComplianceScreen);
    Until(N::ComplianceShowing, 1);  // slid in
    ASSERT_TRUE(Level().isComplianceShowing);
    // Rounds up to whole ticks: 2.5 becomes 3.499 and is cut to 3, while 3 becomes 3.999 and stays
    // 3.
    const int whole = static_cast<int>(GetParam().seconds + 0.999f);
    Ticks(whole - 1);
    EXPECT_EQ(Count(N::HideAdComplianceScreen), 0);
    Ticks(1);
    EXPECT_EQ(Count(N::HideAdComplianceScreen), 1);
    Until(N::ComplianceHidden, 1);  // slid out
    EXPECT_FALSE(Level().isComplianceShowing);
    EXPECT_EQ(Level().currentComplianceSecond, 0);
    Ticks(whole + 2);
    EXPECT_EQ(Count(N::HideAdComplianceScreen), 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, ComplianceNoticeTest,
                         ::testing::Values(NoticeRow{1}, NoticeRow{3}, NoticeRow{2.5f}),
                         [](const auto& row) {
                             // Ten times the seconds, so 2.5 gives Seconds25: a test name cannot
                             // hold a dot.
                             return "Seconds" +
                                    std::to_string(static_cast<int>(row.param.seconds * 10));
                         });

TEST_F(ComplianceNoticeTest, ANoticeShownAgainCountsItsSecondsAfresh) {
    withNetwork = false;
    Boot();
    Level().secondsToWaitBeforeComplianceRemoval = 3;
    Notify(N::ShowAdComplianceScreen);
    Until(N::ComplianceShowing, 1);
    Ticks(2);
    Notify(N::HideAdComplianceScreen);  // the interstitial closed
    Until(N::ComplianceHidden, 1);
    Notify(N::ShowAdComplianceScreen);
    Until(N::ComplianceShowing, 2);
    // The first showing used up two of its three ticks. Had they carried over, the notice would
    // leave after one tick here and the count would already be 2.
    Ticks(2);
    EXPECT_EQ(Count(N::HideAdComplianceScreen), 1);
    Ticks(1);
    EXPECT_EQ(Count(N::HideAdComplianceScreen), 2);
}

}  // namespace
