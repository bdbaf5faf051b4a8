// The launch's pieces on their own: the fetching label's dots, the authored
// values' checks.
#include <gtest/gtest.h>

#include <string>

#include "game/data/TuningLoader.hpp"
#include "game/launch/LaunchSettings.hpp"
#include "game/launch/ServerLoaderView.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Scene.hpp"

namespace {

namespace Launch = Brawnex::Scripts::LoadingSceneRelated;

// ---- the fetching label ----

struct FetchLabel {
    // The view sits on its own object, not on the one it watches, so deactivating `shown` does not
    // deactivate the view as well. Its references are set before Activate(), and one frame then
    // runs with the label hidden, so each test starts from the idle state.
    FetchLabel() {
        Platform::Scene& scene = runtime.NewScene("Main");
        shown = &scene.CreateObject("ServerFetch");
        label = &shown->CreateChild("Text").AddComponent<Platform::TextLabel>();
        shown->SetActive(false);
        view = &scene.CreateObject("ServerLoader").AddComponent<Launch::ServerLoaderView>();
        view->shownObject = shown;
        view->_serverDataText = label;
        scene.Activate();
        runtime.Frame(0.25);
    }
    // Steps in quarter seconds, which a double holds exactly, and rounds to the nearest whole
    // frame: 2.25 s gives 9 frames.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 4 + 0.5); ++i) {
            runtime.Frame(0.25);
        }
    }
    // rfind at position 0 tests whether the text starts with the base text. If it does, the length
    // beyond it is the number of dots; if not, 999 is returned, a count that no test expects.
    std::size_t Dots() const {
        const std::string base = Launch::ServerLoaderView::kText;
        return label->text.rfind(base, 0) == 0 ? label->text.size() - base.size() : 999;
    }
    Platform::Runtime runtime;
    Platform::SceneObject* shown = nullptr;
    Platform::TextLabel* label = nullptr;
    Launch::ServerLoaderView* view = nullptr;
};

// The label has five states, none to four dots, and moves one state each second. Eleven seconds
// give 1 2 3 4 0, the same again, then 1.
TEST(ServerLoaderView, CountsFourDotsOverTheSecondsThenStartsAgain) {
    FetchLabel f;
    f.shown->SetActive(true);
    // One frame for the view to notice that the object is shown; the seconds are counted from
    // there.
    f.Seconds(0.25);
    EXPECT_EQ(f.label->text, "FETCHING DATA FROM SERVER");
    std::string seen;
    for (int second = 1; second <= 11; ++second) {
        f.Seconds(1);
        seen += std::to_string(f.Dots());
    }
    EXPECT_EQ(seen, "12340123401");
}

TEST(ServerLoaderView, HidingStopsTheDotsAndResetsTheText) {
    FetchLabel f;
    f.shown->SetActive(true);
    // A quarter second to notice the object plus two full seconds gives two dots.
    f.Seconds(2.25);
    EXPECT_EQ(f.Dots(), 2u);
    f.shown->SetActive(false);
    f.Seconds(0.25);
    EXPECT_FALSE(f.view->_isLoadingOn);
    EXPECT_EQ(f.Dots(), 0u);
    // Longer than the two seconds that brought two dots above, so a counter still running while
    // hidden would show here.
    f.Seconds(3);
    EXPECT_EQ(f.Dots(), 0u);
    f.shown->SetActive(true);  // shown again: from no dots
    f.Seconds(1.25);
    EXPECT_EQ(f.Dots(), 1u);
}

// ---- the authored values ----

struct SettingsRow {
    const char* name;
    const char* json;
    const char* error;  // "" when accepted
};

class LaunchSettingsFile : public ::testing::TestWithParam<SettingsRow> {};

// Compares the whole message, so the file label passed in, the key and the reason all belong to
// what is checked.
TEST_P(LaunchSettingsFile, AcceptsGoodValuesAndNamesTheKeyOfABadOne) {
    const auto parsed = Launch::ParseLaunchSettings(GetParam().json, "launch.json");
    if (std::string(GetParam().error).empty()) {
        EXPECT_TRUE(parsed.ok()) << parsed.error().Text();
    } else {
        // Must stop the test on success, because the next line reads an error that only a failed
        // result has.
        ASSERT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.error().Text(), GetParam().error);
    }
}

// An empty object is accepted, so no key is required. Key names are case-sensitive: "isTestGdpr"
// is unknown although "isTestGDPR" exists. Bad values sit just outside their range, such as 0
// tries where 1 to 10 is allowed. The geolocation address must be https because the key travels
// with it, while the privacy policy's message also allows http.
INSTANTIATE_TEST_SUITE_P(
    Launch, LaunchSettingsFile,
    ::testing::Values(
        SettingsRow{"Empty", "{}", ""},
        SettingsRow{"SwitchesOn", R"({"isTestGDPR":true,"isTestCCPA":true})", ""},
        SettingsRow{"NotAnObject", "[]", "launch.json: not a JSON object"},
        SettingsRow{"Unknown", R"({"isTestGdpr":true})", "launch.json: isTestGdpr: unknown key"},
        SettingsRow{"SwitchAsText", R"({"isTestGDPR":"yes"})",
                    "launch.json: isTestGDPR: must be true or false"},
        SettingsRow{"ZeroTries", R"({"geolocationTries":0})",
                    "launch.json: geolocationTries: must be from 1 to 10"},
        SettingsRow{"PlainHttpGeolocation", R"({"geolocationUrl":"http://geo.example/v1"})",
                    "launch.json: geolocationUrl: must be https (the key goes with it)"},
        SettingsRow{"FileAddress", R"({"privacyPolicyUrl":"file:///etc/passwd"})",
                    "launch.json: privacyPolicyUrl: must be an http or https address"},
        SettingsRow{"FillPastFull", R"({"fillUpto":1.5})",
                    "launch.json: fillUpto: must be from 0.000000 to 1.000000"}),
    [](const auto& p) { return std::string(p.param.name); });

// Reads the real assets folder, not a sample. A test switch left on there would force a consent
// screen in every launch, whatever the locale.
TEST(LaunchSettingsFile, TheShippedFileLoadsWithEveryTestSwitchOff) {
    const auto settings = Launch::LoadLaunchSettings(Brawnex::Scripts::Data::DefaultAssetsFolder());
    ASSERT_TRUE(settings.ok()) << settings.error().Text();
    EXPECT_FALSE(settings->isTestGDPR);
    EXPECT_FALSE(settings->isTestCCPA);
    EXPECT_FALSE(settings->isTestRealFlow);
}

}  // namespace
