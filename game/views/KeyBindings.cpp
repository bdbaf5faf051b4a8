// Keys to layout buttons, pressed through the pointer's own checks.
#include "game/views/KeyBindings.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "engine/editable/PopUpType.hpp"
#include "platform/core/Button.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/core/view/HitTest.hpp"

namespace Brawnex::Scripts::ViewRelated {
namespace {

using PopUpType = Dovrak::Engine::Editable::DataRelated::PopUpType;

// Finds the layout button a key stands for and clicks it only where a pointer could. PressKey
// first rules out a paused app or game, then sends Close to the open pop-up's buttons and the
// other keys through CurrentKeyScreen and KeyButtonPaths. Both ways end in PressFirst, which tries
// candidate paths in order with TryPress, and the outcome travels back in a KeyPress. The tables
// hold fixed names and paths only; what is shown, enabled or covered is read from the scene at
// each press.
constexpr const char* kPlay = "PlayScreen/";
constexpr const char* kMuscle = "PlayScreen/MuscleScreen/";
// Has no trailing slash, unlike the two prefixes above, because it is looked up as a node itself.
constexpr const char* kMuscleScreen = "PlayScreen/MuscleScreen/Screen";

// One row serves the key's name, its meaning, the parsing of names and the list of keys, so a key
// is added in one place.
struct KeyRow {
    GameKey key;
    const char* name;
    const char* meaning;
};

// The order of the rows is the order AllGameKeys returns. A key without a row would get "?" as its
// name and could not be parsed.
constexpr std::array kKeys{
    KeyRow{GameKey::Tap, "space", "taps the screen's tapper"},
    KeyRow{GameKey::Tapper1, "1", "stamina / energy tapper"},
    KeyRow{GameKey::Tapper2, "2", "speed / power tapper"},
    KeyRow{GameKey::Tapper3, "3", "water / drink tapper"},
    KeyRow{GameKey::Tapper4, "4", "lifting tapper (muscle screen)"},
    KeyRow{GameKey::Drink, "D", "drinks"},
    KeyRow{GameKey::Expand, "E", "opens the exercises"},
    KeyRow{GameKey::StartStop, "S", "starts or stops the exercise"},
    KeyRow{GameKey::Close, "Esc", "closes the top pop-up"},
};

// Each pop-up's own close button, wherever it is drawn on either screen;
// pop-ups that must be answered (the first client, a week's claim, a trivia
// question) have none, and Esc leaves them open.
struct CloseRow {
    PopUpType popUp;
    // Order matters: PressFirst clicks the first of these that is shown and accepts the press.
    std::vector<const char*> paths;  // from the play screen's root
};

const std::vector<CloseRow>& CloseRows() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The two offline pop-ups list the same four buttons, but each puts its own variant
    // first.
    static const std::vector<CloseRow> rows{
        {PopUpType::OfflinePopUp,
         {"PopUps/Offline/Panel/NoWeight/Collect", "PopUps/Offline/Panel/Weight/Collect",
          "MuscleScreen/PopUps/Offline/Panel/NoWeight/Collect",
          "MuscleScreen/PopUps/Offline/Panel/Weight/Collect"}},
        {PopUpType::OfflineWeight,
         {"PopUps/Offline/Panel/Weight/Collect", "PopUps/Offline/Panel/NoWeight/Collect",
          "MuscleScreen/PopUps/Offline/Panel/Weight/Collect",
          "MuscleScreen/PopUps/Offline/Panel/NoWeight/Collect"}},
        {PopUpType::Settings, {"PopUps/Settings/Panel/Close"}},
        {PopUpType::RehydrationFill,
         {"PopUps/Rehydration/Panel/Ok", "MuscleScreen/PopUps/Reenergize/Panel/Ok"}},
        {PopUpType::UnlockNewExercise,
         {"PopUps/Unlock/Panel/Close", "MuscleScreen/PopUps/Unlock/Panel/Close"}},
        {PopUpType::Store, {"PopUps/StoreLayout/Store/Panel/Close"}},
        {PopUpType::TimeTravel,
         {"PopUps/TimeMachine/Panel/Close", "PopUps/TimeTravelOffer/Panel/Close"}},
        {PopUpType::TimeTravelFinished, {"PopUps/TimeTravelFinished/Panel/Ok"}},
        {PopUpType::TimeTravelTutorialPopUp, {"PopUps/TimeTravelOffer/Panel/Close"}},
        {PopUpType::DehydrationPopUp,
         {"PopUps/Dehydration/Panel/Close", "MuscleScreen/PopUps/Exhausted/Panel/Close"}},
        {PopUpType::NotEnoughStamina,
         {"PopUps/NotEnoughStamina/Panel/Ok", "MuscleScreen/PopUps/NotEnoughEnergy/Panel/Ok"}},
        {PopUpType::NotEnoughDiamonds, {"PopUps/NotEnoughDiamonds/Panel/Ok"}},
        {PopUpType::DiamondsAdded, {"PopUps/DiamondsAdded/Panel/Ok"}},
        {PopUpType::MuscleTrainingPopUp,
         {"MuscleScreen/PopUps/MuscleOffer/Panel/Close",
          "MuscleScreen/PopUps/MuscleOfferWeight/Panel/Close"}},
        {PopUpType::BodyScoreSection,
         {"MuscleScreen/PopUps/BodyScore/Panel/Close",
          "MuscleScreen/PopUps/BodyScoreCardio/Panel/Close"}},
        {PopUpType::SurePopUp, {"MuscleScreen/PopUps/Sure/Panel/No"}},
        {PopUpType::NoAdsAvailablePopUp, {"PopUps/NoAds/Panel/Ok"}},
        // The clients' panel is drawn over the goals' when both are open.
        {PopUpType::TrainerPopUp, {"PopUps/Clients/Panel/Close", "PopUps/Objectives/Panel/Close"}},
        {PopUpType::RateUsPopUp, {"PopUps/RateUs/Panel/Later"}},
        {PopUpType::CoolDownPopUp, {"PopUps/CoolDown/Panel/Close"}},
        {PopUpType::MusicPopUp, {"PopUps/Music/Panel/Close"}},
        {PopUpType::RRVPopUp, {"PopUps/RRV/Panel/NoThanks"}},
        {PopUpType::Accessories, {"PopUps/Accessories/Panel/Close"}},
        {PopUpType::DailyRewards, {"PopUps/DailyRewards/Panel/Close"}},
        {PopUpType::CollectPreviousDayReward, {"PopUps/CollectPreviousDay/Panel/Ok"}},
        {PopUpType::TriviaWonView, {"PopUps/TriviaWon/Panel/NoThanks"}},
    };
    return rows;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII text.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// True when a click somewhere on the button would reach it: a press at its
// centre, or near one of its corners (a backdrop's centre is under its panel).
bool Reachable(const Platform::Scene& scene, const Platform::SceneObject& object,
               const Platform::Button& button) {
    const Platform::Rect r = Platform::CanvasRectOf(object);
    // Fractions of the button's width and height, kept a tenth inside the edges. For a button at x
    // 100 with width 200 the tested columns are 120, 200 and 280.
    const std::array<std::pair<float, float>, 5> at{
        {{0.5f, 0.5f}, {0.1f, 0.1f}, {0.9f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}}};
    // One free point is enough, so a button that is partly covered still counts as reachable.
    return std::any_of(at.begin(), at.end(), [&](const auto& f) {
        // Compares addresses: hitting another button, or none, at this point means the click would
        // not arrive here.
        return Platform::HitTest(scene, {r.x + r.width * f.first, r.y + r.height * f.second})
                   .button == &button;
    });
}

// Hidden means there is nothing to press and the search goes on silently; Refused means the button
// is shown but cannot take the click, which is worth reporting.
enum class Try { Pressed, Hidden, Refused };

// One button: clicked when shown, enabled and not covered.
Try TryPress(const Platform::Scene& scene, const std::string& path, KeyPress& result) {
    const Platform::SceneObject* object = scene.Find(path);
    // A missing node and an inactive one are treated alike, because the path lists also name
    // buttons that are not on show at the moment.
    if (object == nullptr || !object->IsActiveInHierarchy()) {
        return Try::Hidden;
    }
    // Set only once the button is known to be shown, so a hidden candidate leaves the result
    // empty.
    result.path = path;
    auto* button = object->GetComponent<Platform::Button>();
    if (button == nullptr || !button->enabled || !button->interactable) {
        result.why = path + " is disabled";
        return Try::Refused;
    }
    // Tested after the enabled check, so a button that is both disabled and covered is reported as
    // disabled.
    if (!Reachable(scene, *object, *button)) {
        result.why = path + " is covered by something drawn over it";
        return Try::Refused;
    }
    // The click's listeners run inside this call and may change the scene, so neither the object
    // nor the button is read after it.
    button->Click();
    result.pressed = true;
    result.why.clear();
    return Try::Pressed;
}

// Returns at the first successful click, otherwise the first refusal, otherwise the text in
// `none`. With Stop hidden and Start disabled, the result names Start's path and says it is
// disabled.
KeyPress PressFirst(const Platform::Scene& scene, const std::vector<std::string>& paths,
                    const std::string& none) {
    KeyPress result;
    bool refused = false;
    for (const std::string& path : paths) {
        // A fresh attempt for each path, so the text of one refused button cannot show up in the
        // result of another.
        KeyPress attempt;
        switch (TryPress(scene, path, attempt)) {
            case Try::Pressed:
                return attempt;
            case Try::Refused:
                // The first refusal is the one the player sees; a later button may still take it.
                if (!refused) {
                    result = attempt;
                    refused = true;
                }
                break;
            case Try::Hidden:
                break;
        }
    }
    if (!refused) {
        result.why = none;
    }
    return result;
}

KeyPress CloseTopPopUp(const Platform::Scene& scene,
                       const Dovrak::Engine::Core::ApplicationGame* app) {
    KeyPress result;
    const auto* data = app == nullptr ? nullptr : app->GetLevelData();
    // Missing level data counts as no open pop-up. Only this branch sets noPopUp, which lets the
    // front end use Esc for its own overlays.
    if (data == nullptr || data->popUps.empty()) {
        result.why = "no pop-up is open";
        result.noPopUp = true;
        return result;
    }
    // The list is used as a stack, with the pop-up on top at its end.
    const PopUpType top = data->popUps.back();
    const std::string name = "pop-up " + std::to_string(static_cast<int>(top));
    const std::vector<std::string> paths = CloseButtonPaths(top);
    // noPopUp stays false here: a pop-up is open and must be answered, so Esc should not fall
    // through to the front end.
    if (paths.empty()) {
        result.why = "the top " + name + " has no close button";
        return result;
    }
    return PressFirst(scene, paths, "the top " + name + " shows no close button");
}

}  // namespace

std::vector<std::string> CloseButtonPaths(PopUpType popUp) {
    const auto& rows = CloseRows();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [popUp](const CloseRow& r) { return r.popUp == popUp; });
    std::vector<std::string> paths;
    if (row != rows.end()) {
        for (const char* path : row->paths) {
            // Rows are written from the play screen's root, while the scene is searched from its
            // own: "PopUps/Settings/Panel/Close" becomes "PlayScreen/PopUps/Settings/Panel/Close".
            paths.push_back(std::string(kPlay) + path);
        }
    }
    return paths;
}

