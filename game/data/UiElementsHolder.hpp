// Every view reference of the main scene that the controllers use, set when
// the screens are built. A reference left empty (a screen without that view,
// or a headless game with no screens) makes its users skip it or log the
// null-object error.
#pragma once

#include <vector>

#include "engine/core/GameElement.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/SceneObject.hpp"

namespace Brawnex::Scripts::ViewRelated {
class UpdateScreenElements;
class ExerciseStatusHandler;
class ExerciseButtonsStatusView;
class PlayerBodyView;
class PlayerPerspirationHandler;
class GenderSpecificViewHandler;
class TapperView;
class PopUpShowOnTopView;
class UnlockExerciseReadyView;
class OfflineSecondsViewer;
class DehydrationPopUpView;
class SettingsView;
class UnlockExerciseView;
class NonEnoughView;
class RehydrationPopUpView;
class TimeTravelTutorialView;
class TimeTravelView;
class TimeTravelPopUpView;
class MiscellaneousPopUpView;
class CoolDownPopUpView;
class DiamondsAddedPopUpView;
class AnimateSection;
class SpinXView;
class WeekView;
class Spinner;
class MuscleExerciseStatusHandler;
class PlayerMuscleView;
class BodyScoreView;
class BodyScoreMuscleView;
class CharacterStatusView;
class AnimateFlyingObjects;
class MuscleTapRepView;
class MusicViewHandler;
class ClientViewHandler;
class DailyRewardsViewHolder;
class DailyRewardsButtonView;
class DailyRewardsPopUpView;
class TriviaHolder;
class TriviaWonView;
class TriviaTrainerButtonView;
class TrainerNotificationView;
class QuoteView;
class ObjectivesView;
}  // namespace Brawnex::Scripts::ViewRelated

namespace Brawnex::Scripts::Data {

namespace V = Brawnex::Scripts::ViewRelated;

class UiElementsHolder : public Dovrak::Engine::Core::GameElement {
public:
    template <class T>
    using Ref = Platform::Ref<T>;
    using ObjRef = Platform::Ref<Platform::SceneObject>;
    using ObjRefs = std::vector<ObjRef>;
    // Updaters and handlers of the main screen
    Ref<V::UpdateScreenElements> screenElementsUpdater;
    Ref<V::ExerciseStatusHandler> exerciseStatusHandler;
    Ref<V::MuscleExerciseStatusHandler> muscleExerciseStatusHandler;
    Ref<V::PlayerBodyView> playerBodyView;
    Ref<V::PlayerMuscleView> playerMuscleView;
    Ref<V::BodyScoreView> bodyScoreView;
    Ref<V::BodyScoreMuscleView> bodyScoreMuscleView;
    Ref<V::Spinner> turntable, turntableMuscle;
    Ref<V::SpinXView> spinButtonView, spinButtonViewMuscle;
    Ref<V::ExerciseButtonsStatusView> exerciseButtonsStatus;
    Ref<V::AnimateSection> animateSection, muscleSection, bottomSection;
    Ref<V::TapperView> tapperView;
    Ref<V::PopUpShowOnTopView> popUpShowOnTop;
    std::vector<Ref<V::CharacterStatusView>> characterStatus;      // each client's own look
    Ref<V::AnimateFlyingObjects> staminaAnimator, energyAnimator;  // the coin bursts
    Ref<V::MuscleTapRepView> muscleTapRepView;
    Ref<V::MusicViewHandler> musicViewHandler;
    Ref<V::ClientViewHandler> clientViewHandler;
    Ref<V::DailyRewardsViewHolder> dailyRewardsViewHolder;  // the calendar's cards
    Ref<V::DailyRewardsButtonView> dailyRewardsButtonView;  // the gift button's reward timer
    Ref<V::TriviaTrainerButtonView> triviaTrainerButtonView, triviaTrainerButtonViewMuscle;
    Ref<V::QuoteView> quoteView;
    Ref<V::ObjectivesView> objectivesViewHandler;
    // The coach's badge that a goal waits, on each gym
    Ref<V::TrainerNotificationView> trainerNotificationView, trainerNotificationViewMuscle;
    Ref<V::PlayerPerspirationHandler> perspirationHandler;  // the sweat sheen
    Ref<V::GenderSpecificViewHandler> genderHandler;

