// The trivia views on the play screen: which answer counts as right, the
// first answer only, a question whose answers do not fit the buttons, a
// correct answer missing from the answers, the shuffle, the quiz button and
// the prize pop-up's buttons that wait their turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/NotificationParam.hpp"
#include "engine/editable/PopUpType.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/data/TriviaData.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/TriviaViews.hpp"
#include "idle_engine/IdleCurrency.hpp"

namespace {

using namespace TestSupport;
using Brawnex::Scripts::ViewRelated::AnswerView;
using Brawnex::Scripts::ViewRelated::TriviaHolder;
using Brawnex::Scripts::ViewRelated::TriviaWonView;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Editable::DataRelated::PopUpType;
using Dovrak::IdleGameEngine::IdleCurrency;

// The trailing slash is part of the prefix, so child names such as "Question" or "Answer0" are
// appended to it directly.
const std::string kPanel = "PopUps/TriviaQuestion/Panel/";

// Holder() and Won() go through the app on each call and keep no pointer of their own. Both
// dereference the view at once, so they can be used only after the fixture has brought up the play
// screen with its UI elements.
class TriviaScreen : public PlayScreenFixture {
protected:
    TriviaHolder& Holder() { return *scene.app->GetUiElements()->triviaHolderView.Get(); }
    TriviaWonView& Won() { return *scene.app->GetUiElements()->trivialWinView.Get(); }
    std::string Answer(int i) { return Text(kPanel + "Answer" + std::to_string(i) + "/Text"); }
    // `look` names a child of the button: "Plain" before any reveal, then "Right" or "Wrong" on
    // the button whose press counted.
    bool Look(int i, const char* look) {
        return Object(kPanel + "Answer" + std::to_string(i) + "/" + look)->IsActiveSelf();
    }
    // The button that shows `text`, or -1.
    int ButtonOf(const std::string& text) {
        // SetUp shuffles the answers, so a test has to find a button by its text. The first match
        // wins, which is why the answers of one question must differ from each other.
        for (int i = 0; i < 3; ++i) {
            if (Answer(i) == text) {
                return i;
            }
        }
        return -1;
    }
    // Compares whole messages, not parts of them, and searches everything logged since debugLog
    // was last cleared.
    bool Logged(const std::string& message) const {
        return std::find(debugLog.begin(), debugLog.end(), message) != debugLog.end();
    }
    // Counts since `delivered` was last cleared, so a test that expects an exact number clears it
    // just before the action it measures.
    std::size_t Count(Notification n) const {
        return static_cast<std::size_t>(std::count(delivered.begin(), delivered.end(), n));
    }
};

// `rightText` is kept apart from `correct` because the two may differ in case and spaces: the
// button shows the answer exactly as it was given, and ButtonOf must look for that raw text.
struct CorrectCase {
    const char* name;
    std::vector<std::string> answers;
    const char* correct;
    const char* rightText;  // the answer that must be the right one
};
class TriviaCorrect : public TriviaScreen, public ::testing::WithParamInterface<CorrectCase> {};

TEST_P(TriviaCorrect, OnlyTheAnswerEqualToTheCorrectOneBeyondCaseAndSpacesIsRight) {
    const CorrectCase& c = GetParam();
    Holder().SetUp("Which?", c.answers, c.correct);
    EXPECT_EQ(Text(kPanel + "Question"), "Which?");
    const int right = ButtonOf(c.rightText);
    // This has to stop the test. With `right` at -1 the loop below would expect false from all
    // three buttons, and a question without a right answer would pass.
    ASSERT_GE(right, 0) << "every answer is on a button";
    for (int i = 0; i < 3; ++i) {
        auto* view = Holder().answerViews[static_cast<std::size_t>(i)].Get();
        // Comparing with `i == right` on each button checks both sides: the matching answer is
        // right and the other two are not.
        EXPECT_EQ(view->IsCorrectAnswer(), i == right) << "button " << i;
        EXPECT_TRUE(Look(i, "Plain"));
        EXPECT_FALSE(Look(i, "Right"));
        EXPECT_FALSE(Look(i, "Wrong"));
    }
}

// In CaseAndSpaces both sides carry noise: "  back AND legs\t" and "Back and legs " agree once
// outer blanks and case are ignored. In the last row only the correct answer has a blank, and the
// other answers differ from it by a single digit, so a loose comparison would show.
INSTANTIATE_TEST_SUITE_P(
    Rows, TriviaCorrect,
    ::testing::Values(CorrectCase{"Exact",
                                  {"Back and legs", "Chest and arms", "Neck"},
                                  "Back and legs",
                                  "Back and legs"},
                      CorrectCase{"CaseAndSpaces",
                                  {"Chest", "  back AND legs\t", "Neck"},
                                  "Back and legs ",
                                  "  back AND legs\t"},
                      CorrectCase{"SpaceOnTheCorrectOnly", {"306", "206", "106"}, " 206", "206"}),
    [](const auto& row) { return std::string(row.param.name); });

// The two kinds of bad question end differently. A wrong number of answers leaves the previous
// question standing, while a missing correct answer puts up the new question text with blank
// buttons.
struct BadCase {
    const char* name;
    std::vector<std::string> answers;
    const char* correct;
    const char* logged;
    const char* question;  // the question text afterwards
    bool cleared;          // the previous answers are gone from the buttons
};
class TriviaBadQuestion : public TriviaScreen, public ::testing::WithParamInterface<BadCase> {};

TEST_P(TriviaBadQuestion, IsNotShownAndLogged) {
    const BadCase& c = GetParam();
    scene.app->Notify(Notification::ShowTriviaQuestion);
    Seconds(0.5);  // the panel has grown in
    // A good question goes in first, so that the buttons hold something which the bad one can
    // either leave alone or clear.
    Holder().SetUp("Before?", {"one", "two", "three"}, "two");
    // Only what the second SetUp logs may satisfy the check below.
    debugLog.clear();
    Holder().SetUp("After?", c.answers, c.correct);
    EXPECT_TRUE(Logged(c.logged));
    EXPECT_EQ(Text(kPanel + "Question"), c.question);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Answer(i).empty(), c.cleared) << "button " << i << ": " << Answer(i);
    }
    // No button answers anything after a question that was not set up.
    if (c.cleared) {
        // Pressed only in the cleared case: in the other one "Before?" is still on the buttons,
        // and a press would be an answer to that question.
        delivered.clear();
        // The press itself must succeed, or the absence of AnsweredQuestion would prove nothing
        // more than a button out of reach. That is why the panel was opened and given time to grow
        // at the start.
        ASSERT_TRUE(Press(kPanel + "Answer0")) << "the button is on the panel";
        EXPECT_FALSE(Delivered(Notification::AnsweredQuestion));
    }
}

