// The trivia round on the booted game: the countdown, the offer, the answer
// and the gift.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/NotificationParam.hpp"
#include "game/GameFixture.hpp"
#include "game/controllers/TriviaElement.hpp"
#include "game/data/TriviaData.hpp"
#include "idle_engine/IdleLevel.hpp"
#include "idle_engine/UpdateElement.hpp"

namespace {

using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using Dovrak::IdleGameEngine::IdleCurrency;

// Fixture that leaves each test with a countdown already running. One round goes from the
// countdown to the offer, then to the answer, a short showing of the result, and either the next
// countdown or the won pop-up.
class TriviaTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        // The observer still fills delivered, which the Delivered checks read, and also keeps what
        // the offer carried. It stores copies because the parameter belongs to the sender.
        scene.notificationCenter->SetDeliveryObserver(
            [this](Notification n, const NotificationParam* p, int) {
                delivered.push_back(n);
                if (n == Notification::SetUpTrivia && p != nullptr) {
                    offeredIndex = p->intData[0];
                    offeredGift = p->idleCurrencyData[0];
                    offeredMax = p->idleCurrencyData[1];
                }
            });
        // Two seconds instead of the tuned time. It has to be set before the notification at the
        // end, which starts the countdown.
        Level().maxTriviaTime = 2;
        // A gift worth a minute of a known rate, far above what 0.5 s produce.
        Idle().GetCurrentLevel()->unitPerSecond = IdleCurrency(10);
        // The flag is set first, so that the finished notification finds a game in which trivia
        // may begin. Clearing delivered just before keeps the boot's own traffic out of the
        // checks.
        Level().SetIsSequentialTutorialsOver(true);
        delivered.clear();
        scene.app->Notify(Notification::SequentialTutorialFinished);
    }

    // The countdown exists only as a timer in the updater, so looking up its id tells whether one
    // is running.
    bool CountdownRuns() {
        return scene.app->GetUpdater()->DoesIdExist(
            Brawnex::Scripts::ControllerRelated::TriviaElement::kTimerId);
    }
    void Answer(bool right) {
        NotificationParam answer(Mode::boolData);
        answer.boolData.Add(right);
        scene.app->Notify(Notification::AnsweredQuestion, &answer);
    }
    // Past the two seconds of the countdown.
    void WaitForOffer() { Frames(2 * 30 + 5); }
    IdleCurrency Stamina() { return Idle().GetCurrentLevel()->unit; }

    // Stays empty until an offer arrives, so a test can tell no offer from an offer of question 0.
    std::optional<int> offeredIndex;
    IdleCurrency offeredGift;
    IdleCurrency offeredMax;
};

TEST_F(TriviaTest, TheCountdownEndsInAnOfferOfADrawnQuestion) {
    ASSERT_TRUE(Level().isTriviaSet);
    EXPECT_TRUE(CountdownRuns());
    EXPECT_FALSE(Delivered(Notification::SetUpTrivia));
    WaitForOffer();
    EXPECT_TRUE(Delivered(Notification::TriviaTimerComplete));
    ASSERT_TRUE(offeredIndex.has_value());
    // The offered index must match the stored one, as the answer is judged later against the level
    // data.
    EXPECT_EQ(*offeredIndex, Level().triviaIndex);
    EXPECT_LT(*offeredIndex, scene.app->GetTriviaData()->GetQuestionsCount());
    EXPECT_FALSE(CountdownRuns());
    // The gift is the current rate times the reward seconds, and the maximum offered with it is
    // that gift times the multiplier. Compare returns 0 for equal amounts.
    const IdleCurrency gift =
        Idle().GetCurrentLevel()->unitPerSecond * Level().secondsForTriviaReward;
    EXPECT_EQ(IdleCurrency::Compare(offeredGift, gift), 0);
    EXPECT_EQ(IdleCurrency::Compare(offeredMax, gift * Level().triviaMultiplier), 0);
}

