// The live state: properties that announce every write, and loading a save into the scene.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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

// Changes the level data through its setters or loads a save into it, then checks the stored
// value, the changed mark and the number of DataChanged notifications. Other tests compare the
// data with its surroundings: the scene's own levels and tutorials, the unlock prices in the
// tuning, and the field order of the written JSON. Level() and Idle() belong to the running scene,
// so a test calls Boot before using them. Tests that count notifications reset the mark and the
// delivered list after booting.
class LevelData : public GameFixture {};

TEST_F(LevelData, EveryWriteMarksAndAnnouncesEvenTheSameValue) {
    Boot();
    // The boot marks and announces changes of its own, so both are reset and only the setter below
    // is counted.
    Level().isDataChanged = false;
    delivered.clear();
    const IdleCurrency same = Level().Diamonds();
    Level().SetDiamonds(same);
    EXPECT_TRUE(Level().isDataChanged);
    EXPECT_EQ(std::count(delivered.begin(), delivered.end(), Notification::DataChanged), 1);
}

TEST_F(LevelData, LoadingDropsUnknownClientsAndCompletesUnmentionedTutorials) {
    Boot();
    auto* tutorial = scene.app->GetTutorialData();
    // Replaces the scene's tutorials with two known ones: one that the save will mention and one
    // that it will not.
    tutorial->tutorialElements.clear();
    for (auto type : {Data::TutorialType::TapStamina, Data::TutorialType::TimeTravel}) {
        Data::TutorialElement e;
        e.type = type;
        tutorial->tutorialElements.push_back(e);
    }
    // A copy, not a reference, because it must still hold the old values after LoadData has
    // changed the live list.
    const std::vector<Dovrak::IdleGameEngine::IdleLevel> live = Idle().idleLevels;
    ASSERT_GE(live.size(), 2u);

    Data::SaveGame save;
    // Copied from a real level with only the client type changed, so the type is the one reason
    // for dropping it.
    Dovrak::IdleGameEngine::IdleLevel stranger = live[0];
    stranger.playerClientType = static_cast<IdleLevelClientType>(42);
    Dovrak::IdleGameEngine::IdleLevel second = live[1];
    // 123.5 has an exact float value, so the comparison below needs no tolerance.
    second.weightOfPlayer = 123.5f;
    save.idleLevels = {stranger, second};
    Data::TutorialElement progress;
    progress.type = Data::TutorialType::TapStamina;
    progress.isComplete = false;
    progress.currentButtonPress = 2;
    save.tutorialElements = {progress};
    Level().LoadData(save);

    // The stranger neither adds a level nor overwrites entry 0, whose place it held in the save.
    // The live list keeps its size although the save names only one level it knows.
    ASSERT_EQ(Idle().idleLevels.size(), live.size());
    EXPECT_EQ(Idle().idleLevels[1].weightOfPlayer, 123.5f);
    EXPECT_EQ(Idle().idleLevels[0].weightOfPlayer, live[0].weightOfPlayer);
    // The save mentions this tutorial, so its own state counts: still incomplete, with two presses
    // done.
    EXPECT_FALSE(tutorial->IsTutorialComplete(Data::TutorialType::TapStamina));
    EXPECT_EQ(tutorial->GetCorrectElement(Data::TutorialType::TapStamina)->currentButtonPress, 2);
    EXPECT_TRUE(tutorial->IsTutorialComplete(Data::TutorialType::TimeTravel));  // not in the save
}

TEST_F(LevelData, LogicAndRatingLookups) {
    Boot();
    EXPECT_EQ(Level().GetLogicStatus(Editable::LogicType::Logic2),
              Editable::LogicStatus::Unfulfilled);
    // Sets the whole list, not one entry: the record then holds just this pair.
    Level().SetLogicData({{Editable::LogicType::Logic2, Editable::LogicStatus::Fulfilled}});
    EXPECT_EQ(Level().GetLogicStatus(Editable::LogicType::Logic2),
              Editable::LogicStatus::Fulfilled);

    Level().SetNumberOfTimeRatingPopUpShown(1);
    ASSERT_NE(Level().GetRatingData(), nullptr);
    EXPECT_EQ(Level().GetRatingData()->popUpIndex, 1);
    // Past the last pop-up the lookup gives null, so callers must check before they read.
    Level().SetNumberOfTimeRatingPopUpShown(99);
    EXPECT_EQ(Level().GetRatingData(), nullptr);
    // Takes the count back from 99, so that the null below is due to the player having rated and
    // not to the count.
    Level().SetNumberOfTimeRatingPopUpShown(0);
    Level().SetHasPlayerRated(true);
    EXPECT_EQ(Level().GetRatingData(), nullptr);
}

TEST_F(LevelData, TextRoundTripKeepsTheState) {
    Boot();
    Level().SetPopularity(IdleCurrency(321.0));
    const std::string text = Level().GetDataInString();
    // Overwrites the amount after the text was taken, so 321 can return only through SetData.
    Level().SetPopularity(IdleCurrency(1.0));
    Level().SetData(text);
    EXPECT_EQ(Level().Popularity().Value, IdleCurrency(321.0).Value);
}

}  // namespace

