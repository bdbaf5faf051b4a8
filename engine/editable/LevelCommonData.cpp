/*
 * Holds the save record `game` and moves state between it and the scene's live data components.
 * LoadData spreads a record over idle levels, tutorial, music and daily rewards, and
 * GetCurrentData gathers them back; SetData starts from JSON text and GetDataInString ends in it.
 * Between a load and the next gathering the live components hold the current values, and the
 * copies in `game` may lag behind. A component the scene does not have is skipped.
 */
#include "engine/editable/LevelCommonData.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "game/data/DailyRewardData.hpp"
#include "game/data/MusicData.hpp"
#include "game/data/TutorialData.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Runtime.hpp"

namespace Dovrak::Engine::Editable {

using Core::GameElement;
using Core::Notification;

// The flag is set before the notification, so a receiver that reads it already sees the change,
// and it is set even when there is no hub to notify.
void LevelCommonData::DataChanged() {
    isDataChanged = true;
    if (Core::ApplicationGame* app = App(); app != nullptr) {
        app->Notify(Notification::DataChanged);
    }
}

void LevelCommonData::SetDefault() {
    // The blank record has to come first: placed later, it would wipe the trivia URL set below and
    // whatever the setters put into `game`.
    game = Data::SaveGame{};
    SetCurrentLevel(currentLevelDefault);
    SetCurrentLevelActual(currentLevelDefault);
    SetIsTutorialOver(isTutorialOverDefault);
    SetIsSfxOn(isSfxOnDefault);
    SetIsMusicOn(isMusicOnDefault);
    SetIsVibrationOn(isVibrationOnDefault);
    SetDiamonds(diamondsDefault);
    SetAdsInactive(isAdsInactiveDefault);
    SetAreLevelsExhausted(false);
    SetAdLastLevel(firstAdLevel);
    unitsFoundInTapThisSecond = IdleCurrency();
    SetPrestige(1);
    currentMultiplier = currentMultiplierDefault;
    game.triviaUrl = defaultTriviaUrl;
}

// Takes the record over whole before looking for the hub, so `game` is replaced even when there
// are no components to spread it over.
void LevelCommonData::LoadData(Data::SaveGame saveGame) {
    game = std::move(saveGame);
    Core::ApplicationGame* app = App();
    if (app == nullptr) {
        return;
    }

    // Saved clients replace the live ones of the same client type; clients
    // the scene no longer has are dropped, the others keep their scene values.
    // The oldest saves have no client type: their clients are the scene's in
    // list order (migration types them later), so they match by position.
    if (Idle::IdleCommonData* idle = app->GetIdleData(); idle != nullptr) {
        for (std::size_t i = 0; i < game.idleLevels.size(); ++i) {
            const Idle::IdleLevel& saved = game.idleLevels[i];
            // An untyped entry uses its own position: the third one, `i` = 2, goes to scene level
            // 2. A typed entry goes wherever GetLevel finds its client type.
            const std::int32_t index = saved.playerClientType == Idle::IdleLevelClientType::None
                                           ? static_cast<std::int32_t>(i)
                                           : idle->GetLevel(saved.playerClientType);
            // Drops an entry whose index is negative or past the scene's list, so a load never
            // makes that list longer or shorter.
            if (index >= 0 && static_cast<std::size_t>(index) < idle->idleLevels.size()) {
                // The whole level is overwritten, client type included, so an untyped entry leaves
                // the live level untyped as well.
                idle->idleLevels[static_cast<std::size_t>(index)] = saved;
            }
        }
    }

    // A step the save does not mention counts as complete.
    if (Data::TutorialData* tutorial = app->GetTutorialData(); tutorial != nullptr) {
        // The defaults are set first and then overridden by a match. If the scene has steps A and
        // B and the save lists only A as incomplete, A ends incomplete and B complete. The inner
        // loop does not stop at a match, so the last of several saved entries of one type wins.
        for (Data::TutorialElement& live : tutorial->tutorialElements) {
            live.isComplete = true;
            live.currentButtonPress = 0;
            for (const Data::TutorialElement& saved : game.tutorialElements) {
                if (saved.type == live.type) {
                    live.isComplete = saved.isComplete;
                    live.currentButtonPress = saved.currentButtonPress;
                }
            }
        }
        tutorial->lastEventTutorialIndex = game.lastEventTutorialIndex;
        tutorial->lastSequentialTutorialIndex = game.lastSequentialTutorialIndex;
    }

    if (Data::MusicData* music = app->GetMusicData(); music != nullptr) {
        music->ApplySaved(game.musicData);
    }

    if (Data::DailyRewardData* rewards = app->GetDailyRewardsData(); rewards != nullptr) {
        // Stands in as the random source when no runtime exists. Being static, it is built once
        // and carries on its sequence over later loads instead of starting again.
        static Platform::Random noGame;
        Platform::Runtime* runtime = Platform::Runtime::Current();
        rewards->ApplySaved(game.dayRewards, runtime != nullptr ? runtime->GetRandom() : noGame);
    }
}

// Refreshes `game` from the live components and returns a reference to it, not a snapshot: a later
// load or gathering changes what the caller sees, so copy it to keep it. Parts without a live
// component keep the values `game` already had.
const Data::SaveGame& LevelCommonData::GetCurrentData() {
    Core::ApplicationGame* app = App();
    if (app == nullptr) {
        return game;
    }
    if (Idle::IdleCommonData* idle = app->GetIdleData(); idle != nullptr) {
        game.idleLevels = idle->idleLevels;
    }
    if (Data::TutorialData* tutorial = app->GetTutorialData(); tutorial != nullptr) {
        game.tutorialElements = tutorial->tutorialElements;
        game.lastSequentialTutorialIndex = tutorial->lastSequentialTutorialIndex;
        game.lastEventTutorialIndex = tutorial->lastEventTutorialIndex;
    }
    if (Data::MusicData* music = app->GetMusicData(); music != nullptr) {
        game.musicData = music->musicData;
    }
    if (Data::DailyRewardData* rewards = app->GetDailyRewardsData(); rewards != nullptr) {
        game.dayRewards = rewards->actualDailyRewards;
    }
    return game;
}

std::string LevelCommonData::GetDataInString() {
    Core::ApplicationGame* app = App();
    // Without a hub nothing is gathered, and the text shows `game` as it stands.
    if (app != nullptr) {
        if (Idle::IdleCommonData* idle = app->GetIdleData(); idle != nullptr) {
            game.idleLevels = idle->idleLevels;
        }
        if (Data::TutorialData* tutorial = app->GetTutorialData(); tutorial != nullptr) {
            game.tutorialElements = tutorial->tutorialElements;
            tutorial->lastSequentialTutorialIndex = game.lastSequentialTutorialIndex;
            tutorial->lastEventTutorialIndex = game.lastEventTutorialIndex;
        }
        if (Data::MusicData* music = app->GetMusicData(); music != nullptr) {
            game.musicData = music->musicData;
        }
    }
    return Core::ToJsonText(game);
}

// Differs from LoadData in how idle levels arrive: the live list becomes exactly the list in the
// text. With three levels in the scene and five in the text, five are live afterwards, where
// LoadData would have kept three.
void LevelCommonData::SetData(const std::string& text) {
    Data::SaveGame record;
    Core::FromJsonText(text, record);
    Core::ApplicationGame* app = App();
    Idle::IdleCommonData* idle = app != nullptr ? app->GetIdleData() : nullptr;
    if (idle != nullptr) {
        idle->idleLevels = record.idleLevels;  // whole, not matched by client
    }
    // Distribute the rest as a load does, without touching the idle levels again.
    record.idleLevels.clear();
    // LoadData replaces `game` with a record whose idle levels were just cleared, so the list is
    // copied here and put back afterwards. The clearing leaves LoadData's matching loop with
    // nothing to do.
    std::vector<Idle::IdleLevel> keep =
        idle != nullptr ? idle->idleLevels : std::vector<Idle::IdleLevel>{};
    LoadData(std::move(record));
    game.idleLevels = std::move(keep);
    if (app != nullptr) {
        if (Data::TutorialData* tutorial = app->GetTutorialData(); tutorial != nullptr) {
            game.lastSequentialTutorialIndex = tutorial->lastSequentialTutorialIndex;
            game.lastEventTutorialIndex = tutorial->lastEventTutorialIndex;
        }
    }
}

// The first entry of that type decides; a type the save does not list counts as unfulfilled.
LogicStatus LevelCommonData::GetLogicStatus(LogicType logicType) const {
    for (const Editable::LogicData& entry : game.logicData) {
        if (entry.type == logicType) {
            return entry.fulfillmentStatus;
        }
    }
    return LogicStatus::Unfulfilled;
}

// Picks the entry whose index equals the number of times the pop-up has been shown: after two
// showings, the one with `popUpIndex` 2. Null means that the player has rated or that no entry has
// that index. The pointer leads into `ratingPopUpData`, so use it before that list changes.
const RatingPopUpData* LevelCommonData::GetRatingData() const {
    if (game.hasPlayerRated) {
        return nullptr;
    }
    for (const RatingPopUpData& data : ratingPopUpData) {
        if (data.popUpIndex == game.numberOfTimesRatingPopUpShown) {
            return &data;
        }
    }
    return nullptr;
}

// The catalogue stores which field of this class holds the cost, as a pointer to member, and the
// field is read from this object. Null means that the unit type has no catalogue entry or that its
// entry names no cost field, so callers must test for it.
const IdleGameEngine::IdleCurrency* LevelCommonData::UnlockCost(
    IdleGameEngine::IdleUnitType unitType) const {
    const IdleGameEngine::ExerciseEntry* exercise = IdleGameEngine::ExerciseOf(unitType);
    return exercise == nullptr || exercise->unlockCost == nullptr ? nullptr
                                                                  : &(this->*exercise->unlockCost);
}

}  // namespace Dovrak::Engine::Editable