    // Pop-up views; the second of each pair is the muscle-building one
    Ref<V::OfflineSecondsViewer> offlineViewer, offlineMuscleViewer;
    Ref<V::DehydrationPopUpView> dehydrationPopUpView, exhaustedPopUpView;
    Ref<V::SettingsView> settingsView;
    Ref<V::UnlockExerciseView> unlockExerciseView, unlockMuscleExerciseView;
    Ref<V::NonEnoughView> diamondsNotEnoughView, staminaNotEnoughView, energyNotEnoughView;
    Ref<V::RehydrationPopUpView> rehydrationPopUpView, reenergizePopUpView;
    Ref<V::TimeTravelTutorialView> ttTutorialView, ttTutorialViewMuscle;
    Ref<V::TimeTravelView> ttView, ttMuscleView;
    Ref<V::TimeTravelPopUpView> ttPopUpView, ttMusclePopUpView;
    Ref<V::UnlockExerciseReadyView> unlockExerciseIndicatorView;
    Ref<V::MiscellaneousPopUpView> chooseClientPopUp;
    Ref<V::CoolDownPopUpView> coolDownPopUp;
    Ref<V::MiscellaneousPopUpView> noAdsAvailablePopUp;
    Ref<V::DiamondsAddedPopUpView> diamondsAddedPopUp;
    Ref<V::MiscellaneousPopUpView> claimWeekPopUp;
    Ref<V::MiscellaneousPopUpView> rateUsPopUp;  // the rating prompt
    Ref<V::WeekView> weekView;
    // The muscle game's offer (plain, and once the weight goal is reached) and its confirmation
    Ref<V::MiscellaneousPopUpView> muscleTrainingPopUpMale, muscleTrainingPopUpMaleWeight,
        muscleTrainingPopUpFemale, muscleTrainingPopUpFemaleWeight, surePopUp;
    Ref<V::MiscellaneousPopUpView> bodyScorePopUp, bodyScoreMusclePopUp;
    Ref<V::MiscellaneousPopUpView> musicPopUp;
    Ref<V::MiscellaneousPopUpView> clientPanelPopUp;  // the trainer pop-up's clients
    // The daily-reward calendar, and the note that an earlier day comes first
    Ref<V::DailyRewardsPopUpView> dailyRewardsPopUp;
    Ref<V::MiscellaneousPopUpView> collectPreviousDayPopUp;
    // Trivia: the question, the prize and the larger prize once its video is watched
    Ref<V::TriviaHolder> triviaHolderView;
    Ref<V::TriviaWonView> trivialWinView;
    Ref<V::MiscellaneousPopUpView> triviaQuestionPopUp, triviaWonPopUp, triviaMaxPopUp;
    Ref<V::MiscellaneousPopUpView> trainerPopUp;  // the objectives
    // The popularity a goal or a reward day adds, and a client's price it falls short of
    Ref<V::DiamondsAddedPopUpView> popularityAddedPopUp;
    Ref<V::NonEnoughView> popularityNotEnoughView;

    // Plain objects and object groups
    ObjRef weightText;
    // The objects of each game's screen, shown in its mode only
    ObjRefs cardioUiElements, muscleBuildingUiElements;
    ObjRef loadingCardio, loadingServerFetch;
    ObjRefs objectsToHideOnExpandingExercise;
    ObjRefs objectToHideWhenShowingPopUp;
    ObjRef weightParticle;
    ObjRefs bottomSectionObject, tapperSectionParent, topSectionParent, restOfUI;
    ObjRef doubleTapButton;  // shown while restOfUI is hidden
    ObjRefs weekCardioElements, weekMuscleElements;
    ObjRefs weekText;                  // the week pop-up's text
    ObjRefs quotesSectionMainParents;  // shown and hidden with the bottom section
    ObjRef trainerScroller;            // the trainer pop-up's clients strip
};

}  // namespace Brawnex::Scripts::Data