// Each row breaks one rule only. "one" is among the two answers, so the first row can fail on the
// count alone; the second has three answers for three buttons, so only the missing "yellow" can
// stop it.
INSTANTIATE_TEST_SUITE_P(Rows, TriviaBadQuestion,
                         ::testing::Values(BadCase{"TwoAnswersThreeButtons",
                                                   {"one", "two"},
                                                   "one",
                                                   "answers = 2 != answerViews = 3",
                                                   "Before?",
                                                   false},
                                           BadCase{"CorrectAnswerMissing",
                                                   {"red", "green", "blue"},
                                                   "yellow",
                                                   "####### Correct Answer not found #######",
                                                   "After?",
                                                   true}),
                         [](const auto& row) { return std::string(row.param.name); });

struct PressCase {
    const char* name;
    bool firstRight;
};
class TriviaPress : public TriviaScreen, public ::testing::WithParamInterface<PressCase> {};

TEST_P(TriviaPress, TheFirstAnswerCountsAndIsRevealedTheSecondOnlySaysSo) {
    scene.app->Notify(Notification::ShowTriviaQuestion);
    Seconds(0.5);  // the panel has grown in
    Holder().SetUp("Q?", {"right", "wrong", "also wrong"}, "right");
    const int first = ButtonOf(GetParam().firstRight ? "right" : "wrong");
    // "also wrong" is the second press in both rows, so it is a different button from the first
    // whichever answer that was.
    const int second = ButtonOf("also wrong");
    delivered.clear();
    ASSERT_TRUE(Press(kPanel + "Answer" + std::to_string(first)));
    EXPECT_EQ(Count(Notification::AnsweredQuestion), 1u);
    EXPECT_EQ(Look(first, "Right"), GetParam().firstRight);
    EXPECT_EQ(Look(first, "Wrong"), !GetParam().firstRight);
    EXPECT_FALSE(Look(first, "Plain"));

    ASSERT_TRUE(Press(kPanel + "Answer" + std::to_string(second)));
    EXPECT_EQ(Count(Notification::AlreadyAnswered), 1u);
    // `delivered` is not cleared between the presses, so a count still at 1 means that the second
    // press added no answer of its own.
    EXPECT_EQ(Count(Notification::AnsweredQuestion), 1u);
    // The second button keeps its plain look although its answer is wrong: only the press that
    // counted reveals anything.
    EXPECT_TRUE(Look(second, "Plain"));
    EXPECT_FALSE(Look(second, "Wrong"));
    EXPECT_FALSE(Look(second, "Right"));
}