TEST_F(TriviaTest, AWrongAnswerPaysNothingAndStartsTheNextCountdown) {
    WaitForOffer();
    ASSERT_TRUE(offeredIndex.has_value());
    const IdleCurrency before = Stamina();
    delivered.clear();
    Answer(false);
    EXPECT_EQ(Level().QuestionsAnswered(), 1);
    EXPECT_EQ(Level().QuestionsWronglyAnswered(), 1);
    EXPECT_TRUE(Delivered(Notification::TriviaAnsweredWrong));
    EXPECT_FALSE(CountdownRuns());  // only once the answer has been shown
    // Twenty frames, two thirds of a second, cover the time in which the answer is shown.
    Frames(20);
    EXPECT_TRUE(Delivered(Notification::TriviaComplete));
    EXPECT_FALSE(Delivered(Notification::TriviaWon));
    EXPECT_TRUE(CountdownRuns());
    // Production goes on during the frames, so the stamina does rise a little. The check is
    // therefore that it rose by less than the gift, not that it stayed the same.
    EXPECT_LT(IdleCurrency::Compare(Stamina() - before, Level().triviaReward), 0);
}

TEST_F(TriviaTest, ARightAnswerPaysTheGiftAndOpensTheWonPopUp) {
    WaitForOffer();
    ASSERT_TRUE(offeredIndex.has_value());
    const IdleCurrency before = Stamina();
    delivered.clear();
    Answer(true);
    EXPECT_EQ(Level().QuestionsCorrectlyAnswered(), 1);
    EXPECT_TRUE(Delivered(Notification::TriviaAnsweredCorrect));
    Frames(20);
    EXPECT_TRUE(Delivered(Notification::TriviaWon));
    // At least the gift, since the same frames also add some production.
    EXPECT_GE(IdleCurrency::Compare(Stamina() - before, Level().triviaReward), 0);
    EXPECT_FALSE(CountdownRuns());  // the won pop-up decides
    // Refusing the video is what starts the next round here; until then the countdown waits for
    // the player.
    scene.app->Notify(Notification::RewardTriviaRejected);
    EXPECT_TRUE(CountdownRuns());
}

TEST_F(TriviaTest, TheVideoAddsTheRestOfTheMultipliedGift) {
    WaitForOffer();
    Answer(true);
    Frames(20);
    ASSERT_TRUE(Delivered(Notification::TriviaWon));
    // Read after the plain gift was paid and with no frame run in between, so the difference is
    // exactly what the video adds. With a multiplier of 3, for example, that is two more gifts.
    const IdleCurrency before = Stamina();
    scene.app->Notify(Notification::RewardMultiplyForTrivia);
    const IdleCurrency added = Stamina() - before;
    EXPECT_EQ(IdleCurrency::Compare(added, Level().triviaReward * (Level().triviaMultiplier - 1)),
              0);
}

TEST_F(TriviaTest, AnIndexTheListNoLongerHasIsNotOfferedAndTheNextCountdownStarts) {
    // The sheet was replaced by a shorter one while the countdown ran.
    auto* trivia = scene.app->GetTriviaData();
    trivia->questions = {{"only?", "a", {"a", "b", "c"}, 0}};
    // Index 3 lies past a list of one question. The round has to be dropped without an offer, and
    // the new draw can only give 0.
    Level().triviaIndex = 3;
    WaitForOffer();
    EXPECT_TRUE(Delivered(Notification::TriviaTimerComplete));
    EXPECT_FALSE(offeredIndex.has_value());
    EXPECT_TRUE(CountdownRuns());
    EXPECT_EQ(Level().triviaIndex, 0);  // drawn again, over the new list
}

TEST_F(TriviaTest, NoCountdownWhileTriviaIsOff) {
    // SetUp has already started a countdown, so this also checks that a running one is removed.
    // The wait further down would reveal a timer that survived.
    Level().isTriviaOn = false;
    scene.app->Notify(Notification::StartTriviaTimer);
    EXPECT_FALSE(CountdownRuns());
    EXPECT_TRUE(Delivered(Notification::RemoveTriviaButton));
    WaitForOffer();
    EXPECT_FALSE(Delivered(Notification::TriviaTimerComplete));
}

}  // namespace
