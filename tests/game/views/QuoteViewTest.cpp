// The quotes after the tutorial: labels draw their quotes independently, two
// draws in a row never repeat, and a list of one quote or of none neither
// hangs the draw nor shows a stale text.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/editable/LevelCommonData.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/data/TutorialData.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/QuoteView.hpp"
#include "idle_engine/UpdateElement.hpp"

namespace {

using namespace TestSupport;
using Brawnex::Scripts::Data::Quote;
using Brawnex::Scripts::ViewRelated::QuoteView;

class Quotes : public PlayScreenFixture {
protected:
    QuoteView& View() { return *scene.app->GetUiElements()->quoteView.Get(); }
    void SetQuotes(const std::vector<std::string>& texts) {
        Level().quoteData.quotes.clear();
        for (const auto& t : texts) {
            Level().quoteData.quotes.push_back(Quote{t});
        }
    }
    std::string Shown() { return Text("Gym/Quotes/Bubble/Text"); }
};

TEST_F(Quotes, TwoDrawsInARowNeverRepeatAndEveryQuoteComesUp) {
    SetQuotes({"a", "b", "c"});
    std::string last;
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i) {
        const std::string q = View().GetRandomQuote();
        EXPECT_NE(q, last) << "draw " << i;
        last = q;
        seen.insert(q);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Quotes, TwoLabelsDrawTheirOwnQuotes) {
    SetQuotes({"a", "b", "c", "d", "e"});
    Platform::SceneObject& second = Object("Gym/Quotes/Bubble")->CreateChild("Second");
    View().quoteText.emplace_back(&second);
    const auto secondText = [&] {
        return Brawnex::Scripts::ViewRelated::GetText(View().quoteText.back());
    };
    std::set<std::string> pairs;
    for (int cycle = 0; cycle < 40; ++cycle) {
        View().StartQuotes();
        EXPECT_NE(Shown(), secondText()) << "the second draw follows the first";
        pairs.insert(Shown() + secondText());
    }
    // One draw for both labels would give at most five pairs.
    EXPECT_GT(pairs.size(), 5u);
}

struct CountCase {
    const char* name;
    std::vector<std::string> quotes;
    const char* shown;  // after the bubble has grown, and again after the next cycle
    bool labelShown;
    bool warned;
};
class QuoteCount : public Quotes, public ::testing::WithParamInterface<CountCase> {};

TEST_P(QuoteCount, CyclesWithWhatThereIs) {
    const CountCase& c = GetParam();
    SetQuotes(c.quotes);
    View().waitBetweenQuotes = 1;
    View().timeToAnimate = 0.4f;
    Level().quoteStayTime = 2;
    debugLog.clear();
    View().StartQuotes();
    Seconds(2);  // waited and grown
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Object("Gym/Quotes/Bubble/Text")->IsActiveSelf(), c.labelShown);
    EXPECT_EQ(Object("Gym/Quotes/Bubble")->localScale.x, c.labelShown ? 1.0f : 0.0f);
    Seconds(5);  // stayed, the next cycle has drawn and grown
    EXPECT_EQ(Shown(), c.shown);
    const bool warned = std::any_of(debugLog.begin(), debugLog.end(),
                                    [](const auto& m) { return m.starts_with("no quotes"); });
    EXPECT_EQ(warned, c.warned);
}

INSTANTIATE_TEST_SUITE_P(Rows, QuoteCount,
                         ::testing::Values(CountCase{"One", {"only"}, "only", true, false},
                                           CountCase{"None", {}, "", false, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Quotes, ABubbleWaitsThenGrowsAndTheNextCycleDrawsAnew) {
    SetQuotes({"a", "b"});
    View().waitBetweenQuotes = 1;
    View().timeToAnimate = 0.4f;
    Level().quoteStayTime = 2;
    View().StartQuotes();
    const std::string first = Shown();
    Seconds(0.8);
    EXPECT_EQ(Object("Gym/Quotes/Bubble")->localScale.x, 0.0f);
    EXPECT_FALSE(Object("Gym/Quotes/Bubble/Text")->IsActiveSelf());
    Seconds(0.8);
    EXPECT_TRUE(Object("Gym/Quotes/Bubble/Text")->IsActiveSelf());
    Seconds(2.5);  // the stay is over: hidden again with the other quote
    EXPECT_NE(Shown(), first);
}

TEST_F(Quotes, TheEndOfTheTutorialStartsThemAfterThePauseASecondEndWaitsNoLonger) {
    SetQuotes({"a", "b"});
    const float pause = scene.app->GetTutorialData()->pauseBeforeShowingQuote;
    ASSERT_GT(pause, 1.0f);
    auto* updater = scene.app->GetUpdater();
    scene.app->Notify(Dovrak::Engine::Core::Notification::SequentialTutorialFinished);
    EXPECT_TRUE(updater->DoesIdExist("quoteUpdater"));
    Seconds(pause - 1);
    // A second end while the wait runs is refused; the first goes on.
    scene.app->Notify(Dovrak::Engine::Core::Notification::SequentialTutorialFinished);
    EXPECT_EQ(Shown(), "");
    Seconds(1.2);
    EXPECT_FALSE(updater->DoesIdExist("quoteUpdater"));
    EXPECT_NE(Shown(), "") << "the first draw is made when the wait ends";
}

}  // namespace