INSTANTIATE_TEST_SUITE_P(Rows, TriviaPress,
                         ::testing::Values(PressCase{"Right", true}, PressCase{"Wrong", false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(TriviaScreen, TheShuffleLeavesEveryAnswerAtEveryPlace) {
    // A shuffle that kept an answer in place or never moved one to the end
    // would leave a zero here; a uniform one gives about a third each.
    std::array<std::array<int, 3>, 3> at{};
    // Each answer should land on each button about 600 / 3 = 200 times. The limits below allow 121
    // to 279. The standard deviation of such a count is about 11.5, so 80 is nearly seven of them
    // and a fair shuffle practically stays inside.
    constexpr int kRounds = 600;
    for (int r = 0; r < kRounds; ++r) {
        Holder().SetUp("Q?", {"a", "b", "c"}, "a");
        for (int i = 0; i < 3; ++i) {
            const std::string text = Answer(i);
            // The first index is the answer, the second its button. The answers must be "a", "b"
            // and "c" for this: their first letter minus 'a' gives 0, 1 or 2.
            ++at[static_cast<std::size_t>(text[0] - 'a')][static_cast<std::size_t>(i)];
        }
    }
    for (int a = 0; a < 3; ++a) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_GT(at[a][i], kRounds / 3 - 80) << "answer " << a << " at " << i;
            EXPECT_LT(at[a][i], kRounds / 3 + 80) << "answer " << a << " at " << i;
        }
    }
}

TEST_F(TriviaScreen, TheQuizButtonStandsInForTheTrainerWhileAQuestionWaits) {
    // Starts from an empty pop-up list, so that the list compared below can hold the trivia view
    // and nothing else.
    scene.app->Notify(Notification::CloseAllPopUp);
    EXPECT_TRUE(Object("Gym/Trainer/TrainerButton")->IsActiveSelf());
    EXPECT_FALSE(Object("Gym/Trainer/TriviaButton")->IsActiveSelf());
    scene.app->Notify(Notification::TriviaTimerComplete);
    EXPECT_FALSE(Object("Gym/Trainer/TrainerButton")->IsActiveSelf());
    Frames(1);  // a button shown starts listening on the next frame
    ASSERT_TRUE(Press("Gym/Trainer/TriviaButton"));
    EXPECT_TRUE(Delivered(Notification::ShowTriviaQuestion));
    EXPECT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::TriviaView});
    EXPECT_TRUE(Object("PopUps/TriviaQuestion")->IsActiveSelf());
    // The trainer's button is back as soon as the question opens, not only when it has been
    // answered.
    EXPECT_TRUE(Object("Gym/Trainer/TrainerButton")->IsActiveSelf());
    EXPECT_FALSE(Object("Gym/Trainer/TriviaButton")->IsActiveSelf());
    scene.app->Notify(Notification::TriviaComplete);
    EXPECT_TRUE(Level().popUps.empty());
    EXPECT_FALSE(Object("PopUps/TriviaQuestion")->IsActiveSelf());
}

