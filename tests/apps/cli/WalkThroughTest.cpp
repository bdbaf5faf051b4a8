// `brawnex-cli walkthrough`: the checker passes a pop-up a player can close,
// and fails one whose way out is hidden, covered, dead or missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "apps/cli/Script.hpp"
#include "apps/cli/WalkThrough.hpp"
#include "platform/core/Button.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/view/Image.hpp"
#include "support/TempFolder.hpp"

namespace {

using Brawnex::Cli::WalkPopUp;
using Brawnex::Cli::WalkStep;
using Brawnex::Cli::WalkThroughOptions;

// The sound step from which the failing tests start: each copies it and spoils one field, or
// leaves it whole and breaks the scene, so a failure has a single cause.
constexpr WalkStep kSettings{
    .name = "settings", .popUp = WalkPopUp::Settings, .open = "Settings", .close = "SettingsClose"};

// Exit code and printed text of one walk; the text joins both streams, so a test finds a message
// whichever stream it went to.
struct Walked {
    int code = 0;
    std::string out;
};

// Plays a single step in a folder of its own, so no save carries over from one walk to the next.
// With no tamper given, the pop-up is left as the game built it.
Walked Walk(const WalkStep& step, std::function<void(Platform::Scene&)> tamper = {}) {
    const std::filesystem::path folder = TestSupport::MakeTestFolder("walk");
    WalkThroughOptions options;
    options.dataDir = folder;
    // A local array that must live until RunWalkThrough returns.
    const WalkStep steps[] = {step};
    options.steps = steps;
    options.tamper = std::move(tamper);
    std::ostringstream out;
    std::ostringstream err;
    const int code = Brawnex::Cli::RunWalkThrough(options, out, err);
    TestSupport::RemoveTestFolder(folder);
    return {code, out.str() + err.str()};
}

TEST(WalkThroughTest, OpensByAClickAtTheOpenerAndClosesByAClickOnItsButton) {
    const Walked walked = Walk(kSettings);
    EXPECT_EQ(walked.code, 0) << walked.out;
    EXPECT_NE(walked.out.find("ok   settings"), std::string::npos) << walked.out;
    // The exact point is pinned here, so moving the Settings opener means changing these numbers;
    // the closing click below is matched only up to "at".
    EXPECT_NE(walked.out.find("opened Settings by click at (990,101)"), std::string::npos)
        << walked.out;
    EXPECT_NE(walked.out.find("closed Settings by PlayScreen/PopUps/Settings/Panel/Close at"),
              std::string::npos)
        << walked.out;
    EXPECT_NE(walked.out.find("registry empty · controls shown"), std::string::npos) << walked.out;
}

// The settings pop-up's close button, broken on purpose once the pop-up is open.
Platform::SceneObject& CloseButton(Platform::Scene& scene) {
    Platform::SceneObject* close = scene.Find("PlayScreen/PopUps/Settings/Panel/Close");
    EXPECT_NE(close, nullptr);
    return *close;
}

struct Breakage {
    const char* what;
    std::function<void(Platform::Scene&)> tamper;
    const char* reason;  // in the FAIL line
};

// Each case plays a fresh walk, so one breakage cannot hide another. The reason is matched as well
// as the exit code, since a walk failing for some other cause would also return 1.
TEST(WalkThroughTest, ACloseButtonThePlayerCannotPressFails) {
    const Breakage cases[] = {
        {"hidden", [](Platform::Scene& s) { CloseButton(s).SetActive(false); },
         "Panel/Close is hidden"},
        {"covered by another panel",
         [](Platform::Scene& s) {
             // Drawn after every pop-up, over the close button.
             Platform::SceneObject& cover = s.CreateObject("Cover");
             // Full canvas width, from 1000 up to 1000 + 920 = 1920, the canvas height.
             cover.rect = {0, 1000, 1080, 920};
             cover.AddComponent<Platform::Image>();
         },
         "is drawn over by Cover"},
        {"pushed off the canvas", [](Platform::Scene& s) { CloseButton(s).localPosition.y = 900; },
         "off the 1080x1920 canvas"},
        {"shrunk to nothing",
         [](Platform::Scene& s) {
             CloseButton(s).localScale = {0, 0, 1};
         },
         "is shrunk to nothing"},
        {"not interactable",
         [](Platform::Scene& s) {
             // The button stays active and drawn, so only its refusal of input can fail the step.
             CloseButton(s).GetComponent<Platform::Button>()->interactable = false;
         },
         "does not take presses"},
    };
    for (const Breakage& c : cases) {
        SCOPED_TRACE(c.what);
        const Walked walked = Walk(kSettings, c.tamper);
        EXPECT_EQ(walked.code, 1);
        EXPECT_NE(walked.out.find("FAIL settings"), std::string::npos) << walked.out;
        EXPECT_NE(walked.out.find(c.reason), std::string::npos) << walked.out;
        // A passing step prints this text, so a failed one must not.
        EXPECT_EQ(walked.out.find("registry empty"), std::string::npos) << walked.out;
    }
}

TEST(WalkThroughTest, APopUpWithNoWayOutFails) {
    // Clicking a switch of the panel leaves it open; waiting does not close it either.
    WalkStep dead = kSettings;
    // A path to a control that does take the click, so the failure comes from the pop-up staying
    // open and not from a missed press.
    dead.close = "Settings/Panel/Rows/SfxToggle/Switch";
    const Walked pressed = Walk(dead);
    EXPECT_EQ(pressed.code, 1);
    EXPECT_NE(pressed.out.find("Settings is still open"), std::string::npos) << pressed.out;

    WalkStep stays = kSettings;
    // In place of a button, "wait" expects the pop-up to go away without a click.
    stays.close = "wait";
    const Walked waited = Walk(stays);
    EXPECT_EQ(waited.code, 1);
    EXPECT_NE(waited.out.find("no way out"), std::string::npos) << waited.out;
}

TEST(WalkThroughTest, APopUpThatIsNotOnTopFails) {
    WalkStep wrong = kSettings;
    // The opener still opens Settings, so the expected pop-up and the one on top differ; the
    // message lists the registry in brackets.
    wrong.popUp = WalkPopUp::Store;
    const Walked walked = Walk(wrong);
    EXPECT_EQ(walked.code, 1);
    EXPECT_NE(walked.out.find("the registry's top is not Store: [Settings]"), std::string::npos)
        << walked.out;
}

// Checks the table of steps without playing the game, so a bad entry shows up quickly.
TEST(WalkThroughTest, EveryStepHasAUniqueNameAPlayableScriptAndAWayIn) {
    std::set<std::string_view> names;
    for (const WalkStep& step : Brawnex::Cli::WalkSteps()) {
        SCOPED_TRACE(std::string(step.name));
        // The insert reports false for a name already in the set.
        EXPECT_TRUE(names.insert(step.name).second);
        EXPECT_FALSE(step.close.empty());
        EXPECT_TRUE(!step.open.empty() || !step.event.empty()) << "neither a button nor an event";
        // Prefix and step script are parsed as one text, so an error in either is caught.
        const auto actions = Brawnex::Cli::ParseScript(
            std::string(Brawnex::Cli::PrefixScript(step.prefix)) + std::string(step.script));
        // Ends the whole test at the first script that does not parse, because the lines below
        // read the parsed actions.
        ASSERT_TRUE(actions) << actions.error().Text();
        // A step may have no actions at all, and then there is no last one to look at.
        if (!actions->empty()) {
            // An action later than the step's length would never be played; one exactly at the end
            // is accepted.
            EXPECT_LE(actions->back().at, step.seconds);
        }
    }
}

// A bad option returns 2, apart from the 1 of a step that failed.
TEST(WalkThroughTest, AnUnknownStepNameIsABadOption) {
    WalkThroughOptions options;
    options.only = {"no_such_step"};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(Brawnex::Cli::RunWalkThrough(options, out, err), 2);
    EXPECT_NE(err.str().find("no step is named 'no_such_step'"), std::string::npos);
}

}  // namespace