const char* GameKeyName(GameKey key) {
    for (const KeyRow& row : kKeys) {
        if (row.key == key) {
            return row.name;
        }
    }
    // Reached only for a value without a row in kKeys. The result points to a string literal
    // either way, so callers need not copy it.
    return "?";
}

const char* GameKeyMeaning(GameKey key) {
    for (const KeyRow& row : kKeys) {
        if (row.key == key) {
            return row.meaning;
        }
    }
    return "";
}

std::optional<GameKey> GameKeyFromName(std::string_view name) {
    const std::string lower = Lower(name);
    // The table spells this key "Esc", so the long form has to be matched separately.
    if (lower == "escape") {
        return GameKey::Close;
    }
    for (const KeyRow& row : kKeys) {
        // Both sides are lowered, because the table itself holds capitals such as "D".
        if (Lower(row.name) == lower) {
            return row.key;
        }
    }
    return std::nullopt;
}

const std::vector<GameKey>& AllGameKeys() {
    // The lambda runs once, on the first call; later calls return the same vector.
    static const std::vector<GameKey> keys = [] {
        std::vector<GameKey> all;
        for (const KeyRow& row : kKeys) {
            all.push_back(row.key);
        }
        return all;
    }();
    return keys;
}

std::optional<KeyScreen> CurrentKeyScreen(const Platform::Scene& scene) {
    // The muscle screen must be asked about first. It lies below PlayScreen, so while it is active
    // PlayScreen is active too, and the reverse order would always answer FatBurning.
    if (const Platform::SceneObject* muscle = scene.Find(kMuscleScreen);
        muscle != nullptr && muscle->IsActiveInHierarchy()) {
        return KeyScreen::MuscleBuilding;
    }
    if (const Platform::SceneObject* play = scene.Find("PlayScreen");
        play != nullptr && play->IsActiveInHierarchy()) {
        return KeyScreen::FatBurning;
    }
    return std::nullopt;
}

