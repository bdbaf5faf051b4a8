// `brawnex-cli walkthrough`: a player's walk through every pop-up of both
// games. Each step reaches a state headless, opens its pop-up by a click at
// the screen position of the button that opens it (or by the event that
// opens it when no button does), checks that it is on top and that its close
// or continue button can be seen and hit, closes it by a click, and checks
// that nothing is left open and the controls hidden behind pop-ups are back.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "apps/cli/ScreenFixtures.hpp"
#include "engine/editable/PopUpType.hpp"
#include "platform/core/Math.hpp"

namespace Platform {
class Scene;
class SceneObject;
}  // namespace Platform

namespace Brawnex::Cli {

using WalkPopUp = Dovrak::Engine::Editable::DataRelated::PopUpType;

// A button as a step names it: a ButtonType name ("SettingsClose"), or the
// end of an object path ("TriviaQuestion/Panel/Answer0"); a path ending in
// "/*" is any button below it (the floater in flight, whichever it is).
struct WalkStep {
    std::string_view name = {};
    WalkPopUp popUp = WalkPopUp::Settings;
    ScreenPrefix prefix = ScreenPrefix::FirstSession;
    // Driver actions played before the walk's clicks (see Script.hpp): the
    // state the step needs, and the event that opens a pop-up no button opens.
    std::string_view script = {};
    double seconds = 22;  // play before the walk's clicks
    // Buttons clicked in order, each a moment after the last; the last one
    // opens the pop-up. Empty: `event` has opened it.
    std::string_view open = {};
    std::string_view event = {};  // what opened it, for the report
    // Its close or continue button; "wait" for one that goes by itself (and
    // must, within a few seconds).
    std::string_view close = {};
    // Clicked after it closed: the pop-ups it was opened from, or the one
    // that follows it, each checked and closed the same way.
    std::string_view then = {};
    bool testKeys = false;  // the data folder gets test service keys (videos play)
    // False for a pop-up the game drops from its list of open ones as it
    // opens (a refused client unlock restarts the client's play, and the
    // restart starts a new list): it is checked by what is drawn and pressed.
    bool listed = true;
};

std::span<const WalkStep> WalkSteps();

struct WalkThroughOptions {
    // The steps' data folders go below it (one each); a private scratch
    // folder, removed afterwards, when empty.
    std::filesystem::path dataDir;
    std::vector<std::string> only;  // these steps by name; empty: all
    std::vector<std::string> skip;  // and not these
    std::optional<std::filesystem::path> assets;
    // Another table (tests); the game's when empty.
    std::span<const WalkStep> steps = {};
    // Called on the scene once a step's pop-up is open, before it is checked
    // (tests break a pop-up on purpose with it).
    std::function<void(Platform::Scene&)> tamper;
};

// 0 when every step passed; 1 when one or more failed (each with a FAIL
// line saying why); 2 for bad options.
int RunWalkThrough(const WalkThroughOptions& options, std::ostream& out, std::ostream& err);

// The checks on one open pop-up, usable on any scene.

// "PlayScreen/PopUps/Settings/Panel/Close".
std::string PathOf(const Platform::SceneObject& object);
// The pop-up a button belongs to: its nearest ancestor that covers the whole
// canvas (the pop-up's root), or null.
const Platform::SceneObject* PopUpRootOf(const Platform::SceneObject& button);
// Why a player could not press this button at its centre now (hidden,
// shrunk to nothing, off the canvas, not drawn there, drawn over by
// something outside its pop-up, or the press reaching another button), or
// empty when the press would reach it. `root` is the pop-up it belongs to
// (null for a button of the main screen).
std::string WhyNotPressable(const Platform::Scene& scene, const Platform::SceneObject& button,
                            const Platform::SceneObject* root);
// The buttons a step's name for one stands for, active ones first.
std::vector<Platform::SceneObject*> FindButtons(const Platform::Scene& scene,
                                                std::string_view spec);

}  // namespace Brawnex::Cli