namespace {

TEST_F(LevelData, AnUnlockPriceShownMustBeThePriceCharged) {
    Boot();
    // The prices as loaded must agree first. Otherwise the failure below could not be put down to
    // the edit.
    const auto agreed = Brawnex::Scripts::Data::CheckUnlockPrices(Level(), Idle());
    EXPECT_TRUE(agreed.ok()) << agreed.error().Text();
    // A reference into the live level, so the edit below changes the very data that the check
    // reads.
    auto& info =
        *Idle().idleLevels[1].GetCorrectInfo(Dovrak::IdleGameEngine::IdleUnitType::Cycling);
    // One above what is charged, so the price shown and the price taken differ for this unit only.
    info.unlockCost = Level().cyclingCost + Dovrak::IdleGameEngine::IdleCurrency(1);
    const auto differ = Brawnex::Scripts::Data::CheckUnlockPrices(Level(), Idle());
    // There is an error to read only when the check failed, so the test stops here if it passed.
    ASSERT_FALSE(differ.ok());
    EXPECT_EQ(differ.error().where, "idle_common.json");
    const std::string error = differ.error().Text();
    // The message has to lead to the entry, so it must give the level's index as well as the other
    // file involved.
    EXPECT_NE(error.find("idleLevels[1]"), std::string::npos) << error;
    EXPECT_NE(error.find("level_common.json charges"), std::string::npos) << error;
}

}  // namespace

namespace {

std::vector<std::string> KeysOf(const std::string& text) {
    // The ordered type keeps keys as they stand in the text. Plain nlohmann::json would sort them
    // by name and hide a wrong order.
    const nlohmann::ordered_json record = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& item : record.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

// Every declared field is written, once, in its place, in a new record and in
// the save of a running game.
TEST_F(LevelData, TheSaveWritesTheDeclaredFieldsInOrder) {
    std::vector<std::string> declared;
// The save's field list is a macro that applies one of two given macros to each field. Here both
// just store the field's name as text, so a field added to the list is expected here without
// touching this test.
#define NAME_OF_PROPERTY(Type, name, Accessor, Default) declared.push_back(#name);
#define NAME_OF_FIELD(Type, name, Default) declared.push_back(#name);
    // No semicolon is needed, because each expansion ends with its own.
    BRAWNEX_SAVE_GAME_FIELDS(NAME_OF_PROPERTY, NAME_OF_FIELD)
#undef NAME_OF_PROPERTY
#undef NAME_OF_FIELD
    Boot();
    EXPECT_EQ(KeysOf(Dovrak::Engine::Core::ToJsonText(Data::SaveGame{})), declared);
    // Needs the running scene, unlike the default record above. Both must give the same keys, so
    // no field may be left out for having its default value.
    EXPECT_EQ(KeysOf(Level().GetDataInString()), declared);
}

// One row per kind of saved value: the setter under test, and whether the
// record then holds the value it was given.
struct PropertyWrite {
    // Shown in the failure message through SCOPED_TRACE, so that a failing row can be found.
    const char* name;
    std::function<void(Editable::LevelCommonData&)> set;
    // Asks the getter and the raw record, whose names can differ, as with IsMuscleIntroOver and
    // isMuscleIntroductionOver. An accessor tied to the wrong field would fail here.
    std::function<bool(const Editable::LevelCommonData&)> stored;
};

TEST_F(LevelData, EveryKindOfPropertyStoresMarksAndAnnounces) {
    const std::vector<PropertyWrite> rows = {
        {"bool", [](auto& l) { l.SetIsSfxOn(true); },
         [](const auto& l) { return l.IsSfxOn() && l.Record().isSfxOn; }},
        {"bool renamed", [](auto& l) { l.SetIsMuscleIntroOver(true); },
         [](const auto& l) {
             return l.IsMuscleIntroOver() && l.Record().isMuscleIntroductionOver;
         }},
        {"int", [](auto& l) { l.SetAdLastLevel(7); },
         [](const auto& l) { return l.AdLastLevel() == 7 && l.Record().lastAdLevel == 7; }},
        {"float", [](auto& l) { l.SetPrestige(2.5f); },
         [](const auto& l) { return l.Prestige() == 2.5f && l.Record().prestige == 2.5f; }},
        {"enum", [](auto& l) { l.SetLastTutorialFinished(Data::TutorialType::TimeTravel); },
         [](const auto& l) {
             return l.LastTutorialFinished() == Data::TutorialType::TimeTravel &&
                    l.Record().lastTutorialFinished == Data::TutorialType::TimeTravel;
         }},
        {"text", [](auto& l) { l.SetRewardDayStartStaring("12/24/2026"); },
         [](const auto& l) {
             return l.RewardDayStartStaring() == "12/24/2026" &&
                    l.Record().rewardDayStartString == "12/24/2026";
         }},
        {"amount", [](auto& l) { l.SetUnitPerTap(IdleCurrency(42.0)); },
         [](const auto& l) {
             // The getter is checked by Value and the record by Exp, so both parts of the amount
             // are covered.
             return l.UnitPerTap().Value == IdleCurrency(42.0).Value &&
                    l.Record().unitPerTap.Exp == IdleCurrency(42.0).Exp;
         }},
        {"list",
         [](auto& l) {
             l.SetLogicData({{Editable::LogicType::Logic2, Editable::LogicStatus::Fulfilled}});
         },
         [](const auto& l) {
             // The size is tested before element 0 is read, so an empty list gives false instead
             // of an invalid access.
             return l.LogicData().size() == 1 && l.Record().logicData.size() == 1 &&
                    l.Record().logicData[0].fulfillmentStatus == Editable::LogicStatus::Fulfilled;
         }},
    };
    Boot();
    for (const PropertyWrite& row : rows) {
        SCOPED_TRACE(row.name);
        // Reset for each row, or the mark and count left by the row before would let a silent
        // setter pass.
        Level().isDataChanged = false;
        delivered.clear();
        row.set(Level());
        EXPECT_TRUE(row.stored(Level()));
        EXPECT_TRUE(Level().isDataChanged);
        // Exactly one: a setter that stays silent fails, and so does one that announces twice.
        EXPECT_EQ(std::count(delivered.begin(), delivered.end(), Notification::DataChanged), 1);
    }
}

}  // namespace