// Builds paths without looking at the scene, so it also lists buttons that are hidden now. Tapper2
// on the muscle screen gives "PlayScreen/MuscleScreen/Screen/Tappers/Power/CoolDown", then the
// same node's "Tap".
std::vector<std::string> KeyButtonPaths(GameKey key, KeyScreen screen) {
    const bool fat = screen == KeyScreen::FatBurning;
    // The muscle screen's tappers and controls lie one level deeper, under "Screen/", while its
    // pop-ups do not; the Drink case therefore builds its pop-up path from kMuscle.
    const std::string root = fat ? kPlay : std::string(kMuscle) + "Screen/";
    // The drink has no cool-down; the others show theirs over the tapper.
    const auto tapper = [&root](const char* name) {
        std::vector<std::string> paths;
        if (std::string_view(name) != "Hydration" && std::string_view(name) != "Drink") {
            paths.push_back(root + "Tappers/" + name + "/CoolDown");
        }
        paths.push_back(root + "Tappers/" + name + "/Tap");
        return paths;
    };
    switch (key) {
        case GameKey::Tap:
            // On the muscle screen this is the lifting tapper, the same button as Tapper4.
            return fat ? tapper("Stamina") : std::vector<std::string>{root + "Controls/Tap"};
        case GameKey::Tapper1:
            return tapper(fat ? "Stamina" : "Energy");
        case GameKey::Tapper2:
            return tapper(fat ? "Speed" : "Power");
        case GameKey::Tapper3:
            return tapper(fat ? "Hydration" : "Drink");
        case GameKey::Tapper4:
            // The fat-burning screen has three tappers.
            return fat ? std::vector<std::string>{}
                       : std::vector<std::string>{root + "Controls/Tap"};
        case GameKey::Drink:
            // The pop-up that asks for a drink offers it first.
            return fat ? std::vector<std::string>{std::string(kPlay) +
                                                      "PopUps/Dehydration/Panel/Drink",
                                                  root + "Tappers/Hydration/Tap"}
                       : std::vector<std::string>{
                             std::string(kMuscle) + "PopUps/Exhausted/Panel/Drink",
                             root + "Tappers/Drink/Tap"};
        case GameKey::Expand:
            return {root + "Controls/Picker"};
        case GameKey::StartStop:
            // A lifting session has no stop button: it ends with its reps.
            if (!fat) {
                return {root + "Controls/Start"};
            }
            // Both buttons share the key, so whichever is shown decides whether it starts or
            // stops.
            return {root + "Controls/Stop", root + "Controls/Start"};
        case GameKey::Close:
            // Esc depends on the open pop-up, not on the screen; PressKey handles it before asking
            // for paths.
            return {};
    }
    // Reached only by a value outside the enum, which then has no buttons.
    return {};
}

