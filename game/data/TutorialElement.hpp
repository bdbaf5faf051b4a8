// One step of the tutorial, configured in the scene data; its progress is saved.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/JsonRecord.hpp"
#include "engine/core/Notification.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/SceneObject.hpp"

namespace Brawnex::Scripts::Data {

// The numbers double as positions in the name table of TutorialTypeName, so they have to run from
// 0 without a gap. A new type takes the next number, 22, and needs its name at the same place in
// that table and a larger array size.
enum class TutorialType : std::int32_t {
    None = 0,
    CharacterChoose = 1,
    HelpGetSlim = 2,
    StartExercise = 3,
    StartTreadmill = 4,
    TapStamina = 5,
    UpgradeStamina = 6,
    TapSpeed = 7,
    UpgradeSpeed = 8,
    TimeTravel = 9,
    Hydration = 10,
    StartExercising = 11,
    Reenergize = 12,
    TimeTravelMuscle = 13,
    HelpBulkUp = 14,
    StartMuscleExercise = 15,
    StartArmsExercise = 16,
    StartExercisingMuscle = 17,
    TapEnergy = 18,
    UpgradeEnergy = 19,
    TapMusclePower = 20,
    UpgradeMusclePower = 21,
};

// The name of a type ("TapStamina"), or an empty view for a number outside the enumeration.
constexpr std::string_view TutorialTypeName(TutorialType tutorialType) {
    // The order must follow TutorialType exactly, because a name is found by position alone. The
    // size is written out, so a name too many does not compile, while a name too few does: the
    // last entry would then be an empty view.
    constexpr std::array<std::string_view, 22> kNames = {"None",
                                                         "CharacterChoose",
                                                         "HelpGetSlim",
                                                         "StartExercise",
                                                         "StartTreadmill",
                                                         "TapStamina",
                                                         "UpgradeStamina",
                                                         "TapSpeed",
                                                         "UpgradeSpeed",
                                                         "TimeTravel",
                                                         "Hydration",
                                                         "StartExercising",
                                                         "Reenergize",
                                                         "TimeTravelMuscle",
                                                         "HelpBulkUp",
                                                         "StartMuscleExercise",
                                                         "StartArmsExercise",
                                                         "StartExercisingMuscle",
                                                         "TapEnergy",
                                                         "UpgradeEnergy",
                                                         "TapMusclePower",
                                                         "UpgradeMusclePower"};
    // Kept signed for the range test, so that a negative number fails it before the cast to size_t
    // could turn it into a huge index. TapStamina is 5 and gives the sixth name; -1 and 22 both
    // give the empty view.
    const auto index = static_cast<std::int32_t>(tutorialType);
    return index >= 0 && index < static_cast<std::int32_t>(kNames.size())
               ? kNames[static_cast<std::size_t>(index)]
               : std::string_view{};
}

// Whether a step runs in the fixed sequence or when its notification arrives.
enum class TutorialOccurenceType : std::int32_t {
    // TutorialData answers this for a type that is in neither of its lists, and GetIndexOfTutorial
    // gives -1 for it.
    None = 0,
    Sequential = 1,
    Event = 2,
};

using SceneRef = Platform::Ref<Platform::SceneObject>;

// ResolveSceneObjects sets gObj by position from the authored paths and leaves id as it was, so
// the two lists must keep the same order or an id ends up with the wrong object.
struct TutorialAnimation {
    SceneRef gObj;
    std::string id;  // a named animation on gObj
};

// Objects a step takes away once its presses reach clickCount.
struct TutorialHideLevel {
    // TutorialData compares this with ==, so a level of 3 answers to click 3 and not to click 4.
    // Levels that share a count are hidden together.
    std::int32_t clickCount = 0;
    std::vector<SceneRef> objectsToHide;
};
using TutorialHideBatch = TutorialHideLevel;

// Settings and progress share one record. TutorialData finds a step by the first element with its
// type, so a second element of the same type is not reached that way. The pointer it hands out
// goes into a vector and is lost when that vector grows.
struct TutorialElement {
    TutorialType type = TutorialType::None;
    std::string tutorialName;
    bool isEventTriggered = false;
    bool isSequentialAfter = false;
    bool showBreakingSequence = false;
    bool breakSequenceAfter = false;
    TutorialType nextSequenceTutorial = TutorialType::None;
    Dovrak::Engine::Core::Notification eventNotification = Dovrak::Engine::Core::Notification::None;
    // Resolving the paths lengthens this list but does not shorten it. With two animations and
    // three paths, a third entry appears with an empty id; with one path, the second entry keeps
    // the gObj it had.
    std::vector<TutorialAnimation> animations;
    bool canHaveMultipleHideLevels = false;
    // Matched by position with the objects of TutorialElementPaths. A path list beyond the last
    // level adds a level whose clickCount is 0.
    std::vector<TutorialHideLevel> objects;
    // Unlike animations and objects, this list and the two others of plain references take exactly
    // the length of their path lists, so an empty path list clears them.
    std::vector<SceneRef> objectsToBeHiddenBeforeComplete;
    std::vector<SceneRef> objectsToBeHiddenAfterComplete;
    std::int32_t countOfButtonsPress = 0;
    std::int32_t currentButtonPress = 0;
    // IsTutorialComplete reads this flag alone and does not compare the press counts, so whoever
    // counts the presses has to set it.
    bool isComplete = false;
    std::vector<Dovrak::Engine::Core::Notification> onTutorialStart;
    bool hasWaitTimeBeforeEnding = false;
    float waitTime = 0;
    std::vector<SceneRef> showOnStartWaitWaiting;
    std::vector<Dovrak::Engine::Core::Notification> onTutorialComplete;
};

// Where the scene objects of one step are, as authored: paths in the scene
// ("Ui/TopSection"), one entry per reference of the step, in the same order.
struct TutorialElementPaths {
    // The key to the element that receives the references. A record whose type no element has is
    // passed over without a message.
    TutorialType type = TutorialType::None;
    std::vector<std::string> animations;            // the gObj of each animation
    // The outer position is the hide level, the inner one the object: {{"A", "B"}, {"C"}} gives
    // level 0 two objects and level 1 one.
    std::vector<std::vector<std::string>> objects;  // the objectsToHide of each hide batch
    std::vector<std::string> objectsToBeHiddenBeforeComplete;
    std::vector<std::string> objectsToBeHiddenAfterComplete;
    std::vector<std::string> showOnStartWaitWaiting;
};

// The pointer only selects the overload by its type and is not read, so no instance is needed.
constexpr auto JsonFieldsOf(const TutorialAnimation*) {
    using Dovrak::Engine::Core::JsonField;
    return std::make_tuple(JsonField("gObj", &TutorialAnimation::gObj),
                           JsonField("id", &TutorialAnimation::id));
}

constexpr auto JsonFieldsOf(const TutorialHideLevel*) {
    using Dovrak::Engine::Core::JsonField;
    return std::make_tuple(JsonField("clickCount", &TutorialHideLevel::clickCount),
                           JsonField("objectsToHide", &TutorialHideLevel::objectsToHide));
}

// Only the members listed here belong to the JSON record, so a new member of TutorialElement needs
// its own entry to be part of it. The key texts are separate from the member names: renaming a
// member is harmless to existing data as long as its text stays.
constexpr auto JsonFieldsOf(const TutorialElement*) {
    using Dovrak::Engine::Core::JsonField;
    using E = TutorialElement;
    return std::make_tuple(
        JsonField("type", &E::type), JsonField("tutorialName", &E::tutorialName),
        JsonField("isEventTriggered", &E::isEventTriggered),
        JsonField("isSequentialAfter", &E::isSequentialAfter),
        JsonField("showBreakingSequence", &E::showBreakingSequence),
        JsonField("breakSequenceAfter", &E::breakSequenceAfter),
        JsonField("nextSequenceTutorial", &E::nextSequenceTutorial),
        JsonField("eventNotification", &E::eventNotification),
        JsonField("animations", &E::animations),
        JsonField("canHaveMultipleHideLevels", &E::canHaveMultipleHideLevels),
        JsonField("objects", &E::objects),
        JsonField("objectsToBeHiddenBeforeComplete", &E::objectsToBeHiddenBeforeComplete),
        JsonField("objectsToBeHiddenAfterComplete", &E::objectsToBeHiddenAfterComplete),
        JsonField("countOfButtonsPress", &E::countOfButtonsPress),
        JsonField("currentButtonPress", &E::currentButtonPress),
        JsonField("isComplete", &E::isComplete), JsonField("onTutorialStart", &E::onTutorialStart),
        JsonField("hasWaitTimeBeforeEnding", &E::hasWaitTimeBeforeEnding),
        JsonField("waitTime", &E::waitTime),
        JsonField("showOnStartWaitWaiting", &E::showOnStartWaitWaiting),
        JsonField("onTutorialComplete", &E::onTutorialComplete));
}

}  // namespace Brawnex::Scripts::Data