TEST_F(TriviaScreen, SetUpTriviaFillsTheQuestionAndThePrizes) {
    // The parameter is created with both kinds of data it carries, the question's index and the
    // two prize amounts.
    Dovrak::Engine::Core::NotificationParam offer(Dovrak::Engine::Core::Mode::intData |
                                                  Dovrak::Engine::Core::Mode::idleCurrencyData);
    offer.intData.Add(0);
    // The order of the amounts matters: the first is the plain prize, the second the larger one on
    // the Max button. Here 3703.5 is three times 1234.5, and it shows as "3.7K" because 3.70 loses
    // its trailing zero.
    offer.idleCurrencyData.Add(IdleCurrency(1234.5));
    offer.idleCurrencyData.Add(IdleCurrency(3703.5));
    scene.app->Notify(Notification::SetUpTrivia, &offer);
    // Index 0 is the one sent in the offer, so the text on the panel must be that of this same
    // question.
    const auto* question = scene.app->GetTriviaData()->GetQuestion(0);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(Text(kPanel + "Question"), question->question);
    EXPECT_EQ(Text("PopUps/TriviaWon/Panel/Amount"), "1.23K");
    EXPECT_EQ(Text("PopUps/TriviaWon/Panel/Max/Amount"), "3.7K");
    // The cardio game shows the stamina prize.
    EXPECT_TRUE(Object("PopUps/TriviaWon/Panel/Stamina")->IsActiveSelf());
    EXPECT_FALSE(Object("PopUps/TriviaWon/Panel/Energy")->IsActiveSelf());
    EXPECT_TRUE(Delivered(Notification::TriviaUiSet));
}

struct WaitCase {
    double after;  // seconds after the pop-up opened
    bool okShown, noThanksShown;
};
class TriviaPrizeButtons : public TriviaScreen, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(TriviaPrizeButtons, StayInvisibleUntilTheirWaitsHavePassed) {
    // The test sets its own waits, so the rows below do not depend on the values in the scene.
    // They are in place before the pop-up opens and the time starts to run.
    Won().waitBeforeShowingOk = 1;
    Won().waitBeforeShowingNoThanks = 2.5f;
    Won().SetUp(IdleCurrency(10), IdleCurrency(30));
    scene.app->Notify(Notification::ShowTriviaWon);
    Seconds(GetParam().after);
    // The scale tells whether a button can be seen: exactly 0 while it waits, and about 1 once it
    // has grown in.
    const float ok = Object("PopUps/TriviaWon/Panel/Max")->localScale.x;
    const float no = Object("PopUps/TriviaWon/Panel/NoThanks")->localScale.x;
    if (GetParam().okShown) {
        EXPECT_NEAR(ok, 1, 1e-3);
    } else {
        EXPECT_EQ(ok, 0);
    }
    if (GetParam().noThanksShown) {
        EXPECT_NEAR(no, 1, 1e-3);
    } else {
        EXPECT_EQ(no, 0);
    }
}

// The times lie around the waits of 1 and 2.5 seconds: 0.9 and 2.4 are just before them, 1.7 and
// 3.2 leave 0.7 seconds to grow. The last row also shows that both waits run from the opening:
// counted after the first one, the second would end only at 3.5.
INSTANTIATE_TEST_SUITE_P(Rows, TriviaPrizeButtons,
                         ::testing::Values(WaitCase{0.1, false, false}, WaitCase{0.9, false, false},
                                           WaitCase{1.7, true, false}, WaitCase{2.4, true, false},
                                           WaitCase{3.2, true, true}));

TEST_F(TriviaScreen, ThePrizeFlowOpensAndClosesItsPopUps) {
    scene.app->Notify(Notification::CloseAllPopUp);
    scene.app->Notify(Notification::TriviaWon);
    EXPECT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::TriviaWonView});
    EXPECT_TRUE(Object("PopUps/TriviaWon")->IsActiveSelf());
    scene.app->Notify(Notification::RewardMultiplyForTrivia);
    // The list is compared as a whole, so the Max view has to replace the won view and not open on
    // top of it.
    EXPECT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::TriviaMaxView});
    EXPECT_FALSE(Object("PopUps/TriviaWon")->IsActiveSelf());
    EXPECT_TRUE(Object("PopUps/TriviaMax")->IsActiveSelf());
    scene.app->Notify(Notification::MaxTriviaObtained);
    EXPECT_TRUE(Level().popUps.empty());
    EXPECT_FALSE(Object("PopUps/TriviaMax")->IsActiveSelf());
    EXPECT_TRUE(Delivered(Notification::ShowStaminaAnimation));
}

}  // namespace