KeyPress PressKey(const Platform::Runtime& runtime, const Platform::Scene& scene, GameKey key) {
    KeyPress result;
    // May be null. The game's pause is then not tested, and Close reports that no pop-up is open.
    auto* app = scene.FindObjectOfType<Dovrak::Engine::Core::ApplicationGame>();
    // The pause checks come before any search, so a refused key leaves path empty and has only a
    // reason.
    if (runtime.IsApplicationPaused()) {
        result.why = "the app is in the background";
        return result;
    }
    if (app != nullptr && app->IsGamePaused()) {
        result.why = "the game is paused";
        return result;
    }
    // Handled before the screen is looked up, so Esc does not depend on a play screen being
    // active.
    if (key == GameKey::Close) {
        return CloseTopPopUp(scene, app);
    }
    const auto screen = CurrentKeyScreen(scene);
    if (!screen) {
        result.why = "no play screen is shown";
        return result;
    }
    const char* screenName = *screen == KeyScreen::FatBurning ? "fat-burning" : "muscle-building";
    // The last argument is used only when no candidate was shown. Tapper4 on the fat-burning
    // screen has no paths at all and gives "the fat-burning screen shows no button for 4".
    return PressFirst(
        scene, KeyButtonPaths(key, *screen),
        std::string("the ") + screenName + " screen shows no button for " + GameKeyName(key));
}

}  // namespace Brawnex::Scripts::ViewRelated
