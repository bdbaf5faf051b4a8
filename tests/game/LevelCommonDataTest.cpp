// The live state: properties that announce every write, and loading a save into the scene.
#include <gtest/gtest.h>

#include "game/GameFixture.hpp"
#include "game/data/TuningLoader.hpp"
#include "game/data/TutorialData.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;
using Dovrak::IdleGameEngine::IdleCurrency;
using Dovrak::IdleGameEngine::IdleLevelClientType;
namespace Data = Brawnex::Scripts::Data;
namespace Editable = Dovrak::Engine::Editable;

class LevelData : public GameFixture {};

TEST_F(LevelData, EveryWriteMarksAndAnnouncesEvenTheSameValue) {
    Boot();
    // Booting writes data too, so the flag and the list of deliveries are reset to leave only the
    // write below.
    Level().isDataChanged = false;
    delivered.clear();
    // Writing back the value just read shows that the setter does not compare old and new: one
    // write gives exactly one DataChanged.
    const IdleCurrency same = Level().Diamonds();
    Level().SetDiamonds(same);
    EXPECT_TRUE(Level().isDataChanged);
    EXPECT_EQ(std::count(delivered.begin(), delivered.end(), Notification::DataChanged), 1);
}

TEST_F(LevelData, LoadingDropsUnknownClientsAndCompletesUnmentionedTutorials) {
    Boot();
    auto* tutorial = scene.app->GetTutorialData();
    // Replaces the authored tutorials with two known ones: one the save will mention and one it
    // will not.
    tutorial->tutorialElements.clear();
    for (auto type : {Data::TutorialType::TapStamina, Data::TutorialType::TimeTravel}) {
        Data::TutorialElement e;
        e.type = type;
        tutorial->tutorialElements.push_back(e);
    }
    // A copy, not a reference, because LoadData changes the live levels and the checks below need
    // the state before it.
    const std::vector<Dovrak::IdleGameEngine::IdleLevel> live = Idle().idleLevels;
    ASSERT_GE(live.size(), 2u);

    Data::SaveGame save;
    Dovrak::IdleGameEngine::IdleLevel stranger = live[0];
    // A client type no live level is expected to have. The size check below fails if loading
    // appends this level.
    stranger.playerClientType = static_cast<IdleLevelClientType>(42);
    Dovrak::IdleGameEngine::IdleLevel second = live[1];
    // Exactly representable as a float, so the check below can compare for equality.
    second.weightOfPlayer = 123.5f;
    save.idleLevels = {stranger, second};
    Data::TutorialElement progress;
    progress.type = Data::TutorialType::TapStamina;
    // Unfinished, with two presses made: loading must restore this progress and not complete it
    // along with the tutorial the save leaves out.
    progress.isComplete = false;
    progress.currentButtonPress = 2;
    save.tutorialElements = {progress};
    Level().LoadData(save);

    ASSERT_EQ(Idle().idleLevels.size(), live.size());
    EXPECT_EQ(Idle().idleLevels[1].weightOfPlayer, 123.5f);
    EXPECT_EQ(Idle().idleLevels[0].weightOfPlayer, live[0].weightOfPlayer);
    EXPECT_FALSE(tutorial->IsTutorialComplete(Data::TutorialType::TapStamina));
    EXPECT_EQ(tutorial->GetCorrectElement(Data::TutorialType::TapStamina)->currentButtonPress, 2);
    EXPECT_TRUE(tutorial->IsTutorialComplete(Data::TutorialType::TimeTravel));  // not in the save
}

TEST_F(LevelData, LogicAndRatingLookups) {
    Boot();
    EXPECT_EQ(Level().GetLogicStatus(Editable::LogicType::Logic2),
              Editable::LogicStatus::Unfulfilled);
    Level().SetLogicData({{Editable::LogicType::Logic2, Editable::LogicStatus::Fulfilled}});
    EXPECT_EQ(Level().GetLogicStatus(Editable::LogicType::Logic2),
              Editable::LogicStatus::Fulfilled);

    Level().SetNumberOfTimeRatingPopUpShown(1);
    ASSERT_NE(Level().GetRatingData(), nullptr);
    EXPECT_EQ(Level().GetRatingData()->popUpIndex, 1);
    // No rating entry answers to this count, so the lookup gives null instead of the nearest one.
    Level().SetNumberOfTimeRatingPopUpShown(99);
    EXPECT_EQ(Level().GetRatingData(), nullptr);
    // A count of 99 gives null by itself, so it is put back before the rated flag is tested.
    Level().SetNumberOfTimeRatingPopUpShown(0);
    Level().SetHasPlayerRated(true);
    EXPECT_EQ(Level().GetRatingData(), nullptr);
}

TEST_F(LevelData, TextRoundTripKeepsTheState) {
    Boot();
    Level().SetPopularity(IdleCurrency(321.0));
    const std::string text = Level().GetDataInString();
    // Overwrites the value after the text was taken. Without this the last check would pass even
    // if SetData did nothing.
    Level().SetPopularity(IdleCurrency(1.0));
    Level().SetData(text);
    EXPECT_EQ(Level().Popularity().Value, IdleCurrency(321.0).Value);
}

}  // namespace

namespace {

TEST_F(LevelData, AnUnlockPriceShownMustBeThePriceCharged) {
    Boot();
    // The shipped data must agree first; otherwise the failure below could come from another price
    // than the one changed here.
    const auto agreed = Brawnex::Scripts::Data::CheckUnlockPrices(Level(), Idle());
    EXPECT_TRUE(agreed.ok()) << agreed.error().Text();
    auto& info =
        *Idle().idleLevels[1].GetCorrectInfo(Dovrak::IdleGameEngine::IdleUnitType::Cycling);
    // One more than the level data charges for the same unit, so the two sources now differ in
    // this single price.
    info.unlockCost = Level().cyclingCost + Dovrak::IdleGameEngine::IdleCurrency(1);
    const auto differ = Brawnex::Scripts::Data::CheckUnlockPrices(Level(), Idle());
    ASSERT_FALSE(differ.ok());
    EXPECT_EQ(differ.error().where, "idle_common.json");
    // The text must name the entry by its index and also the file that holds the other price, so
    // that whoever edits the data can find both sides.
    const std::string error = differ.error().Text();
    EXPECT_NE(error.find("idleLevels[1]"), std::string::npos) << error;
    EXPECT_NE(error.find("level_common.json charges"), std::string::npos) << error;
}

}  // namespace
